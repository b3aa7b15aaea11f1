#pragma once
// A fire wave: a ring that spreads from the boss, growing by 0.01 a physics step on every axis,
// and goes back to the pool once it is more than 4 times its size.
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

class FireRingAttack : public pl::Component {
public:
    PL_COMPONENT(FireRingAttack)
    static constexpr float kGrowthPerStep = 0.01f;
    static constexpr float kLargestScale = 4;

    pl::Ref<pl::Transform> myTransform;

    void Awake() override;
    void FixedUpdate() override;
    static void Register(pl::TypeBuilder<FireRingAttack>& t);
};
