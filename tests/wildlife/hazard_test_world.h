#pragma once
// The fight fixture with the boss's attack objects made on the spot: each a trigger of its own at
// a place of the test's choosing, which the player or the wolf steps into. The player's health is
// 1000 so that a share of it reads in whole numbers.
#include <string>

#include "platform/core/world.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/sphere_collider.h"
#include "tests/wildlife/combat_test_world.h"

namespace wildtest {

class HazardWorld : public CombatWorld {
public:
    static constexpr pl::Vector3 kSpot{30, 0, 30};  // away from every animal of the fixture

    HazardWorld() { sim().maxHealth = sim().curHealth = 1000; }

    // A trigger (a 1 m sphere unless said) carrying T at `at`.
    template <class T, class Shape = pl::SphereCollider>
    T& Make(const std::string& name, pl::Vector3 at = kSpot) {
        pl::GameObject& go = world.CreateObject(name);
        go.transform().SetPosition(at);
        go.AddComponent<Shape>().isTrigger = true;
        return go.AddComponent<T>();
    }
    // The player steps onto `at` (or away); the physics step after tells the triggers.
    void PlayerTo(pl::Vector3 at) {
        player().transform().SetPosition(at);
        Steps(1);
    }
    void PlayerAway() { PlayerTo({-60, 0, -60}); }
    void WolfTo(pl::Vector3 at) {
        wolf().transform().SetPosition(at);
        Steps(1);
    }
    int health() { return sim().curHealth; }
    void Seconds(float s) { Advance(s, kStep); }
};

}  // namespace wildtest
