#pragma once
// A poisonous flower of an arena: it stings the player who touches it for 50, once, and withers.
#include "platform/core/component.h"

class DeadlyFlower : public pl::Component {
public:
    PL_COMPONENT(DeadlyFlower)
    static constexpr int kDamage = 50;

    void OnTriggerEnter(pl::Collider& other) override;
    static void Register(pl::TypeBuilder<DeadlyFlower>&) {}
};
