#pragma once
// A body of water: a trigger box tagged "Water" whose object's world y is the surface. Swimmers read
// the surface height from the trigger they enter.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace pl {

class WaterVolume : public Component {
public:
    PL_COMPONENT(WaterVolume)
    // Current pushing swimmers along, world units per second (rivers); zero for still water.
    Vector3 flow;

    float surfaceHeight() const;
    // How far `p` lies below the surface (negative above it); only meaningful inside the volume.
    float DepthAt(const Vector3& p) const;
    // Whether `p` lies inside the water's box.
    bool Contains(const Vector3& p) const;

    static void Register(TypeBuilder<WaterVolume>& t) { t.Field("flow", &WaterVolume::flow); }
};

}  // namespace pl
