// Cost of one frame of the default world (60 frames a second) during a boss fight: the player stands
// 5 m from the Venom Queen in its phase 1 (past its spike spin, so that it strikes in melee
// every 2 s), against the same player standing still on the meadow with no fight on. The player's
// health is kept up so that the fight goes on.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/default_world_start.h"
#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "player/player_controller.h"
#include "wildlife/boss_battle_manager.h"
#include "wildlife/boss_controller.h"

namespace {

using bench::kFrame;

struct BossWorld {
    pl::World world;
    PlayerController* player = nullptr;
    BossController* boss = nullptr;

    explicit BossWorld(bool fight) {
        bench::PrepareDefaultWorld(world);
        player = bench::StartDefaultWorld(world);
        if (!fight) {
            world.Run(1, kFrame);
            return;
        }
        player->transform().SetPosition({0, 0.2f, -91});
        world.Run(15, kFrame);  // the approach, the intro, the fight
        auto* arena = world.Find("World/BossArenas/VenomQueen")->GetComponent<BossBattleManager>();
        boss = arena->myBoss.empty() ? nullptr : arena->myBoss[0].get();
        if (boss) boss->BossHit(boss->maxHealth * 0.45f, false);  // into phase 1
        KeepAlive();
        world.Run(13, kFrame);  // the spin is over: melee from here on
    }

    void KeepAlive() {
        SimManager& s = *SimManager::instance;
        s.maxHealth = s.curHealth = 1000000;
    }
    void Frame() {
        if (boss) KeepAlive();
        world.Frame(kFrame);
    }
};

void BM_DefaultWorldFrameBossFight(benchmark::State& state) {
    BossWorld w(state.range(0) != 0);
    for (auto _ : state) w.Frame();
    state.counters["phase"] = w.boss ? w.boss->phaseInt : 0;
    state.counters["fighting"] = w.boss && w.boss->lockedOnPlayer ? 1 : 0;
    state.counters["objects"] = double(w.world.objectCount());
}
BENCHMARK(BM_DefaultWorldFrameBossFight)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
