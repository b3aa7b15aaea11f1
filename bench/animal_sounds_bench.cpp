// Cost of one frame of the default world with its full wild population out (120 animals of the
// three forest species, 20 to 50 m round the walking player), every model's sound component playing
// its steps, footprints and debris through the shared systems. The same population without the
// sounds is world_bench's BM_DefaultWorldFramePooledAnimals/120 (clips' events reach a component
// even when it is switched off, so the sounds cannot be turned off here). Reports the footprints
// laid a second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "bench/default_world_start.h"
#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "platform/media/particle_system.h"
#include "player/animal_sounds_script.h"
#include "player/player_controller.h"

namespace {

using bench::kFrame;

constexpr int kPopulation = 120;

void BM_DefaultWorldFrameFullPopulationSounds(benchmark::State& state) {
    pl::World world;
    bench::PrepareDefaultWorld(world);
    PlayerController* player = bench::StartDefaultWorld(world);
    SimManager& sim = *SimManager::instance;
    for (auto& d : sim.forestAnimalList) d.amountToPool = 1000;
    const pl::Vector3 at = player->transform().position();
    for (int i = 0; i < kPopulation; ++i) {
        const SimWildlife::Group one = sim.GetDinosaurs({i % 3}, false, true);
        if (one.empty()) {
            state.SkipWithError("a pool gave nothing");
            return;
        }
        const float a = float(i) * 2.399963f;  // the golden angle spreads them evenly
        const float r = 20 + 30 * float(i % 7) / 6;
        one[0]->transform().SetPosition(at + pl::Vector3{r * std::sin(a), 0.05f, r * std::cos(a)});
    }
    const int components = int(world.FindObjectsOfType<AnimalSoundsScript>().size());
    float angle = 0;
    auto frame = [&] {
        angle += 0.5f * pl::Mathf::Deg2Rad;
        player->fullJoystick->position = {40 * std::sin(angle), 40 * std::cos(angle)};
        world.Frame(kFrame);
    };
    for (int i = 0; i < 120; ++i) frame();
    pl::ParticleSystem* prints = sim.GetFootprintParticles();
    const int printsBefore = prints ? prints->playCount() : 0;
    int frames = 0;
    for (auto _ : state) {
        frame();
        ++frames;
    }
    state.counters["animals"] = double(sim.allEnemiesList.size());
    state.counters["sound_components"] = components;
    state.counters["footprints_per_s"] =
        frames ? double((prints ? prints->playCount() : 0) - printsBefore) / (frames * double(kFrame)) : 0;
}
BENCHMARK(BM_DefaultWorldFrameFullPopulationSounds)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
