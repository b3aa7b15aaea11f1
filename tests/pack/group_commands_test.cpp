// Orders to the whole family in the default world: the howl after a roar, the family sleep that
// hurries a day past, pausing by a boss area, the shared meal and landing. A grown member follows in
// spot 0; spot 1 holds a member that stays home.
#include <gtest/gtest.h>

#include <string>

#include "pack/landable_tree.h"
#include "pack/mate_follow_behavior.h"
#include "pack/mate_idle_behavior.h"
#include "platform/sky/sky.h"
#include "platform/sky/sky_clock.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "player/player_controller.h"
#include "tests/pack/pack_load_world.h"

namespace {

// Builds a family world and sends orders to its members through the game manager or the HUD
// buttons. The roster, two level 10 members and the follow slot are written to the store before
// StartAndSettle, because the members are made from saved data during start-up. The tests then
// compare the follower with the one at home, mostly through canAct, which a command clears while
// it occupies a member. Time is advanced in steps that fall just before or after a delay, so a
// changed delay shows up as a failed check.
class FamilyWorld : public packtest::PackLoadWorld {
public:
    explicit FamilyWorld(bool withMembers = true) {
        if (withMembers) {
            SaveRoster();
            SaveMember(0, 10);
            SaveMember(1, 10);
            store().SetInt("000WolfFollowIndex", 1);
        }
        StartAndSettle();
    }
    MateBehaviorController& follower() { return *Member(0); }
    MateBehaviorController& homebody() { return *Member(1); }
    bool Press(const std::string& path) { return world.Find(path)->GetComponent<pl::Button>()->Press(); }
};

TEST(GroupCommandsTest, APackHowlReachesEveryMemberOnceEachHalfSecondAndWithoutMembersLocksNothing) {
    {
        // With nobody to answer, the howl must leave canPackHowl true.
        FamilyWorld w(false);
        w.sim().PackHowl();
        EXPECT_TRUE(w.sim().canPackHowl);
    }
    FamilyWorld w;
    ASSERT_FALSE(w.sim().mateIsFollowing[1]);
    w.sim().curPlayer->Roar();
    EXPECT_FALSE(w.sim().canPackHowl);
    EXPECT_TRUE(w.follower().IsInvoking("PlayHowl"));
    EXPECT_TRUE(w.homebody().IsInvoking("PlayHowl")) << "following or not";
    w.Advance(0.55f);
    EXPECT_TRUE(w.sim().canPackHowl);
}

TEST(GroupCommandsTest, TheFamilySleepHurriesADayAndWakesEveryoneRestedAfterEightSeconds) {
    FamilyWorld w;
    SimManager& s = w.sim();
    s.myTimeController->dayLengthMinutes = 30;  // restored to 60 whatever it was
    const std::string button = "UI/Hud/AltActions/FamilySleep";
    ASSERT_TRUE(w.Press(button));
    EXPECT_FALSE(s.allGUIObjects->activeSelf());
    EXPECT_FALSE(s.curPlayer->isAlive) << "the player sleeps";
    EXPECT_FALSE(w.follower().canAct);
    EXPECT_FALSE(w.homebody().canAct);
    EXPECT_EQ(w.store().GetInt("00Achievement18"), 1);
    // By now the hurried pace is on: 0.2 minutes is a 12 s day.
    w.Advance(1.1f);
    EXPECT_FLOAT_EQ(s.myTimeController->dayLengthMinutes, 0.2f);
    EXPECT_FLOAT_EQ(s.mySkyController->lightUpdateInterval, 0);
    w.Advance(7);  // 8.1 s
    EXPECT_FLOAT_EQ(s.myTimeController->dayLengthMinutes, 60);
    EXPECT_FLOAT_EQ(s.mySkyController->lightUpdateInterval, 4);
    EXPECT_TRUE(s.allGUIObjects->activeSelf());
    EXPECT_TRUE(s.curPlayer->isAlive && s.curPlayer->canAct);
    EXPECT_TRUE(w.follower().canAct);
    EXPECT_EQ(w.world.Find("UI/Hud/ExperienceGain")->GetComponent<pl::Label>()->text,
              "+100 EXP Pride Fully Rested!");
    // The family has been awake since 8 s, yet a new sleep is refused at 8.1 + 0.9 = 9 s and
    // accepted at 10.1 s, so the lock outlasts the sleep.
    w.Advance(0.9f);  // 9 s: still locked
    s.PackSleep();
    EXPECT_TRUE(s.allGUIObjects->activeSelf());
    w.Advance(1.1f);
    s.PackSleep();
    EXPECT_FALSE(s.allGUIObjects->activeSelf());
}

TEST(GroupCommandsTest, OnlyFollowersPauseByABossAreaAndJoinAMeal) {
    FamilyWorld w;
    SimManager& s = w.sim();
    s.PauseMateFollowing();
    EXPECT_FALSE(w.follower().myFollowBehavior->enabled()) << "it sits and waits";
    // Both are bonded, so following is the only difference left to decide who may join.
    w.follower().isBonded = w.homebody().isBonded = true;
    pl::GameObject& meal = w.world.CreateObject("Meal");
    s.ResumeMateFollowing();
    w.Advance(0.5f);
    // Draws of 0.29 join and 0.3 do not: over many meals about three in ten join.
    int joined = 0;
    for (int i = 0; i < 200; ++i) {
        // Joining clears canAct, so it is set again before each meal. Without this, one join would
        // be counted in every later round.
        w.follower().canAct = w.homebody().canAct = true;
        s.MakeFamilyEat(&meal);
        if (!w.follower().canAct) ++joined;
        EXPECT_TRUE(w.homebody().canAct) << "a member at home never joins";
    }
    // With a chance of 0.3, 200 meals give 60 joins on average with a spread of about 6.5, so the
    // limits lie nearly four spreads away on either side.
    EXPECT_GT(joined, 35);
    EXPECT_LT(joined, 85);
    w.Advance(6);
    EXPECT_FALSE(meal.IsDestroyPending()) << "the shared meal is not eaten up";
}

}  // namespace
