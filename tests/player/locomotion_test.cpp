// The animal on its feet in the default world: the stick turned into a heading relative to the
// camera, the dodge flick, jumping, running with its speed and zoom, tar and the fatal fall, lying
// down after standing still, and the first-person view.
#include <gtest/gtest.h>

#include <cmath>

#include "core/save/save_key.h"
#include "core/save/save_stems.h"
#include "platform/media/camera.h"
#include "platform/media/smooth_follow.h"
#include "tests/player/locomotion_world.h"

namespace {

using playertest::FlatGroundSpeed;
using playertest::Horizontal;
using playertest::LocomotionWorld;
using playertest::WalkStepSpeed;

struct LocomotionTest : ::testing::Test {
    LocomotionWorld w;
    PlayerController& p = w.player();
    // The start-up's lying tweens have run out; the animal still lies, as every game begins.
    void SetUp() override { w.Advance(2); }
};

// A thumb on the stick from the first moments of the game: the animal gets up and walks, covering
// the ground its step speed gives (the stick at its rim: intensity 2).
TEST(WalkingFromRestTest, TheStickWalksTheAnimalFromTheSceneStart) {
    LocomotionWorld w;
    PlayerController& p = w.player();
    ASSERT_TRUE(p.isLaying);
    ASSERT_FALSE(w.animator().GetBool("isStanding"));
    const pl::Vector3 lying = p.myTransform->position();
    w.Thumb({0, 100});
    w.Frames(6);
    EXPECT_TRUE(w.animator().GetBool("isStanding"));
    EXPECT_GT(Horizontal(p.myTransform->position() - lying), 0.05f);

    w.Advance(1);  // up to speed
    const pl::Vector3 from = p.myTransform->position();
    w.Advance(5);
    const float expected = 5 * FlatGroundSpeed(w.world, p, WalkStepSpeed(p, 2));
    EXPECT_NEAR(Horizontal(p.myTransform->position() - from), expected, expected * 0.01f);
    EXPECT_GT(p.myTransform->position().z, from.z);  // ahead, the way the camera looks
}

// Ten seconds still after a walk and the animal lies down; the stick gets it up and walking again.
TEST(WalkingFromRestTest, AfterLyingDownTheStickWalksAgain) {
    LocomotionWorld w;
    PlayerController& p = w.player();
    w.Thumb({0, 100});
    w.Advance(1);
    w.LiftThumb();
    w.Advance(11);
    ASSERT_TRUE(p.isLaying);
    ASSERT_FALSE(w.animator().GetBool("isStanding"));
    ASSERT_EQ(w.animator().currentState(), "Lying");
    const pl::Vector3 lying = p.myTransform->position();

    w.Thumb({0, 100});
    w.Frames(6);
    EXPECT_FALSE(p.isLaying);
    EXPECT_TRUE(w.animator().GetBool("isStanding"));
    EXPECT_GT(Horizontal(p.myTransform->position() - lying), 0.05f);
    w.Advance(1);
    const pl::Vector3 from = p.myTransform->position();
    w.Advance(3);
    const float expected = 3 * FlatGroundSpeed(w.world, p, WalkStepSpeed(p, 2));
    EXPECT_NEAR(Horizontal(p.myTransform->position() - from), expected, expected * 0.01f);
}

TEST(LocomotionAngleTest, ConvertTo360AndTheArcTangents) {
    struct Case {
        float y, x, degrees;
    } cases[] = {{0, 1, 360}, {1, 0, 90}, {0, -1, 180}, {-1, 0, 270}, {0, 0, 360}, {1, 1, 45}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.y << ", " << c.x);
        EXPECT_NEAR(PlayerController::ConvertTo360(c.y, c.x), c.degrees, 1e-4f);
    }
    EXPECT_FLOAT_EQ(PlayerController::CalculateAngle(0, 0), 0);
    EXPECT_FLOAT_EQ(PlayerController::CalculateAngle(1, 0), pl::Mathf::PI / 2);
    EXPECT_FLOAT_EQ(PlayerController::CalculateAngle(-1, 0), -pl::Mathf::PI / 2);
    EXPECT_FLOAT_EQ(PlayerController::DegreeToRadian(180), pl::Mathf::PI);
}

TEST_F(LocomotionTest, TheStickHeadsTheAnimalRelativeToTheCamera) {
    TouchFollowCamera& cam = w.camera();
    cam.originRotation.x = cam.input_rotation.x = 30;  // the camera looks 30 degrees right of north
    struct Case {
        float x, y;
        float rotate, force;
        float heading;  // relative to the camera's yaw
    } cases[] = {{40, 0, 2, 0, 90}, {0, 40, 0, 2, 0}, {-40, 0, -2, 0, -90}, {0, 30, 0, 1.5f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stick " << c.x << ", " << c.y);
        w.Stick(c.x, c.y);
        w.Frames(1);
        EXPECT_FLOAT_EQ(p.rotateAmount, c.rotate);
        EXPECT_FLOAT_EQ(p.forceAmount, c.force);
        EXPECT_FLOAT_EQ(p.tempForce, std::fabs(c.rotate) + std::fabs(c.force));
        w.Advance(1.5f);
        const float camYaw = p.camTransform->eulerAngles().y;
        EXPECT_NEAR(camYaw, 30, 0.5f);
        EXPECT_NEAR(pl::Mathf::DeltaAngle(p.modelHolder->eulerAngles().y, camYaw + c.heading), 0, 1.0f);
        EXPECT_TRUE(p.isWalking);
    }
    // Stick right: curAngle tends to -90; forward is -360, the same heading as 0.
    w.Stick(40, 0);
    w.Advance(1);
    EXPECT_NEAR(p.curAngle, -90, 0.5f);
    EXPECT_FLOAT_EQ(-PlayerController::ConvertTo360(0, 40), -360);
}

TEST_F(LocomotionTest, DodgeFlickTestsTurnsBeforeBackingUp) {
    p.enemyIsAttacking = true;
    struct Case {
        float x, y;
        int direction;
    } cases[] = {{0, -40, 2}, {-30, -40, 0}, {30, -40, 1}, {-20, -20, -1}, {0, 40, -1}, {-29, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stick " << c.x << ", " << c.y);
        w.Stick(c.x, c.y);
        w.Frames(1);
        EXPECT_EQ(p.DodgeFlickDirection(), c.direction);
    }
}

TEST_F(LocomotionTest, JumpsOnlyFromTheGroundOrTheWater) {
    const float jumpSpeed = p.animal.jumpModifier * 7.5f;
    ASSERT_FLOAT_EQ(jumpSpeed, 1.3f * 7.5f);  // the wolf spider

    // In the air: nothing.
    p.isGrounded = false;
    ASSERT_TRUE(w.Press("UI/Hud/Actions/Jump"));
    EXPECT_TRUE(p.canJump);
    EXPECT_FALSE(w.animator().GetBool("isJumping"));

    // From the ground.
    p.isGrounded = true;
    w.Press("UI/Hud/Actions/Jump");
    EXPECT_FLOAT_EQ(w.body().velocity().y, jumpSpeed);
    EXPECT_FALSE(p.canJump);
    EXPECT_FALSE(p.canAct);
    EXPECT_FALSE(p.isGrounded);
    EXPECT_TRUE(w.animator().GetBool("isJumping"));
    EXPECT_TRUE(p.jumpCooldownSprite->isCooling);

    // It lands once the ground ray finds ground again, and stands idle.
    w.Advance(1.5f);
    EXPECT_TRUE(p.isGrounded);
    EXPECT_TRUE(p.canJump);
    EXPECT_FALSE(w.animator().GetBool("isJumping"));
    EXPECT_TRUE(w.animator().GetBool("isStanding"));

    // Swimming, the surface is enough.
    p.isGrounded = false;
    p.isSwimming = true;
    w.Press("UI/Hud/Actions/Jump");
    EXPECT_FLOAT_EQ(w.body().velocity().y, jumpSpeed);
    EXPECT_FALSE(p.isSwimming);
}

TEST_F(LocomotionTest, RunningMultipliesTheSpeedAndZoomsOut) {
    pl::Camera& lens = *p.playerCamera;
    const float walking = p.forceMultiplier;
    w.Stick(0, 40);
    w.Frames(2);
    ASSERT_TRUE(w.Press("UI/Hud/Actions/Run"));
    EXPECT_TRUE(p.isRunning);
    EXPECT_TRUE(w.sim().isRunning);
    EXPECT_FLOAT_EQ(p.forceMultiplier, walking * p.runSpeedModifier * 6);
    w.Advance(0.25f);
    EXPECT_FLOAT_EQ(lens.fieldOfView, 35);  // the zoom waits 0.3 s
    w.Advance(1.2f);
    EXPECT_FLOAT_EQ(lens.fieldOfView, 45);
    EXPECT_FLOAT_EQ(p.targetCamFOV, 45);
    EXPECT_LT(w.sim().energyAmount, 1);

    // Letting go of the stick stops running in the same frame.
    w.Stick(0, 0);
    w.Frames(1);
    EXPECT_FALSE(p.isRunning);
    EXPECT_FALSE(w.sim().isRunning);
    EXPECT_FLOAT_EQ(p.forceMultiplier, walking);
    w.Advance(1.1f);
    EXPECT_FLOAT_EQ(lens.fieldOfView, 35);
    EXPECT_FLOAT_EQ(p.targetCamFOV, 35);

    // The run button toggles, and a lying animal cannot run.
    w.Stick(0, 40);
    w.Frames(1);
    w.Press("UI/Hud/Actions/Run");
    w.Press("UI/Hud/Actions/Run");
    EXPECT_FALSE(p.isRunning);
    w.animator().SetBool("isStanding", false);
    w.Press("UI/Hud/Actions/Run");
    EXPECT_FALSE(p.isRunning);
}

TEST_F(LocomotionTest, TarSwallowsTheModelUntilTheFallKills) {
    const pl::Vector3 feet = p.myTransform->position();
    w.Slab("Tarpit", feet + pl::Vector3{0, -0.03f, 0}, {6, 0.1f, 6});
    w.Frames(1);
    ASSERT_EQ(p.curGroundTag, "Tarpit");
    const float start = p.modelHolder->localPosition().y;
    w.Frames(10);
    EXPECT_NEAR(p.modelHolder->localPosition().y, start - 10 * 0.003f, 1e-4f);
    EXPECT_TRUE(p.isGrounded);

    // Three collider radii deep (0.35 for the grown wolf spider) is a fall death.
    const float depth = -3 * 0.35f;
    int frames = 0;
    while (p.myCamController->enabled() && frames < 1000) {
        w.Frames(1);
        ++frames;
    }
    const int expected = static_cast<int>(std::ceil((start - 10 * 0.003f - depth) / 0.003f));
    EXPECT_NEAR(frames, expected, 1);
    EXPECT_LT(p.modelHolder->localPosition().y, depth);
    EXPECT_TRUE(w.Get<pl::SmoothFollow>("MainCamera").enabled());
    EXPECT_FALSE(w.animator().GetBool("isAlive"));
    EXPECT_EQ(w.body().constraints, pl::RigidbodyConstraints::None);
}

TEST_F(LocomotionTest, LiesDownTenSecondsAfterTheStickIsLetGo) {
    w.Stick(0, 40);
    w.Advance(1);
    ASSERT_TRUE(p.isWalking);
    w.Stick(0, 0);
    w.Frames(1);
    EXPECT_FALSE(p.isWalking);
    EXPECT_GT(p.tempForce, 0);

    // The ease toward 0 ends at exactly 0, so the lying test can pass.
    w.Advance(4);
    EXPECT_EQ(p.tempForce, 0);
    w.Advance(5.8f);
    EXPECT_FALSE(p.isLaying);
    EXPECT_TRUE(w.animator().GetBool("isStanding"));
    w.Advance(0.3f);
    EXPECT_TRUE(p.isLaying);
    EXPECT_TRUE(w.animator().GetBool("isLying"));
    EXPECT_FALSE(w.animator().GetBool("isStanding"));
    EXPECT_FLOAT_EQ(w.camera().curYOffset, 0.4f);

    // Stick input ends lying; the camera goes back to the species' height.
    w.Stick(0, 40);
    w.Frames(1);
    EXPECT_FALSE(p.isLaying);
    EXPECT_FALSE(w.animator().GetBool("isLying"));
    EXPECT_FLOAT_EQ(w.camera().curYOffset, p.GetAnimalCameraHeight());
}

TEST_F(LocomotionTest, NoLyingDownWhileStillMovingOrInTheAir) {
    p.InterruptIdles();
    ASSERT_FALSE(p.isLaying);
    p.tempForce = 0.5f;
    p.LayDown();
    EXPECT_FALSE(p.isLaying);
    p.tempForce = 0;
    p.isGrounded = false;
    p.LayDown();
    EXPECT_FALSE(p.isLaying);
    p.isGrounded = true;
    p.LayDown();
    EXPECT_TRUE(p.isLaying);
}

TEST_F(LocomotionTest, FirstPersonViewSitsTheCameraInTheHead) {
    TouchFollowCamera& cam = w.camera();
    p.POVCamera();
    EXPECT_TRUE(p.isPOV);
    EXPECT_TRUE(p.cameraIsLocked);
    EXPECT_TRUE(cam.isPOV);
    EXPECT_TRUE(cam.lockedCamera);
    EXPECT_EQ(p.camTransform->parent(), p.animal.povTransform.get());
    EXPECT_NEAR((p.camTransform->localPosition() - pl::Vector3{0, 0.1f, 0}).magnitude(), 0, 1e-5f);
    EXPECT_FALSE(p.animal.dogRenderer->enabled());
    EXPECT_EQ(w.store().GetInt(SaveKey::Global(stems::kCameraStyle)), 2);
    // The camera is only turned, not placed, while its parent carries it.
    const pl::Vector3 local = p.camTransform->localPosition();
    w.Frames(3);
    EXPECT_NEAR((p.camTransform->localPosition() - local).magnitude(), 0, 1e-5f);

    p.LockCamera();
    EXPECT_FALSE(p.isPOV);
    EXPECT_EQ(p.camTransform->parent(), nullptr);
    EXPECT_TRUE(p.animal.dogRenderer->enabled());
}

}  // namespace
