#pragma once
// A water geyser of the boss's geyser pattern: 200 to the player on every entry; it stays up
// until the pattern takes it back to its pool.
#include "platform/core/component.h"

class GeyserAttackScript : public pl::Component {
public:
    PL_COMPONENT(GeyserAttackScript)
    static constexpr int kDamage = 200;

    void OnTriggerEnter(pl::Collider& other) override;
    static void Register(pl::TypeBuilder<GeyserAttackScript>&) {}
};
