// Cost of the engine loop: a frame with many components and pending timers.
#include <benchmark/benchmark.h>

#include "platform/core/world.h"

namespace {

class Busy : public pl::Component {
public:
    PL_COMPONENT(Busy)
    int frames = 0, steps = 0, calls = 0;
    void Update() override { ++frames; }
    void FixedUpdate() override { ++steps; }
    void Ping() { ++calls; }
    static void Register(pl::TypeBuilder<Busy>& t) { t.Method("Ping", &Busy::Ping); }
};

// 10,000 enabled components with per-frame and per-step entries, 1,000 pending named timers, one
// physics step per frame (frame time equal to the fixed step).
void BM_FrameTenThousandComponents(benchmark::State& state) {
    pl::World world;
    std::vector<Busy*> all;
    for (int i = 0; i < 100; ++i) {
        auto& parent = world.CreateObject("group" + std::to_string(i));
        for (int j = 0; j < 100; ++j) all.push_back(&world.CreateObject("c", &parent).AddComponent<Busy>());
    }
    for (int i = 0; i < 1000; ++i)
        all[static_cast<size_t>(i) * 10]->InvokeRepeating("Ping", 1000.0f + i, 5.0f);
    world.Frame(0.02f);  // starts
    for (auto _ : state) world.Frame(0.02f);
    state.counters["components"] = static_cast<double>(all.size());
    state.counters["timers"] = static_cast<double>(world.timers().size());
}
BENCHMARK(BM_FrameTenThousandComponents)->Unit(benchmark::kMicrosecond);

// The same with timers falling due every frame: 1,000 repeating calls at the frame rate.
void BM_FrameWithTimersDueEveryFrame(benchmark::State& state) {
    pl::World world;
    std::vector<Busy*> all;
    for (int i = 0; i < 10000; ++i) all.push_back(&world.CreateObject("c").AddComponent<Busy>());
    for (int i = 0; i < 1000; ++i) all[static_cast<size_t>(i) * 10]->InvokeRepeating("Ping", 0.0f, 0.02f);
    world.Frame(0.02f);
    for (auto _ : state) world.Frame(0.02f);
}
BENCHMARK(BM_FrameWithTimersDueEveryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
