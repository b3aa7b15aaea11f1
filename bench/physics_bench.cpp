// Cost of one physics step in a busy scene (see physics_bench_layout.h), through the engine's physics
// world. physics_raw_bullet_bench.cpp runs the same scene on Bullet alone, in the same program, so one
// run shows what the engine adds.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/physics_bench_layout.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/terrain.h"
#include "platform/physics/terrain_collider.h"

namespace {

using namespace bench_layout;

// The constructor builds and settles everything, so a benchmark that makes its Scene before the
// loop times stepping and rays alone. The world owns the objects; physics and bodies only point
// into it.
struct Scene {
    pl::World world;
    pl::PhysicsWorld* physics = nullptr;
    std::vector<pl::Rigidbody*> bodies;
    int step = 0;

    explicit Scene(bool ownTerrainContact = true) {
        world.random().Seed(7);
        world.layers().SetName(kGroundLayer, "Ground");
        auto& ground = world.CreateObject("Terrain");
        ground.SetLayer(kGroundLayer);
        auto& terrain = ground.AddComponent<pl::Terrain>();
        terrain.size = kTerrainSize;
        terrain.resolution = kTerrainResolution;
        terrain.seed = kTerrainSeed;
        terrain.noiseAmplitude = kTerrainNoise;
        // The size, seed and noise must be set before this, since the animals and zones below are
        // placed at heights sampled from the result.
        terrain.Rebuild();
        ground.AddComponent<pl::TerrainCollider>();
        for (int i = 0; i < kAnimals; ++i) {
            auto& go = world.CreateObject("Animal");
            float x, z;
            AnimalXZ(i, x, z);
            // A capsule 1.6 m high reaches 0.8 m below its centre, so 1.2 m leaves a gap of 0.4 m
            // above the sampled point. The animals start clear of the ground and drop onto it
            // while settling.
            go.transform().SetPosition({x, terrain.SampleWorldHeight({x, 0, z}) + 1.2f, z});
            auto& capsule = go.AddComponent<pl::CapsuleCollider>();
            capsule.radius = kCapsuleRadius;
            capsule.height = kCapsuleHeight;
            auto& rb = go.AddComponent<pl::Rigidbody>();
            rb.constraints = pl::RigidbodyConstraints::FreezeRotation;
            bodies.push_back(&rb);
        }
        for (int i = 0; i < kZones; ++i) {
            auto& go = world.CreateObject("Zone");
            float x, z;
            ZoneXZ(i, x, z);
            go.transform().SetPosition({x, terrain.SampleWorldHeight({x, 0, z}), z});
            auto& box = go.AddComponent<pl::BoxCollider>();
            box.isTrigger = true;
            box.size = kZoneSize;
        }
        physics = &world.Service<pl::PhysicsWorld>();
        // Chosen before the first step, so that settling already runs on the contact being
        // measured.
        physics->UseOwnTerrainContact(ownTerrainContact);
        for (int i = 0; i < kSettleSteps; ++i) Step();  // settle on the ground
    }

    void Step() {
        ++step;
        for (size_t i = 0; i < bodies.size(); ++i) {
            float vx, vz;
            WalkVelocity(static_cast<int>(i), step, vx, vz);
            // Only the horizontal walk is imposed. The vertical speed is carried over, or gravity
            // and the ground contact would be undone at every step.
            bodies[i]->SetVelocity({vx, bodies[i]->velocity().y, vz});
        }
        physics->FixedStep(kStep);
    }

    int Rays() {
        int hits = 0;
        // Each ray starts inside its animal's own capsule, so the mask lets through the ground
        // layer alone.
        const std::uint32_t ground = 1u << kGroundLayer;
        for (int i = 0; i < kRays; ++i) {
            // With 500 rays over 200 bodies the index wraps: bodies 0 to 99 cast three rays each,
            // the rest two.
            pl::Rigidbody* rb = bodies[static_cast<size_t>(i) % bodies.size()];
            // The ray ends 2 m below the capsule's centre, 1.2 m past the foot of an upright
            // capsule.
            if (physics->Raycast(rb->position() + pl::Vector3(0, kRayLift, 0), pl::Vector3::down(),
                                 kRayLength, ground))
                ++hits;
        }
        return hits;
    }
};

void BM_PhysicsStep(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) {
        scene.Step();
        benchmark::DoNotOptimize(scene.Rays());
    }
    state.counters["pairs"] = scene.physics->touchingPairCount();
    // This extra pass of rays runs after the timed loop and adds nothing to the result.
    state.counters["hits"] = scene.Rays();
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

// The same with Bullet's generic capsule-on-terrain contact in place of the engine's own.
void BM_PhysicsStepBulletContact(benchmark::State& state) {
    Scene scene(false);
    for (auto _ : state) {
        scene.Step();
        benchmark::DoNotOptimize(scene.Rays());
    }
    state.counters["pairs"] = scene.physics->touchingPairCount();
}
BENCHMARK(BM_PhysicsStepBulletContact)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepOnly(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.Step();
}
BENCHMARK(BM_PhysicsStepOnly)->Unit(benchmark::kMicrosecond);

void BM_GroundRays500(benchmark::State& state) {
    Scene scene;
    // Nothing steps between iterations, so the same 500 rays are cast each time.
    for (auto _ : state) benchmark::DoNotOptimize(scene.Rays());
}
BENCHMARK(BM_GroundRays500)->Unit(benchmark::kMicrosecond);

}  // namespace

// This also runs the raw Bullet benchmarks linked into the program, whose file has no main of its
// own.
BENCHMARK_MAIN();
