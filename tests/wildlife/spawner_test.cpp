// The proximity spawners: filled when the player's spawn-enabler sphere arrives, retired some
// seconds after it has gone, and never parking what is no longer theirs.
#include <gtest/gtest.h>

#include <set>

#include "tests/wildlife/pools_test_world.h"
#include "wildlife/constant_enemy_spawner.h"

namespace {

using pooltest::DrawFor;
using pooltest::Group;
using pooltest::PoolWorld;

TEST(SpawnerTest, TheSphereArrivingFillsTheSpawnerRoundItself) {
    PoolWorld w;
    ProximityEnemySpawner& forest = w.Spawner("Forest");
    EXPECT_FALSE(forest.isActive);
    w.PlayerAt({0, 0, -50});
    ASSERT_TRUE(forest.isActive);
    ASSERT_FALSE(forest.myDinos.empty());
    for (const auto& m : forest.myDinos) {
        const pl::Vector3 at = m->transform().position();
        EXPECT_LE(std::abs(at.x), 5.0f);
        EXPECT_LE(std::abs(at.z), 5.0f);
        EnemyBehaviorController& c = PoolWorld::Controller(m);
        EXPECT_EQ(c.mySpawner.get(), &forest);
        EXPECT_EQ(c.myPackDinos, forest.myDinos);
        EXPECT_EQ(c.initSpawnPos, at);
    }
    // The animals drop from the spawner's height onto the ground.
    EXPECT_NEAR(forest.myDinos[0]->transform().position().y, 0.05f, 0.06f);
    // Far from the other spawners nothing else came out.
    EXPECT_FALSE(w.Spawner("Fish").isActive);
    EXPECT_FALSE(w.Spawner("Critter").isActive);
}

TEST(SpawnerTest, FishAndCrittersStartAtTheirHeightsInTheirNumbers) {
    PoolWorld w;
    struct Case {
        const char* spawner;
        float minY, maxY;  // the fish spawner stands at -1, the critters' at 0
        std::set<size_t> counts;
    };
    const Case cases[] = {
        {"Fish", -1.2f, -1, {1, 2, 3}},
        {"Critter", 0.3f, 0.3f, {1, 2}},
    };
    for (const Case& c : cases) {
        ProximityEnemySpawner& sp = w.Spawner(c.spawner);
        std::set<size_t> counts;
        for (int i = 0; i < 40; ++i) {
            sp.ActivateSpawner();
            counts.insert(sp.myDinos.size());
            for (const auto& m : sp.myDinos) {
                const float y = m->transform().position().y;
                EXPECT_GE(y, c.minY - 1e-4f) << c.spawner;
                EXPECT_LE(y, c.maxY + 1e-4f) << c.spawner;
            }
            sp.SetEnabled(false);  // returns the group at once
            EXPECT_TRUE(sp.myDinos.empty());
            sp.SetEnabled(true);
        }
        EXPECT_EQ(counts, c.counts) << c.spawner;
    }
}

TEST(SpawnerTest, TheEggIsMadeOnceAndShownAgainOnTheGround) {
    PoolWorld w;
    ProximityEnemySpawner& forest = w.Spawner("Forest");
    pl::GameObject* egg = nullptr;
    int shown = 0;
    for (int i = 0; i < 200; ++i) {
        forest.ActivateSpawner();
        if (forest.myEgg && !egg) egg = forest.myEgg.get();
        EXPECT_EQ(forest.myEgg.get(), egg);  // never a second one
        if (egg && egg->activeSelf()) {
            ++shown;
            EXPECT_NEAR(egg->transform().position().y, 0, 1e-3f);  // on the ground's top
        }
        forest.DeactivateSpawner();  // the player is far: the group goes back, the egg hides
        ASSERT_FALSE(forest.isActive);
        if (egg) {
            EXPECT_FALSE(egg->activeSelf());
        }
    }
    ASSERT_TRUE(egg);
    EXPECT_GT(shown, 5);  // about one activation in ten
    EXPECT_LT(shown, 40);
}

TEST(SpawnerTest, RetirementWaitsWhileAMemberIsNearCarriedOrBonding) {
    PoolWorld w;
    ProximityEnemySpawner& forest = w.Spawner("Forest");
    struct Hold {
        const char* what;
        void (*hold)(EnemyBehaviorController&, bool on);
        pl::Vector3 playerLeavesTo;
    };
    const Hold holds[] = {
        {"carried", [](EnemyBehaviorController& c, bool on) { c.isGrabbed = on; }, {0, 0, -300}},
        {"bonding", [](EnemyBehaviorController& c, bool on) { c.isBonding = on; }, {0, 0, -300}},
        // The member strayed 150 m south, and the player stops 20 m past it.
        {"near",
         [](EnemyBehaviorController& c, bool on) {
             if (on) c.transform().SetPosition({0, 0.05f, -150});
         },
         {0, 0, -170}},
    };
    for (const Hold& h : holds) {
        w.PlayerAt({0, 0, -50});
        ASSERT_TRUE(forest.isActive) << h.what;
        const Group group = forest.myDinos;
        EnemyBehaviorController& first = PoolWorld::Controller(group[0]);
        h.hold(first, true);
        w.PlayerAt(h.playerLeavesTo);
        w.Seconds(7);
        EXPECT_TRUE(forest.isActive) << h.what;
        EXPECT_EQ(forest.myDinos, group) << h.what;
        EXPECT_TRUE(forest.IsInvoking("BeginDeactivation")) << h.what;
        EXPECT_FALSE(forest.IsInvoking("DeactivateSpawner")) << h.what;
        // Let go: the next poll finds nothing, and 3 s after it the group is parked.
        h.hold(first, false);
        w.PlayerAway();
        w.Seconds(6.1f);
        EXPECT_FALSE(forest.isActive) << h.what;
        EXPECT_TRUE(forest.myDinos.empty()) << h.what;
        for (const auto& m : group) EXPECT_FALSE(m->activeSelf()) << h.what;
    }
}

TEST(SpawnerTest, AReentryCancelsOnlyThePendingDeactivation) {
    PoolWorld w;
    ProximityEnemySpawner& forest = w.Spawner("Forest");
    w.PlayerAt({0, 0, -50});
    const Group group = forest.myDinos;
    w.PlayerAway();
    ASSERT_TRUE(forest.IsInvoking("DeactivateSpawner"));
    w.PlayerAt({0, 0, -50});
    EXPECT_FALSE(forest.IsInvoking("DeactivateSpawner"));
    EXPECT_EQ(forest.myDinos, group);  // no second group
    w.Seconds(10);
    EXPECT_TRUE(forest.isActive);

    // A pending poll keeps cycling through a re-entry until the group may go.
    PoolWorld::Controller(group[0]).isGrabbed = true;
    w.PlayerAway();
    w.Seconds(4);
    ASSERT_TRUE(forest.IsInvoking("BeginDeactivation"));
    w.PlayerAt({0, 0, -50});
    EXPECT_TRUE(forest.IsInvoking("BeginDeactivation"));
    PoolWorld::Controller(group[0]).isGrabbed = false;
    w.Seconds(7);
    EXPECT_FALSE(forest.isActive);
}

TEST(SpawnerTest, DisablingTheSpawnerParksItsGroupAtOnce) {
    PoolWorld w;
    ProximityEnemySpawner& forest = w.Spawner("Forest");
    w.PlayerAt({0, 0, -50});
    const Group group = forest.myDinos;
    forest.gameObject().SetActive(false);
    EXPECT_FALSE(forest.isActive);
    EXPECT_TRUE(forest.myDinos.empty());
    for (const auto& m : group) {
        EXPECT_FALSE(m->activeSelf());
        EXPECT_FALSE(w.Live(m.get()));
    }
}

TEST(SpawnerTest, ASpawnerParksOnlyWhatIsStillItsOwn) {
    PoolWorld w;
    SimManager& s = w.sim();
    ProximityEnemySpawner& forest = w.Spawner("Forest");
    s.forestAnimalList[1].minToSpawn = s.forestAnimalList[1].maxToSpawn = 2;
    forest.canForceSpawnMainAnimal = false;
    w.world.random().Script({DrawFor(1, 0, 3)});
    w.PlayerAt({0, 0, -50});
    const Group group = forest.myDinos;
    ASSERT_EQ(group.size(), 2u);
    // One wolf went back by itself (its carcass sank) and another group took it out again; the
    // other lies in a den.
    s.ReturnDinosaur(group[0].get());
    const Group elsewhere = s.GetDinosaurs({1}, false, true);
    ASSERT_EQ(elsewhere[0], group[0]);
    PoolWorld::Controller(group[1]).isInDen = true;

    w.PlayerAway();
    w.Seconds(3.1f);
    EXPECT_FALSE(forest.isActive);
    EXPECT_TRUE(group[0]->activeSelf());  // the other group's wolf is left alone
    EXPECT_TRUE(w.Live(group[0].get()));
    EXPECT_TRUE(group[1]->activeSelf());  // the den keeps its prey
    EXPECT_EQ(PoolWorld::Controller(group[1]).mySpawner.get(), nullptr);
    EXPECT_EQ(s.forestAnimalList[1].amountInPool, 0);
}

TEST(SpawnerTest, ZonesWithoutSpeciesLeaveTheSpawnerActiveAndEmpty) {
    PoolWorld w;
    ProximityEnemySpawner& forest = w.Spawner("Forest");
    for (int zone : {2, 3, 4, -1}) {
        w.sim().curZoneIndex = zone;
        forest.ActivateSpawner();
        EXPECT_TRUE(forest.isActive) << zone;
        EXPECT_TRUE(forest.myDinos.empty()) << zone;
        forest.DeactivateSpawner();
        EXPECT_FALSE(forest.isActive) << zone;
    }
    EXPECT_TRUE(w.sim().allEnemiesList.empty());
    // Zone 1 lists the wolves and deer only.
    w.sim().curZoneIndex = 1;
    for (int i = 0; i < 10; ++i) {
        forest.ActivateSpawner();
        for (const auto& m : forest.myDinos) EXPECT_NE(PoolWorld::Controller(m).enemyIndex, 0);
        forest.DeactivateSpawner();
    }
}

TEST(SpawnerTest, TheConstantSpawnerPlacesTheBatchItIsGiven) {
    PoolWorld w;
    pl::GameObject& holder = w.world.CreateObject("Constant");
    holder.transform().SetPosition({0, -1, 100});
    ConstantEnemySpawner& sp = holder.AddComponent<ConstantEnemySpawner>();
    const Group fish = w.sim().GetHumanEnemy({0}, 3);
    for (const auto& f : fish) f->transform().SetEulerAngles({10, 20, 30});
    sp.PlaceBatch(fish);
    for (const auto& f : fish) {
        const pl::Vector3 at = f->transform().position();
        EXPECT_LE(std::abs(at.x), 6.0f);
        EXPECT_LE(std::abs(at.z - 100), 6.0f);
        EXPECT_FLOAT_EQ(at.y, -1);
        EXPECT_EQ(f->transform().rotation(), pl::Quaternion::identity());
    }
    // Its own passes, 1 to 3 s apart, have nothing to place and go on.
    w.Seconds(3.1f);
    EXPECT_TRUE(sp.IsInvoking("SpawnPass"));
}

}  // namespace
