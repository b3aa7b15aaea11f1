// Wandering and fleeing on the wild-animal fixture's grey wolf: the gait drawn from one unit draw,
// the distance and turn of a frame, the alarm's stop and stare, and the flight's turn, its return to
// wandering and water.
#include <gtest/gtest.h>

#include "platform/physics/box_collider.h"
#include "platform/ui/tween_system.h"
#include "tests/wildlife/wildlife_test_world.h"

namespace {

// Drives the wolf's wandering and fleeing behaviours one frame or one delayed call at a time and
// compares its position, yaw and flags with values worked out by hand. SetUp first brings the wolf
// to a known pose with no gait change pending; each test then sets speeds or headings directly on
// the behaviour and steps the world. One-frame tests use kFrame, so a rate per second shows up as
// a sixtieth of itself, while the alarm and the calming down are timed with Advance.
constexpr float kFrame = 1.0f / 60.0f;

class WanderingTest : public ::testing::Test {
protected:
    wildtest::WildWorld w;
    EnemyBehaviorController& wolf = w.Animal("Wolf");
    EnemyIdleBehavior& idle = *wolf.myIdleBehavior;
    EnemyEvasiveBehavior& flee = *wolf.myEvasiveBehavior;

    void SetUp() override {
        wolf.transform().SetPosition({0, 0, 0});
        wolf.transform().SetRotation(pl::Quaternion::identity());
        idle.speedCoefficient = 1;
        // The world has already run by now, so a gait change or a turn may be under way; left
        // alone, either could overwrite the values a test sets.
        idle.CancelInvoke();
        w.world.Service<pl::TweenSystem>().Cancel(idle);
    }
    float Yaw() const { return wolf.transform().eulerAngles().y; }
};

TEST_F(WanderingTest, OneDrawChoosesTheGait) {
    using S = EnemyIdleBehavior::Speed;
    struct Case {
        float u;
        bool alwayRun;
        S gait;
    };
    // The draws sit on or beside the limits: 0.1 is already normal, 0.6 is still slow and 0.61
    // stands still. With alwayRun even 0.9 gives normal. The still case comes before a moving one,
    // which shows that canMove is set again.
    const Case cases[] = {
        {0.05f, false, S::fast}, {0.1f, false, S::normal}, {0.6f, false, S::slow},  {0.61f, false, S::still},
        {0.05f, true, S::fast},  {0.5f, true, S::normal},  {0.9f, true, S::normal},
    };
    for (const Case& c : cases) {
        idle.alwayRun = c.alwayRun;
        w.world.random().ScriptOne(c.u);
        idle.ChangeSpeed();
        EXPECT_EQ(idle.swimSpeed, c.gait) << c.u << (c.alwayRun ? " always running" : "");
        EXPECT_EQ(idle.canMove, c.gait != S::still) << c.u << ": a gait after the still one moves again";
        w.world.random().ClearScript();
    }
}

TEST_F(WanderingTest, AFrameMovesByTheGaitsSpeedAndTurnsByTheTurnRate) {
    auto* animator = wolf.myAnimator.get();
    idle.swimSpeed = EnemyIdleBehavior::Speed::normal;
    idle.moveSpeed = 0.6f;
    w.Frames(1, kFrame);
    EXPECT_NEAR(wolf.transform().position().z, 0.01f, 1e-4f) << "0.6 m/s at 60 frames a second";
    EXPECT_FLOAT_EQ(animator->GetFloat("moveSpeed"), 0.6f);

    struct Case {
        float rate, degrees;
    };
    // A rate of 4 turns 1.33333 degrees in a frame, which is 80 degrees a second or 20 per unit of
    // rate. A negative rate gives no turn at all, not a turn the other way.
    for (const Case& c : {Case{4, 1.33333f}, Case{0, 0}, Case{-2, 0}}) {
        wolf.transform().SetRotation(pl::Quaternion::identity());
        idle.moveSpeed = 0;
        idle.tweenRotation = true;
        idle.newYRotation = c.rate;
        w.Frames(1, kFrame);
        EXPECT_NEAR(Yaw(), c.degrees, 1e-3f) << "turn rate " << c.rate;
    }
}

TEST_F(WanderingTest, AnAlarmedAnimalStandsStillUntilTheAlarmEnds) {
    idle.swimSpeed = EnemyIdleBehavior::Speed::normal;
    idle.moveSpeed = 0.6f;
    idle.Alarmed(nullptr);
    EXPECT_EQ(idle.swimSpeed, EnemyIdleBehavior::Speed::still);
    EXPECT_FALSE(idle.canMove);
    EXPECT_FALSE(idle.IsInvoking("ChangeSpeed"));
    const pl::Vector3 at = wolf.transform().position();
    // 9.9 s and then 0.2 s more put the checks on either side of the alarm's 10 s.
    w.Advance(9.9f);
    pl::Vector3 moved = wolf.transform().position() - at;
    moved.y = 0;  // the body settles on the ground
    EXPECT_LT(moved.magnitude(), 0.01f) << "it stares";
    EXPECT_FALSE(idle.IsInvoking("ChangeSpeed"));
    w.Advance(0.2f);
    EXPECT_TRUE(idle.canMove) << "10 s later";
    EXPECT_TRUE(idle.IsInvoking("ChangeSpeed"));
}

TEST_F(WanderingTest, AFleeingAnimalTurnsByAThirdOfItsHeadingsDifference) {
    wolf.Flee(false);
    flee.moveSpeed = 0;
    struct Case {
        float yaw, target, turn;
    };
    // Headings of 90 and 60 differ by 30; a third of that is 10 degrees a second, so one frame
    // adds 10 / 60 = 0.16667 to the yaw. Equal headings give no turn.
    for (const Case& c : {Case{90, 60, 0.16667f}, Case{90, 90, 0}}) {
        wolf.transform().SetEulerAngles({0, c.yaw, 0});
        flee.targetRotation = c.target;
        w.Frames(1, kFrame);
        EXPECT_NEAR(Yaw() - c.yaw, c.turn, 1e-3f) << c.yaw << " toward " << c.target;
    }
}

TEST_F(WanderingTest, AFleeingAnimalCalmsDownOnlyWithThePlayerMoreThan30mAway) {
    wolf.Flee(false);
    // Exactly 30 m still counts as near: the flight goes on and the call books itself again.
    w.player().transform().SetPosition({0, 0, -30});
    flee.ReturnToIdle();
    EXPECT_TRUE(flee.enabled());
    EXPECT_TRUE(flee.IsInvoking("ReturnToIdle")) << "tried again in 15 s";
    w.player().transform().SetPosition({0, 0, -31});
    w.Advance(15.1f);
    EXPECT_FALSE(flee.enabled());
    EXPECT_TRUE(idle.enabled()) << "wandering again";

    // A hunting animal's flee timer only switches the flight off.
    wolf.Flee(false);
    wolf.myAgressiveBehavior->SetEnabled(true);
    flee.SetEnabled(true);
    flee.ReturnToIdle();
    EXPECT_FALSE(flee.enabled());
    EXPECT_FALSE(idle.enabled());
}

TEST_F(WanderingTest, WaterSlowsTheFlightOfASwimmer) {
    idle.canSwim = true;
    pl::GameObject& lake = w.world.CreateObject("Lake");
    lake.SetTag("Water");
    auto& water = lake.AddComponent<pl::BoxCollider>();
    water.isTrigger = true;
    // The trigger calls are made by hand, so the lake needs only its tag and collider, not a place
    // in the wolf's way. Entering and leaving are told to both behaviours.
    wolf.OnTriggerEnter(water);
    EXPECT_TRUE(idle.isInWater);
    EXPECT_FLOAT_EQ(flee.moveMultiplier, 0.6f);
    EXPECT_TRUE(wolf.myAnimator->GetBool("isSwimming"));
    wolf.OnTriggerExit(water);
    EXPECT_FALSE(flee.isInWater);
    EXPECT_FLOAT_EQ(flee.moveMultiplier, 1);
}

}  // namespace
