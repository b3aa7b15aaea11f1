// A constantly turning world object: degrees per physics step about the world's vertical, whatever
// the frame rate, reversed every 5 s once asked to change direction.
#include "world/rotate_constantly.h"

#include <gtest/gtest.h>

#include "core/game_types.h"
#include "tests/support/test_world.h"

namespace {

TEST(RotateConstantlyTest, TurnsPerPhysicsStepAboutTheWorldVerticalAndReversesEveryFiveSeconds) {
    pltest::TestWorld tw;
    RegisterGameTypes(tw.world.types());
    pl::GameObject& holder = tw.world.CreateObject("Holder");
    holder.transform().SetEulerAngles({20, 0, 0});  // tilted: the turn is still about the world's up
    auto& spin = holder.AddComponent<RotateConstantly>();
    spin.rotationSpeed = 2;
    tw.Frames(10, 0.04f);  // 20 steps of 0.02 s in 10 frames
    EXPECT_NEAR(holder.transform().eulerAngles().y, 40, 1e-3f);
    EXPECT_NEAR(holder.transform().eulerAngles().x, 20, 1e-3f);

    spin.RandomlyChangeDirection();
    tw.Advance(5.01f, 0.02f);
    EXPECT_EQ(spin.rotationSpeed, -2);
    tw.Advance(5, 0.02f);
    EXPECT_EQ(spin.rotationSpeed, 2);
    spin.SetEnabled(false);
    const float yaw = holder.transform().eulerAngles().y;
    tw.Frames(5, 0.02f);
    EXPECT_EQ(holder.transform().eulerAngles().y, yaw);
}

}  // namespace
