// Questions and orders on the live wild animals: the lock-on toggle, the closest animal, the
// player's noise, the reset at respawn and the pack member a wild animal may turn on.
#include <gtest/gtest.h>

#include "tests/wildlife/pools_test_world.h"

namespace {

using pooltest::Group;
using pooltest::PoolWorld;

class TargetWorld : public PoolWorld {
public:
    // Wolves out of the pool at the given places, the player at the origin.
    Group WolvesAt(std::initializer_list<pl::Vector3> places) {
        SimWildlife::Dinosaurs& wolves = sim().forestAnimalList[1];
        wolves.minToSpawn = wolves.maxToSpawn = int(places.size());
        const Group group = sim().GetDinosaurs({1}, false, false);
        size_t i = 0;
        for (const pl::Vector3& at : places) group[i++]->transform().SetPosition(at);
        player().transform().SetPosition(pl::Vector3::zero());
        return group;
    }
    static void Hunt(const pl::Ref<pl::GameObject>& a) {
        Controller(a).ActivateAgressiveBehavior(true, nullptr);
    }
    static bool Hunting(const pl::Ref<pl::GameObject>& a) {
        return Controller(a).myAgressiveBehavior->enabled();
    }
};

TEST(TargetsTest, TheToggleSwitchesBetweenTheHuntersNearThePlayer) {
    TargetWorld w;
    SimManager& s = w.sim();
    const Group wolves = w.WolvesAt({{3, 0, 0}, {0, 0, 6}, {0, 0, 11}, {-4, 0, 0}});
    TargetWorld::Hunt(wolves[0]);
    TargetWorld::Hunt(wolves[1]);
    TargetWorld::Hunt(wolves[2]);  // too far for the toggle
    // wolves[3] is near but not hunting.

    // Locked on the first, each press gives the other near hunter.
    pl::GameObject* cur = wolves[0].get();
    for (int press = 0; press < 4; ++press) {
        pl::GameObject* next = s.GetToggleEnemy(cur);
        ASSERT_TRUE(next);
        EXPECT_NE(next, cur);
        EXPECT_TRUE(next == wolves[0].get() || next == wolves[1].get());
        cur = next;
    }
    EXPECT_EQ(s.toggleEnemiesList.size(), 2u);
    // The index may point next at the locked one (the lock changed by other means): it is skipped.
    s.curToggleIndex = 1;
    EXPECT_EQ(s.GetToggleEnemy(wolves[0].get()), wolves[1].get());
    // Nothing locked: none.
    EXPECT_EQ(s.GetToggleEnemy(nullptr), nullptr);

    // One hunter: itself, whatever the index was left at.
    wolves[1]->transform().SetPosition({0, 0, 30});
    s.curToggleIndex = 7;
    EXPECT_EQ(s.GetToggleEnemy(wolves[0].get()), wolves[0].get());
    s.curToggleIndex = -3;
    EXPECT_EQ(s.GetToggleEnemy(wolves[0].get()), wolves[0].get());
    // None hunting near: none.
    wolves[0]->transform().SetPosition({0, 0, 30});
    EXPECT_EQ(s.GetToggleEnemy(wolves[0].get()), nullptr);
    EXPECT_EQ(s.curToggleIndex, 0);
}

TEST(TargetsTest, TheToggleButtonLocksOnTheNextHunterOnceAKillReleasedTheLock) {
    TargetWorld w;
    const Group wolves = w.WolvesAt({{3, 0, 0}, {0, 0, 6}});
    for (const auto& wolf : wolves) TargetWorld::Hunt(wolf);
    PlayerController& p = w.player();
    p.LockOnToEnemy(wolves[0].get());
    p.ToggleEnemy();  // a lock-on holds: it stays
    EXPECT_EQ(p.curTarget.get(), &wolves[0]->transform());
    p.lockedOnEnemy = false;  // as a kill leaves it, the dead one still named
    p.ToggleEnemy();
    EXPECT_TRUE(p.lockedOnEnemy);
    EXPECT_EQ(p.curTarget.get(), &wolves[1]->transform());
}

TEST(TargetsTest, TheClosestEnemyMustBeUnder200Metres) {
    TargetWorld w;
    SimManager& s = w.sim();
    const Group wolves = w.WolvesAt({{0, 0, 200}, {150, 0, 150}});
    pl::GameObject& from = w.player().gameObject();
    EXPECT_EQ(s.GetClosestEnemy(&from), nullptr);  // 200 m and 212 m
    wolves[1]->transform().SetPosition({0, 0, 199});
    EXPECT_EQ(s.GetClosestEnemy(&from), wolves[1].get());
    wolves[0]->transform().SetPosition({0, 0, 40});
    EXPECT_EQ(s.GetClosestEnemy(&from), wolves[0].get());
    EXPECT_EQ(s.GetClosestEnemy(nullptr), nullptr);
    // A fish is never tracked.
    const Group fish = s.GetHumanEnemy({0}, 1);
    fish[0]->transform().SetPosition({0, 0, 1});
    EXPECT_EQ(s.GetClosestEnemy(&from), wolves[0].get());
}

TEST(TargetsTest, NoiseRousesTheLandAnimalsWithin20MetresOnceStartUpIsDone) {
    TargetWorld w;
    SimManager& s = w.sim();
    const Group wolves = w.WolvesAt({{0, 0, 19}, {0, 0, 21}});
    const Group fish = s.GetHumanEnemy({0}, 1);
    fish[0]->transform().SetPosition({0, 0, 5});
    EnemyBehaviorController& trout = PoolWorld::Controller(fish[0]);
    trout.myBehavior = EnemyBehaviorController::BehaveType::Aggressive;  // would hunt if it heard

    s.spawningComplete = false;
    s.MakeAllEnemiesReact();
    EXPECT_FALSE(TargetWorld::Hunting(wolves[0]));

    s.spawningComplete = true;
    s.Roar(1);  // the roar button
    EXPECT_TRUE(TargetWorld::Hunting(wolves[0]));
    EXPECT_FALSE(TargetWorld::Hunting(wolves[1]));
    EXPECT_FALSE(trout.myAgressiveBehavior->enabled());
}

TEST(TargetsTest, ARespawnCallsOffEveryHunt) {
    TargetWorld w;
    SimManager& s = w.sim();
    const Group wolves = w.WolvesAt({{0, 0, 5}, {0, 0, 50}});
    for (const auto& wolf : wolves) TargetWorld::Hunt(wolf);
    s.curTarget = &wolves[0]->transform();
    s.ResetDinosaurs();
    for (const auto& wolf : wolves) {
        EXPECT_FALSE(TargetWorld::Hunting(wolf));
        EXPECT_TRUE(PoolWorld::Controller(wolf).myIdleBehavior->enabled());
    }
    EXPECT_EQ(s.curTarget.get(), nullptr);  // giving up drops the player's target

    // The respawn itself does it.
    for (const auto& wolf : wolves) TargetWorld::Hunt(wolf);
    s.ResetGame();
    for (const auto& wolf : wolves) EXPECT_FALSE(TargetWorld::Hunting(wolf));
}

TEST(TargetsTest, APackTargetIsAFollowingMemberAboveLevel4OrThePlayer) {
    TargetWorld w;
    SimManager& s = w.sim();
    EXPECT_EQ(s.GetRandomMateIndex(), -1);
    const Group wolves = w.WolvesAt({{0, 0, 5}, {0, 0, 8}});
    EnemyAggressiveScript& fight = *PoolWorld::Controller(wolves[0]).myAgressiveBehavior;
    s.GiveEnemyRandomPackTarget(&fight);
    EXPECT_EQ(fight.targetTransform.get(), &w.player().transform());

    // Spot 3 holds a following member of level 5, spot 4 one of level 4, spot 6 one that does not follow.
    pl::GameObject& mate = w.world.CreateObject("Mate3");
    mate.SetTag("Mate");
    for (int spot : {3, 4, 6}) {
        s.mateAnimals[size_t(spot)] = &mate;
        s.mateIsFollowing[size_t(spot)] = spot != 6;
        s.mateAliveStatus[size_t(spot)] = true;
        s.mateCurrentLevel[size_t(spot)] = spot == 4 ? 4 : 5;
    }
    for (int i = 0; i < 10; ++i) EXPECT_EQ(s.GetRandomMateIndex(), 3);
    w.world.random().Script({0.5f, 0.5f});  // under 0.8: a member
    s.GiveEnemyRandomPackTarget(&fight);
    EXPECT_EQ(fight.targetTransform.get(), &mate.transform());
    w.world.random().Script({0.9f});
    s.GiveEnemyRandomPackTarget(&fight);
    EXPECT_EQ(fight.targetTransform.get(), &w.player().transform());
    s.mateAliveStatus[3] = false;
    EXPECT_EQ(s.GetRandomMateIndex(), -1);
}

}  // namespace
