// Cost of one physics step in a busy scene: 200 capsule bodies walking on the terrain, 50 triggers
// around them and 500 short ground rays, as the animals' per-frame checks cast them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/terrain.h"
#include "platform/physics/terrain_collider.h"

namespace {

struct Scene {
    pl::World world;
    pl::PhysicsWorld* physics = nullptr;
    std::vector<pl::Rigidbody*> bodies;
    int step = 0;

    Scene() {
        world.random().Seed(7);
        world.layers().SetName(8, "Ground");
        auto& ground = world.CreateObject("Terrain");
        ground.SetLayer(8);
        auto& terrain = ground.AddComponent<pl::Terrain>();
        terrain.size = {400, 40, 400};
        terrain.resolution = 257;
        terrain.seed = 3;
        terrain.noiseAmplitude = 6;
        terrain.Rebuild();
        ground.AddComponent<pl::TerrainCollider>();
        for (int i = 0; i < 200; ++i) {
            auto& go = world.CreateObject("Animal");
            const float x = 100 + static_cast<float>(i % 20) * 10, z = 100 + static_cast<float>(i / 20) * 20;
            go.transform().SetPosition({x, terrain.SampleWorldHeight({x, 0, z}) + 1.2f, z});
            auto& capsule = go.AddComponent<pl::CapsuleCollider>();
            capsule.radius = 0.4f;
            capsule.height = 1.6f;
            auto& rb = go.AddComponent<pl::Rigidbody>();
            rb.constraints = pl::RigidbodyConstraints::FreezeRotation;
            bodies.push_back(&rb);
        }
        for (int i = 0; i < 50; ++i) {
            auto& go = world.CreateObject("Zone");
            const float x = 100 + static_cast<float>(i % 10) * 20, z = 100 + static_cast<float>(i / 10) * 40;
            go.transform().SetPosition({x, terrain.SampleWorldHeight({x, 0, z}), z});
            auto& box = go.AddComponent<pl::BoxCollider>();
            box.isTrigger = true;
            box.size = {6, 4, 6};
        }
        physics = &world.Service<pl::PhysicsWorld>();
        for (int i = 0; i < 100; ++i) Step();  // settle on the ground
    }

    void Step() {
        ++step;
        for (size_t i = 0; i < bodies.size(); ++i) {
            const float a = 0.05f * static_cast<float>(step) + static_cast<float>(i);
            const pl::Vector3 v = bodies[i]->velocity();
            bodies[i]->SetVelocity({2.0f * std::sin(a), v.y, 2.0f * std::cos(a)});
        }
        physics->FixedStep(0.02f);
    }

    int Rays() {
        int hits = 0;
        const std::uint32_t ground = 1u << 8;
        for (int i = 0; i < 500; ++i) {
            pl::Rigidbody* rb = bodies[static_cast<size_t>(i) % bodies.size()];
            if (physics->Raycast(rb->position() + pl::Vector3(0, 0.5f, 0), pl::Vector3::down(), 2.5f, ground))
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
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepOnly(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.Step();
}
BENCHMARK(BM_PhysicsStepOnly)->Unit(benchmark::kMicrosecond);

void BM_GroundRays500(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) benchmark::DoNotOptimize(scene.Rays());
}
BENCHMARK(BM_GroundRays500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
