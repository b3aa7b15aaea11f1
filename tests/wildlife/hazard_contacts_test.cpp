// The boss's attack objects that hurt the player who runs into them, each with what it does after;
// the ones live only for a moment; and those that fly, grow or home in and end by themselves.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/media/particle_system.h"
#include "tests/wildlife/hazard_test_world.h"
#include "wildlife/hazards/collapsing_wall.h"
#include "wildlife/hazards/deadly_flower.h"
#include "wildlife/hazards/electric_columns.h"
#include "wildlife/hazards/enemy_projectile_script.h"
#include "wildlife/hazards/falling_boulder.h"
#include "wildlife/hazards/fire_ring_attack.h"
#include "wildlife/hazards/geyser_attack_script.h"
#include "wildlife/hazards/ice_spike.h"
#include "wildlife/hazards/ice_spike_projecticle.h"
#include "wildlife/hazards/mud_bomb.h"
#include "wildlife/hazards/poison_bomb.h"
#include "wildlife/hazards/rock_bomb.h"
#include "wildlife/hazards/tentacle_monster_attack_check.h"

namespace {

using wildtest::HazardWorld;

pl::ParticleSystem& Effect(HazardWorld& w, const std::string& name) {
    auto& ps = w.world.CreateObject(name).AddComponent<pl::ParticleSystem>();
    ps.loop = false;
    ps.Stop();
    ps.Clear();
    return ps;
}

TEST(HazardContactsTest, EachObjectHurtsThePlayerItTouchesAndThenDoesItsOwnThing) {
    enum class After { Parked, Destroyed, Stays };
    struct Case {
        const char* what;
        std::function<pl::Component&(HazardWorld&)> make;
        int damage;
        After after;
        bool debris;     // the shared rock debris bursts where it was
        bool explosion;  // its own explosion is left where it was
    };
    const Case cases[] = {
        {"rock bomb", [](HazardWorld& w) -> pl::Component& { return w.Make<RockBomb>("Bomb"); }, 250,
         After::Parked, true, false},
        {"mud bomb",
         [](HazardWorld& w) -> pl::Component& {
             auto& bomb = w.Make<MudBomb>("Bomb");
             bomb.explosionParicle = &Effect(w, "Explosion");
             return bomb;
         },
         250, After::Destroyed, false, true},
        {"boulder", [](HazardWorld& w) -> pl::Component& { return w.Make<FallingBoulder>("Bomb"); }, 300,
         After::Parked, true, false},
        {"geyser", [](HazardWorld& w) -> pl::Component& { return w.Make<GeyserAttackScript>("Bomb"); }, 200,
         After::Stays, false, false},
        {"armed wall",
         [](HazardWorld& w) -> pl::Component& {
             auto& wall = w.Make<CollapsingWall>("Bomb");
             wall.isActivated = true;
             return wall;
         },
         100, After::Stays, false, false},
        {"rising spike", [](HazardWorld& w) -> pl::Component& { return w.Make<IceSpike>("Bomb"); }, 50,
         After::Parked, false, false},
        {"flying spike", [](HazardWorld& w) -> pl::Component& { return w.Make<IceSpikeProjecticle>("Bomb"); },
         50, After::Parked, false, false},
        {"flower", [](HazardWorld& w) -> pl::Component& { return w.Make<DeadlyFlower>("Bomb"); }, 50,
         After::Parked, false, false},
        {"arrow",
         [](HazardWorld& w) -> pl::Component& {
             auto& arrow = w.Make<EnemyProjectileScript>("Bomb");
             arrow.explosionPrefab = &w.world.CreateObject("ArrowBurst");
             arrow.explosionPrefab->SetActive(false);
             return arrow;
         },
         10, After::Parked, false, true},
        {"tentacle",
         [](HazardWorld& w) -> pl::Component& { return w.Make<TentacleMonsterAttackCheck>("Bomb"); }, 100,
         After::Stays, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HazardWorld w;
        pl::ParticleSystem& debris = Effect(w, "Debris");
        w.sim().destroyedRockParticles = &debris;
        pl::Component& hazard = c.make(w);
        pl::GameObject& go = hazard.gameObject();
        w.Steps(1);
        const int before = w.health();
        w.PlayerTo(HazardWorld::kSpot);
        EXPECT_EQ(w.health(), before - c.damage);
        EXPECT_EQ(debris.isPlaying(), c.debris);
        if (c.debris) {
            EXPECT_EQ(debris.transform().position(), HazardWorld::kSpot);
        }
        if (c.explosion) {
            pl::GameObject* burst = w.world.Find("Explosion");
            if (!burst) burst = w.world.Find("ArrowBurst(Clone)");
            ASSERT_TRUE(burst);
            // The homing bomb has moved a little toward the player before it met it.
            EXPECT_LT(pl::Vector3::Distance(burst->transform().position(), HazardWorld::kSpot), 1.0f);
        }
        switch (c.after) {
            case After::Parked:
                EXPECT_FALSE(go.activeSelf());
                break;
            case After::Destroyed:
                EXPECT_EQ(w.world.Find("Bomb"), nullptr);
                break;
            case After::Stays: {
                EXPECT_TRUE(go.activeSelf());
                // Out and in again.
                const int once = w.health();
                w.PlayerAway();
                w.PlayerTo(HazardWorld::kSpot);
                const bool hurtsAgain = std::string(c.what) != "armed wall";
                EXPECT_EQ(w.health(), hurtsAgain ? once - c.damage : once) << "a wall hurts once per drop";
                break;
            }
        }
    }
}

TEST(HazardContactsTest, AColumnAndAnOrbHurtOnlyInTheirLiveMoment) {
    struct Case {
        bool column;
        float enterAt;  // seconds after the column fires or the orb appears
        bool hurts;
    };
    for (const Case c : {Case{true, 0.9f, false}, Case{true, 1.1f, true}, Case{true, 1.3f, false},
                         Case{false, 2.9f, false}, Case{false, 3.1f, true}, Case{false, 3.4f, false}}) {
        SCOPED_TRACE(testing::Message() << (c.column ? "column" : "orb") << " entered at " << c.enterAt);
        HazardWorld w;
        if (c.column) {
            auto& column = w.Make<ElectricColumns, pl::CapsuleCollider>("Hazard");
            column.myCollider = column.GetComponent<pl::CapsuleCollider>();
            column.myCollider->SetEnabled(false);
            column.Fire();
        } else {
            auto& orb = w.Make<PoisonBomb>("Hazard");
            orb.myCollider = orb.GetComponent<pl::SphereCollider>();
            orb.myCollider->SetEnabled(false);
        }
        w.Seconds(c.enterAt);
        const int before = w.health();
        w.PlayerTo(HazardWorld::kSpot);
        w.Steps(2);
        EXPECT_EQ(w.health(), before - (c.hurts ? (c.column ? 150 : 50) : 0));
    }
    // A player already standing in the orb when it arms is hurt too; then the orb is gone.
    HazardWorld w;
    auto& orb = w.Make<PoisonBomb>("Orb");
    orb.myCollider = orb.GetComponent<pl::SphereCollider>();
    orb.myCollider->SetEnabled(false);
    w.PlayerTo(HazardWorld::kSpot);
    w.Seconds(2.9f);
    EXPECT_EQ(w.health(), 1000);
    w.Seconds(0.2f);
    EXPECT_EQ(w.health(), 950);
    w.Seconds(0.3f);
    EXPECT_EQ(w.world.Find("Orb"), nullptr);
}

TEST(HazardContactsTest, ObjectsThatEndByThemselves) {
    HazardWorld w;
    // A fire wave from 0.1 goes back to its pool on its 391st step, at 4.01 (in single precision).
    auto& ring = w.Make<FireRingAttack>("Ring", {50, 0, 50});
    ring.transform().SetLocalScale({0.1f, 0.1f, 0.1f});
    w.Steps(390);
    EXPECT_TRUE(ring.gameObject().activeSelf());
    EXPECT_LE(ring.transform().localScale().x, 4.0f);
    w.Steps(1);
    EXPECT_FALSE(ring.gameObject().activeSelf());
    EXPECT_GT(ring.transform().localScale().x, 4.0f);

    // A flying spike goes 0.5 m a frame along its forward and is parked after 3 s; drawn again
    // early, it gets its whole 3 s.
    auto& spike = w.Make<IceSpikeProjecticle>("Spike", {-40, 5, 40});
    w.Steps(10);
    EXPECT_NEAR(spike.transform().position().z, 45, 1e-3f);
    w.Seconds(1);
    spike.gameObject().SetActive(false);
    spike.gameObject().SetActive(true);
    w.Seconds(2.5f);
    EXPECT_TRUE(spike.gameObject().activeSelf());
    w.Seconds(0.6f);
    EXPECT_FALSE(spike.gameObject().activeSelf());

    // A mud bomb homes in on the player at 0.3 m a frame, and one that reaches nobody bursts where it
    // is 8 s after it was fired.
    w.PlayerTo({0, 0, -300});
    auto& bomb = w.Make<MudBomb>("MudBomb", {0, 1, -200});
    pl::ParticleSystem& burst = Effect(w, "Burst");
    bomb.explosionParicle = &burst;
    w.Steps(10);  // it starts in its first frame
    EXPECT_NEAR(bomb.transform().position().z, -203, 0.01f);
    w.player().transform().SetPosition({0, 0, -500});  // out of its reach in 8 s
    w.Seconds(7.7f);
    ASSERT_TRUE(w.world.Find("MudBomb"));
    w.Seconds(0.08f);
    const pl::Vector3 last = bomb.transform().position();
    w.Seconds(0.1f);
    EXPECT_EQ(w.world.Find("MudBomb"), nullptr);
    EXPECT_TRUE(burst.isPlaying());
    EXPECT_NEAR(pl::Vector3::Distance(burst.transform().position(), last), 0, 1.0f);
}

}  // namespace
