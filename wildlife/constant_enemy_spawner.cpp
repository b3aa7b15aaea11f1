/*
 * Runs an endless chain of timed passes: Start schedules the first, and each SpawnPass places its
 * batch and then schedules its successor. Only one pass is therefore pending at a time.
 */
#include "wildlife/constant_enemy_spawner.h"

#include "platform/core/world.h"

void ConstantEnemySpawner::Start() {
    if (!myTransform) myTransform = &transform();
    ScheduleNextPass();
}

void ConstantEnemySpawner::ScheduleNextPass() {
    // A new random delay is drawn for each pass, which a fixed repeating call could not give.
    Invoke("SpawnPass", world().random().Range(kPassMinSeconds, kPassMaxSeconds));
}

void ConstantEnemySpawner::SpawnPass() {
    // The pass has no source of fish: the pools hand fish to the proximity spawners only.
    PlaceBatch({});
    ScheduleNextPass();
}

// Moves existing objects and creates none; empty references are skipped. With the spawner at x =
// 10, a fish lands between x = 4 and 16.
void ConstantEnemySpawner::PlaceBatch(const std::vector<pl::Ref<pl::GameObject>>& batch) {
    pl::Random& random = world().random();
    const pl::Vector3 s = transform().position();
    for (const pl::Ref<pl::GameObject>& member : batch) {
        if (!member) continue;
        pl::Transform& t = member->transform();
        if (mySpawnType == SpawnerType::fish)
            t.SetPosition({random.Range(s.x - kFishSpread, s.x + kFishSpread), s.y,
                           random.Range(s.z - kFishSpread, s.z + kFishSpread)});
        t.SetRotation(pl::Quaternion::identity());
    }
}

void ConstantEnemySpawner::Register(pl::TypeBuilder<ConstantEnemySpawner>& t) {
    t.Field("mySpawnType", &ConstantEnemySpawner::mySpawnType);
    t.Field("maxFishToSpawn", &ConstantEnemySpawner::maxFishToSpawn);
    t.Field("myTransform", &ConstantEnemySpawner::myTransform);
    t.Method("SpawnPass", &ConstantEnemySpawner::SpawnPass);
}
