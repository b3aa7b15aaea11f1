// An effect's particles reaching objects: each object within reach is told once per report, with
// the effect's object, while the effect has particles alive.
#include "platform/media/particle_collision.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/media/particle_system.h"
#include "tests/platform/physics/physics_fixture.h"

namespace {

// Writes "<own object>:<effect's tag>" for every particle hit.
class HitJournal : public pl::Component {
public:
    PL_COMPONENT(HitJournal)
    std::vector<std::string>* out = nullptr;
    void OnParticleCollision(pl::GameObject& effect) override {
        out->push_back(gameObject().name() + ":" + effect.tag());
    }
};

struct ParticleCollisionTest : physics_test::PhysicsScene {
    pl::ParticleSystem* particles = nullptr;
    pl::ParticleCollision* collision = nullptr;

    pl::GameObject& Effect(const std::string& tag) {
        pl::GameObject& go = world.CreateObject("Effect");
        go.SetTag(tag);
        particles = &go.AddComponent<pl::ParticleSystem>();
        particles->playOnAwake = false;
        particles->emissionRate = 100;
        particles->startLifetime = 0.2f;
        particles->loop = false;
        particles->duration = 0.5f;
        particles->Stop(true, pl::ParticleStopBehavior::StopEmittingAndClear);  // it played on being added
        collision = &go.AddComponent<pl::ParticleCollision>();
        collision->radius = 2;
        return go;
    }
    void Hears(pl::GameObject& go) { go.AddComponent<HitJournal>().out = &log; }
};

TEST_F(ParticleCollisionTest, ObjectsInReachHearEachReportOnceWhileParticlesLive) {
    Effect("Fire");
    collision->reportInterval = 0.1f;
    // A body with two colliders in reach: its object hears each report once.
    auto& near = Ball("Near", {1, 0, 0});
    near.AddComponent<pl::BoxCollider>().size = {0.2f, 0.2f, 0.2f};
    near.GetComponent<pl::Rigidbody>()->isKinematic = true;
    auto& limb = world.CreateObject("Limb", &near);
    limb.AddComponent<pl::SphereCollider>().radius = 0.2f;
    auto& far = Ball("Far", {5, 0, 0});
    far.GetComponent<pl::Rigidbody>()->isKinematic = true;
    Hears(near);
    Hears(limb);
    Hears(far);
    Steps(10);
    EXPECT_TRUE(log.empty()) << "no particles, no hits";

    particles->Play();
    Steps(1);
    EXPECT_EQ(physics_test::Count(log, "Near:Fire"), 1);
    EXPECT_EQ(physics_test::Count(log, "Limb:Fire"), 1) << "a child collider's object, and its body's";
    EXPECT_EQ(physics_test::Count(log, "Far:Fire"), 0) << "out of reach";
    Steps(6);  // past 0.1 s more: the second report
    EXPECT_EQ(physics_test::Count(log, "Near:Fire"), 2);
    // The effect stops emitting at 0.5 s and its last particles die 0.2 s later.
    Steps(50);
    const size_t settled = log.size();
    Steps(20);
    EXPECT_EQ(log.size(), settled) << "no hits once every particle is gone";
    EXPECT_GE(collision->reportCount(), 5);
}

TEST_F(ParticleCollisionTest, SendingAHitTellsEveryComponentOfAnActiveObject) {
    pl::GameObject& effect = Effect("Bubbles");
    auto& target = world.CreateObject("Target");
    Hears(target);
    Hears(target);
    pl::SendParticleCollision(effect, target);
    EXPECT_EQ(physics_test::Count(log, "Target:Bubbles"), 2);
    target.SetActive(false);
    pl::SendParticleCollision(effect, target);
    EXPECT_EQ(log.size(), 2u) << "an inactive object hears nothing";
}

}  // namespace
