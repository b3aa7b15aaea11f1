#pragma once
// A lashing tentacle's trigger: every touch on the player takes a tenth of its maximum health.
#include "platform/core/component.h"
#include "platform/core/ref.h"

class PlayerController;

class TentacleMonsterAttackCheck : public pl::Component {
public:
    PL_COMPONENT(TentacleMonsterAttackCheck)
    static constexpr float kHitShare = 0.1f;

    pl::Ref<PlayerController> myPlayer;

    void Start() override;
    void OnTriggerEnter(pl::Collider& other) override;
    static void Register(pl::TypeBuilder<TentacleMonsterAttackCheck>& t);
};
