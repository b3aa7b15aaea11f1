// Cost of one frame of the default world with a saved pack of nine members against none: the
// members are loaded at start at the home den (five following), and the player's animal stands
// among them.
#include <benchmark/benchmark.h>

#include <string>

#include "core/game_types.h"
#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "platform/scene/scene_catalog.h"

namespace {

constexpr float kFrame = 1.0f / 60;

void BM_DefaultWorldFramePackMembers(benchmark::State& state) {
    const int members = int(state.range(0));
    pl::World world;
    world.random().Seed(7);
    RegisterGameTypes(world.types());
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
    auto& scenes = world.Service<pl::SceneCatalog>();
    scenes.SetScene(0, std::string(PACKLIFE_ASSETS_DIR) + "/scenes/world.json");
    scenes.Load(0);
    world.Run(3, kFrame);  // past the start-up
    for (auto _ : state) world.Frame(kFrame);
    int loaded = 0;
    for (const auto& mate : SimManager::instance->mateAnimals) loaded += mate ? 1 : 0;
    state.counters["members"] = loaded;
}
BENCHMARK(BM_DefaultWorldFramePackMembers)->Arg(0)->Arg(9)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
