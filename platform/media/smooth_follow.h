#pragma once
// Keeps its object (a camera) behind and above a target after each frame's updates: the position
// eases toward `distance` behind the target's heading and `height` above it by damping × frame time,
// and the object turns toward the target by rotationDamping × frame time.
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace pl {

class SmoothFollow : public Component {
public:
    PL_COMPONENT(SmoothFollow)

    Ref<Transform> target;
    float distance = 10;
    float height = 5;
    float damping = 3;
    float rotationDamping = 3;
    bool lookAtTarget = true;

    // Where the object is headed for now.
    Vector3 wantedPosition() const;

    void LateUpdate() override;

    static void Register(TypeBuilder<SmoothFollow>& t) {
        t.Field("target", &SmoothFollow::target);
        t.Field("distance", &SmoothFollow::distance);
        t.Field("height", &SmoothFollow::height);
        t.Field("damping", &SmoothFollow::damping);
        t.Field("rotationDamping", &SmoothFollow::rotationDamping);
        t.Field("lookAtTarget", &SmoothFollow::lookAtTarget);
    }
};

}  // namespace pl
