// Taking groups out of the species pools (sizes, caps, the own species, levels and sizes) and
// parking animals again.
#include <gtest/gtest.h>

#include <set>

#include "platform/media/audio_source.h"
#include "platform/physics/rigidbody.h"
#include "tests/wildlife/pools_test_world.h"

namespace {

using pooltest::DrawFor;
using pooltest::Group;
using pooltest::PoolWorld;

// Checks the bookkeeping of the three animal pools: groups are taken out by species index, parked
// again, and the counters, the live list and the animals' own state are compared after each step.
// An animal out of its pool counts as `totalSpawned` minus `amountInPool`, and that figure against
// the cap decides whether the next group fits. Every test builds its own world, so counts start
// fresh. Where the outcome hangs on chance, draws are scripted in the order the pool uses them:
// position in the list, then group size.
TEST(PoolsTest, AGroupOfTwoToFourIsTwoThreeOrFourAndReusesParkedAnimals) {
    PoolWorld w;
    SimManager& s = w.sim();
    std::set<size_t> sizes;
    for (int i = 0; i < 60; ++i) {
        const Group wolves = s.GetDinosaurs({1}, false, false);
        sizes.insert(wolves.size());
        for (const auto& wolf : wolves) EXPECT_EQ(PoolWorld::Controller(wolf).enemyIndex, 1);
        s.ReturnDinosaurs(wolves);
    }
    // With three equally likely sizes, the chance that one given size is missing after 60 groups
    // is (2/3)^60, about 3 in 100 billion, so no scripted draws are needed here.
    EXPECT_EQ(sizes, (std::set<size_t>{2, 3, 4}));
    // Never more copies than the largest group needed.
    EXPECT_LE(s.forestAnimalList[1].totalSpawned, 4);
    // All groups are back, so made and parked must agree; an animal lost or parked twice would
    // split the two counts.
    EXPECT_EQ(s.forestAnimalList[1].amountInPool, s.forestAnimalList[1].totalSpawned);
}

TEST(PoolsTest, ASpeciesTakesOnlyWhatItsCapLeavesFree) {
    PoolWorld w;
    SimManager& s = w.sim();
    SimWildlife::Dinosaurs& wolves = s.forestAnimalList[1];
    // Equal bounds pin the group size, here to the whole cap of 5.
    wolves.minToSpawn = wolves.maxToSpawn = 5;
    const Group five = s.GetDinosaurs({1}, false, false);
    ASSERT_EQ(five.size(), 5u);
    s.ReturnDinosaur(five[0].get());
    s.ReturnDinosaur(five[1].get());
    EXPECT_EQ(SimWildlife::FreeCapacity(wolves), 2);  // 5 made, 2 parked, cap 5

    wolves.minToSpawn = wolves.maxToSpawn = 3;
    // Three wanted against two free gives an empty group, not a short one of two. The fish pool
    // differs: asked for 14 it hands over the 10 it has room for.
    EXPECT_TRUE(s.GetDinosaurs({1}, false, false).empty());
    wolves.minToSpawn = wolves.maxToSpawn = 2;
    const Group two = s.GetDinosaurs({1}, false, false);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0], five[0]);  // the parked ones, first in first out
    EXPECT_EQ(two[1], five[1]);
    // Still 5 made: both wolves came from the parked ones, so the species is at its cap again with
    // 5 - 0 out.
    EXPECT_EQ(wolves.totalSpawned, 5);
    EXPECT_EQ(PoolWorld::Out(wolves), 5);
}

TEST(PoolsTest, AFullSpeciesPassesToLaterPositionsOnly) {
    PoolWorld w;
    SimManager& s = w.sim();
    // Both deer out: the deer have no room.
    ASSERT_EQ(s.GetDinosaurs({2}, false, false).size(), 1u);
    // Neither deer is returned, so this species stays full, 2 out of 2, to the end of the test.
    ASSERT_EQ(s.GetDinosaurs({2}, false, false).size(), 1u);
    pl::Random& random = w.world.random();

    // From the wolves' position a full wolf list moves on to the deer, and from the deer's (the last)
    // there is nowhere to go, though the wolves have room.
    random.Script({DrawFor(1, 0, 2)});
    // The draw is (1 + 0.5) / 2 = 0.75, which lands on position 1, the deer.
    EXPECT_TRUE(s.GetDinosaurs({1, 2}, false, false).empty());
    // 0.25 lands on position 0, the wolves, and 0.5 / 3 = 0.167 picks the smallest size of the
    // half-open range 2 to 5.
    random.Script({DrawFor(0, 0, 2), DrawFor(2, 2, 5)});
    const Group wolves = s.GetDinosaurs({1, 2}, false, false);
    EXPECT_EQ(wolves.size(), 2u);

    // The two wolves just taken are still out, so a cap of 2 leaves no room. The search then goes
    // on to the deer, also full, and ends with the list.
    s.forestAnimalList[1].amountToPool = 2;  // now the wolves are full too
    random.Script({DrawFor(0, 0, 2), DrawFor(2, 2, 5)});
    EXPECT_TRUE(s.GetDinosaurs({1, 2}, false, false).empty());
}

TEST(PoolsTest, ASpiderSpawnIsOneAnimalPastTheCap) {
    PoolWorld w;
    SimManager& s = w.sim();
    // Four calls use up the cap and the fifth still gets its animal, because the third argument is
    // true.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.GetDinosaurs({0}, false, true).size(), 1u);
    EXPECT_EQ(PoolWorld::Out(s.forestAnimalList[0]), 5);  // cap 4
    // A plain spawn of the same species finds no room.
    EXPECT_TRUE(s.GetDinosaurs({0}, false, false).empty());
}

TEST(PoolsTest, ThePlayersOwnSpeciesJoinsOnlyWhereTheZoneListsIt) {
    PoolWorld w;
    SimManager& s = w.sim();
    // Makes the spider the player's own species, the one the extra draw can bring in.
    s.curAnimalIndex = 0;
    pl::Random& random = w.world.random();
    struct Case {
        std::vector<int> list;
        bool canForce;
        float ownRoll;  // the draw after the position
        int species;
    };
    const Case cases[] = {
        {{0, 1, 2}, true, 0.04f, 0},   // listed, under 0.05: the spider
        {{0, 1, 2}, true, 0.06f, 1},   // listed, over it: the wolf picked
        {{0, 1, 2}, false, 0.01f, 1},  // not allowed: that draw sizes the wolf group instead
        {{1, 2}, true, 0.01f, 1},      // not listed: no draw for it
    };
    for (const Case& c : cases) {
        // The position draw always points at the wolf: position 1 in {0, 1, 2}, position 0 in {1,
        // 2}. A spider can therefore come only from the own-species draw.
        const int position = int(std::find(c.list.begin(), c.list.end(), 1) - c.list.begin());
        random.Script({DrawFor(position, 0, int(c.list.size())), c.ownRoll, 0.5f});
        const Group group = s.GetDinosaurs(c.list, c.canForce, false);
        ASSERT_FALSE(group.empty());
        EXPECT_EQ(PoolWorld::Controller(group[0]).enemyIndex, c.species) << c.ownRoll;
        // A case may leave scripted draws unused; they must not become the next case's position
        // draw.
        random.ClearScript();
        // Needed for room: the three wolf cases take 3, 2 and 2 animals, 7 in all against a cap of
        // 5.
        s.ReturnDinosaurs(group);
    }
}

TEST(PoolsTest, LevelsAndSizesFollowTheKindOfAnimal) {
    PoolWorld w;
    SimManager& s = w.sim();
    // The two levels lie far apart so that the ranges, 16 to 22 and 56 to 62, cannot overlap and a
    // level shows which of the two it was rolled from.
    s.highestWolfLevel = 20;
    s.curLevel = 60;
    struct Kind {
        const char* name;
        int level;  // the pools' level before its -4..+2 roll
        float minScale, maxScale;
    };
    const Kind kinds[] = {{"forest", 20, 1.1f, 1.4f}, {"fish", 60, 1.4f, 1.7f}, {"critter", 20, 1, 1.4f}};
    for (int round = 0; round < 20; ++round) {
        // The order must match `kinds`, since `k` indexes both arrays.
        const Group groups[] = {s.GetDinosaurs({1}, false, false), s.GetHumanEnemy({0}, 1),
                                s.GetCritterEnemy({0})};
        for (int k = 0; k < 3; ++k) {
            ASSERT_FALSE(groups[k].empty()) << kinds[k].name;
            for (const auto& a : groups[k]) {
                const int level = a->GetComponent<EnemyAggressiveScript>()->myLevel;
                EXPECT_GE(level, kinds[k].level - 4) << kinds[k].name;
                EXPECT_LE(level, kinds[k].level + 2) << kinds[k].name;
                const pl::Vector3 scale = a->transform().localScale();
                EXPECT_GE(scale.x, kinds[k].minScale) << kinds[k].name;
                EXPECT_LE(scale.x, kinds[k].maxScale) << kinds[k].name;
                EXPECT_EQ(scale.y, scale.x);
                const float pitch = a->GetComponent<pl::AudioSource>()->pitch();
                EXPECT_GE(pitch, 0.8f);
                EXPECT_LE(pitch, 1.2f);
                EXPECT_TRUE(a->activeInHierarchy());
                EXPECT_EQ(a->transform().parent(), nullptr);
                EXPECT_TRUE(PoolWorld::Controller(a).myIdleBehavior->enabled()) << kinds[k].name;
                EXPECT_TRUE(w.Live(a.get()));
            }
            // Without this the pools would run dry: 20 rounds want at least 20 fish, and there is
            // room for 10.
            s.ReturnDinosaurs(groups[k]);
        }
    }
}

TEST(PoolsTest, EmptyListsAndIndexesNoPoolHasGiveNothing) {
    PoolWorld w;
    SimManager& s = w.sim();
    EXPECT_TRUE(s.GetDinosaurs({}, true, false).empty());
    EXPECT_TRUE(s.GetDinosaurs({}, true, true).empty());
    EXPECT_TRUE(s.GetDinosaurs({7}, false, false).empty());
    EXPECT_TRUE(s.GetDinosaurs({-1}, false, true).empty());
    EXPECT_TRUE(s.GetHumanEnemy({}, 3).empty());
    // A count of zero or less is a valid request that yields nothing, even for a species the pool
    // has.
    EXPECT_TRUE(s.GetHumanEnemy({0}, 0).empty());
    EXPECT_TRUE(s.GetHumanEnemy({0}, -2).empty());
    EXPECT_TRUE(s.GetHumanEnemy({4}, 3).empty());
    EXPECT_TRUE(s.GetCritterEnemy({}).empty());
    EXPECT_TRUE(s.GetCritterEnemy({3}).empty());
    // The failed requests must leave no trace in the live list. This has to come before the fish
    // request below, which does put animals out.
    EXPECT_TRUE(s.allEnemiesList.empty());
    // Fish stop at their cap and hand over what was taken by then.
    EXPECT_EQ(s.GetHumanEnemy({0}, 14).size(), 10u);
}

TEST(PoolsTest, AReturnedAnimalIsParkedOffAndOutOfTheLiveList) {
    PoolWorld w;
    SimManager& s = w.sim();
    const Group wolves = s.GetDinosaurs({1}, false, false);
    // The second wolf is the control: it must still be live after the first is parked.
    ASSERT_GE(wolves.size(), 2u);
    pl::GameObject& wolf = *wolves[0];
    EnemyBehaviorController& c = PoolWorld::Controller(wolves[0]);
    c.ActivateAgressiveBehavior(true, nullptr);
    // Two timers on two components, both still pending when the wolf is parked. Left running, they
    // could go off on a parked animal or in its next life.
    c.myAgressiveBehavior->Invoke("Dissappear", 5);
    c.Invoke("DestroyTreat", 5);
    wolf.GetComponent<pl::Collider>()->SetEnabled(false);
    const int parked = s.forestAnimalList[1].amountInPool;

    s.ReturnDinosaur(&wolf);
    EXPECT_FALSE(wolf.activeSelf());
    EXPECT_EQ(wolf.transform().parent(), &w.world.Find("Pool")->transform());
    EXPECT_EQ(wolf.transform().position(), pl::Vector3::zero());
    EXPECT_FALSE(c.myAgressiveBehavior->enabled());
    EXPECT_FALSE(c.myIdleBehavior->enabled());
    EXPECT_FALSE(c.myAgressiveBehavior->IsInvoking());
    EXPECT_FALSE(c.IsInvoking());
    EXPECT_TRUE(wolf.GetComponent<pl::Collider>()->enabled());
    EXPECT_EQ(s.forestAnimalList[1].amountInPool, parked + 1);
    EXPECT_FALSE(w.Live(&wolf));
    EXPECT_TRUE(w.Live(wolves[1].get()));

    // Again, or nothing at all: no change.
    s.ReturnDinosaur(&wolf);
    s.ReturnDinosaur(nullptr);
    EXPECT_EQ(s.forestAnimalList[1].amountInPool, parked + 1);
    // A second entry in the queue would let the same wolf be handed out twice.
    EXPECT_EQ(std::count(s.forestAnimalList[1].pooledDinos.begin(), s.forestAnimalList[1].pooledDinos.end(),
                         pl::Ref<pl::GameObject>(&wolf)),
              1);
}

TEST(PoolsTest, ACritterGoesBackToTheCrittersAndComesOutOnlyAsACritter) {
    PoolWorld w;
    SimManager& s = w.sim();
    w.world.random().Script({0.5f, 0.1f});  // position 0, a group of one
    const Group mice = s.GetCritterEnemy({0});
    ASSERT_EQ(mice.size(), 1u);
    s.ReturnDinosaur(mice[0].get());
    // The repeated return must change nothing, so the count below stays at 1.
    s.ReturnDinosaur(mice[0].get());
    EXPECT_EQ(s.critterEnemiesList[0].amountInPool, 1);
    // Index 0 exists in all three lists, so the index alone cannot tell which pool an animal
    // belongs to.
    EXPECT_EQ(s.forestAnimalList[0].amountInPool, 0);
    EXPECT_EQ(s.humanEnemiesList[0].amountInPool, 0);

    const Group spiders = s.GetDinosaurs({0}, false, false);
    ASSERT_EQ(spiders.size(), 1u);
    // A mouse is parked under the same index, yet the forest request must not pick it up.
    EXPECT_NE(spiders[0], mice[0]);
    EXPECT_EQ(PoolWorld::Controller(spiders[0]).myEnemyType,
              EnemyBehaviorController::EnemyType::forestAnimal);
    w.world.random().Script({0.5f, 0.1f});
    const Group again = s.GetCritterEnemy({0});
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0], mice[0]);
}

TEST(PoolsTest, ACarcassComesBackOutStandingWithItsBody) {
    PoolWorld w;
    SimManager& s = w.sim();
    // Groups of exactly two make the second request take both parked wolves.
    s.forestAnimalList[1].minToSpawn = s.forestAnimalList[1].maxToSpawn = 2;
    const Group wolves = s.GetDinosaurs({1}, false, false);
    EnemyAggressiveScript& fight = *wolves[0]->GetComponent<EnemyAggressiveScript>();
    ASSERT_TRUE(fight.Bitten(1000, false, false, false, false, false, false, false, false, false, nullptr));
    fight.SetCurHealth(0);
    wolves[0]->GetComponent<pl::Rigidbody>()->isKinematic = true;  // as a sinking carcass is
    fight.ReturnToPool();
    EXPECT_FALSE(wolves[0]->activeSelf());
    // Parked after the carcass on purpose: the pool is first in, first out, so the carcass is the
    // first animal of the next group.
    s.ReturnDinosaur(wolves[1].get());

    const Group again = s.GetDinosaurs({1}, false, false);
    ASSERT_EQ(again[0], wolves[0]);
    EXPECT_FALSE(fight.dead);
    EXPECT_EQ(fight.curHealth, fight.maxHealth);
    EXPECT_FALSE(wolves[0]->GetComponent<pl::Rigidbody>()->isKinematic);
    EXPECT_FALSE(PoolWorld::Controller(wolves[0]).myAnimator->GetBool("isDead"));
}

TEST(PoolsTest, AKillDropsThePlayersTargetAndFlameBreathParksTheAnimalAtOnce) {
    PoolWorld w;
    SimManager& s = w.sim();
    s.forestAnimalList[1].minToSpawn = s.forestAnimalList[1].maxToSpawn = 2;
    const Group wolves = s.GetDinosaurs({1}, false, false);
    EnemyAggressiveScript& first = *wolves[0]->GetComponent<EnemyAggressiveScript>();
    s.curTarget = &wolves[0]->transform();
    ASSERT_TRUE(first.Bitten(1000, false, false, false, false, false, false, false, false, false, nullptr));
    EXPECT_TRUE(s.curTarget);  // the kill report comes first
    // 0.22 s is 11 frames of 0.02 s; the target is dropped somewhere within them, not in the bite
    // itself.
    w.Seconds(0.22f);
    EXPECT_FALSE(s.curTarget);
    EXPECT_TRUE(wolves[0]->activeSelf());  // the carcass lies there

    s.curTarget = &wolves[1]->transform();
    // No frame runs between this call and the checks, so dropping the target and parking both
    // happen inside it.
    wolves[1]->GetComponent<EnemyAggressiveScript>()->Vaporize();
    EXPECT_FALSE(s.curTarget);
    EXPECT_FALSE(wolves[1]->activeSelf());
    // Only the second wolf is parked; the first one's carcass is still out.
    EXPECT_EQ(s.forestAnimalList[1].amountInPool, 1);
}

TEST(PoolsTest, EatenWholeTheCarcassGoesBackToItsPool) {
    PoolWorld w;
    SimManager& s = w.sim();
    const Group deer = s.GetDinosaurs({2}, false, false);
    ASSERT_EQ(deer.size(), 1u);
    // The second argument decides: with false the deer stays out, with true it is parked within
    // the call.
    s.EatEnemy(deer[0].get(), false);
    EXPECT_TRUE(deer[0]->activeSelf());
    s.EatEnemy(deer[0].get(), true);
    EXPECT_FALSE(deer[0]->activeSelf());
    EXPECT_EQ(s.forestAnimalList[2].amountInPool, 1);
}

}  // namespace
