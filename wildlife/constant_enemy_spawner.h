#pragma once
// A spawner that keeps placing a batch of fish round itself, a pass every 1 to 3 s from the scene's
// start. Nothing hands it a batch yet, so its scheduled passes place nothing.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

class ConstantEnemySpawner : public pl::Component {
public:
    PL_COMPONENT(ConstantEnemySpawner)

    enum class SpawnerType { fish = 0 };

    static constexpr float kPassMinSeconds = 1;
    static constexpr float kPassMaxSeconds = 3;
    static constexpr float kFishSpread = 6;  // metres either way in x and z

    SpawnerType mySpawnType = SpawnerType::fish;
    int maxFishToSpawn = 10;
    pl::Ref<pl::Transform> myTransform;

    void Start() override;
    // One scheduled pass, then the next one.
    void SpawnPass();
    // Fish spread within 6 m of the spawner at its height; every member faces north.
    void PlaceBatch(const std::vector<pl::Ref<pl::GameObject>>& batch);

    static void Register(pl::TypeBuilder<ConstantEnemySpawner>& t);

private:
    void ScheduleNextPass();
};
