#pragma once
// The head-and-spine look-at IK of an animal: aims at a target with a weight while enabled.
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace pl {

class LookAtIK : public Component {
public:
    PL_COMPONENT(LookAtIK)

    Ref<Transform> target;
    float weight = 1;
    float headWeight = 1;
    float bodyWeight = 0.3f;
    float clampWeight = 0.5f;

    // Aims at `t` (none stops aiming).
    void LookAt(Transform* t) { target = Ref<Transform>(t); }
    bool isAiming() const { return isActiveAndEnabled() && target && weight > 0; }

    static void Register(TypeBuilder<LookAtIK>& t) {
        t.Field("target", &LookAtIK::target);
        t.Field("weight", &LookAtIK::weight);
        t.Field("headWeight", &LookAtIK::headWeight);
        t.Field("bodyWeight", &LookAtIK::bodyWeight);
        t.Field("clampWeight", &LookAtIK::clampWeight);
    }
};

}  // namespace pl
