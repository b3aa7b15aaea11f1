#pragma once
// A spawn point of wild animals. When the player's spawn-enabler trigger reaches it, it takes a
// group of the current zone's species from the pools and scatters it round itself (sometimes with
// an egg); once the player has gone and no member is near, carried or bonding, it parks the group
// again. Disabling it parks the group at once.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

class ProximityEnemySpawner : public pl::Component {
public:
    PL_COMPONENT(ProximityEnemySpawner)

    enum class SpawnerType { animal = 0, fish = 1, critter = 2 };

    // The species one map zone offers here.
    struct BiomeSpawns {
        std::vector<int> spawnableAnimalIndexes;
        static void Describe(pl::RecordBuilder<BiomeSpawns>& r) {
            r.Field("spawnableAnimalIndexes", &BiomeSpawns::spawnableAnimalIndexes);
        }
    };

    static constexpr float kRetireCheckSeconds = 3;
    static constexpr float kEggChance = 0.1f;

    SpawnerType mySpawnType = SpawnerType::animal;
    std::vector<BiomeSpawns> allBiomeDetails;  // one per map zone
    bool canForceSpawnMainAnimal = true;
    bool isSpiderSpawn = false;  // a single animal, whatever its species' cap
    int minDogToSpawn = 1;       // fish count, upper bound excluded
    int maxDogToSpawn = 4;
    float horizontalSpawnDistance = 5;  // metres either way in x and z
    float rayLength = 25;               // the egg's ground ray
    int rayLayerMask = 0;
    bool spawnEgg = true;
    std::vector<pl::Ref<pl::GameObject>> eggPrefabs;
    pl::Ref<pl::GameObject> myEgg;  // made once, shown again later
    bool isActive = false;
    std::vector<pl::Ref<pl::GameObject>> myDinos;  // the group placed
    pl::Ref<pl::Transform> myTransform;

    void Awake() override;
    void OnDisable() override;
    void OnTriggerEnter(pl::Collider& other) override;
    void OnTriggerExit(pl::Collider& other) override;

    void ActivateSpawner();
    void BeginDeactivation();
    void DeactivateSpawner();

    static void Register(pl::TypeBuilder<ProximityEnemySpawner>& t);

private:
    // Members that are still this spawner's: one that went back to its pool by itself, or was left in
    // a den, is not.
    std::vector<pl::GameObject*> OwnMembers() const;
    bool AnyMemberActive() const;
    void ReturnGroup();
    void PlaceMember(pl::GameObject& member, int neutralRoll);
    void RollEgg();
    void HideEgg();
};
