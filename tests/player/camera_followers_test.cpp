// The small followers: the look-at family, the horizontal follower and the mouse orbit camera, each
// turning or placing its object after the frame's updates.
#include <gtest/gtest.h>

#include "core/game_types.h"
#include "platform/input/input.h"
#include "player/look_at_followers.h"
#include "player/orbit_camera_custom.h"
#include "player/smooth_follow_horizontal.h"
#include "tests/support/test_world.h"

namespace {

// Runs each follower in a small world, steps whole frames and reads the transform it leaves
// behind. SetUp registers the game types and places one target at (10, 3, 10), while Make puts a
// follower on an object of its own. A follower has no target until a test assigns one, which the
// first test relies on. The others check eased and instant turns, the aim offset, the distance
// kept and the orbit's drift, drag and zoom.
class FollowersTest : public ::testing::Test {
protected:
    pltest::TestWorld tw;
    pl::Transform* target = nullptr;
    void SetUp() override {
        RegisterGameTypes(tw.world.types());
        target = &tw.world.CreateObject("Target").transform();
        target->SetPosition({10, 3, 10});
    }
    template <class T>
    T& Make(const char* name) {
        pl::GameObject& go = tw.world.CreateObject(name);
        return go.AddComponent<T>();
    }
};

TEST_F(FollowersTest, WithoutATargetNoFollowerMovesItsObject) {
    auto& a = Make<SmoothLookAtHorizontal>("A");
    auto& b = Make<NewLookAt>("B");
    auto& c = Make<TweenLookAt>("C");
    auto& d = Make<SmoothFollowHorizontal>("D");
    auto& e = Make<OrbitCameraCustom>("E");
    // The five types share only the component base, so a list of base pointers lets one loop place
    // them and another check them.
    for (pl::Component* f : std::initializer_list<pl::Component*>{&a, &b, &c, &d, &e}) {
        f->transform().SetPosition({1, 2, 3});
        f->transform().SetEulerAngles({10, 20, 0});
    }
    tw.Frames(10);
    for (pl::Component* f : std::initializer_list<pl::Component*>{&a, &b, &c, &d, &e}) {
        // The position is compared exactly because nothing may write it. The yaw gets a tolerance,
        // as it is read back from a rotation.
        EXPECT_EQ(f->transform().position(), pl::Vector3(1, 2, 3)) << f->name();
        EXPECT_NEAR(f->transform().eulerAngles().y, 20, 1e-3f) << f->name();
    }
}

TEST_F(FollowersTest, ASmoothHorizontalLookTurnsOnlyTheYawTowardTheTarget) {
    auto& look = Make<SmoothLookAtHorizontal>("Arrow");
    look.target = target;
    tw.Frames(1);
    // The target lies 10 m east and 10 m north of the arrow, a yaw of 45 degrees. One frame must
    // land strictly between 0 and 45.
    const float firstYaw = look.transform().eulerAngles().y;
    EXPECT_GT(firstYaw, 0);
    EXPECT_LT(firstYaw, 45) << "eased, not at once";
    tw.Frames(120);
    const pl::Vector3 e = look.transform().eulerAngles();
    EXPECT_NEAR(e.y, 45, 0.5f) << "faces the target about the vertical";
    // The target is 3 m higher than the arrow, so a follower that aimed at it fully would pitch
    // here.
    EXPECT_NEAR(e.x, 0, 1e-3f);
    EXPECT_NEAR(e.z, 0, 1e-3f);
}

TEST_F(FollowersTest, NotSmoothTheArrowAndTheCameraLookTurnTheirBacksWhileNewLookAtFaces) {
    auto& arrow = Make<SmoothLookAtHorizontal>("Arrow");
    auto& cam = Make<TweenLookAt>("Cam");
    auto& face = Make<NewLookAt>("Face");
    for (LookAtBase* l : std::initializer_list<LookAtBase*>{&arrow, &cam, &face}) {
        l->target = target;
        // With smoothing off the whole turn happens in one frame, so a single step is enough for
        // the checks.
        l->smooth = false;
        l->transform().SetPosition({10, 3, 0});  // the target lies straight north
    }
    tw.Frames(1);
    EXPECT_NEAR(face.transform().forward().z, 1, 1e-4f);
    EXPECT_NEAR(arrow.transform().forward().z, -1, 1e-4f);
    EXPECT_NEAR(cam.transform().forward().z, -1, 1e-4f);
}

TEST_F(FollowersTest, TheCameraLookAimsAboveItsTarget) {
    auto& cam = Make<TweenLookAt>("Cam");
    cam.target = target;
    cam.damping = 1000;  // a whole turn within the frame
    cam.transform().SetPosition({10, 3, 0});
    tw.Frames(1);
    const pl::Vector3 f = cam.transform().forward();
    // Negating a vector leaves this ratio unchanged, so the check covers the slope of the view
    // line and not which way along it the camera faces.
    EXPECT_NEAR(f.y / f.z, 1.0f / 10.0f, 1e-3f) << "verticalOffset 1 over 10 m";
}

TEST_F(FollowersTest, TheHorizontalFollowerKeepsItsHeightAndStaysDistanceBehindOnTheEasedYaw) {
    auto& follow = Make<SmoothFollowHorizontal>("Follower");
    follow.target = target;
    follow.distance = 4;
    follow.transform().SetPosition({0, 7, 0});
    target->SetEulerAngles({0, 90, 0});
    tw.Frames(1);
    const float dt = 1.0f / 60.0f;
    // One eased step covers the fraction damping * dt of the way. With a damping of 3 that would
    // be 3 / 60 of 90, or 4.5 degrees.
    const float yaw = 90 * (follow.rotationDamping * dt);  // from 0 toward 90
    const pl::Vector3 p = follow.transform().position();
    EXPECT_FLOAT_EQ(p.y, 7);
    // The follower's height is replaced by the target's 3, so only the flat distance is measured.
    // Its real height of 7 would lengthen it.
    EXPECT_NEAR((pl::Vector3{p.x, 3, p.z} - target->position()).magnitude(), 4, 1e-4f);
    // Behind means against the eased yaw, not the target's own. At the full 90 degrees x would be
    // 10 - 4 = 6, but after one frame it is still near 10.
    EXPECT_NEAR(p.x, 10 - 4 * std::sin(yaw * pl::Mathf::Deg2Rad), 1e-3f);
    EXPECT_NEAR(p.z, 10 - 4 * std::cos(yaw * pl::Mathf::Deg2Rad), 1e-3f);
}

TEST_F(FollowersTest, TheOrbitDriftsHalfItsSpeedAFrameDragsWithFire1AndZoomsWithoutLimit) {
    auto& orbit = Make<OrbitCameraCustom>("Orbit");
    orbit._target = target;
    orbit._xSpeed = 1;
    tw.Frames(1);  // starts: placed 20 behind
    // Read after the first frame, so whatever starting does to the angle stays out of the sums
    // below.
    const float x0 = orbit._x;
    tw.Frames(4, 1.0f / 30.0f);
    // Four frames of 0.5 make 2. The frames are twice as long as the usual 1/60 s, so a drift
    // scaled by time would not fit.
    EXPECT_FLOAT_EQ(orbit._x, x0 - 2) << "-0.5 a frame, whatever the frame time";
    EXPECT_NEAR((orbit.transform().position() - target->position()).magnitude(), 20, 1e-3f);

    auto& input = tw.world.Service<pl::Input>();
    input.ButtonDown("Fire1");
    input.SetAxis("Mouse X", 3);
    input.SetAxis("Mouse Y", 2);
    const float y0 = orbit._y;
    tw.Frames(1);
    // The drag replaces the drift: the mouse adds its full 3, with no -0.5 on top.
    EXPECT_FLOAT_EQ(orbit._x, x0 - 2 + 3);
    EXPECT_FLOAT_EQ(orbit._y, y0 - 2);

    input.ButtonUp("Fire1");
    // The axes are cleared so that the zoom below runs without any drag left over.
    input.SetAxis("Mouse X", 0);
    input.SetAxis("Mouse Y", 0);
    orbit._distance = 1;
    // Each wheel step takes 1 off the distance, so it goes from 1 to 0 to -1 with no stop at the
    // target.
    for (int i = 0; i < 2; ++i) {
        input.SetAxis("Mouse ScrollWheel", 1);
        tw.Frames(1);
    }
    EXPECT_FLOAT_EQ(orbit._distance, -1) << "zooming in past the target";
    EXPECT_FLOAT_EQ(orbit._distanceVector.z, 1) << "now on the target's other side";
}

}  // namespace
