#pragma once
// The manager's part of the wild animals: the pooled species entries of the three enemy lists, the
// live-animal lists, the name offered by the animal being bonded and the shared blood effect of hits.
// The pools (taking groups out, parking animals) live in sim_wildlife_pools.cpp, the queries on the
// live list (closest animal, lock-on toggle, noise, respawn reset) in sim_wildlife_targets.cpp.
#include <string>
#include <vector>

#include "core/sim_facet.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/media/particle_system.h"

class EnemyAggressiveScript;

class SimWildlife : public SimFacet<SimWildlife> {
public:
    // One pooled wild-animal species.
    struct Dinosaurs {
        pl::Ref<pl::GameObject> dinoPrefab;  // template
        int minToSpawn = 1;
        int maxToSpawn = 1;
        int amountToPool = 5;
        int totalSpawned = 0;
        int amountInPool = 0;
        std::vector<pl::Ref<pl::GameObject>> pooledDinos;
        static void Describe(pl::RecordBuilder<Dinosaurs>& r) {
            r.Field("dinoPrefab", &Dinosaurs::dinoPrefab);
            r.Field("minToSpawn", &Dinosaurs::minToSpawn);
            r.Field("maxToSpawn", &Dinosaurs::maxToSpawn);
            r.Field("amountToPool", &Dinosaurs::amountToPool);
            r.Field("totalSpawned", &Dinosaurs::totalSpawned);
            r.Field("amountInPool", &Dinosaurs::amountInPool);
            r.Field("pooledDinos", &Dinosaurs::pooledDinos);
        }
    };

    std::vector<Dinosaurs> forestAnimalList;
    std::vector<Dinosaurs> humanEnemiesList;
    std::vector<Dinosaurs> critterEnemiesList;
    std::vector<pl::Ref<pl::GameObject>> allEnemiesList;  // every wild animal out of its pool
    pl::Ref<pl::GameObject> dinoPoolHolder;               // parent of the parked animals
    std::vector<pl::Ref<pl::GameObject>> toggleEnemiesList;
    int curToggleIndex = 0;
    std::string tempEnemyInteractName;
    pl::Ref<pl::ParticleSystem> enemyBloodParticleSystem;  // one for every hit, moved to where it lands
    pl::Ref<pl::ParticleSystem> enemyStunParticleSystem;   // one for every stun, moved over the animal
    pl::Ref<pl::ParticleSystem> destroyedRockParticles;    // one debris burst for every broken rock
    std::string destroyedRockSound;

    void PlayBloodParticleEffect(pl::Vector3 position);
    void PlayStunnedParticleEffect(pl::Vector3 position);
    // Rock bombs, boulders, smashed and broken rocks: the shared debris burst and its sound there.
    void DestroyedRockEffects(pl::Vector3 position);
    // A dead animal is no longer among the living.
    void RemoveLiveAnimal(const pl::GameObject* animal);

    // ===== pools (sim_wildlife_pools.cpp) =====
    using Group = std::vector<pl::Ref<pl::GameObject>>;
    // How many more animals of the species may be out.
    static int FreeCapacity(const Dinosaurs& d) { return d.amountInPool + d.amountToPool - d.totalSpawned; }
    // A group of forest animals from the species listed at a random position, or a later one with
    // room for it; empty when none has room. A spider spawn is one animal, room or not.
    Group GetDinosaurs(const std::vector<int>& possibleAnimalIndexes, bool canForceSpawnAnimal,
                       bool isSpiderSpawn);
    // Up to numToSpawn fish, one at a time, each of the first species with room from a random position.
    Group GetHumanEnemy(const std::vector<int>& possibleAnimalIndexes, int numToSpawn);
    Group GetCritterEnemy(const std::vector<int>& possibleAnimalIndexes);
    // Parks an animal in its pool. A missing object, one already parked and one whose species has no
    // pool entry are left alone, so that no pool ever lists an object twice.
    void ReturnDinosaur(pl::GameObject* go);
    void ReturnDinosaurs(const Group& dinoList);

    // ===== the live list (sim_wildlife_targets.cpp) =====
    // The player respawned: every hunting land animal gives up.
    void ResetDinosaurs();
    // A roar, growl or bark: the land animals within 20 m react (once start-up is done).
    void MakeAllEnemiesReact();
    pl::Routine ReactByDistance();
    // The combat components of the live animals strictly within `radius` of `center`, fish excepted.
    std::vector<EnemyAggressiveScript*> GetEnemiesNear(const pl::GameObject& center, float radius);
    // The nearest live animal tagged "Enemy" strictly within 200 m of startObject, or none.
    pl::GameObject* GetClosestEnemy(const pl::GameObject* startObject);
    // The lock-on toggle: the next animal hunting within 10 m of the player that is not curEnemy
    // (curEnemy itself when it is the only one), or none.
    pl::GameObject* GetToggleEnemy(const pl::GameObject* curEnemy);
    void GiveEnemyRandomPackTarget(EnemyAggressiveScript* enemyObjectScript);
    // A random mate spot whose member lives, follows and is above level 4; -1 when there is none.
    int GetRandomMateIndex();

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);

private:
    std::vector<Dinosaurs>* PoolListOf(int enemyType);
    // One animal out of the record's pool (a copy of its template while the pool is empty); none
    // without a template.
    pl::GameObject* TakeOne(Dinosaurs& d, int level, float minScale, float maxScale);
    // Copies of the template are named after it and their number, so that each has its own path.
    pl::GameObject* CopyTemplate(Dinosaurs& d);
    bool IsLive(const pl::GameObject* animal) const;
    static void RegisterPools(pl::TypeBuilder<SimManager>& t);
    static void RegisterTargets(pl::TypeBuilder<SimManager>& t);
};
