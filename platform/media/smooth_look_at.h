#pragma once
// Turns its object toward a target after each frame's updates: eased by damping × frame time, or at
// once when not smooth; about the vertical axis only with `horizontalOnly`. Without a target the
// object is left as it is.
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace pl {

class SmoothLookAt : public Component {
public:
    PL_COMPONENT(SmoothLookAt)

    Ref<Transform> target;
    float damping = 6;
    bool smooth = true;
    float verticalOffset = 0;
    bool horizontalOnly = false;

    void LateUpdate() override;

    static void Register(TypeBuilder<SmoothLookAt>& t) {
        t.Field("target", &SmoothLookAt::target);
        t.Field("damping", &SmoothLookAt::damping);
        t.Field("smooth", &SmoothLookAt::smooth);
        t.Field("verticalOffset", &SmoothLookAt::verticalOffset);
        t.Field("horizontalOnly", &SmoothLookAt::horizontalOnly);
    }
};

}  // namespace pl
