// Cost of a pack member's own body work (ground and obstacle rays, the spine's bend) in the
// default world with nine grown members following the player in the wedge: the whole frame with
// the members' controllers running and with them switched off, and the body work alone, per member.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/default_world_start.h"
#include "core/sim_manager.h"
#include "pack/mate_behavior_controller.h"
#include "platform/core/world.h"

namespace {

using bench::kFrame;
constexpr int kMembers = 9;

// Nine followers in the wedge, walking after the player for a second of frames.
std::vector<MateBehaviorController*> StartNineFollowers(pl::World& world) {
    bench::PrepareDefaultWorld(world);
    bench::SaveGrownPack(world.store(), kMembers, 10);
    bench::StartDefaultWorld(world);
    SimManager& s = *SimManager::instance;
    std::vector<MateBehaviorController*> members;
    for (int k = 0; k < kMembers; ++k) {
        s.mateIsFollowing[size_t(k)] = true;
        if (MateBehaviorController* m = s.SpotMember(k)) {
            m->FollowPlayer();
            members.push_back(m);
        }
    }
    s.ActivateFormation(1);
    world.Run(1, kFrame);
    return members;
}

// range(0): 1 with the body work, 0 with the members' controllers off.
void BM_DefaultWorldFrameNineMembersBody(benchmark::State& state) {
    pl::World world;
    const std::vector<MateBehaviorController*> members = StartNineFollowers(world);
    for (MateBehaviorController* m : members) m->SetEnabled(state.range(0) != 0);
    for (auto _ : state) world.Frame(kFrame);
    state.counters["members"] = double(members.size());
}
BENCHMARK(BM_DefaultWorldFrameNineMembersBody)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The body work of one member in one frame, as the frame runs it (its update, then its late update),
// with the world standing still between; items are members.
void BM_MemberBodyWork(benchmark::State& state) {
    pl::World world;
    const std::vector<MateBehaviorController*> members = StartNineFollowers(world);
    for (auto _ : state)
        for (MateBehaviorController* m : members) {
            m->Update();
            m->LateUpdate();
        }
    state.SetItemsProcessed(state.iterations() * int64_t(members.size()));
    state.counters["members"] = double(members.size());
}
BENCHMARK(BM_MemberBodyWork)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
