/*
 * Bites the animals in its trigger on a timer, with damage and effects fixed at the moment it is
 * enabled. OnEnable reads the levels and sets the fields; DamageContents then applies them to the
 * animals that Enter and Exit have listed. A new level or curElementIndex therefore shows only
 * after the component is enabled again. OnDisable drops the timer and the list, so each use starts
 * afresh.
 */
#include "player/flamethrower_script.h"

#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "player/player_controller.h"
#include "wildlife/enemy_aggressive_script.h"

namespace {
constexpr float kTickSeconds = 0.2f;
constexpr int kBaseDamage = 3;
constexpr int kFirstEffectLevel = 2;
constexpr int kSecondEffectLevel = 3;
constexpr int kVaporizeOdds = 25;  // a burning animal is vaporised on one draw in this many
}  // namespace

void FlamethrowerScript::OnEnable() {
    InvokeRepeating("DamageContents", kTickSeconds, kTickSeconds);
    SimManager* sim = SimManager::instance.get();
    curAbilityLevel = sim ? sim->skillLevel2 : 0;
    projectileDamage = area_effect::DamageAtPackLevel(kBaseDamage);
    // All six are cleared first: only the current element's pair is written below, and an earlier
    // element's flags would stay on.
    doesBurn = doesVaporize = doesSlow = doesFreeze = doesStaticCharge = doesParalyze = false;
    // The references pick which two fields to write. Element 1 at level 2 sets doesSlow and leaves
    // doesFreeze false; level 3 sets both.
    bool& first = curElementIndex == 0 ? doesBurn : curElementIndex == 1 ? doesSlow : doesStaticCharge;
    bool& second = curElementIndex == 0 ? doesVaporize : curElementIndex == 1 ? doesFreeze : doesParalyze;
    first = curAbilityLevel >= kFirstEffectLevel;
    second = curAbilityLevel >= kSecondEffectLevel;
}

void FlamethrowerScript::OnDisable() {
    // Without this, the next OnEnable would add a second repeating timer and double the bites.
    CancelInvoke("DamageContents");
    // Animals left on the list would be bitten at the next use even if they had gone by then.
    enemyContents.clear();
}

void FlamethrowerScript::DamageContents() {
    for (EnemyAggressiveScript* animal : area_effect::Living(enemyContents)) {
        animal->Bitten(projectileDamage, false, false, doesSlow, doesBurn, false, doesFreeze,
                       doesStaticCharge, doesParalyze, false, nullptr);
        // Drawn per animal and per tick, and only when doesVaporize is set. Five ticks a second
        // make it about an 18% chance each second.
        if (doesVaporize && world().random().Range(0, kVaporizeOdds) == 0) animal->Vaporize();
    }
}

void FlamethrowerScript::OnTriggerEnter(pl::Collider& other) {
    area_effect::Enter(enemyContents, other, projectileDamage);
}

void FlamethrowerScript::OnTriggerExit(pl::Collider& other) {
    area_effect::Exit(enemyContents, other);
}

void FlamethrowerScript::Register(pl::TypeBuilder<FlamethrowerScript>& t) {
    t.Field("projectileDamage", &FlamethrowerScript::projectileDamage);
    t.Field("enemyContents", &FlamethrowerScript::enemyContents);
    t.Field("hurtPlayer", &FlamethrowerScript::hurtPlayer);
    t.Field("curElementIndex", &FlamethrowerScript::curElementIndex);
    t.Field("curAbilityLevel", &FlamethrowerScript::curAbilityLevel);
    t.Field("myPlayerController", &FlamethrowerScript::myPlayerController);
    t.Field("doesBurn", &FlamethrowerScript::doesBurn);
    t.Field("doesVaporize", &FlamethrowerScript::doesVaporize);
    t.Field("doesSlow", &FlamethrowerScript::doesSlow);
    t.Field("doesFreeze", &FlamethrowerScript::doesFreeze);
    t.Field("doesStaticCharge", &FlamethrowerScript::doesStaticCharge);
    t.Field("doesParalyze", &FlamethrowerScript::doesParalyze);
    t.Method("DamageContents", &FlamethrowerScript::DamageContents);
}
