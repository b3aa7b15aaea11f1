/*
 * Keeps track of who is in the lava through trigger entries and exits, and hurts them on a
 * repeating tick that runs while the component is enabled. Animals are held in a list, the player
 * as a single flag.
 */
#include "wildlife/hazards/lava_script.h"

#include "core/sim_manager.h"
#include "wildlife/enemy_aggressive_script.h"
#include "wildlife/hazards/hazard_contact.h"

namespace {
int Burn(const EnemyAggressiveScript& animal) {
    // Integer division of the current health, so the bite shrinks as the animal weakens: 400 gives
    // 20, 399 gives 19, and below 20 it gives 0.
    return animal.GetCurHealth() / LavaScript::kHealthDivider;
}
}  // namespace

void LavaScript::OnEnable() {
    InvokeRepeating("DamageContents", kTickSeconds, kTickSeconds);
}

void LavaScript::OnDisable() {
    CancelInvoke("DamageContents");
    enemyContents.clear();
}

void LavaScript::OnTriggerEnter(pl::Collider& other) {
    if (EnemyAggressiveScript* animal = hazard::LivingAnimal(other)) {
        area_effect::Enter(enemyContents, other, Burn(*animal));
    } else if (hazard::IsPlayer(other)) {
        hurtPlayer = true;
    }
}

void LavaScript::OnTriggerExit(pl::Collider& other) {
    area_effect::Exit(enemyContents, other);
    if (hazard::IsPlayer(other)) hurtPlayer = false;
}

void LavaScript::DamageContents() {
    // Each tick walks over a copy of the living: a bite can kill an animal or park it.
    for (EnemyAggressiveScript* animal : area_effect::Living(enemyContents))
        if (!animal->dead) hazard::BiteAnimal(*animal, Burn(*animal));
    // The player pays only on ticks: 5 % every 0.5 s is 10 % a second, and a dip that falls
    // between two ticks costs nothing.
    if (SimManager* sim = SimManager::instance.get(); sim && hurtPlayer)
        sim->RemoveHealthPercentage(kPlayerShare);
}

void LavaScript::Register(pl::TypeBuilder<LavaScript>& t) {
    t.Field("enemyContents", &LavaScript::enemyContents);
    t.Field("hurtPlayer", &LavaScript::hurtPlayer);
    t.Method("DamageContents", &LavaScript::DamageContents);
}
