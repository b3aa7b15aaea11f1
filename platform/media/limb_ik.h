#pragma once
// A limb IK solver (leg or arm): reaches for a target with a weight, bends by a bend mode, and
// carries a height offset. Headless it holds what the game sets; wild animals switch their limbs
// off for the ragdoll and on again.
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace pl {

class LimbIK : public Component {
public:
    PL_COMPONENT(LimbIK)

    Ref<Transform> target;
    float positionWeight = 1;
    float rotationWeight = 0;
    int bendMode = 0;  // index of the solver's bend mode
    float heightOffset = 0;

    static void Register(TypeBuilder<LimbIK>& t) {
        t.Field("target", &LimbIK::target);
        t.Field("positionWeight", &LimbIK::positionWeight);
        t.Field("rotationWeight", &LimbIK::rotationWeight);
        t.Field("bendMode", &LimbIK::bendMode);
        t.Field("heightOffset", &LimbIK::heightOffset);
    }
};

}  // namespace pl
