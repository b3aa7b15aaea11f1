// Panels that follow a world object through the camera, and hide while it is off screen.
#include "platform/ui/follow_target.h"

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/media/camera.h"
#include "platform/ui/event_system.h"
#include "tests/platform/ui/ui_test_support.h"
#include "tests/support/test_world.h"

namespace {

struct FollowTargetTest : ::testing::Test {
    pltest::TestWorld tw;
    pl::World& w = tw.world;
    uitest::Hud hud{w};
    pl::GameObject& camGo = w.CreateObject("Main Camera");
    pl::GameObject& wolf = w.CreateObject("Wolf");
    pl::GameObject& panel = uitest::AddSprite(w, "WolfPanel", hud.root, {0, 0}, {120, 40}).gameObject();
    pl::FollowTarget& follow = panel.AddComponent<pl::FollowTarget>();
    FollowTargetTest() {
        camGo.SetTag("MainCamera");
        camGo.AddComponent<pl::Camera>();
        panel.AddComponent<pl::Button>().onClick = uitest::Bind(hud.logic, "Clicked");
    }
};

TEST_F(FollowTargetTest, PanelSitsOverItsTargetAndHidesOffScreen) {
    wolf.transform().SetPosition({0, 0, 10});  // straight ahead: the screen's centre
    follow.SetTarget(&wolf.transform());
    tw.Frames(1);
    const auto* widget = panel.GetComponent<pl::Widget>();
    EXPECT_NEAR(widget->screenPosition().x, 960, 1e-2f);
    EXPECT_NEAR(widget->screenPosition().y, 540, 1e-2f);
    EXPECT_TRUE(follow.isOnScreen());
    EXPECT_TRUE(widget->isVisible());

    // It moves with the target, and a tap on it reaches its button.
    wolf.transform().SetPosition({2, 0, 10});
    tw.Frames(1);
    const pl::Vector2 at = widget->screenPosition();
    EXPECT_GT(at.x, 960);
    auto& in = w.Service<pl::Input>();
    in.TouchDown(0, at);
    tw.Frames(1);
    in.TouchUp(0, at);
    tw.Frames(1);
    EXPECT_EQ(hud.receiver.calls, (std::vector<std::string>{"Clicked"}));

    // Behind the camera: culled, so neither shown nor hit.
    wolf.transform().SetPosition({0, 0, -10});
    tw.Frames(1);
    EXPECT_FALSE(follow.isOnScreen());
    EXPECT_FALSE(widget->isVisible());
    EXPECT_FLOAT_EQ(widget->effectiveAlpha(), 0);
    EXPECT_FALSE(w.Service<pl::EventSystem>().IsOverWidget(widget->screenPosition()));

    // Released (no target): shown again where it was; the game deactivates it.
    follow.SetTarget(nullptr);
    tw.Frames(1);
    EXPECT_TRUE(widget->isVisible());
}

}  // namespace
