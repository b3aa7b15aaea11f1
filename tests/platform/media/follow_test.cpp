// The smooth follow and smooth look-at behaviours move their objects after each frame's updates.
#include <gtest/gtest.h>

#include "platform/media/smooth_follow.h"
#include "platform/media/smooth_look_at.h"
#include "tests/support/test_world.h"

namespace {

// Runs a simulated world frame by frame and checks that both behaviours ease their object toward a
// goal instead of jumping there. A test attaches the behaviour, hands it a target through pl::Ref,
// lets frames pass and reads the object's transform. Without a target the object has to stay
// exactly as it is.
TEST(FollowTest, SmoothFollowClosesOnItsPlaceBehindTheTarget) {
    pltest::TestWorld tw;
    auto& target = tw.world.CreateObject("wolf");
    target.transform().SetPosition({10, 0, 10});
    target.transform().SetEulerAngles({0, 90, 0});  // heading +x
    auto& cam = tw.world.CreateObject("camera").AddComponent<pl::SmoothFollow>();
    cam.target = pl::Ref<pl::Transform>(&target.transform());
    cam.distance = 6;
    cam.height = 2;

    // The target at (10, 0, 10) heads along +x, so 6 behind it is x = 4, and the height puts y at
    // 2.
    const pl::Vector3 wanted{4, 2, 10};
    float last = pl::Vector3::Distance(cam.transform().position(), wanted);
    for (int i = 0; i < 30; ++i) {
        tw.Frames(1);
        const float d = pl::Vector3::Distance(cam.transform().position(), wanted);
        // Strictly closer every frame: overshooting, or settling completely within 30 frames,
        // would fail.
        EXPECT_LT(d, last) << "frame " << i;
        last = d;
    }
    tw.Advance(3.0f);
    EXPECT_LT(pl::Vector3::Distance(cam.transform().position(), wanted), 0.01f);
    // Settled, it looks at the target.
    const pl::Vector3 toTarget = (target.transform().position() - cam.transform().position()).normalized();
    // A dot product of 0.999 between unit vectors means less than about 2.6 degrees apart.
    EXPECT_GT(pl::Vector3::Dot(cam.transform().forward(), toTarget), 0.999f);

    // It follows a target that moves on, and stays put once the target is gone.
    target.transform().SetPosition({10, 0, 30});
    tw.Advance(3.0f);
    EXPECT_NEAR(cam.transform().position().z, 30, 0.05f);
    tw.world.Destroy(target);
    tw.Frames(1);
    const pl::Vector3 stay = cam.transform().position();
    tw.Advance(0.5f);
    // Compared exactly, since even a slight drift would mean it still follows something.
    EXPECT_EQ(cam.transform().position(), stay);
}

TEST(FollowTest, SmoothLookAtTurnsTowardItsTargetAndWithoutOneLeavesItsObject) {
    pltest::TestWorld tw;
    auto& look = tw.world.CreateObject("member").AddComponent<pl::SmoothLookAt>();
    look.horizontalOnly = true;
    tw.Advance(0.5f);
    EXPECT_EQ(look.transform().rotation(), pl::Quaternion::identity());

    auto& player = tw.world.CreateObject("player");
    player.transform().SetPosition({5, 3, 0});
    look.target = pl::Ref<pl::Transform>(&player.transform());
    tw.Frames(1);
    const float firstTurn = pl::Vector3::Angle(look.transform().forward(), pl::Vector3::forward());
    EXPECT_GT(firstTurn, 0.5f);
    EXPECT_LT(firstTurn, 89.0f);  // eased, not at once
    tw.Advance(2.0f);
    EXPECT_NEAR(look.transform().forward().x, 1, 1e-3f);  // facing +x, level
    // The target is 3 higher, but horizontalOnly ignores that; otherwise y would be about 0.51.
    EXPECT_NEAR(look.transform().forward().y, 0, 1e-3f);
}

}  // namespace
