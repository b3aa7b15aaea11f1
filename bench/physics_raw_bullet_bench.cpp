// The physics benchmark's scene on Bullet alone, set up as a careful user of Bullet would: plain
// capsule bodies, trigger boxes without contact response, collision groups so that nothing tests
// what it never touches, rays filtered by group, and the touching pairs read from the manifolds after
// each step. Built into physics_bench, so the two run side by side in one program.
#include <benchmark/benchmark.h>

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-variable"
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletDynamicsCommon.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <memory>
#include <vector>

#include "bench/physics_bench_layout.h"
#include "platform/core/world.h"
#include "platform/physics/terrain.h"

namespace {

using namespace bench_layout;

// The same surface friction and resting thresholds the engine gives every body.
constexpr float kFriction = 0.7745967f;
// One bit each, so that groups can be joined in a mask. Bullet tests a pair only if each side's
// group is in the other's mask. A body's mask is 1 | 4 = 5, which lacks its own bit 2, so animals
// never test against each other, and zones never test against the ground.
constexpr int kGroundGroup = 1, kBodyGroup = 2, kZoneGroup = 4;

// Member order matters here: dynamics keeps pointers to the four members above it, so they must be
// built first and destroyed last. Likewise heights stands before terrainShape, which reads it in
// place.
struct RawScene {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &config};

    std::vector<float> heights;
    std::unique_ptr<btHeightfieldTerrainShape> terrainShape;
    btCollisionObject ground;
    // Bullet takes the length of the cylinder between the two round caps, not the full height: 1.6
    // - 2 * 0.4 = 0.8.
    btCapsuleShape capsule{kCapsuleRadius, kCapsuleHeight - 2 * kCapsuleRadius};
    std::vector<std::unique_ptr<btRigidBody>> bodies;
    // Bullet wants half extents, so the 6 x 4 x 6 zone becomes 3, 2, 3.
    btBoxShape zoneShape{btVector3(kZoneSize.x, kZoneSize.y, kZoneSize.z) * 0.5f};
    std::vector<std::unique_ptr<btCollisionObject>> zones;
    std::vector<btTransform> poses;  // what a game reads back after each step
    int step = 0;
    // Pairs found touching by the latest step, counted afresh each time.
    int touching = 0;

    RawScene() {
        // The engine's terrain only as the source of the same heights.
        pl::World world;
        // This world lasts only as long as the constructor. The heights are copied out of it, and
        // the terrain is still sampled below to place animals and zones.
        auto& go = world.CreateObject("Terrain");
        auto& terrain = go.AddComponent<pl::Terrain>();
        terrain.size = kTerrainSize;
        terrain.resolution = kTerrainResolution;
        terrain.seed = kTerrainSeed;
        terrain.noiseAmplitude = kTerrainNoise;
        terrain.Rebuild();
        const int res = terrain.sampleCount();
        const pl::Vector3 size = terrain.builtSize();
        heights.resize(static_cast<size_t>(res) * static_cast<size_t>(res));
        // Rows run along z with x changing fastest, the layout the heightfield shape reads. The
        // clamp keeps every sample within the 0 to size.y range given to the shape, from which it
        // derives its bounds.
        for (int z = 0; z < res; ++z)
            for (int x = 0; x < res; ++x)
                heights[static_cast<size_t>(z * res + x)] = std::clamp(terrain.HeightAt(x, z), 0.0f, size.y);
        // The shape keeps the pointer without copying, so heights must not be resized or freed
        // while it is in use. The 1 makes y the up axis.
        terrainShape =
            std::make_unique<btHeightfieldTerrainShape>(res, res, heights.data(), 0.0f, size.y, 1, false);
        const float cells = static_cast<float>(res - 1);
        // The shape's samples lie one unit apart, and 257 samples span 256 cells: a 400 m side
        // gives 400 / 256 = 1.5625 m a cell. Heights are already in metres, so y stays at 1.
        terrainShape->setLocalScaling(btVector3(size.x / cells, 1.0f, size.z / cells));
        // Speeds up rays with a table derived from the heights, which must therefore be filled in
        // by now.
        terrainShape->buildAccelerator();
        ground.setCollisionShape(terrainShape.get());
        // Bullet centres a heightfield on its origin, in height as well. Moving it by half its
        // size puts its corner at the world's origin and height 0 at y = 0, so positions sampled
        // from the terrain fit.
        ground.setWorldTransform(
            btTransform(btQuaternion::getIdentity(), btVector3(size.x, size.y, size.z) * 0.5f));
        ground.setFriction(kFriction);
        ground.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        dynamics.addCollisionObject(&ground, kGroundGroup, kBodyGroup);

        btVector3 inertia;
        capsule.calculateLocalInertia(1, inertia);
        btVector3 lo, hi;
        capsule.getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 ext = hi - lo;
        // The capsule's bounds are 0.8 x 1.6 x 0.8, so this is 0.8. Continuous collision then
        // starts once a step moves a body more than 0.4 m, with a swept sphere of radius 0.32. A
        // walk of 2 m/s covers only 0.04 m a step and stays below that.
        const float smallest = std::min({ext.x(), ext.y(), ext.z()});
        for (int i = 0; i < kAnimals; ++i) {
            float x, z;
            AnimalXZ(i, x, z);
            btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &capsule, inertia);
            info.m_friction = kFriction;
            info.m_restitution = 0;
            info.m_linearSleepingThreshold = 0.1f;
            info.m_angularSleepingThreshold = 0.1f;
            info.m_startWorldTransform.setIdentity();
            info.m_startWorldTransform.setOrigin(
                btVector3(x, terrain.SampleWorldHeight({x, 0, z}) + 1.2f, z));
            auto body = std::make_unique<btRigidBody>(info);
            // No turning about any axis, which keeps the capsules upright as the frozen rotation
            // does in the engine's scene.
            body->setAngularFactor(btVector3(0, 0, 0));
            body->setCcdMotionThreshold(0.5f * smallest);
            body->setCcdSweptSphereRadius(0.4f * smallest);
            dynamics.addRigidBody(body.get(), kBodyGroup, kGroundGroup | kZoneGroup);
            bodies.push_back(std::move(body));
        }
        zoneShape.setMargin(0.04f);
        for (int i = 0; i < kZones; ++i) {
            float x, z;
            ZoneXZ(i, x, z);
            auto zone = std::make_unique<btCollisionObject>();
            zone->setCollisionShape(&zoneShape);
            zone->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                    btCollisionObject::CF_NO_CONTACT_RESPONSE);
            zone->setWorldTransform(btTransform(btQuaternion::getIdentity(),
                                                btVector3(x, terrain.SampleWorldHeight({x, 0, z}), z)));
            dynamics.addCollisionObject(zone.get(), kZoneGroup, kBodyGroup);
            // Bullet skips a pair when neither object is active; this keeps the zone's side active
            // at all times.
            zone->forceActivationState(DISABLE_DEACTIVATION);
            zones.push_back(std::move(zone));
        }
        // Step writes poses by index, so the vector needs its full size before settling begins.
        poses.resize(bodies.size());
        for (int i = 0; i < kSettleSteps; ++i) Step();
    }

    // The bodies, zones and ground are declared after dynamics and so are destroyed before it.
    // They are taken out here so that it never holds pointers to dead objects.
    ~RawScene() {
        for (auto& z : zones) dynamics.removeCollisionObject(z.get());
        for (auto& b : bodies) dynamics.removeRigidBody(b.get());
        dynamics.removeCollisionObject(&ground);
    }

    void Step() {
        ++step;
        for (size_t i = 0; i < bodies.size(); ++i) {
            float vx, vz;
            WalkVelocity(static_cast<int>(i), step, vx, vz);
            btRigidBody& b = *bodies[i];
            b.setLinearVelocity(btVector3(vx, b.getLinearVelocity().y(), vz));
            // Setting a velocity does not wake a sleeping body in Bullet, so each one is woken
            // explicitly.
            b.activate(true);
        }
        // With no substeps allowed, Bullet advances exactly once by the given time, without saving
        // up a remainder or interpolating. The poses read next are therefore those of this step.
        dynamics.stepSimulation(kStep, 0, kStep);
        for (size_t i = 0; i < bodies.size(); ++i) poses[i] = bodies[i]->getWorldTransform();
        // Pairs touching now: a solid pair within the contact offset, a trigger pair overlapping.
        touching = 0;
        // A manifold may hold points that are still apart, so distance decides: up to 0.01 m for a
        // solid pair, 0 or less for a trigger.
        for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
            const btPersistentManifold* pm = dispatcher.getManifoldByIndexInternal(m);
            const bool trigger = pm->getBody0()->hasContactResponse() == false ||
                                 pm->getBody1()->hasContactResponse() == false;
            for (int p = 0; p < pm->getNumContacts(); ++p)
                if (pm->getContactPoint(p).getDistance() <= (trigger ? 0.0f : 0.01f)) {
                    ++touching;
                    // One close point is enough: a pair with four contacts still counts once.
                    break;
                }
        }
    }

    int Rays() {
        int hits = 0;
        for (int i = 0; i < kRays; ++i) {
            const btVector3 from =
                bodies[static_cast<size_t>(i) % bodies.size()]->getWorldTransform().getOrigin() +
                btVector3(0, kRayLift, 0);
            const btVector3 to = from - btVector3(0, kRayLength, 0);
            btCollisionWorld::ClosestRayResultCallback cb(from, to);
            // The filter works both ways: the ground accepts only the body group, so a ray left in
            // Bullet's default group would miss it.
            cb.m_collisionFilterGroup = kBodyGroup;
            cb.m_collisionFilterMask = kGroundGroup;
            dynamics.rayTest(from, to, cb);
            if (cb.hasHit()) ++hits;
        }
        return hits;
    }
};

void BM_RawBulletPhysicsStep(benchmark::State& state) {
    RawScene scene;
    for (auto _ : state) {
        scene.Step();
        benchmark::DoNotOptimize(scene.Rays());
    }
    state.counters["pairs"] = scene.touching;
    state.counters["hits"] = scene.Rays();
}
BENCHMARK(BM_RawBulletPhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_RawBulletPhysicsStepOnly(benchmark::State& state) {
    RawScene scene;
    // Without the rays, so the difference from the benchmark above is roughly their cost.
    for (auto _ : state) scene.Step();
}
BENCHMARK(BM_RawBulletPhysicsStepOnly)->Unit(benchmark::kMicrosecond);

void BM_RawBulletGroundRays500(benchmark::State& state) {
    RawScene scene;
    for (auto _ : state) benchmark::DoNotOptimize(scene.Rays());
}
BENCHMARK(BM_RawBulletGroundRays500)->Unit(benchmark::kMicrosecond);

}  // namespace
