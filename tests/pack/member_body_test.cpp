// A family member's body in the default world, on a slab high above the terrain where only the
// blocks each test puts up are in reach: keeping to the ground, steering round walls, bending the
// spine, nibbling at a treat, swimming, carrying and being carried, catching a fish.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/sim_manager.h"
#include "pack/mate_behavior_controller.h"
#include "pack/mate_follow_behavior.h"
#include "pack/mate_idle_behavior.h"
#include "platform/anim/animator.h"
#include "platform/core/world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/collider.h"
#include "player/player_attack_detect_script.h"
#include "player/player_controller.h"
#include "tests/pack/pack_member_world.h"

namespace {

constexpr int kGroundLayer = 8, kWaterLayer = 4;
const pl::Vector3 kSpot{0, 600, 0};  // the slab's top, far above everything else
// Frame counts and angles per frame below rest on this step: 50 frames make a second, and 60
// degrees a second is 1.2 degrees a frame.
constexpr float kFrame = 0.02f;

// The grown follower and the pup, moved with the player onto a slab in the sky.
class BodyWorld : public packtest::MateAndPupWorld {
public:
    // The slab is 1 thick and centred 0.5 below kSpot, which puts its top exactly at y = 600.
    // Player, member and pup stand about 11 units apart along a diagonal, well inside its 30-unit
    // half width.
    BodyWorld() {
        Block("Slab", "Ground", kSpot - pl::Vector3{0, 0.5f, 0}, {60, 1, 60});
        sim().curPlayer->transform().SetPosition(kSpot + pl::Vector3{-8, 0, -8});
        Place(mate(), kSpot);
        Place(pup(), kSpot + pl::Vector3{8, 0, 8});
    }
    // The box is centred on `at`, so a caller who wants a face at a given place must allow for
    // half the thickness. The object is returned so that a test can destroy it or turn it into a
    // trigger.
    pl::GameObject& Block(const std::string& name, const std::string& tag, const pl::Vector3& at,
                          const pl::Vector3& size, float yaw = 0, int layer = kGroundLayer) {
        pl::GameObject& go = world.CreateObject(name);
        go.SetTag(tag);
        go.SetLayer(layer);
        go.transform().SetPosition(at);
        go.transform().SetEulerAngles({0, yaw, 0});
        go.AddComponent<pl::BoxCollider>().size = size;
        return go;
    }
    // Standing at `at`, facing +z, at rest.
    static void Place(MateBehaviorController& m, const pl::Vector3& at, float yaw = 0) {
        m.transform().SetPositionAndRotation(at, pl::Quaternion::Euler({0, yaw, 0}));
        // Velocity left over from earlier would carry the member off its spot in the next frame.
        if (m.myRigidbody) m.myRigidbody->SetVelocity(pl::Vector3::zero());
    }
    void Frame() { world.Frame(kFrame); }
};

float Yaw(const pl::Transform& t) {
    return t.eulerAngles().y;
}

// A wall across the side ray of `side`, placed so the ray meets it `room` units from the member.
void WallAcross(BodyWorld& w, MateBehaviorController& m, const pl::Transform& side, float room) {
    const pl::Vector3 o = side.position(), d = side.forward(), p = m.transform().position();
    // |o + d t - p| = room, the far root.
    const pl::Vector3 op = o - p;
    // With d of length 1, squaring |op + d t| = room gives t² + 2bt + c = 0.
    const float b = pl::Vector3::Dot(op, d), c = op.sqrMagnitude() - room * room;
    // The root is real and positive as long as `room` exceeds the ray origin's distance from the
    // member, which makes c negative. With op = (0, 0, 1), d = +z and room = 4, b = 1 and c = -15,
    // so t = -1 + 4 = 3.
    const float t = -b + std::sqrt(b * b - c);
    // The wall is 0.1 thick, so moving its centre 0.05 past the hit point leaves the near face at
    // `room`. It takes the ray's yaw to stand square across it.
    w.Block("Wall" + std::to_string(room), "Wall", o + d * (t + 0.05f), {3, 3, 0.1f}, Yaw(side));
}

TEST(MemberAvoidanceTest, TurnsTowardTheSideWithMoreRoomAndRightWhenLevel) {
    struct Case {
        float left, right;  // room on each side; 0 is clear
        float ahead;        // a wall across the way, level for both side rays; 0 is none
        int want;
    };
    // -1 is left and 1 is right. A clear side beats a wall at any tested distance, as {0, 7} goes
    // left, and a tie goes right whether both sides are blocked or both are clear.
    const Case cases[] = {{6, 4, 0, -1}, {4, 6, 0, 1}, {0, 0, 5, 1}, {0, 0, 0, 1}, {0, 7, 0, -1}};
    for (const Case& c : cases) {
        // Each case gets a new world, since walls from the last one would still be standing.
        BodyWorld w;
        MateBehaviorController& m = w.mate();
        if (c.left > 0) WallAcross(w, m, *m.leftAvoidRayTransform, c.left);
        if (c.right > 0) WallAcross(w, m, *m.rightAvoidRayTransform, c.right);
        // Twenty wide and centred on the member, so both side rays meet it at the same distance
        // and neither side wins.
        if (c.ahead > 0) w.Block("Across", "Wall", kSpot + pl::Vector3{0, 0.5f, c.ahead}, {20, 3, 0.2f});
        EXPECT_EQ(m.DecideLeftOrRightAvoid(), c.want) << c.left << " / " << c.right << " / " << c.ahead;
    }
}

TEST(MemberAvoidanceTest, AWallAheadTurnsTheMember60DegreesASecondWithoutLookingAgain) {
    BodyWorld w;
    MateBehaviorController& m = w.mate();
    m.myIdleBehavior->turnCoefficient = 0;  // no wandering turn of its own
    // The near face is 1.2 - 0.1 = 1.1 ahead of the ray's origin.
    pl::GameObject& wall =
        w.Block("Ahead", "Wall", m.avoidanceRayTransform->position() + pl::Vector3{0, 0, 1.2f}, {4, 2, 0.2f});
    w.Frame();
    ASSERT_TRUE(m.isAvoidingObstacle);
    EXPECT_FLOAT_EQ(m.avoidanceRotateSpeed, 3) << "both sides meet the same wall: right";
    EXPECT_NEAR(Yaw(m.transform()), 1.2f, 1e-3f) << "the turn starts in the frame of the hit";
    // Walls turning up meanwhile are not looked for: the turn keeps its side and its second.
    w.world.Destroy(wall);
    // This leaves less room on the right than on the left, so a second comparison of the sides
    // would turn the member left and flip the sign of avoidanceRotateSpeed.
    WallAcross(w, m, *m.rightAvoidRayTransform, 2);
    int frames = 1;
    // The count starts at 1 for the frame already run. After 49 frames only 0.98 s have passed, so
    // the turn must still be going.
    for (; frames < 49; ++frames) w.Frame();
    EXPECT_TRUE(m.isAvoidingObstacle);
    EXPECT_FLOAT_EQ(m.avoidanceRotateSpeed, 3);
    // The cap of 55 ends the loop even if the turn never stops.
    for (; frames < 55 && m.isAvoidingObstacle; ++frames) w.Frame();
    EXPECT_FALSE(m.isAvoidingObstacle);
    // A second of 0.02 s frames, give or take the frame the stop falls due in: about 60 degrees.
    EXPECT_NEAR(frames, 51, 1);
    EXPECT_NEAR(Yaw(m.transform()), 61.2f, 1.2f + 1e-3f);
}

TEST(MemberGroundTest, SnapsToGroundBelowUprightOnlyWhenClose) {
    struct Case {
        float below;
        bool snaps, upright;
    };
    // Ground 1.5 below is close enough to snap to and stand upright on. At 3 and 4.9 the member
    // snaps down but keeps its 4 degree pitch, and at 6 the ground is out of reach.
    const Case cases[] = {{1.5f, true, true}, {3, true, false}, {4.9f, true, false}, {6, false, false}};
    for (const Case& c : cases) {
        BodyWorld w;
        MateBehaviorController& m = w.mate();
        // Twenty above the slab, so the ledge is the only ground near enough to snap to.
        const pl::Vector3 at = kSpot + pl::Vector3{0, 20, 0};
        // The ledge is 1 thick, so the extra 0.5 puts its top exactly c.below under the member.
        w.Block("Ledge", "Ground", at - pl::Vector3{0, c.below + 0.5f, 0}, {4, 1, 4});
        m.transform().SetPositionAndRotation(at, pl::Quaternion::Euler({4, 30, 0}));
        w.Frame();
        const pl::Vector3 e = m.transform().eulerAngles();
        // A member that does not snap still falls for one frame, hence the 0.1 of slack instead of
        // an exact height.
        if (c.snaps)
            EXPECT_NEAR(m.transform().position().y, at.y - c.below, 1e-3f) << c.below;
        else
            EXPECT_GT(m.transform().position().y, at.y - 0.1f) << c.below;
        // DeltaAngle reads an angle reported as 356 as -4, so the check holds whichever way the
        // pitch is expressed.
        EXPECT_NEAR(std::fabs(pl::Mathf::DeltaAngle(0, e.x)), c.upright ? 0.0f : 4.0f, 0.01f) << c.below;
        EXPECT_NEAR(pl::Mathf::DeltaAngle(e.y, 30), 0, 0.01f) << "the heading is kept";
    }
}

TEST(MemberGroundTest, CarriedOrSwimmingMembersAreLeftWhereTheyAre) {
    BodyWorld w;
    MateBehaviorController& m = w.mate();
    const pl::Vector3 at = kSpot + pl::Vector3{0, 20, 0};
    // The ledge is 1.5 below, a distance at which a member that is not swimming snaps down, so
    // staying put must come from isSwimming.
    w.Block("Ledge", "Ground", at - pl::Vector3{0, 1.5f, 0}, {4, 1, 4});
    m.isSwimming = true;
    // The flag is set by hand instead of through EnterWater, so gravity has to be switched off
    // here too or the member would fall.
    m.myRigidbody->useGravity = false;
    m.transform().SetPosition(at);
    w.Frame();
    EXPECT_NEAR(m.transform().position().y, at.y, 1e-3f);
}

// The member held still with its behaviours off, gait set by hand, and yaw turned between frames.
class SpineTest : public ::testing::Test {
protected:
    // Idle is paused for longer than any of these tests runs and the body is kinematic, so yaw
    // changes only through TurnTo. The gait is 1 because a still member's spine is not bent. The
    // frame lets the member take in its present yaw, and whatever change that recorded is then
    // cleared.
    void SetUp() override {
        m.PauseIdle(100);
        m.myRigidbody->isKinematic = true;
        m.myAnimator->SetFloat("moveSpeed", 1);
        w.Frame();
        m.perBoneChange = {};
    }
    // The yaw jumps between frames, so the next frame sees the whole step as one frame's turn.
    void TurnTo(float yaw) {
        m.transform().SetEulerAngles({0, yaw, 0});
        w.Frame();
    }
    // Measured as a signed angle, so a bend of -3.6 is not read as 356.4.
    float BoneYaw(int i) {
        return pl::Mathf::DeltaAngle(0,
                                     m.animalsBendableBones[size_t(i)].boneTransform->localEulerAngles().y);
    }
    BodyWorld w;
    MateBehaviorController& m = w.mate();
};

TEST_F(SpineTest, ATurnBendsTheSpineAndRunsDownItAFrameABone) {
    ASSERT_GE(m.animalsBendableBones.size(), 3u);
    ASSERT_FLOAT_EQ(m.animalsBendableBones[0].boneBendAmount.y, 20);
    const float rest1 = BoneYaw(1);
    // A 2 degree turn aims the bend at -2, and the first bone's change goes 0.3 of the way there
    // from 0: -0.6.
    TurnTo(2);
    EXPECT_NEAR(m.perBoneChange[0], -0.6f, 1e-4f);
    EXPECT_NEAR(BoneYaw(0), -3.6f, 1e-3f) << "0.3 x -0.6 x 20";
    EXPECT_NEAR(BoneYaw(1), rest1, 1e-4f) << "the next bone bends a frame later";
    // Another 2 degrees moves the change 0.3 of the remaining way: -0.6 + 0.3 x (-2 + 0.6) =
    // -1.02. The second bone takes over the -0.6 that the first one had a frame earlier.
    TurnTo(4);
    EXPECT_NEAR(m.perBoneChange[0], -1.02f, 1e-4f);
    EXPECT_NEAR(m.perBoneChange[1], -0.6f, 1e-4f);
    EXPECT_NEAR(BoneYaw(1), rest1 + 0.3f * -0.6f * m.animalsBendableBones[1].boneBendAmount.y, 1e-3f);
    // There is no turn this time, so the change eases back to 0.7 x -1.02 = -0.714 and the bone to
    // 0.3 x -0.714 x 20 = -4.28. Adding each frame's bend to the last would give a larger angle.
    TurnTo(4);
    EXPECT_NEAR(BoneYaw(0), 0.3f * m.perBoneChange[0] * 20, 1e-3f) << "bent from the rest pose, not wound up";
}

TEST_F(SpineTest, ABigTurnClampsAndTheTurnAcrossNorthIsTheShortWay) {
    // The clamp comes before the smoothing: 0.3 x -14 = -4.2, where an unclamped turn would give
    // -6.
    TurnTo(20);
    EXPECT_NEAR(m.perBoneChange[0], -4.2f, 1e-4f) << "-20 clamps at -14";
    m.perBoneChange = {};
    TurnTo(359);
    // Going from 20 to 359 is itself a turn, and its change would carry over into the one measured
    // next.
    m.perBoneChange = {};
    // Plain subtraction would see a turn of -358 degrees and clamp it to a full bend the other
    // way.
    TurnTo(1);
    EXPECT_NEAR(m.perBoneChange[0], -0.6f, 1e-4f) << "359 to 1 is a 2 degree turn";
}

TEST_F(SpineTest, StillSittingOrLyingMembersKeepTheirSpine) {
    struct Case {
        float moveSpeed;
        const char* pose;
    };
    // A speed of 0.009 in either direction counts as standing still. The last two rows are at
    // walking speed, so only the pose can be holding the spine.
    const Case cases[] = {
        {0, nullptr}, {0.009f, nullptr}, {-0.009f, nullptr}, {1, "isSitting"}, {1, "isLying"}};
    for (const Case& c : cases) {
        m.myAnimator->SetFloat("moveSpeed", c.moveSpeed);
        m.myAnimator->SetBool("isSitting", false);
        m.myAnimator->SetBool("isLying", false);
        if (c.pose) m.myAnimator->SetBool(c.pose, true);
        const float before = BoneYaw(0);
        // Each row turns right by 10 from the current yaw, so the change stays negative even with
        // the previous row's value carried into it.
        TurnTo(Yaw(m.transform()) + 10);
        EXPECT_LT(m.perBoneChange[0], 0) << "the bend is still worked out";
        EXPECT_FLOAT_EQ(BoneYaw(0), before) << c.moveSpeed << (c.pose ? c.pose : "");
    }
}

TEST(MemberNibbleTest, ATreatWithinReachIsBittenEachFrameFartherOffBarkedAtNowAndThen) {
    BodyWorld w;
    MateBehaviorController& m = w.mate();
    pl::GameObject& treat = w.world.CreateObject("Treat");
    m.StartFeeding();
    m.FollowTreat(&treat);
    pl::Animator& anim = *m.myAnimator;
    const pl::Vector3 head = m.animalsSizeBones.headTransform->position();
    struct Case {
        float distance, draw;
        bool bite, bark;
    };
    // The repeated first row shows that a bite comes on consecutive updates with no pause between
    // them. At 1.5 the treat is out of reach, and a bark needs a draw below 0.01, so 0.009 barks
    // and 0.01 does not.
    const Case cases[] = {{0.9f, 0.5f, true, false},
                          {0.9f, 0.5f, true, false},
                          {1.5f, 0.009f, false, true},
                          {1.5f, 0.01f, false, false}};
    for (const Case& c : cases) {
        treat.transform().SetPosition(head + pl::Vector3{0, 0, c.distance});
        // A trigger can stay set after the update that raised it, so both are cleared before each
        // row.
        anim.ResetTrigger("bite");
        anim.ResetTrigger("bark");
        w.world.random().Script({0.5f, c.draw});  // the animator's random float, then the bark's draw
        // Update is called on its own, without a world frame, so the member does not move away
        // from the measured distance.
        m.Update();
        // Drops any draw this row did not use before the next row scripts its own.
        w.world.random().ClearScript();
        EXPECT_EQ(anim.IsTriggerSet("bite"), c.bite) << c.distance;
        EXPECT_EQ(anim.IsTriggerSet("bark"), c.bark) << c.distance << " " << c.draw;
    }
}

// The lake's stand-in: a water trigger whose top is at `surface`.
pl::GameObject& Pond(BodyWorld& w, const pl::Vector3& surface) {
    // The box is 6 high and centred 3 below `surface`, which puts its top exactly there.
    pl::GameObject& pond =
        w.Block("Pond", "Water", surface - pl::Vector3{0, 3, 0}, {10, 6, 10}, 0, kWaterLayer);
    // As a trigger it reports contact without holding anything up; a solid box would be a floor.
    pond.GetComponent<pl::BoxCollider>()->isTrigger = true;
    return pond;
}

TEST(MemberWaterTest, FloatsAboveTheSurfaceByAgeWithHeightAndTiltHeldUntilItLeaves) {
    for (int age = 0; age <= 2; ++age) {
        BodyWorld w;
        MateBehaviorController& m = w.mate();
        m.SetMateDetails(0, "spider_coat0", m.myMat.get(), 0, "spider_mane0", nullptr, age, 0, 10);
        // The pond hangs 30 above the slab, so the ground is too far down to pull the member out
        // of the water.
        const pl::Vector3 surface = kSpot + pl::Vector3{20, 30, 20};
        Pond(w, surface);
        m.transform().SetPositionAndRotation(surface - pl::Vector3{0, 0.4f, 0},
                                             pl::Quaternion::Euler({15, 40, 0}));
        m.EnterWater();
        EXPECT_TRUE(m.isSwimming);
        EXPECT_TRUE(m.myIdleBehavior->inWater && m.myFollowBehavior->inWater);
        // Each step in age floats the member 2 higher: 0, 2 and 4 above the surface for ages 0, 1
        // and 2.
        EXPECT_NEAR(m.transform().position().y, surface.y + 2.0f * float(age), 1e-4f) << age;
        EXPECT_NEAR(pl::Mathf::DeltaAngle(0, m.transform().eulerAngles().x), 0, 0.01f);
        EXPECT_FALSE(m.myRigidbody->useGravity);
        // Height and tilt are held, while rotation about Y stays free so that a swimmer can still
        // steer.
        EXPECT_EQ(m.myRigidbody->constraints, pl::RigidbodyConstraints::FreezePositionY |
                                                  pl::RigidbodyConstraints::FreezeRotationX |
                                                  pl::RigidbodyConstraints::FreezeRotationZ);
        EXPECT_TRUE(m.myAnimator->GetBool("isSwimming"));
        // The pond reaches 5 from its centre, so 12 is well clear of it. The move comes before
        // LeaveWater because a member still over water goes on swimming.
        m.transform().SetPosition(surface + pl::Vector3{12, 0, 0});  // out over the pond's edge
        m.LeaveWater();
        EXPECT_FALSE(m.isSwimming || m.myIdleBehavior->inWater || m.myFollowBehavior->inWater);
        EXPECT_TRUE(m.myRigidbody->useGravity);
        // Only the hold on height is lifted; the tilt stays frozen on land.
        EXPECT_EQ(m.myRigidbody->constraints,
                  pl::RigidbodyConstraints::FreezeRotationX | pl::RigidbodyConstraints::FreezeRotationZ);
    }
}

TEST(MemberWaterTest, APupFloatingOutOfItsRelaysReachSwimsOnUntilItIsOverLand) {
    BodyWorld w;
    MateBehaviorController& pup = w.pup();
    pup.PauseIdle(100);
    const pl::Vector3 surface = kSpot + pl::Vector3{-20, 30, -20};
    Pond(w, surface);
    pup.transform().SetPosition(surface - pl::Vector3{0, 0.1f, 0});
    // In this second the pup enters the water and rises to 4 above the surface, which takes its
    // relay out of the trigger. It must not take that exit for reaching land, or it would drop
    // back in.
    w.Advance(1, kFrame);
    ASSERT_TRUE(pup.isSwimming) << "its relay met the water";
    EXPECT_NEAR(pup.transform().position().y, surface.y + 4, 1e-3f) << "4 above, its relay long out of it";
    EXPECT_FALSE(pup.myRigidbody->useGravity);
    pup.transform().SetPosition(surface + pl::Vector3{12, 4, 0});  // past the pond's edge
    // One frame over land is enough to end the swim, with no call to LeaveWater from the test.
    w.Frame();
    EXPECT_FALSE(pup.isSwimming);
    EXPECT_TRUE(pup.myRigidbody->useGravity);
}

TEST(MemberWaterTest, APupCarriedIntoWaterSwimsOnceItIsPutDown) {
    BodyWorld w;
    MateBehaviorController& pup = w.pup();
    PlayerController& player = *w.sim().curPlayer;
    const pl::Vector3 surface = kSpot + pl::Vector3{-20, 30, -20};
    Pond(w, surface);
    player.GrabBaby(&pup.gameObject());
    ASSERT_EQ(player.curPrey.get(), &pup.gameObject());
    EXPECT_TRUE(pup.isGrabbed);
    EXPECT_FALSE(pup.canAct);
    EXPECT_FALSE(pup.myIdleBehavior->enabled());
    EXPECT_FALSE(pup.myCapsule->enabled());
    // Its relay hears the water while it hangs: it swims, but stays as it is held.
    pup.transform().SetPosition(surface - pl::Vector3{0, 0.3f, 0});
    // Entering the water while held only records the swim. The move up to floating height waits
    // for the release, since it would tear the pup from the mouth.
    pup.EnterWater();
    EXPECT_TRUE(pup.isSwimming);
    EXPECT_NEAR(pup.transform().position().y, surface.y - 0.3f, 1e-4f);
    player.ReleasePrey();
    EXPECT_FALSE(pup.isGrabbed);
    EXPECT_TRUE(pup.canAct);
    EXPECT_TRUE(pup.myIdleBehavior->enabled()) << "a dropped pup idles";
    EXPECT_TRUE(pup.myCapsule->enabled());
    EXPECT_NEAR(pup.transform().position().y, surface.y + 4, 1e-4f) << "a pup floats 4 above";
    // The release hands the body back to physics, but gravity stays off because the pup is
    // swimming.
    EXPECT_FALSE(pup.myRigidbody->useGravity);
    EXPECT_FALSE(pup.myRigidbody->isKinematic);
}

TEST(MemberCarryTest, TheWalkToPreyTakesItsDistanceOverTenClampedAndEndsOneShort) {
    struct Case {
        float distance, seconds;
    };
    // The walk lasts distance / 10 seconds, kept between 0.5 and 2: 3 units would take 0.3 and is
    // raised to 0.5, 12 takes 1.2, and 30 would take 3 and is cut to 2.
    const Case cases[] = {{3, 0.5f}, {12, 1.2f}, {30, 2}};
    for (const Case& c : cases) {
        BodyWorld w;
        MateBehaviorController& m = w.mate();
        pl::GameObject& prey = *w.world.Find("Templates/Pack/DeerCarcass");
        pl::GameObject& carcass =
            w.world.Instantiate(prey, kSpot + pl::Vector3{0, 0, c.distance}, pl::Quaternion::identity());
        // A kinematic carcass stays where it is put, so preyAt is still right when the walk ends.
        carcass.GetComponent<pl::Rigidbody>()->isKinematic = true;
        const pl::Vector3 preyAt = carcass.transform().position();
        m.InitiateCarryPrey(&carcass);
        EXPECT_FALSE(m.canAct);
        EXPECT_FALSE(m.isFollowing);
        EXPECT_TRUE(m.myRigidbody->isKinematic);
        // The two advances bracket the expected moment: nothing is carried 0.05 s before it, and
        // the prey is in the mouth 0.05 s after.
        w.Advance(c.seconds - 0.05f, kFrame);
        EXPECT_FALSE(m.carryingPrey) << c.distance;
        w.Advance(0.1f, kFrame);
        ASSERT_TRUE(m.carryingPrey) << c.distance;
        EXPECT_EQ(m.curPrey.get(), &carcass);
        EXPECT_NEAR(pl::Vector3::Distance(m.transform().position(), preyAt), 1, 0.02f) << c.distance;
        EXPECT_TRUE(m.canAct);
        EXPECT_EQ(carcass.transform().parent(), m.mouthTreatPosition.get());
        // The collider is off while the prey is carried, and ReleasePrey has to turn it on again.
        EXPECT_FALSE(carcass.GetComponent<pl::Collider>()->enabled());
        m.ReleasePrey();
        EXPECT_TRUE(carcass.GetComponent<pl::Collider>()->enabled())
            << "a dropped wild animal's collider is on";
        EXPECT_FALSE(carcass.GetComponent<pl::Rigidbody>()->isKinematic);
        EXPECT_EQ(carcass.transform().parent(), nullptr);
        EXPECT_FALSE(m.carryingPrey);
    }
}

TEST(MemberCarryTest, APupHangsByItsModelFromTheMouthAndASecondPreyIsRefused) {
    BodyWorld w;
    MateBehaviorController& m = w.mate();
    MateBehaviorController& pup = w.pup();
    // Unequal scales make the hanging offset depend on the carrier's size. The pup is parented
    // under a body scaled 1.2, so lowering it by its model's 0.6 takes a local offset of -0.6 /
    // 1.2 = -0.5.
    m.transform().SetLocalScale({1.2f, 1.2f, 1.2f});
    pup.transform().SetLocalScale({1, 1, 1});
    pup.myModel->SetLocalPosition({0, 0.6f, 0});
    BodyWorld::Place(pup, kSpot + pl::Vector3{0, 0, 4});
    m.InitiateCarryPrey(&pup.gameObject());
    // Four units would take 0.4 s but the walk lasts at least 0.5, so 0.6 s covers the pick-up.
    w.Advance(0.6f, kFrame);
    ASSERT_EQ(m.curPrey.get(), &pup.gameObject());
    EXPECT_TRUE(pup.isGrabbed);
    EXPECT_EQ(pup.myCarrier.get(), &m.transform());
    EXPECT_FALSE(pup.canAct);
    const pl::Vector3 local = pup.transform().localPosition();
    EXPECT_NEAR(local.x, 0, 1e-5f);
    EXPECT_NEAR(local.y, -0.5f, 1e-4f) << "-0.6 / 1.2";
    EXPECT_NEAR(local.z, 0, 1e-5f);
    // The pup hangs facing the other way from its carrier. The absolute value is taken because 180
    // and -180 are the same heading.
    EXPECT_NEAR(std::fabs(pl::Mathf::DeltaAngle(0, pup.transform().localEulerAngles().y)), 180, 0.01f);
    EXPECT_TRUE(pup.myRigidbody->isKinematic);
    w.Advance(2.1f, kFrame);
    EXPECT_TRUE(m.myIdleBehavior->enabled()) << "idle again 2 s after the pick-up";

    // Sent for the carcass while it holds the pup: it walks there, is refused, and can act again.
    pl::GameObject& carcass =
        w.world.Instantiate(*w.world.Find("Templates/Pack/DeerCarcass"),
                            m.transform().position() + pl::Vector3{3, 0, 0}, pl::Quaternion::identity());
    carcass.GetComponent<pl::Rigidbody>()->isKinematic = true;
    m.InitiateCarryPrey(&carcass);
    w.Advance(0.6f, kFrame);
    EXPECT_EQ(m.curPrey.get(), &pup.gameObject());
    // The refused carcass must be forgotten as a target, while curPrey goes on holding the pup.
    EXPECT_EQ(m.tempPrey.get(), nullptr);
    EXPECT_TRUE(m.canAct);
    EXPECT_TRUE(m.myIdleBehavior->enabled());
    EXPECT_FALSE(m.myRigidbody->isKinematic);

    // The refusal must leave the first carry whole, so this release still frees the pup and wakes
    // it up.
    m.ReleasePrey();
    EXPECT_FALSE(pup.isGrabbed);
    EXPECT_TRUE(pup.canAct);
    EXPECT_TRUE(pup.myIdleBehavior->enabled());
    EXPECT_EQ(pup.transform().parent(), nullptr);
}

TEST(MemberCarryTest, PreyDestroyedInTheMouthStillFreesIt) {
    BodyWorld w;
    MateBehaviorController& m = w.mate();
    pl::GameObject& carcass = w.world.Instantiate(*w.world.Find("Templates/Pack/DeerCarcass"),
                                                  kSpot + pl::Vector3{0, 0, 3}, pl::Quaternion::identity());
    m.InitiateCarryPrey(&carcass);
    w.Advance(0.6f, kFrame);
    ASSERT_TRUE(m.carryingPrey);
    w.world.Destroy(carcass);
    // Lets the destruction take effect before the release, so curPrey no longer leads to a live
    // object and ReleasePrey must clear the carrying state without it.
    w.Frame();
    m.ReleasePrey();
    EXPECT_FALSE(m.carryingPrey);
    EXPECT_TRUE(m.CheckForCarryingPrey() == false);
}

TEST(MemberFishTest, AFishInTheMouthFeedsThePlayerAndVanishes) {
    BodyWorld w;
    MateBehaviorController& m = w.mate();
    // Kinematic, so the mouth stays put between placing the fish and checking for the catch.
    m.myRigidbody->isKinematic = true;
    pl::GameObject* mouth = nullptr;
    for (pl::Transform* child : m.transform().children())
        if (child->gameObject().CompareTag("MateBiteDetector")) mouth = &child->gameObject();
    ASSERT_NE(mouth, nullptr);
    ASSERT_EQ(mouth->GetComponent<PlayerAttackDetectScript>()->mateScript.get(), &m);
    pl::GameObject& fish =
        w.world.Instantiate(*w.world.Find("Templates/Wildlife/LakeTrout"),
                            mouth->transform().position() + pl::Vector3{0, 0, 3}, pl::Quaternion::identity());
    // Three frames give the detector time to notice an overlap, so an untouched fish here is truly
    // out of reach.
    w.Frames(3, kFrame);
    EXPECT_TRUE(fish.activeSelf()) << "out of reach";
    // A pending StopGainingHunger is the sign that feeding has begun, so it must not be booked
    // before the catch.
    EXPECT_FALSE(w.sim().IsInvoking("StopGainingHunger"));
    fish.transform().SetPosition(mouth->transform().position());
    w.Frames(3, kFrame);
    // The fish is switched off rather than destroyed at this point, which is why the reference can
    // still be asked.
    EXPECT_FALSE(fish.activeSelf());
    EXPECT_TRUE(w.sim().IsInvoking("StopGainingHunger")) << "the player is fed";
}

}  // namespace
