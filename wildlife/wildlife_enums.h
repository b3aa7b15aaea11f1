#pragma once
// Wild-animal enums whose owning classes do not exist yet; each moves into its class (as a nested
// enum of the same name) when that class is built. The values are the integers scenes store.

// Which pool a proximity spawner draws from (ProximityEnemySpawner::SpawnerType).
enum class ProximitySpawnerType { animal = 0, fish = 1, critter = 2 };

// The constant spawner's kind (ConstantEnemySpawner::SpawnerType).
enum class ConstantSpawnerType { fish = 0 };
