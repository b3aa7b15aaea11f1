/*
 * Builds a fresh world for each test and turns the contact calls its objects receive into lines of
 * text that tests can count and compare. A test places static boxes and dynamic balls, attaches
 * journals to the objects it wants to hear from, runs fixed steps and then reads the shared log.
 * Because journals attached through the scene append to that one log, its order is the order of
 * the calls across objects. Attach a journal before the steps whose contacts matter, since it
 * records only what arrives afterwards.
 */
#pragma once
// Small physics scenes for the tests: a ground, bodies, walls and triggers, and a journal of the
// contact calls that components receive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/constant_force.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/terrain.h"
#include "platform/physics/terrain_collider.h"
#include "tests/support/test_world.h"

namespace physics_test {

// Writes "<receiver object>:<call>:<other object>" for every contact call its object receives.
class ContactJournal : public pl::Component {
public:
    PL_COMPONENT(ContactJournal)
    std::vector<std::string>* out = nullptr;
    // Filled even when `out` is null. Exits are left out, so each entry comes from a call made
    // during contact.
    std::vector<pl::Collision> collisions;  // enter and stay, in order
    void OnTriggerEnter(pl::Collider& o) override { Note("TriggerEnter", o); }
    void OnTriggerStay(pl::Collider& o) override { Note("TriggerStay", o); }
    void OnTriggerExit(pl::Collider& o) override { Note("TriggerExit", o); }
    void OnCollisionEnter(const pl::Collision& c) override {
        collisions.push_back(c);
        Note("CollisionEnter", *c.collider);
    }
    void OnCollisionStay(const pl::Collision& c) override {
        collisions.push_back(c);
        Note("CollisionStay", *c.collider);
    }
    void OnCollisionExit(const pl::Collision& c) override { Note("CollisionExit", *c.collider); }
    void Note(const char* what, pl::Collider& other) {
        if (out) out->push_back(gameObject().name() + ":" + what + ":" + other.gameObject().name());
    }
};

// Counts whole-string matches, so "Ball:TriggerEnter:Zone" does not count the same event as heard
// by the zone.
inline int Count(const std::vector<std::string>& log, const std::string& entry) {
    int n = 0;
    for (const auto& e : log) n += e == entry;
    return n;
}

struct PhysicsScene : ::testing::Test {
    // Must stay the first member: the two references below are bound from it, and members are
    // initialised in declaration order.
    pltest::TestWorld tw;
    pl::World& world = tw.world;
    pl::PhysicsWorld& physics = tw.world.Service<pl::PhysicsWorld>();
    std::vector<std::string> log;

    static constexpr float kStep = 0.02f;

    // `pos` is the centre and `size` the full edge lengths. No Rigidbody is added, so the box is
    // static until a test gives it one.
    pl::GameObject& Box(const std::string& name, const pl::Vector3& pos, const pl::Vector3& size,
                        bool trigger = false) {
        auto& go = world.CreateObject(name);
        go.transform().SetPosition(pos);
        auto& box = go.AddComponent<pl::BoxCollider>();
        box.size = size;
        box.isTrigger = trigger;
        return go;
    }
    // A flat floor whose top is at y = 0.
    pl::GameObject& Floor(float half = 50) { return Box("Floor", {0, -0.5f, 0}, {2 * half, 1, 2 * half}); }
    pl::GameObject& Ball(const std::string& name, const pl::Vector3& pos, float radius = 0.5f) {
        auto& go = world.CreateObject(name);
        go.transform().SetPosition(pos);
        go.AddComponent<pl::SphereCollider>().radius = radius;
        go.AddComponent<pl::Rigidbody>();
        return go;
    }
    ContactJournal& Journal(pl::GameObject& go) {
        auto& j = go.AddComponent<ContactJournal>();
        j.out = &log;
        return j;
    }
    pl::Terrain& MakeTerrain(pl::GameObject& go, int seed = 1) {
        auto& t = go.AddComponent<pl::Terrain>();
        t.size = {100, 30, 100};
        t.resolution = 65;
        t.seed = seed;
        t.baseHeight = 10;
        t.noiseAmplitude = 4;
        t.noiseScale = 25;
        // Runs after the fields are set and before the collider is added, so the collider joins a
        // terrain already built from them.
        t.Rebuild();
        go.AddComponent<pl::TerrainCollider>();
        return t;
    }
    // Whole physics steps through the world's loop (one frame per step).
    void Steps(int n) {
        // Dividing by timeScale cancels the scaling of the frame: at 0.5, a fixed step of 0.02
        // needs a frame of 0.04. The lower bound avoids division by zero when time is stopped.
        for (int i = 0; i < n; ++i)
            world.Frame(world.time().fixedDeltaTime / std::max(world.time().timeScale, 1e-6f));
    }
};

}  // namespace physics_test
