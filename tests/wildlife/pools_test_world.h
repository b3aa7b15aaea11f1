#pragma once
// The pools fixture: three forest species (a neutral spider of index 0 with room for 4, wolves in
// groups of 2 to 4 with room for 5, single deer with room for 2), a trout (tagged "Fish", room for
// 10) and mice in ones and twos (room for 6), all parked under `Pool`. A forest spawner at the
// origin (zone lists 0: 0, 1, 2; 1: 1, 2; 2: a species no pool has; 3: none), a fish spawner 200 m
// east and a critter spawner 200 m west; the player, with its 60 m spawn-enabler sphere, starts
// 300 m south of them all. Frames are one physics step long.
#include <algorithm>
#include <string>
#include <vector>

#include "player/player_controller.h"
#include "tests/core/sim_test_world.h"
#include "wildlife/enemy_aggressive_script.h"
#include "wildlife/enemy_behavior_controller.h"
#include "wildlife/enemy_idle_behavior.h"
#include "wildlife/proximity_enemy_spawner.h"

namespace pooltest {

inline constexpr float kStep = 0.02f;
using Group = SimWildlife::Group;

// The unit draw that makes Range(lo, hi) give k.
inline float DrawFor(int k, int lo, int hi) {
    return (float(k - lo) + 0.5f) / float(hi - lo);
}

class PoolWorld : public simtest::SimWorld {
public:
    PoolWorld() : SimWorld(simtest::Fixture("wild_pools.json")) { StartAndSettle(); }

    ProximityEnemySpawner& Spawner(const std::string& name) {
        return Get<ProximityEnemySpawner>("Spawners/" + name);
    }
    PlayerController& player() { return Get<PlayerController>("Player"); }
    void Steps(int n) { Frames(n, kStep); }
    void Seconds(float s) { Steps(int(s / kStep + 0.5f)); }
    // The player stands at `at`; its sphere meets the spawners at the next step.
    void PlayerAt(const pl::Vector3& at) {
        player().transform().SetPosition(at);
        Steps(1);
    }
    void PlayerAway() { PlayerAt({0, 0, -300}); }

    static EnemyBehaviorController& Controller(const pl::Ref<pl::GameObject>& a) {
        return *a->GetComponent<EnemyBehaviorController>();
    }
    static int Out(const SimWildlife::Dinosaurs& d) { return d.totalSpawned - d.amountInPool; }
    bool Live(const pl::GameObject* a) {
        const auto& live = sim().allEnemiesList;
        return std::any_of(live.begin(), live.end(),
                           [&](const pl::Ref<pl::GameObject>& l) { return l.get() == a; });
    }
};

}  // namespace pooltest
