#pragma once
// The manager's part of the wild animals: the pooled species entries of the three enemy lists, the
// live-animal lists, the name offered by the animal being bonded and the shared blood effect of hits.
#include <string>
#include <vector>

#include "core/sim_facet.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/media/particle_system.h"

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
    std::vector<pl::Ref<pl::GameObject>> allEnemiesList;
    std::vector<pl::Ref<pl::GameObject>> toggleEnemiesList;
    std::vector<pl::Ref<pl::GameObject>> iceSpikeObjects;
    std::string tempEnemyInteractName;
    pl::Ref<pl::ParticleSystem> enemyBloodParticleSystem;  // one for every hit, moved to where it lands

    void PlayBloodParticleEffect(pl::Vector3 position);
    // A dead animal is no longer among the living.
    void RemoveLiveAnimal(const pl::GameObject* animal);

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);
};
