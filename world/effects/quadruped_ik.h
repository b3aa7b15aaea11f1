#pragma once
// Puts a four-legged model's leg solver in its quadruped bend mode after every frame's updates.
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/media/limb_ik.h"

class QuadrupedIK : public pl::Component {
public:
    PL_COMPONENT(QuadrupedIK)

    static constexpr int kQuadrupedBendMode = 3;

    pl::Ref<pl::LimbIK> limbIK;

    void LateUpdate() override {
        if (limbIK) limbIK->bendMode = kQuadrupedBendMode;
    }

    static void Register(pl::TypeBuilder<QuadrupedIK>& t) { t.Field("limbIK", &QuadrupedIK::limbIK); }
};
