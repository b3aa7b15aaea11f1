#pragma once
// A flamethrower: while enabled, every 0.2 s it hurts the wild animals inside it with its element's
// effects, which skill tree 2 unlocks (burning, cold or electric; from level 2 and level 3).
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "player/area_effect_contents.h"

class PlayerController;

class FlamethrowerScript : public pl::Component {
public:
    PL_COMPONENT(FlamethrowerScript)

    int projectileDamage = 1;
    area_effect::Contents enemyContents;
    bool hurtPlayer = false;
    int curElementIndex = 0;  // 0 burning, 1 cold, any other electric
    int curAbilityLevel = 0;
    pl::Ref<PlayerController> myPlayerController;
    bool doesBurn = false;
    bool doesVaporize = false;
    bool doesSlow = false;
    bool doesFreeze = false;
    bool doesStaticCharge = false;
    bool doesParalyze = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(pl::Collider& other) override;
    void OnTriggerExit(pl::Collider& other) override;

    void DamageContents();

    static void Register(pl::TypeBuilder<FlamethrowerScript>& t);
};
