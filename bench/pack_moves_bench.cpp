// Cost of one frame of the default world with nine grown members all following the player in the
// wedge formation, or all fighting the lone grey wolf, against no pack at all.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/default_world_start.h"
#include "core/sim_manager.h"
#include "pack/mate_aggressive_script.h"
#include "pack/mate_behavior_controller.h"
#include "platform/core/world.h"
#include "player/player_controller.h"
#include "wildlife/enemy_aggressive_script.h"

namespace {

using bench::kFrame;

enum Mode { kNoPack = 0, kFollowing = 1, kFighting = 2 };

void BM_DefaultWorldFramePackMoves(benchmark::State& state) {
    const int members = int(state.range(0));
    const auto mode = Mode(state.range(1));
    pl::World world;
    bench::PrepareDefaultWorld(world);
    auto& st = world.store();
    for (int o = 0; o < 10; ++o) st.SetInt("00" + std::to_string(o) + "WolfPackIndex", o);
    for (int k = 0; k < members; ++k) {
        const std::string p = "00" + std::to_string(k + 1);
        st.SetInt("00HasMate" + std::to_string(k), 1);
        st.SetInt(p + "WolfLevel", 10);
        st.SetInt(p + "StartingAge", 24);
        if (k < 5) st.SetInt("00" + std::to_string(k) + "WolfFollowIndex", k + 1);
    }
    bench::StartDefaultWorld(world);
    SimManager& s = *SimManager::instance;
    // Five follow slots: the other four are called along as the roster would if it had more.
    for (int k = 0; k < members; ++k) {
        s.mateIsFollowing[size_t(k)] = true;
        if (MateBehaviorController* m = s.SpotMember(k)) m->FollowPlayer();
    }
    if (mode != kNoPack) s.ActivateFormation(1);
    if (mode == kFighting) {
        // Beside the player, and too strong to fall while the frames are timed.
        pl::GameObject& wolf = *world.Find("GreyWolf0");
        wolf.transform().SetPosition(s.curPlayer->transform().position() + pl::Vector3{0, 0, 8});
        wolf.GetComponent<EnemyAggressiveScript>()->SetCurHealth(1000000000);
        s.PackAttack(&wolf.transform(), true);
    }
    world.Run(1, kFrame);
    for (auto _ : state) world.Frame(kFrame);
    int fighting = 0;
    for (int k = 0; k < members; ++k)
        if (MateBehaviorController* m = s.SpotMember(k); m && m->myAggressiveBehavior->enabled()) ++fighting;
    state.counters["members"] = members;
    state.counters["fighting"] = fighting;
}
BENCHMARK(BM_DefaultWorldFramePackMoves)
    ->Args({0, kNoPack})
    ->Args({9, kFollowing})
    ->Args({9, kFighting})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
