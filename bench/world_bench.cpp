// Cost of one frame of the default world (60 frames a second) with the player's animal walking: the
// stick held at its radius and turned slowly, so the animal walks circles on the flat ground round
// the spawn point with the follow camera behind it. Walking and running; and walking with every
// hand-placed wild animal listening, its alert meter running on a floating panel; and walking with
// 20 grey wolves hunting the player, against none; and walking among 15 to 120 wild animals taken
// from the pools (caps raised), to show what each animal out costs; and 50 animals wandering out of
// the player's hearing, against none.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "bench/default_world_start.h"
#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "player/player_controller.h"
#include "wildlife/enemy_aggressive_script.h"
#include "wildlife/enemy_behavior_controller.h"
#include "wildlife/enemy_idle_behavior.h"

namespace {

using bench::kFrame;

struct DefaultWorld {
    pl::World world;
    PlayerController* player = nullptr;
    bool running = false;
    float angle = 0;

    explicit DefaultWorld(bool run) : running(run) {
        bench::PrepareDefaultWorld(world);
        player = bench::StartDefaultWorld(world);
        for (int i = 0; i < 60; ++i) Frame();
        if (running) player->Run();
        for (int i = 0; i < 60; ++i) Frame();
    }

    void Frame() {
        // A long run empties the energy meter; the running frame keeps running.
        if (running && SimManager::instance->energyAmount < 0.5f) SimManager::instance->energyAmount = 1;
        if (running && !player->isRunning) player->Run();
        angle += 0.5f * pl::Mathf::Deg2Rad;
        player->fullJoystick->position = {40 * std::sin(angle), 40 * std::cos(angle)};
        world.Frame(kFrame);
    }
};

void WalkingFrame(benchmark::State& state, bool running) {
    DefaultWorld w(running);
    for (auto _ : state) w.Frame();
    state.counters["speed"] = w.player->myRigidbody->velocity().magnitude();
    state.counters["running"] = w.player->isRunning ? 1 : 0;
}

void BM_DefaultWorldFrameWalking(benchmark::State& state) {
    WalkingFrame(state, false);
}
BENCHMARK(BM_DefaultWorldFrameWalking)->Unit(benchmark::kMicrosecond);

void BM_DefaultWorldFrameRunning(benchmark::State& state) {
    WalkingFrame(state, true);
}
BENCHMARK(BM_DefaultWorldFrameRunning)->Unit(benchmark::kMicrosecond);

void BM_DefaultWorldFrameAlertMeters(benchmark::State& state) {
    DefaultWorld w(false);
    int meters = 0;
    for (EnemyBehaviorController* animal : w.world.FindObjectsOfType<EnemyBehaviorController>()) {
        animal->ActivateAlertSystem(&w.player->gameObject());
        meters += animal->alertActive ? 1 : 0;
    }
    for (auto _ : state) w.Frame();
    state.counters["animals"] = double(w.world.FindObjectsOfType<EnemyBehaviorController>().size());
    state.counters["meters"] = meters;
}
BENCHMARK(BM_DefaultWorldFrameAlertMeters)->Unit(benchmark::kMicrosecond);

// Copies of the grey wolf template in a ring 10 m round the player, each hunting it; the player's
// health is kept up so that the bites go on.
void BM_DefaultWorldFrameHuntingWolves(benchmark::State& state) {
    DefaultWorld w(false);
    const int wolves = int(state.range(0));
    const pl::GameObject* wolf = w.world.Find("Templates/Wildlife/GreyWolf");
    if (!wolf) {
        state.SkipWithError("no grey wolf template");
        return;
    }
    const pl::Vector3 at = w.player->transform().position();
    for (int i = 0; i < wolves; ++i) {
        const float a = float(i) * 2 * pl::Mathf::PI / float(wolves);
        pl::GameObject& copy = w.world.Instantiate(
            *wolf, at + pl::Vector3{10 * std::sin(a), 0, 10 * std::cos(a)}, pl::Quaternion::identity());
        copy.SetActive(true);
        copy.GetComponent<EnemyBehaviorController>()->ActivateAgressiveBehavior(true,
                                                                                &w.player->gameObject());
    }
    int hunting = 0;
    for (auto _ : state) {
        SimManager::instance->curHealth = SimManager::instance->maxHealth;
        w.Frame();
    }
    for (EnemyAggressiveScript* a : w.world.FindObjectsOfType<EnemyAggressiveScript>())
        hunting += a->enabled() ? 1 : 0;
    state.counters["hunting"] = hunting;
}
BENCHMARK(BM_DefaultWorldFrameHuntingWolves)->Arg(0)->Arg(20)->Unit(benchmark::kMicrosecond);

// Animals of the three forest species taken from their pools one at a time, as spider spawns, and
// set on a ring `near` to `near` + 30 m round the player. False when a pool gave nothing.
bool TakeAnimals(DefaultWorld& w, int animals, float near) {
    SimManager& sim = *SimManager::instance;
    for (auto& d : sim.forestAnimalList) d.amountToPool = 1000;
    const pl::Vector3 at = w.player->transform().position();
    for (int i = 0; i < animals; ++i) {
        const SimWildlife::Group one = sim.GetDinosaurs({i % 3}, false, true);
        if (one.empty()) return false;
        const float a = float(i) * 2.399963f;  // the golden angle spreads them evenly
        const float r = near + 30 * float(i % 7) / 6;
        one[0]->transform().SetPosition(at + pl::Vector3{r * std::sin(a), 0.05f, r * std::cos(a)});
    }
    return true;
}

// Pooled animals 20 to 50 m round the player, where they wander, perceive and look about.
void BM_DefaultWorldFramePooledAnimals(benchmark::State& state) {
    DefaultWorld w(false);
    if (!TakeAnimals(w, int(state.range(0)), 20)) {
        state.SkipWithError("a pool gave nothing");
        return;
    }
    for (auto _ : state) w.Frame();
    state.counters["animals"] = double(SimManager::instance->allEnemiesList.size());
}
BENCHMARK(BM_DefaultWorldFramePooledAnimals)
    ->Arg(15)
    ->Arg(30)
    ->Arg(60)
    ->Arg(120)
    ->Unit(benchmark::kMicrosecond);

// Wandering alone: 50 pooled animals 60 to 90 m off, out of the player's hearing, changing gaits,
// turning, kept on the ground and bending their spines; against none.
void BM_DefaultWorldFrameWanderingAnimals(benchmark::State& state) {
    DefaultWorld w(false);
    if (!TakeAnimals(w, int(state.range(0)), 60)) {
        state.SkipWithError("a pool gave nothing");
        return;
    }
    for (auto _ : state) w.Frame();
    int wandering = 0, moving = 0;
    for (EnemyIdleBehavior* idle : w.world.FindObjectsOfType<EnemyIdleBehavior>()) {
        if (!idle->isActiveAndEnabled()) continue;
        ++wandering;
        moving += idle->moveSpeed > 0.01f ? 1 : 0;
    }
    state.counters["wandering"] = wandering;
    state.counters["moving"] = moving;
}
BENCHMARK(BM_DefaultWorldFrameWanderingAnimals)->Arg(0)->Arg(50)->Unit(benchmark::kMicrosecond);

// The crowd: copies of the player's animal, body and controller (without its spawn trigger), walking
// with it on the one stick, in a ring round it. Reports the frame cost, the cost each animal adds over the
// world without the crowd (measured first, in the same world), and how many times faster than real time the
// headless frame runs.
void BM_DefaultWorldFrameCrowd(benchmark::State& state) {
    DefaultWorld w(false);
    const int animals = int(state.range(0));
    const pl::Vector3 at = w.player->transform().position();
    std::vector<pl::GameObject*> crowd;
    for (int i = 0; i < animals; ++i) {
        const float a = float(i) * 2.399963f;  // the golden angle spreads them evenly
        const float r = 6 + 0.5f * float(i);
        pl::GameObject& copy = w.world.Instantiate(w.player->gameObject(),
                                                   at + pl::Vector3{r * std::sin(a), 0.5f, r * std::cos(a)},
                                                   w.player->transform().rotation());
        // Only the player wakes the spawners: a copy's 60 m spawn trigger would hold the whole crowd.
        if (pl::Transform* enabler = copy.transform().Find("SpawnEnabler"))
            enabler->gameObject().SetActive(false);
        copy.SetActive(false);
        crowd.push_back(&copy);
    }
    auto timeFrames = [&](int frames) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < frames; ++i) w.Frame();
        return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() /
               frames;
    };
    timeFrames(30);
    const double alone = timeFrames(240);
    for (pl::GameObject* copy : crowd) copy->SetActive(true);
    for (int i = 0; i < 5; ++i) w.Frame();  // started, lying
    for (pl::GameObject* copy : crowd) copy->GetComponent<PlayerController>()->PlayIdle();
    for (int i = 0; i < 60; ++i) w.Frame();
    for (auto _ : state) w.Frame();
    const double frame = timeFrames(240);
    int walking = 0;
    for (pl::GameObject* copy : crowd)
        walking += copy->GetComponent<pl::Rigidbody>()->velocity().magnitude() > 0.5f ? 1 : 0;
    state.counters["animals"] = animals;
    state.counters["walking"] = walking;
    state.counters["alone_us"] = alone;
    state.counters["us_per_animal"] = animals ? (frame - alone) / animals : 0;
    state.counters["realtime_x"] = 1e6 * double(kFrame) / frame;
}
BENCHMARK(BM_DefaultWorldFrameCrowd)->Arg(10)->Arg(20)->Arg(40)->Arg(80)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
