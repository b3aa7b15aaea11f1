// The follow camera of the default world as fingers drive it: drags turn it, pinches zoom it, a
// finger that pressed the HUD never turns it; walls pull it in; the underwater look switches only on
// a change; the look point's height eases.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/media/media_world.h"
#include "platform/physics/physics_world.h"
#include "tests/player/locomotion_world.h"

namespace {

using playertest::LocomotionWorld;

struct FollowCameraTest : ::testing::Test {
    LocomotionWorld w;
    TouchFollowCamera& cam = w.camera();
    pl::Input& in = w.input();
    // Open sky in the middle of the screen, away from every HUD widget.
    const pl::Vector2 sky{960, 700};

    void SetUp() override {
        w.Advance(1);
        ASSERT_EQ(w.events().WidgetAt(sky), nullptr);
    }
};

TEST_F(FollowCameraTest, DraggingTurnsTheCameraAndPitchStopsAtTheLimits) {
    const pl::Vector2 start = cam.originRotation;
    in.TouchDown(0, sky);
    w.Frames(1);
    in.TouchMove(0, sky + pl::Vector2{40, 0});
    w.Frames(1);
    EXPECT_NEAR(cam.originRotation.x, start.x + 20, 1e-4f);  // half a degree a pixel
    EXPECT_NEAR(cam.originRotation.y, start.y, 1e-4f);
    EXPECT_TRUE(cam.touchRotating());

    in.TouchMove(0, sky + pl::Vector2{40, 30});
    w.Frames(1);
    EXPECT_NEAR(cam.originRotation.y, start.y - 15, 1e-4f);  // up the screen looks up
    in.TouchMove(0, sky + pl::Vector2{40, -300});
    w.Frames(1);
    EXPECT_FLOAT_EQ(cam.originRotation.y, 90);
    in.TouchMove(0, sky + pl::Vector2{40, 300});
    w.Frames(1);
    EXPECT_FLOAT_EQ(cam.originRotation.y, -90);

    // The speed setting scales the drag; inverted, it turns the other way.
    cam.SetRotationModifier(10);
    EXPECT_FLOAT_EQ(cam.touchRotSpeedModifier, 1.5f);
    cam.invertX = true;
    const float yaw = cam.originRotation.x;
    in.TouchMove(0, sky + pl::Vector2{60, 300});
    w.Frames(1);
    EXPECT_NEAR(cam.originRotation.x, yaw - 1.5f * 20 * 0.5f, 1e-3f);
    in.TouchUp(0, sky + pl::Vector2{60, 300});
    w.Frames(2);
    EXPECT_FALSE(cam.touchRotating());
}

TEST_F(FollowCameraTest, AFingerThatPressedTheHudNeverTurnsTheCamera) {
    const pl::Vector2 start = cam.originRotation;
    // The movement stick's finger, dragged right across the screen.
    in.TouchDown(0, {200, 200});
    w.Frames(1);
    ASSERT_TRUE(w.events().IsFingerOnWidget(0));
    for (int i = 1; i <= 5; ++i) {
        in.TouchMove(0, {200.0f + 150 * i, 200.0f + 80 * i});
        w.Frames(1);
    }
    EXPECT_FLOAT_EQ(cam.originRotation.x, start.x);
    EXPECT_FLOAT_EQ(cam.originRotation.y, start.y);
    EXPECT_FALSE(cam.touchRotating());

    // A second finger on the world turns it while the first still holds the stick, and no pinch is
    // read while a finger is on a widget.
    const float wanted = cam.wanted_distance;
    in.TouchDown(1, sky);
    w.Frames(1);
    in.TouchMove(1, sky + pl::Vector2{-20, 0});
    w.Frames(1);
    EXPECT_NEAR(cam.originRotation.x, start.x - 10, 1e-4f);
    EXPECT_FALSE(cam.zooming);
    EXPECT_FLOAT_EQ(cam.wanted_distance, wanted);
}

TEST_F(FollowCameraTest, PinchingMovesTheWantedDistance) {
    cam.minDistance = 0;
    cam.maxDistance = 10;
    struct Case {
        bool invert;
        float change;
    } cases[] = {{false, 1}, {true, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.invert ? "inverted" : "plain");
        cam.zoomInvert = c.invert;
        cam.wanted_distance = 5;
        // Above the stick's touch area, clear of the interface at the interface's scale.
        ASSERT_EQ(w.events().WidgetAt({800, 900}), nullptr);
        ASSERT_EQ(w.events().WidgetAt({1400, 900}), nullptr);
        in.TouchDown(0, {800, 900});
        in.TouchDown(1, {1000, 900});  // 200 pixels apart
        w.Frames(1);
        EXPECT_TRUE(cam.zooming);
        EXPECT_FLOAT_EQ(cam.previous_distance, 200);
        const float yaw = cam.originRotation.x;
        in.TouchMove(1, {1100, 900});  // 300 pixels apart
        w.Frames(1);
        EXPECT_NEAR(cam.wanted_distance, 5 + c.change, 1e-4f);
        EXPECT_FLOAT_EQ(cam.originRotation.x, yaw);  // a pinch never turns the camera
        in.TouchUp(0, {800, 900});
        in.TouchUp(1, {1100, 900});
        w.Frames(2);
        EXPECT_FALSE(cam.zooming);
    }
    // The distance follows and the zoom limit holds.
    cam.zoomInvert = false;
    cam.maxDistance = 5.5f;
    in.TouchDown(0, {800, 900});
    in.TouchDown(1, {900, 900});
    w.Frames(1);
    in.TouchMove(1, {1400, 900});
    w.Frames(1);
    EXPECT_FLOAT_EQ(cam.wanted_distance, 5.5f);
    in.TouchUp(0, {800, 900});
    in.TouchUp(1, {1400, 900});
    w.Advance(1);
    EXPECT_NEAR(cam.distance, 5.5f, 1e-3f);
}

TEST_F(FollowCameraTest, AWallBehindPullsTheCameraIn) {
    cam.originRotation = cam.input_rotation = {0, 0};  // level, looking north
    w.Advance(0.5f);
    pl::Transform& pivot = *cam.target;
    const pl::Vector3 look =
        pivot.position() + pivot.rotation() * pl::Vector3{cam.targetOffset.x, cam.targetOffset.y, 0};
    const pl::Vector3 back = cam.rotation * pl::Vector3::back();
    struct Case {
        float wallDistance;
        float cameraDistance;
    } cases[] = {{2, 1.4f}, {1, 0.7f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wallDistance);
        // A slab whose near face is the wall distance behind the look point.
        pl::GameObject& wall = w.Slab("Wall", look + back * (c.wallDistance + 0.1f), {6, 6, 0.2f});
        w.Frames(1);
        EXPECT_NEAR(cam.distance, c.cameraDistance, 1e-3f);
        EXPECT_NEAR(pl::Vector3::Distance(cam.t->position(), look), c.cameraDistance, 1e-2f);
        w.world.Destroy(wall);
        w.Frames(1);
    }
    // With the wall gone the camera eases back out.
    w.Advance(1);
    EXPECT_NEAR(cam.distance, cam.wanted_distance, 1e-2f);
}

TEST_F(FollowCameraTest, TheUnderwaterLookSwitchesOnlyOnAChange) {
    pl::RenderSettings& fog = w.world.Service<pl::MediaWorld>().render;
    fog.fogStartDistance = 5;
    fog.fogEndDistance = 120;
    const float cameraHeight = cam.t->position().y;

    cam.SetWaterState(true, cameraHeight + 1);  // the surface above the camera
    w.Frames(1);
    EXPECT_TRUE(cam.isUnderwater);
    EXPECT_FLOAT_EQ(fog.fogStartDistance, -10);
    EXPECT_FLOAT_EQ(fog.fogEndDistance, 40);
    EXPECT_TRUE(w.Object("MainCamera/Bubbles").activeSelf());
    EXPECT_TRUE(w.Object("MainCamera/EnterWater").activeSelf());
    EXPECT_NEAR(w.Object("WaterSurfaceEffects").transform().position().y, cameraHeight + 1, 1e-4f);

    // Still under: nothing is saved a second time.
    w.Frames(3);
    cam.SetUnderwater(true);
    EXPECT_FLOAT_EQ(cam.normFogStart, 5);
    EXPECT_FLOAT_EQ(cam.normFogEnd, 120);
    w.Advance(2.1f);
    EXPECT_FALSE(w.Object("MainCamera/EnterWater").activeSelf());

    cam.SetWaterState(true, cameraHeight - 5);  // surfacing
    w.Frames(1);
    EXPECT_FALSE(cam.isUnderwater);
    EXPECT_FLOAT_EQ(fog.fogStartDistance, 5);
    EXPECT_FLOAT_EQ(fog.fogEndDistance, 120);
    EXPECT_FALSE(w.Object("MainCamera/Bubbles").activeSelf());
}

TEST_F(FollowCameraTest, TheLookPointEasesToANewHeight) {
    cam.targetOffset.y = 1;
    cam.SetYOffset(0.4f);
    w.Frames(125);
    // 120 steps of 2 % close about 91 % of the gap.
    const float expected = 0.4f + 0.6f * std::pow(0.98f, 120.0f);
    EXPECT_NEAR(cam.targetOffset.y, expected, 1e-3f);
    EXPECT_NEAR(cam.targetOffset.y, 0.45f, 0.01f);
}

TEST_F(FollowCameraTest, TheStyleKeysAreWritten) {
    cam.LockCamera();
    EXPECT_TRUE(cam.lockedCamera);
    EXPECT_EQ(w.store().GetInt("CameraStyle", -1), 0);
    cam.isPOV = true;
    cam.FreeCamera();
    EXPECT_FALSE(cam.lockedCamera);
    EXPECT_FALSE(cam.isPOV);
    EXPECT_EQ(w.store().GetInt("CameraStyle", -1), 1);
    cam.TurnCausticsOn();
    EXPECT_EQ(w.store().GetInt("Caustics", -1), 1);
    EXPECT_FALSE(w.Object("MainCamera/Caustics").activeSelf());  // only under water
    cam.TurnCausticsOff();
    EXPECT_EQ(w.store().GetInt("Caustics", -1), 0);
}

}  // namespace
