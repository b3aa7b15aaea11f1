// Cost of one frame of the default world (60 frames a second) during a boss fight: the player stands
// 5 m from the Venom Queen in its phase 1 (past its spike spin, so that it strikes in melee
// every 2 s), against the same player standing still on the meadow with no fight on. The player's
// health is kept up so that the fight goes on.
//
// And an arena's hazards: the Storm Warden fighting the player 20 m off among its fire waves (kept
// coming), both electric matrices and twelve geysers (two waves over six spawn points, kept up),
// against the same player in the same arena with no boss and no hazard.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/default_world_start.h"
#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "platform/physics/sphere_collider.h"
#include "player/player_controller.h"
#include "wildlife/boss_battle_manager.h"
#include "wildlife/boss_controller.h"
#include "wildlife/hazards/electric_matrix.h"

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

struct HazardArena {
    pl::World world;
    BossController* boss = nullptr;

    explicit HazardArena(bool hazards) {
        bench::PrepareDefaultWorld(world);
        PlayerController* player = bench::StartDefaultWorld(world);
        // Only the benchmark starts the fight: the arena's own triggers stay out of it.
        auto* arena = world.Find("World/BossArenas/StormWarden")->GetComponent<BossBattleManager>();
        arena->bossBattleTriggerCollider->SetEnabled(false);
        world.Find("World/BossArenas/StormWarden/Approach")
            ->GetComponent<pl::SphereCollider>()
            ->SetEnabled(false);
        player->transform().SetPosition({200, 30, -150});  // in the storm arena, 20 m from its boss
        world.Run(1, kFrame);
        if (!hazards) return;
        auto* spots = world.Find("World/BossArenas/VenomQueen")->GetComponent<BossBattleManager>();
        arena->SpawnBoss();
        arena->ActivateAllBosses();
        boss = arena->myBoss.empty() ? nullptr : arena->myBoss[0].get();
        if (!boss) return;
        arena->ActivateMatrixDouble();
        boss->fireWavesPrefab = world.Find("Templates/BossAttacks/FireWave");
        boss->geryserPrefab = world.Find("Templates/BossAttacks/Geyser");
        for (const auto& spot : spots->obstacleSpawnTransforms) {
            auto& point = world.CreateObject("GeyserPoint");
            point.transform().SetPosition(arena->transform().position() +
                                          (spot->position() - spots->transform().position()));
            boss->geyserSpawns.emplace_back(&point.transform());
        }
        boss->WaterGeysers();
        boss->FireWavesAttack();
        KeepFighting();
        world.Run(11, kFrame);  // both geyser waves are up, waves spreading
    }
    void KeepFighting() {
        SimManager& s = *SimManager::instance;
        s.maxHealth = s.curHealth = 1000000;
        if (!boss) return;
        if (!boss->IsInvoking("SpawnFireWave")) boss->FireWavesAttack();
        for (const auto& geyser : boss->geyserObjects)
            if (geyser && !geyser->activeSelf()) geyser->SetActive(true);
    }
    void Frame() {
        KeepFighting();
        world.Frame(kFrame);
    }
};

void BM_ArenaHazardsFrame(benchmark::State& state) {
    HazardArena a(state.range(0) != 0);
    for (auto _ : state) a.Frame();
    state.counters["geysers"] = a.boss ? double(a.boss->geyserObjects.size()) : 0;
    state.counters["waves"] = a.boss ? double(a.boss->fireWavesObjects.size()) : 0;
    state.counters["matrices"] = double(a.world.FindObjectsOfType<ElectricMatrix>().size());
    state.counters["objects"] = double(a.world.objectCount());
}
BENCHMARK(BM_ArenaHazardsFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
