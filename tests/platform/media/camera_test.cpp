// Camera conversions between world, viewport and screen, rays through the screen, and the main
// camera lookup.
#include "platform/media/camera.h"

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "tests/support/test_world.h"

namespace {

// Checks the camera's conversions by round trips and against the axes of its own transform, so no
// matrix has to be written out. The fixture fixes the screen at 1600 by 900 and places the camera
// off the origin, tilted and turned, so that a swapped axis or a forgotten offset shows up. Screen
// points carry pixels in x and y and the depth along the view in z, and the way back to the world
// needs that depth.
void ExpectNear(const pl::Vector3& a, const pl::Vector3& b, float tol, const char* what) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

struct CameraTest : ::testing::Test {
    pltest::TestWorld tw;
    // The initialiser calls MakeCamera, which uses tw, so tw has to be declared first.
    pl::Camera& cam = MakeCamera();
    pl::Camera& MakeCamera() {
        tw.world.Service<pl::Input>().screenWidth = 1600;
        tw.world.Service<pl::Input>().screenHeight = 900;
        auto& go = tw.world.CreateObject("Main Camera");
        go.SetTag("MainCamera");
        go.transform().SetPosition({3, 4, -10});
        go.transform().SetEulerAngles({10, 30, 0});
        return go.AddComponent<pl::Camera>();
    }
};

TEST_F(CameraTest, WorldToScreenAndBackIsTheSamePoint) {
    const pl::Vector3 points[] = {{3, 4, 5}, {10, 1, 20}, {-5, 8, 0}, {0, 0, 100}};
    for (bool ortho : {false, true}) {
        cam.orthographic = ortho;
        for (const auto& p : points) {
            const pl::Vector3 s = cam.WorldToScreenPoint(p);
            // Rounding errors grow with distance, so the tolerance does too: at a depth of 49 it
            // is 0.1.
            ExpectNear(cam.ScreenToWorldPoint(s), p, 2e-3f * (1 + s.z), ortho ? "ortho" : "perspective");
            const pl::Vector3 v = cam.WorldToViewportPoint(p);
            ExpectNear(cam.ViewportToWorldPoint(v), p, 2e-3f * (1 + v.z), "viewport");
        }
    }
}

TEST_F(CameraTest, TheScreenCentreLooksStraightAheadAndRightIsRight) {
    const pl::Transform& t = cam.transform();
    const pl::Ray ray = cam.ScreenPointToRay(pl::Vector2{800, 450});
    ExpectNear(ray.direction, t.forward(), 1e-4f, "centre ray");
    // A ray starts on the near plane, not at the camera's position.
    ExpectNear(ray.origin, t.position() + t.forward() * cam.nearClipPlane, 1e-4f, "near plane");

    const pl::Vector3 ahead = cam.WorldToScreenPoint(t.position() + t.forward() * 7);
    ExpectNear(ahead, {800, 450, 7}, 1e-2f, "ahead");
    EXPECT_GT(cam.WorldToScreenPoint(t.position() + t.forward() * 7 + t.right()).x, 800);
    // Screen y grows upward, so the top edge is at 900.
    EXPECT_GT(cam.WorldToScreenPoint(t.position() + t.forward() * 7 + t.up()).y, 450);

    // The top edge of the view is half the field of view above the axis.
    const pl::Ray top = cam.ScreenPointToRay(pl::Vector2{800, 900});
    // The field of view is the full vertical angle, hence the half.
    EXPECT_NEAR(pl::Vector3::Angle(top.direction, t.forward()), cam.fieldOfView / 2, 1e-2f);
    EXPECT_NEAR(cam.aspect(), 16.0f / 9.0f, 1e-5f);
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
    auto& other = tw.world.CreateObject("Minimap Camera").AddComponent<pl::Camera>();
    EXPECT_EQ(pl::Camera::main(tw.world), &cam);
    // A disabled camera is passed over even though it keeps its tag.
    cam.SetEnabled(false);
    EXPECT_EQ(pl::Camera::main(tw.world), nullptr);  // the untagged camera is never main
    other.gameObject().SetTag("MainCamera");
    tw.Frames(1);
    EXPECT_EQ(pl::Camera::main(tw.world), &other);
    tw.world.Destroy(other.gameObject());
    tw.Frames(1);
    EXPECT_EQ(pl::Camera::main(tw.world), nullptr);
}

}  // namespace
