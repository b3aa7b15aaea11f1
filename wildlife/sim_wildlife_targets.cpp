// Questions and orders on the live wild animals: the closest one for tracking, the lock-on toggle,
// the reaction to the player's noise, the reset when the player respawns, and the family member a
// wild animal may turn on.
#include <limits>

#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "player/player_controller.h"
#include "wildlife/enemy_aggressive_script.h"
#include "wildlife/enemy_behavior_controller.h"

namespace {
constexpr float kNoiseRadius = 20;         // metres from the player
constexpr float kClosestEnemyRange = 200;  // tracking reaches no farther
constexpr float kToggleRadius = 10;        // the lock-on toggle picks among hunters this close
constexpr float kMateTargetChance = 0.8f;  // a pack member rather than the player
constexpr int kTargetableMateLevel = 4;    // members above this level may be picked

// The live animals at the moment of asking: a reaction may change the list.
std::vector<pl::GameObject*> Snapshot(const std::vector<pl::Ref<pl::GameObject>>& list) {
    std::vector<pl::GameObject*> out;
    out.reserve(list.size());
    for (const pl::Ref<pl::GameObject>& a : list)
        if (a) out.push_back(a.get());
    return out;
}

float DistanceBetween(const pl::GameObject& a, const pl::GameObject& b) {
    return pl::Vector3::Distance(a.transform().position(), b.transform().position());
}
}  // namespace

void SimWildlife::ResetDinosaurs() {
    for (pl::GameObject* animal : Snapshot(allEnemiesList)) {
        if (animal->CompareTag("Fish")) continue;
        EnemyBehaviorController* c = animal->GetComponent<EnemyBehaviorController>();
        if (!c) continue;
        c->ReturnToIdle();
        // TODO(wandering and fleeing): c->myIdleBehavior->ResetState() walks it back to its home point.
    }
}

void SimWildlife::MakeAllEnemiesReact() {
    if (!sim().spawningComplete) return;
    sim().StartRoutine("ReactByDistance");
}

pl::Routine SimWildlife::ReactByDistance() {
    const PlayerController* player = sim().curPlayer.get();
    if (player) {
        for (pl::GameObject* animal : Snapshot(allEnemiesList)) {
            if (animal->CompareTag("Fish") || DistanceBetween(*animal, player->gameObject()) > kNoiseRadius)
                continue;
            if (auto* c = animal->GetComponent<EnemyBehaviorController>()) c->React();
        }
    }
    co_return;
}

std::vector<EnemyAggressiveScript*> SimWildlife::GetEnemiesNear(const pl::GameObject& center, float radius) {
    std::vector<EnemyAggressiveScript*> out;
    for (pl::GameObject* animal : Snapshot(allEnemiesList)) {
        if (animal->CompareTag("Fish") || DistanceBetween(*animal, center) >= radius) continue;
        if (auto* fight = animal->GetComponent<EnemyAggressiveScript>()) out.push_back(fight);
    }
    return out;
}

pl::GameObject* SimWildlife::GetClosestEnemy(const pl::GameObject* startObject) {
    if (!startObject) return nullptr;
    pl::GameObject* best = nullptr;
    float bestDistance = kClosestEnemyRange;
    for (pl::GameObject* animal : Snapshot(allEnemiesList)) {
        if (!animal->CompareTag("Enemy")) continue;
        const float d = DistanceBetween(*animal, *startObject);
        if (d < bestDistance) {
            best = animal;
            bestDistance = d;
        }
    }
    return best;
}

pl::GameObject* SimWildlife::GetToggleEnemy(const pl::GameObject* curEnemy) {
    toggleEnemiesList.clear();
    const PlayerController* player = sim().curPlayer.get();
    if (player) {
        for (pl::GameObject* animal : Snapshot(allEnemiesList)) {
            if (!animal->CompareTag("Enemy") ||
                DistanceBetween(*animal, player->gameObject()) > kToggleRadius)
                continue;
            const auto* fight = animal->GetComponent<EnemyAggressiveScript>();
            if (fight && fight->enabled()) toggleEnemiesList.emplace_back(animal);
        }
    }
    const int size = int(toggleEnemiesList.size());
    // The index is kept between presses while the list changes under it; a negative one starts over.
    auto next = [size](int index) { return index < 0 || index + 1 >= size ? 0 : index + 1; };
    curToggleIndex = next(curToggleIndex);
    if (!curEnemy || size == 0) return nullptr;
    pl::GameObject* entry = toggleEnemiesList[size_t(curToggleIndex)].get();
    if (!entry) return nullptr;
    if (entry != curEnemy) return entry;
    curToggleIndex = next(curToggleIndex);
    return toggleEnemiesList[size_t(curToggleIndex)].get();
}

int SimWildlife::GetRandomMateIndex() {
    SimManager& s = sim();
    std::vector<int> spots;
    for (size_t spot = 0; spot < s.mateAnimals.size(); ++spot) {
        if (s.mateAnimals[spot] && s.mateAliveStatus[spot] && s.mateIsFollowing[spot] &&
            s.mateCurrentLevel[spot] > kTargetableMateLevel)
            spots.push_back(int(spot));
    }
    if (spots.empty()) return -1;
    return spots[size_t(s.world().random().Range(0, int(spots.size())))];
}

void SimWildlife::GiveEnemyRandomPackTarget(EnemyAggressiveScript* enemyObjectScript) {
    if (!enemyObjectScript) return;
    SimManager& s = sim();
    pl::Transform* target = s.curPlayer ? &s.curPlayer->transform() : nullptr;
    if (s.world().random().value() < kMateTargetChance) {
        const int spot = GetRandomMateIndex();
        if (spot >= 0) target = &s.mateAnimals[size_t(spot)]->transform();
    }
    enemyObjectScript->SetNewTarget(target);
}

void SimWildlife::RegisterTargets(pl::TypeBuilder<SimManager>& t) {
    t.Field("curToggleIndex", &SimWildlife::curToggleIndex);
    t.Method("ResetDinosaurs", &SimWildlife::ResetDinosaurs);
    t.Method("MakeAllEnemiesReact", &SimWildlife::MakeAllEnemiesReact);
    t.Routine("ReactByDistance", &SimWildlife::ReactByDistance);
}
