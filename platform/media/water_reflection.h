#pragma once
// Real-time reflections on the water plane (the reflections setting switches it).
#include "platform/core/component.h"

namespace pl {

class WaterReflection : public Component {
public:
    PL_COMPONENT(WaterReflection)

    int textureSize = 256;
    int reflectLayers = -1;
    float clipPlaneOffset = 0.07f;

    static void Register(TypeBuilder<WaterReflection>& t) {
        t.Field("textureSize", &WaterReflection::textureSize);
        t.Field("reflectLayers", &WaterReflection::reflectLayers);
        t.Field("clipPlaneOffset", &WaterReflection::clipPlaneOffset);
    }
};

}  // namespace pl
