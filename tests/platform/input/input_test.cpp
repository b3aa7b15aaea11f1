// Input as the frame sees it: began and ended hold one frame, moves carry their delta.
#include "platform/input/input.h"

#include <gtest/gtest.h>

#include "tests/support/test_world.h"

namespace {

TEST(InputTest, TouchPhasesAndDeltasLastOneFrame) {
    pltest::TestWorld tw;
    auto& in = tw.world.Service<pl::Input>();
    in.TouchDown(3, {100, 100});
    ASSERT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, pl::TouchPhase::Began);
    tw.Frames(1);
    EXPECT_EQ(in.GetTouch(0).phase, pl::TouchPhase::Stationary);
    in.TouchMove(3, {130, 90});
    in.TouchMove(3, {140, 90});
    EXPECT_EQ(in.GetTouch(0).phase, pl::TouchPhase::Moved);
    EXPECT_EQ(in.GetTouch(0).deltaPosition, (pl::Vector2{40, -10}));
    tw.Frames(1);
    EXPECT_EQ(in.GetTouch(0).deltaPosition, (pl::Vector2{0, 0}));
    in.TouchUp(3, {140, 90});
    EXPECT_EQ(in.GetTouch(0).phase, pl::TouchPhase::Ended);
    tw.Frames(1);
    EXPECT_EQ(in.touchCount(), 0);
    in.TouchMove(3, {1, 1});  // a finger that is not down is ignored
    EXPECT_EQ(in.touchCount(), 0);
}

TEST(InputTest, ButtonsAxesAndThePrimaryPointer) {
    pltest::TestWorld tw;
    auto& in = tw.world.Service<pl::Input>();
    in.ButtonDown("Jump");
    in.ButtonDown("Jump");
    EXPECT_TRUE(in.GetButtonDown("Jump"));
    tw.Frames(1);
    EXPECT_FALSE(in.GetButtonDown("Jump"));
    EXPECT_TRUE(in.GetButton("Jump"));
    in.ButtonUp("Jump");
    EXPECT_TRUE(in.GetButtonUp("Jump"));
    EXPECT_FALSE(in.GetButton("Jump"));

    in.SetAxis("Horizontal", 0.5f);
    in.SetMousePosition({10, 10});
    in.SetMousePosition({25, 5});
    in.Scroll({0, 2});
    EXPECT_FLOAT_EQ(in.GetAxis("Mouse X"), 25);
    EXPECT_FLOAT_EQ(in.GetAxis("Mouse ScrollWheel"), 2);
    tw.Frames(1);
    EXPECT_FLOAT_EQ(in.GetAxis("Horizontal"), 0.5f);  // held axes stay
    EXPECT_FLOAT_EQ(in.GetAxis("Mouse X"), 0);        // movement axes are per frame
    EXPECT_FLOAT_EQ(in.GetAxis("Nope"), 0);

    in.TouchDown(0, {5, 6});  // the first finger drives the primary pointer
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    EXPECT_TRUE(in.GetButtonDown("Fire1"));
    EXPECT_EQ(in.mousePosition(), (pl::Vector2{5, 6}));
}

}  // namespace
