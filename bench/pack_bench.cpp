// Cost of one frame of the default world with a saved pack of nine members against none: the
// members are loaded at start at the home den (five following), and the player's animal stands
// among them.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/default_world_start.h"
#include "core/sim_manager.h"
#include "platform/core/world.h"

namespace {

using bench::kFrame;

void BM_DefaultWorldFramePackMembers(benchmark::State& state) {
    const int members = int(state.range(0));
    pl::World world;
    bench::PrepareDefaultWorld(world);
    auto& st = world.store();
    st.SetInt("00CurrentDen", 0);
    for (int o = 0; o < 10; ++o) st.SetInt("00" + std::to_string(o) + "WolfPackIndex", o);
    for (int k = 0; k < members; ++k) {
        const std::string p = "00" + std::to_string(k + 1);
        st.SetInt("00HasMate" + std::to_string(k), 1);
        st.SetInt(p + "WolfLevel", 10 + 5 * k);
        st.SetInt(p + "StartingAge", 24);
        if (k < 5) st.SetInt("00" + std::to_string(k) + "WolfFollowIndex", k + 1);
    }
    bench::StartDefaultWorld(world);
    for (auto _ : state) world.Frame(kFrame);
    int loaded = 0;
    for (const auto& mate : SimManager::instance->mateAnimals) loaded += mate ? 1 : 0;
    state.counters["members"] = loaded;
}
BENCHMARK(BM_DefaultWorldFramePackMembers)->Arg(0)->Arg(9)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
