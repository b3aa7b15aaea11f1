// The wild-animal pools: groups are taken out near the player, at levels and sizes of their own, and
// parked again when the player has gone, when a carcass has sunk, or when an animal is eaten whole
// or bonded. Wild animals are never destroyed; a species copies its template only while under its
// cap.
#include <algorithm>
#include <string>

#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "platform/media/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/tween_system.h"
#include "wildlife/enemy_aggressive_script.h"
#include "wildlife/enemy_behavior_controller.h"
#include "wildlife/enemy_idle_behavior.h"

namespace {
// The player's own species joins a forest group this often, where the zone lists it.
constexpr float kOwnSpeciesChance = 0.05f;
// Uniform size ranges of each kind of animal, and of their voices.
constexpr float kForestScaleMin = 1.1f, kForestScaleMax = 1.4f;
constexpr float kFishScaleMin = 1.4f, kFishScaleMax = 1.7f;
constexpr float kCritterScaleMin = 1, kCritterScaleMax = 1.4f;
constexpr float kPitchMin = 0.8f, kPitchMax = 1.2f;

bool Contains(const std::vector<int>& list, int v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// The record of `index`, or none for an index the list does not have.
SimWildlife::Dinosaurs* RecordAt(std::vector<SimWildlife::Dinosaurs>& list, int index) {
    return index >= 0 && size_t(index) < list.size() ? &list[size_t(index)] : nullptr;
}

int RollGroupSize(pl::Random& random, const SimWildlife::Dinosaurs& d) {
    return random.Range(d.minToSpawn, d.maxToSpawn + 1);
}

void SwitchIdle(pl::GameObject& animal, bool on) {
    EnemyBehaviorController* c = animal.GetComponent<EnemyBehaviorController>();
    if (c && c->myIdleBehavior) c->myIdleBehavior->SetEnabled(on);
}

// A carcass sank as one kinematic piece with its death pose set: a parked object goes out again
// with the template's body and standing up.
void RestoreFromCarcass(pl::GameObject& animal, const pl::GameObject* prefab) {
    pl::Rigidbody* body = animal.GetComponent<pl::Rigidbody>();
    const pl::Rigidbody* designed = prefab ? prefab->GetComponent<pl::Rigidbody>() : nullptr;
    if (body && designed) body->isKinematic = designed->isKinematic;
    EnemyBehaviorController* c = animal.GetComponent<EnemyBehaviorController>();
    if (c && c->myAnimator) c->myAnimator->SetBool("isDead", false);
}
}  // namespace

std::vector<SimWildlife::Dinosaurs>* SimWildlife::PoolListOf(int enemyType) {
    switch (EnemyBehaviorController::EnemyType(enemyType)) {
        case EnemyBehaviorController::EnemyType::forestAnimal:
            return &forestAnimalList;
        case EnemyBehaviorController::EnemyType::fish:
            return &humanEnemiesList;
        case EnemyBehaviorController::EnemyType::critter:
            return &critterEnemiesList;
    }
    return nullptr;
}

bool SimWildlife::IsLive(const pl::GameObject* animal) const {
    return std::any_of(allEnemiesList.begin(), allEnemiesList.end(),
                       [&](const pl::Ref<pl::GameObject>& a) { return a.get() == animal; });
}

pl::GameObject* SimWildlife::CopyTemplate(Dinosaurs& d) {
    pl::World& world = sim().world();
    pl::GameObject& copy = world.Instantiate(*d.dinoPrefab, pl::Vector3::zero(), pl::Quaternion::identity());
    copy.SetName(d.dinoPrefab->name() + std::to_string(d.totalSpawned));
    ++d.totalSpawned;
    return &copy;
}

pl::GameObject* SimWildlife::TakeOne(Dinosaurs& d, int level, float minScale, float maxScale) {
    // A parked object destroyed meanwhile is no longer out nor parked.
    while (!d.pooledDinos.empty() && !d.pooledDinos.front()) {
        d.pooledDinos.erase(d.pooledDinos.begin());
        --d.amountInPool;
        --d.totalSpawned;
    }
    pl::GameObject* animal = nullptr;
    if (d.pooledDinos.empty()) {
        if (!d.dinoPrefab) return nullptr;
        animal = CopyTemplate(d);
    } else {
        animal = d.pooledDinos.front().get();
        d.pooledDinos.erase(d.pooledDinos.begin());
        --d.amountInPool;
        RestoreFromCarcass(*animal, d.dinoPrefab.get());
    }
    pl::Random& random = sim().world().random();
    animal->SetActive(true);
    if (auto* fight = animal->GetComponent<EnemyAggressiveScript>()) fight->UpdateStatsForLevel(level);
    animal->transform().SetParent(nullptr);
    animal->transform().SetLocalScale(pl::Vector3::one() * random.Range(minScale, maxScale));
    if (auto* audio = animal->GetComponent<pl::AudioSource>())
        audio->SetPitch(random.Range(kPitchMin, kPitchMax));
    if (!IsLive(animal)) allEnemiesList.emplace_back(animal);
    return animal;
}

SimWildlife::Group SimWildlife::GetDinosaurs(const std::vector<int>& possibleAnimalIndexes,
                                             bool canForceSpawnAnimal, bool isSpiderSpawn) {
    Group group;
    if (possibleAnimalIndexes.empty()) return group;
    pl::Random& random = sim().world().random();
    size_t position = size_t(random.Range(0, int(possibleAnimalIndexes.size())));
    int species = possibleAnimalIndexes[position];
    const int own = sim().curAnimalIndex;
    if (canForceSpawnAnimal && Contains(possibleAnimalIndexes, own) && random.value() < kOwnSpeciesChance)
        species = own;
    Dinosaurs* d = RecordAt(forestAnimalList, species);
    int size = 1;
    if (!isSpiderSpawn) {
        size = d ? RollGroupSize(random, *d) : 0;
        // Later positions only: a full species at the end of the list leaves the spawner empty.
        while (!d || FreeCapacity(*d) < size) {
            if (++position >= possibleAnimalIndexes.size()) return group;
            d = RecordAt(forestAnimalList, possibleAnimalIndexes[position]);
            size = d ? RollGroupSize(random, *d) : 0;
        }
    } else if (!d) {
        return group;
    }
    const int level = sim().highestWolfLevel;
    for (int i = 0; i < size; ++i) {
        pl::GameObject* animal = TakeOne(*d, level, kForestScaleMin, kForestScaleMax);
        if (!animal) break;
        group.emplace_back(animal);
        if (auto* c = animal->GetComponent<EnemyBehaviorController>()) c->Spawned();
    }
    return group;
}

SimWildlife::Group SimWildlife::GetHumanEnemy(const std::vector<int>& possibleAnimalIndexes, int numToSpawn) {
    Group group;
    if (possibleAnimalIndexes.empty()) return group;
    pl::Random& random = sim().world().random();
    for (int n = 0; n < numToSpawn; ++n) {
        Dinosaurs* d = nullptr;
        for (size_t p = size_t(random.Range(0, int(possibleAnimalIndexes.size())));
             p < possibleAnimalIndexes.size(); ++p) {
            d = RecordAt(humanEnemiesList, possibleAnimalIndexes[p]);
            if (d && FreeCapacity(*d) > 0) break;
            d = nullptr;
        }
        if (!d) return group;
        pl::GameObject* animal = TakeOne(*d, sim().curLevel, kFishScaleMin, kFishScaleMax);
        if (!animal) return group;
        group.emplace_back(animal);
        SwitchIdle(*animal, true);
    }
    return group;
}

SimWildlife::Group SimWildlife::GetCritterEnemy(const std::vector<int>& possibleAnimalIndexes) {
    Group group;
    if (possibleAnimalIndexes.empty()) return group;
    pl::Random& random = sim().world().random();
    Dinosaurs* d = nullptr;
    int size = 0;
    for (size_t p = size_t(random.Range(0, int(possibleAnimalIndexes.size())));
         p < possibleAnimalIndexes.size(); ++p) {
        d = RecordAt(critterEnemiesList, possibleAnimalIndexes[p]);
        if (!d) continue;
        size = RollGroupSize(random, *d);
        if (FreeCapacity(*d) >= size) break;
        d = nullptr;
    }
    if (!d) return group;
    const int level = sim().highestWolfLevel;
    for (int i = 0; i < size; ++i) {
        pl::GameObject* animal = TakeOne(*d, level, kCritterScaleMin, kCritterScaleMax);
        if (!animal) break;
        group.emplace_back(animal);
        SwitchIdle(*animal, true);
    }
    return group;
}

void SimWildlife::ReturnDinosaur(pl::GameObject* go) {
    // An object on its way out goes with its scene, not into a pool.
    if (!go || go->IsDestroyPending() || !go->activeSelf()) return;
    EnemyBehaviorController* c = go->GetComponent<EnemyBehaviorController>();
    if (!c) return;
    std::vector<Dinosaurs>* list = PoolListOf(int(c->myEnemyType));
    Dinosaurs* d = list ? RecordAt(*list, c->enemyIndex) : nullptr;
    if (!d) return;
    if (std::any_of(d->pooledDinos.begin(), d->pooledDinos.end(),
                    [&](const pl::Ref<pl::GameObject>& p) { return p.get() == go; }))
        return;
    // Nothing scheduled for the animal's last life may reach its next one.
    for (pl::Component* comp : go->GetComponentsInChildren<pl::Component>(true)) comp->CancelInvoke();
    c->TurnOffAllBehaviors();
    c->mySpawner = nullptr;
    sim().world().Service<pl::TweenSystem>().Cancel(*go);
    if (auto* collider = go->GetComponent<pl::Collider>()) collider->SetEnabled(true);
    go->SetActive(false);
    go->transform().SetParent(dinoPoolHolder ? &dinoPoolHolder->transform() : nullptr);
    go->transform().SetPosition(pl::Vector3::zero());
    d->pooledDinos.emplace_back(go);
    ++d->amountInPool;
    RemoveLiveAnimal(go);
}

void SimWildlife::ReturnDinosaurs(const Group& dinoList) {
    // A copy: returning may change the list the caller passed.
    const Group members = dinoList;
    for (const pl::Ref<pl::GameObject>& member : members) ReturnDinosaur(member.get());
}

void SimWildlife::RegisterPools(pl::TypeBuilder<SimManager>& t) {
    t.Field("dinoPoolHolder", &SimWildlife::dinoPoolHolder);
}
