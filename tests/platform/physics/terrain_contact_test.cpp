// The engine's own capsule-on-terrain contact against Bullet's generic one: the same capsules, the
// same walk, five seconds later in the same places (within a few millimetres), resting, walking up
// and down a hill, sliding down a cliff face, falling onto the ground and through a lake.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/physics/water_volume.h"
#include "tests/platform/physics/physics_fixture.h"

namespace {

using pl::Vector3;

struct Case {
    const char* name;
    float x, z;          // where it starts, terrain-local
    float drop;          // above the ground
    Vector3 walk;        // held each step (y kept)
    bool playerCapsule;  // the player's capsule: off the body's origin, along z
};

const Case kCases[] = {
    {"resting", 15, 80, 0.0f, {}, false},
    {"walking up the hill", 12, 30, 0.0f, {2, 0, 0}, true},
    {"walking down the hill", 30, 34, 0.0f, {0, 0, 2}, false},
    {"sliding down the cliff", 0, 75, 0.0f, {}, false},  // x found on the face below
    {"falling onto the ground", 15, 15, 5.0f, {}, false},
    {"falling into the lake", 75, 25, 3.0f, {}, false},
};

struct SlopeScene {
    pltest::TestWorld tw;
    pl::Terrain* terrain = nullptr;
    std::vector<pl::Rigidbody*> bodies;
    std::vector<Vector3> starts;

    explicit SlopeScene(bool ownContact) {
        pl::World& world = tw.world;
        auto& ground = world.CreateObject("Terrain");
        auto& t = ground.AddComponent<pl::Terrain>();
        t.size = {100, 30, 100};
        t.resolution = 65;
        t.baseHeight = 2;
        t.noiseAmplitude = 0;
        t.shapes = {{"hill", {30, 30}, 25, 10, 20},
                    {"plateau", {75, 75}, 10, 14, 3},
                    {"basin", {75, 25}, 12, 0.5f, 4}};
        t.Rebuild();
        ground.AddComponent<pl::TerrainCollider>();
        terrain = &t;
        auto& lake = world.CreateObject("Lake");
        lake.transform().SetPosition({75, 2, 25});
        lake.SetTag("Water");
        auto& box = lake.AddComponent<pl::BoxCollider>();
        box.isTrigger = true;
        box.size = {24, 3, 24};
        box.center = {0, -1.5f, 0};
        lake.AddComponent<pl::WaterVolume>();
        world.Service<pl::PhysicsWorld>().UseOwnTerrainContact(ownContact);
        for (const Case& c : kCases) {
            float x = c.x;
            if (x == 0) x = SteepestAlongX(c.z, 75, 95);
            auto& go = world.CreateObject(c.name);
            auto& capsule = go.AddComponent<pl::CapsuleCollider>();
            float bottom = 0.8f;
            if (c.playerCapsule) {
                capsule.center = {0, 0.35f, 0};
                capsule.radius = 0.35f;
                capsule.height = 0.9f;
                capsule.direction = 2;
                bottom = 0.0f;
            } else {
                capsule.radius = 0.4f;
                capsule.height = 1.6f;
            }
            const Vector3 at{x, t.SampleWorldHeight({x, 0, c.z}) + bottom + 0.02f + c.drop, c.z};
            go.transform().SetPosition(at);
            auto& rb = go.AddComponent<pl::Rigidbody>();
            rb.constraints = pl::RigidbodyConstraints::FreezeRotation;
            bodies.push_back(&rb);
            starts.push_back(at);
        }
    }

    float SteepestAlongX(float z, float from, float to) const {
        float best = from, steepest = -1;
        for (float x = from; x <= to; x += 0.25f) {
            const float s = terrain->GetSteepness({x, 0, z});
            if (s > steepest) {
                steepest = s;
                best = x;
            }
        }
        return best;
    }

    void Seconds(float s) {
        const float dt = tw.world.time().fixedDeltaTime;
        for (int step = 0; step < static_cast<int>(std::lround(s / dt)); ++step) {
            for (size_t i = 0; i < bodies.size(); ++i) {
                const Vector3 w = kCases[i].walk;
                if (w == Vector3()) continue;
                bodies[i]->SetVelocity({w.x, bodies[i]->velocity().y, w.z});
            }
            tw.world.Frame(dt);
        }
    }
};

TEST(TerrainContactTest, CapsulesStandWalkSlideAndFallAsOnBulletsOwnContact) {
    SlopeScene own(true), bullet(false);
    own.Seconds(5);
    bullet.Seconds(5);
    for (size_t i = 0; i < std::size(kCases); ++i) {
        SCOPED_TRACE(kCases[i].name);
        const Vector3 a = own.bodies[i]->position(), b = bullet.bodies[i]->position();
        EXPECT_NEAR(a.x, b.x, 0.005f);
        EXPECT_NEAR(a.y, b.y, 0.005f);
        EXPECT_NEAR(a.z, b.z, 0.005f);
        // And on the ground, not in it: the capsule's lowest point at the surface under it.
        const float bottom = kCases[i].playerCapsule ? 0.0f : 0.8f;
        EXPECT_NEAR(a.y - bottom, own.terrain->SampleWorldHeight(a), 0.1f);
    }
    // What each did, so that a contact that holds nothing up fails too.
    const Vector3 up = own.bodies[1]->position() - own.starts[1],
                  slid = own.bodies[3]->position() - own.starts[3];
    EXPECT_GT(up.y, 1.0f) << "climbed";
    EXPECT_LT(slid.y, -0.5f) << "slid down the face";
    EXPECT_NEAR((own.bodies[0]->position() - own.starts[0]).magnitude(), 0.02f, 0.02f) << "stayed put";
}

}  // namespace
