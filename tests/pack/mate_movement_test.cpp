// Members moving on their own: the idle component's gaits, poses, frame movement and swap to
// following; the follow component's distance classes, its walk to the follow point and home.
#include <gtest/gtest.h>

#include <cmath>

#include "core/sim_manager.h"
#include "pack/mate_follow_behavior.h"
#include "pack/mate_idle_behavior.h"
#include "platform/core/world.h"
#include "tests/pack/pack_member_world.h"

namespace {

using packtest::FollowerWorld;
using Speed = MateIdleBehavior::Speed;
using Distance = MateFollowBehavior::Distance;

// The unit draw that makes Range(0, 20) give n.
float DrawFor(int n) {
    // Aims at the middle of the nth of twenty equal slots, so float rounding cannot tip the result
    // into a neighbour: n = 7 gives 0.375, and 0.375 x 20 = 7.5 falls to 7.
    return (float(n) + 0.5f) / 20;
}

TEST(MateIdleTest, GaitDrawsAndPoses) {
    FollowerWorld w;
    MateIdleBehavior& idle = *w.mate().myIdleBehavior;
    ASSERT_TRUE(idle.enabled());
    struct Gait {
        int n;
        bool inWater;
        Speed speed;
        float target;
    };
    // The rows sit at the ends of each band: 0 is fast, 1 to 6 normal, 7 to 12 slow, 13 to 19
    // still. Water turns the fast draw into still but leaves the slow draw at 12 as it is.
    const Gait gaits[] = {{0, false, Speed::fast, 1},      {0, true, Speed::still, 0},
                          {1, false, Speed::normal, 0.6f}, {6, false, Speed::normal, 0.6f},
                          {7, false, Speed::slow, 0.3f},   {12, true, Speed::slow, 0.3f},
                          {13, false, Speed::still, 0},    {19, false, Speed::still, 0}};
    for (const Gait& g : gaits) {
        idle.inWater = g.inWater;
        w.world.random().ScriptOne(DrawFor(g.n));
        idle.ChangeSpeed();
        EXPECT_EQ(idle.speedLevel, g.speed) << g.n;
        // moveSpeed eases toward the gait's target rather than jumping, so the check waits a
        // little over a second for it to arrive.
        w.Advance(1.05f);
        EXPECT_NEAR(idle.moveSpeed, g.target, 1e-4f) << g.n << " in water " << g.inWater;
        // ChangeSpeed must book its own next call, or the member would keep one gait for good.
        EXPECT_TRUE(idle.IsInvoking("ChangeSpeed"));
    }

    struct Pose {
        Speed speed;
        bool inWater;
        float r;
        bool lying, sitting, standing;
    };
    // On land and still, a draw of 0.05 lies down, 0.15 sits and 0.5 stays standing. The last two
    // rows reuse the lying draw to show that water or movement overrules it.
    const Pose poses[] = {{Speed::still, false, 0.05f, true, false, false},
                          {Speed::still, false, 0.15f, false, true, false},
                          {Speed::still, false, 0.5f, false, false, true},
                          {Speed::still, true, 0.05f, false, false, true},   // in water: no pose
                          {Speed::slow, false, 0.05f, false, false, true}};  // moving: no pose
    pl::Animator& anim = *idle.myAnimator;
    for (const Pose& p : poses) {
        // The pose flags outlast a row, so without this the lying row would still read as lying in
        // the sitting row.
        anim.SetBool("isLying", false);
        anim.SetBool("isSitting", false);
        idle.isStanding = true;
        idle.speedLevel = p.speed;
        idle.inWater = p.inWater;
        // A draw that an earlier row left unused would otherwise be served before this row's own.
        w.world.random().ClearScript();
        w.world.random().ScriptOne(p.r);
        idle.RandomAction();
        EXPECT_EQ(anim.GetBool("isLying"), p.lying) << p.r;
        EXPECT_EQ(anim.GetBool("isSitting"), p.sitting) << p.r;
        EXPECT_EQ(idle.isStanding, p.standing) << p.r;
        // The next try is booked even when no pose was taken.
        EXPECT_TRUE(idle.IsInvoking("RandomAction"));
    }
}

TEST(MateIdleTest, AFrameMovesAndTurnsByFrameTime) {
    FollowerWorld w;
    MateBehaviorController& m = w.mate();
    MateIdleBehavior& idle = *m.myIdleBehavior;
    // With the look-at component off, it cannot add to the yaw measured below.
    m.myLookAt->SetEnabled(false);
    struct Case {
        float fps, speed;
    };
    // The velocity itself grows with frame time: 0.6 x 100 / 60 = 1 at 60 fps, and 0.6 x 100 / 30
    // = 2 at 30 fps.
    for (const Case c : {Case{60, 1.0f}, Case{30, 2.0f}}) {
        // A pending gait or pose change could fall due in the measured frame and overwrite the
        // values set here.
        idle.CancelInvoke();
        idle.speedCoefficient = 1;
        idle.speedLevel = Speed::normal;
        idle.moveSpeed = 0.6f;
        idle.isStanding = true;
        idle.tweenRotation = true;
        idle.newYRotation = 4;
        m.transform().SetEulerAngles({0, 10, 0});
        w.Frames(1, 1 / c.fps);
        const pl::Vector3 v = m.myRigidbody->velocity();
        EXPECT_NEAR(std::hypot(v.x, v.z), c.speed, 1e-3f) << c.fps;
        // The animator is given twice moveSpeed: 2 x 0.6 = 1.2.
        EXPECT_NEAR(idle.myAnimator->GetFloat("moveSpeed"), 1.2f, 1e-5f);
        // newYRotation 4 turns it at 80 degrees a second, so one frame adds 1.33 degrees at 60 fps
        // and 2.67 at 30 fps.
        EXPECT_NEAR(m.transform().eulerAngles().y, 10 + 80 / c.fps, 1e-3f) << c.fps;
    }
    // Sitting, it neither walks nor turns.
    idle.isStanding = false;
    m.myRigidbody->SetVelocity({});
    const float yaw = m.transform().eulerAngles().y;
    w.Frames(1);
    EXPECT_NEAR(m.transform().eulerAngles().y, yaw, 1e-4f);
}

TEST(MateIdleTest, AFollowerSwapsToFollowingWhenThePlayerMovesOff) {
    struct Case {
        bool lying, inDen;
    };
    for (const Case c : {Case{false, false}, Case{true, false}, Case{false, true}}) {
        FollowerWorld w;
        MateBehaviorController& m = w.mate();
        MateIdleBehavior& idle = *m.myIdleBehavior;
        pl::Transform& p = w.playerTransform();
        // 16 m behind the player, who sets off forward.
        m.transform().SetPosition(p.position() - p.forward() * 16 + pl::Vector3{0, 0.5f, 0});
        // A gait drawn during the test could set the member walking, so it is kept still by hand.
        idle.CancelInvoke("ChangeSpeed");
        idle.moveSpeed = 0;
        idle.speedLevel = Speed::still;
        if (c.lying) {
            idle.myAnimator->SetBool("isLying", true);
            idle.isStanding = false;
        }
        w.sim().isInDen = c.inDen;
        w.Play("stick 0 1\nframes 1\n");
        if (c.lying) {
            // The limit makes a member that never gets up fail the test instead of hanging it.
            for (int i = 0; i < 300 && idle.myAnimator->GetBool("isLying"); ++i) w.Frames(1);
            EXPECT_FALSE(idle.myAnimator->GetBool("isLying")) << "it gets up";
            EXPECT_TRUE(idle.enabled()) << "and waits for its stand-up clip's event";
        }
        // For the lying member, these two seconds must also cover the rest of the stand-up clip,
        // whose event lets the swap go ahead.
        w.Advance(2);
        if (c.inDen) {
            EXPECT_TRUE(idle.enabled()) << "in a den the pack stays";
            EXPECT_FALSE(m.myFollowBehavior->enabled());
            continue;
        }
        EXPECT_FALSE(idle.enabled());
        EXPECT_TRUE(m.myFollowBehavior->enabled());
        EXPECT_TRUE(m.myFollowBehavior->isFollowing);
    }
}

TEST(MateFollowTest, DistanceClassesUseThePreviousTicksPlayerSpeed) {
    FollowerWorld w;
    MateBehaviorController& m = w.mate();
    MateFollowBehavior& follow = *m.myFollowBehavior;
    follow.SetFollowPoint(&w.playerTransform());
    ASSERT_TRUE(follow.enabled());
    struct Case {
        float d, playerSpeed;
        Distance before, after;
    };
    // At 100 units a planted speed of 0.5 gives close and 0 gives tooclose, although the player
    // itself is the same in both rows. At 5 units with speed 0.5 the class is whatever it was
    // before, so the last two rows differ only in their starting class.
    const Case cases[] = {
        {400, 0, Distance::far, Distance::toofar},   {200, 0, Distance::toofar, Distance::far},
        {100, 0.5f, Distance::far, Distance::close}, {100, 0, Distance::far, Distance::tooclose},
        {5, 0.5f, Distance::close, Distance::close}, {5, 0.5f, Distance::far, Distance::far}};
    const pl::Vector3 at = w.playerTransform().position();
    for (const Case& c : cases) {
        follow.playerDistance = c.before;
        follow.curPlayerSpeed = c.playerSpeed;
        follow.playerIsRunning = true;  // so that tooclose keeps it following
        m.transform().SetPosition(at + pl::Vector3{0, 0, c.d});
        follow.UpdateReactions();
        EXPECT_EQ(follow.playerDistance, c.after) << c.d << " at " << c.playerSpeed;
        EXPECT_FLOAT_EQ(follow.curPlayerSpeed, w.player().GetCurrentPlayerSpeed())
            << "read for the next tick";
        EXPECT_TRUE(follow.enabled());
    }
    // Close to a slow player that does not run, the member rests.
    follow.playerIsRunning = false;
    // A planted speed of 0 made the row at 100 units tooclose. With playerIsRunning now off, the
    // same tick ends the following and hands over to idle.
    follow.curPlayerSpeed = 0;
    m.transform().SetPosition(at + pl::Vector3{0, 0, 30});
    follow.UpdateReactions();
    EXPECT_FALSE(follow.enabled());
    EXPECT_FALSE(follow.isFollowing);
    EXPECT_TRUE(m.myIdleBehavior->enabled());
}

TEST(MateFollowTest, WalkForwardCoversAShareOfTheWayAStep) {
    FollowerWorld w;
    MateBehaviorController& m = w.mate();
    MateFollowBehavior& follow = *m.myFollowBehavior;
    pl::GameObject& point = w.world.CreateObject("Point");
    point.transform().SetPosition({0, 0, 200});
    follow.SetFollowPoint(&point.transform());
    follow.CancelInvoke();
    struct Case {
        float speed, share;
    };
    for (const Case c : {Case{15, 0.04f}, Case{0.5f, 0.005f}, Case{0, 0.0002f}}) {
        m.transform().SetPosition({0, 0, 100});
        follow.mateMovementState = MateFollowBehavior::Directions::forward;
        follow.curMoveSpeed = c.speed;
        // Called directly, so exactly one step is taken with 100 units to go: speed 15 ends at
        // 104, 0.5 at 100.5, and 0 still creeps to 100.02.
        follow.FixedUpdate();
        EXPECT_NEAR(m.transform().position().z, 100 + 100 * c.share, 1e-3f) << c.speed;
        EXPECT_FLOAT_EQ(follow.myAnimator->GetFloat("moveSpeed"), c.speed);
    }
    m.myRigidbody->isKinematic = true;
    m.transform().SetPosition({0, 0, 100});
    // The forward state and speed 0 remain from the last row, which moved 0.02. The tight
    // comparison would catch even that creep, so the kinematic flag is what stops it.
    follow.FixedUpdate();
    EXPECT_FLOAT_EQ(m.transform().position().z, 100) << "a kinematic body is not walked";
}

TEST(MateFollowTest, FollowersKeepUpWithAWalkingPlayer) {
    FollowerWorld w(3, 6);
    const pl::Vector3 start = w.playerTransform().position();
    w.Play("wait 1\nstick 0 1\nwait 12\nstick 0 0\nwait 3\n");
    const pl::Vector3 end = w.playerTransform().position();
    // This distance gives the checks below their meaning: a member within 15 of the end is then
    // more than 25 - 15 = 10 from the start.
    ASSERT_GT(pl::Vector3::Distance(start, end), 25) << "the player walked";
    for (int k = 0; k < 3; ++k) {
        const pl::Vector3 at = w.mate(k).transform().position();
        EXPECT_LT(pl::Vector3::Distance(at, end), 15) << k;
        EXPECT_GT(pl::Vector3::Distance(at, start), 10) << k << " came along";
    }
}

TEST(MateFollowTest, AMemberWalkingHomeSitsNearTheDen) {
    FollowerWorld w(1, 10, true);
    MateBehaviorController& m = w.mate();
    const SimDens::DenInfo* den = w.sim().HomeDen();
    ASSERT_TRUE(den && den->denCenterTransform);
    const pl::Vector3 center = den->denCenterTransform->position();
    m.transform().SetPosition(center + pl::Vector3{12, 0.5f, 0});
    m.ReturnHome();
    ASSERT_TRUE(m.myFollowBehavior->enabled());
    // The walk home runs in the follow component too, so enabled() alone does not mean the member
    // is following; isFollowing tells the two apart.
    EXPECT_FALSE(m.myFollowBehavior->isFollowing);
    // Allows up to 100 x 0.1 = 10 seconds and stops as soon as the component switches itself off,
    // which marks the arrival.
    for (int i = 0; i < 100 && m.myFollowBehavior->enabled(); ++i) w.Advance(0.1f);
    EXPECT_FALSE(m.myFollowBehavior->enabled());
    EXPECT_TRUE(m.myAnimator->GetBool("isSitting"));
    EXPECT_LE(pl::Vector3::Distance(m.transform().position(), center), 5.5f);
}

}  // namespace
