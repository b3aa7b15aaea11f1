#pragma once
// The manager's part of the wild animals: the pooled species entries of the three enemy lists, the
// live-animal lists and the name offered by the animal being bonded.
#include <string>
#include <vector>

#include "core/sim_facet.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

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

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);
};
