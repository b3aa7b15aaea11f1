#pragma once
// A rock bomb lying in an arena: the player who runs into it takes 250 and it bursts into debris.
#include "platform/core/component.h"

class RockBomb : public pl::Component {
public:
    PL_COMPONENT(RockBomb)
    static constexpr int kDamage = 250;

    void OnTriggerEnter(pl::Collider& other) override;
    static void Register(pl::TypeBuilder<RockBomb>&) {}
};
