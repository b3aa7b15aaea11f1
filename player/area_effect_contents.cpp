/*
 * Turns trigger contacts into a list of wild animals that an area effect can bite tick after tick.
 * Enter and Exit keep the list as colliders come and go, and Living prunes it before handing out
 * the animals to hit. The list belongs to the caller, so nothing is remembered here between calls.
 */
#include "player/area_effect_contents.h"

#include <algorithm>

#include "core/sim_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/saturating.h"
#include "wildlife/enemy_aggressive_script.h"

namespace area_effect {

namespace {
EnemyAggressiveScript* AnimalOf(pl::Collider& other) {
    if (!other.CompareTag("Enemy")) return nullptr;
    return other.gameObject().GetComponentInParent<EnemyAggressiveScript>();
}
}  // namespace

void Enter(Contents& contents, pl::Collider& other, int damage) {
    EnemyAggressiveScript* animal = AnimalOf(other);
    if (!animal || animal->dead) return;
    // An animal of several colliders enters once.
    if (std::find(contents.begin(), contents.end(), animal) == contents.end()) contents.emplace_back(animal);
    animal->Bitten(damage, false, false, false, false, false, false, false, false, false, nullptr);
}

void Exit(Contents& contents, pl::Collider& other) {
    EnemyAggressiveScript* animal = AnimalOf(other);
    if (!animal) return;
    std::erase(contents, pl::Ref<EnemyAggressiveScript>(animal));
}

std::vector<EnemyAggressiveScript*> Living(Contents& contents) {
    // A parked animal never leaves the trigger as far as the trigger knows: it goes off the list here.
    std::erase_if(contents, [](const pl::Ref<EnemyAggressiveScript>& a) {
        // The null test comes first because the other two look inside the animal.
        return !a || !a->gameObject().activeInHierarchy() || a->dead;
    });
    // A separate list, so a bite that changes `contents` can't upset the caller's loop.
    std::vector<EnemyAggressiveScript*> out;
    for (const auto& a : contents) out.push_back(a.get());
    return out;
}

int DamageAtPackLevel(int baseDamage) {
    SimManager* sim = SimManager::instance.get();
    const float level = sim ? float(sim->GetPlayerLevel()) : 1.0f;
    // Level 7 with base 3 gives (1.4 + 1) x 3 = 7.2, so 7. Without a SimManager the level counts
    // as 1.
    return pl::SaturatingToInt((level / 5 + 1) * float(baseDamage));
}

}  // namespace area_effect
