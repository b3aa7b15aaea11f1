// Keyboard and mouse as the touch screen, headless: the keys steer the on-screen stick as a thumb
// would (as the script's `stick` command holds it), number keys and Esc tap the buttons the
// layout names, the mouse is finger 0, and the wheel pinches off the interface only.
#include "platform/window/desktop_controls.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/script/script_runner.h"
#include "platform/ui/label.h"
#include "platform/ui/widget.h"
#include "player/ui_joystick.h"
#include "tests/window/window_test_world.h"

namespace {

using windowtest::WindowWorld;

struct DesktopControlsTest : ::testing::Test {
    WindowWorld w;
    pl::DesktopControls controls{w.world, w.layout};
    pl::Input& in = w.world.Service<pl::Input>();
    UIJoystick& stick = w.Get<UIJoystick>("UI/Hud/Joystick");

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            controls.BeforeFrame();
            w.Frames(1);
        }
    }
    std::string status() { return w.Get<pl::Label>("UI/Hud/Status").text; }
    pl::Vector2 centreOf(const std::string& path) { return w.Get<pl::Widget>(path).screenRect().center(); }
    int fingers() const { return in.touchCount(); }
};

TEST_F(DesktopControlsTest, DirectionKeysDragTheStickAndSetTheAxes) {
    struct Case {
        std::vector<std::string> keys;
        float x, y;  // the stick's output: its radius of 40 along the keys' direction
    };
    const float d = 40 / std::sqrt(2.0f);
    const Case cases[] = {{{"d"}, 40, 0},     {{"left"}, -40, 0}, {{"w"}, 0, 40},
                          {{"down"}, 0, -40}, {{"w", "d"}, d, d}, {{"a", "d"}, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys[0] + (c.keys.size() > 1 ? "+" + c.keys[1] : ""));
        for (const auto& k : c.keys) controls.KeyDown(k);
        Frames(2);
        EXPECT_NEAR(stick.position.x, c.x, 1e-3f);
        EXPECT_NEAR(stick.position.y, c.y, 1e-3f);
        EXPECT_EQ(in.GetAxis("Horizontal"), c.x > 0 ? 1.0f : (c.x < 0 ? -1.0f : 0.0f));
        EXPECT_EQ(in.GetAxis("Vertical"), c.y > 0 ? 1.0f : (c.y < 0 ? -1.0f : 0.0f));
        EXPECT_EQ(stick.mPressed, c.x != 0 || c.y != 0);
        for (const auto& k : c.keys) controls.KeyUp(k);
        Frames(2);
        EXPECT_FALSE(stick.mPressed);
        EXPECT_EQ(stick.position, (pl::Vector2{0, 0}));
        EXPECT_EQ(in.GetAxis("Horizontal"), 0.0f);
        EXPECT_EQ(fingers(), 0);
    }
}

TEST_F(DesktopControlsTest, AScriptedKeyMovesTheStickAsAFingerAndTheStickCommandDo) {
    std::ostringstream out;
    pl::ScriptRunner keys(w.world, pl::Script::Parse("key down d\nframes 3\n", "keys.txt", &w.world.types()),
                          out);
    while (keys.BeforeFrame()) {
        controls.BeforeFrame();
        w.Frames(1);
    }
    const pl::Vector2 byKey = stick.position;
    const float axisByKey = in.GetAxis("Horizontal");

    // A finger dragged right from the stick's centre, as on a phone, and the script's own stick.
    const pl::Vector2 c = centreOf("UI/Hud/Joystick");
    std::ostringstream finger;
    finger << "key up d\nframes 2\ntouch down 0 " << c.x << " " << c.y << "\ntouch move 0 " << c.x + 80 << " "
           << c.y << "\nframes 2\n";
    pl::ScriptRunner drag(w.world, pl::Script::Parse(finger.str(), "drag.txt", &w.world.types()), out);
    while (drag.BeforeFrame()) {
        controls.BeforeFrame();
        w.Frames(1);
    }
    const pl::Vector2 byFinger = stick.position;
    pl::ScriptRunner thumb(
        w.world,
        pl::Script::Parse("touch up 0 0 0\nframes 2\nstick 1 0\nframes 2\n", "thumb.txt", &w.world.types()),
        out);
    while (thumb.BeforeFrame()) {
        controls.BeforeFrame();
        w.Frames(1);
    }
    const pl::Vector2 byStickCommand = stick.position;
    EXPECT_TRUE(stick.mPressed);
    EXPECT_EQ(byKey, (pl::Vector2{40, 0}));
    EXPECT_EQ(byKey, byFinger);
    EXPECT_EQ(byKey, byStickCommand);
    EXPECT_EQ(axisByKey, 1.0f);
    // The keys left the axes alone once they stopped changing, so the script's stick holds.
    EXPECT_EQ(in.GetAxis("Horizontal"), 1.0f);
}

TEST_F(DesktopControlsTest, NumberKeysTapTheShownActionButtonsInOrderAndEscTheMenu) {
    ASSERT_EQ(controls.ActionButtons().size(), 2u);  // the hidden one is passed over
    struct Case {
        const char* key;
        const char* status;
    };
    for (const Case& c :
         {Case{"2", "second"}, Case{"1", "first"}, Case{"escape", "menu"}, Case{"3", "menu"}}) {
        SCOPED_TRACE(c.key);
        controls.KeyDown(c.key);
        Frames(3);
        controls.KeyUp(c.key);
        Frames(1);
        EXPECT_EQ(status(), c.status);
        EXPECT_EQ(fingers(), 0);
    }
    // Shown again, the hidden button takes its place in the order.
    w.Object("UI/Hud/Actions/Hidden").SetActive(true);
    controls.KeyDown("2");
    Frames(3);
    EXPECT_EQ(status(), "hidden");
    // Held, a key taps once.
    Frames(10);
    w.Get<pl::Label>("UI/Hud/Status").SetText("held");
    Frames(3);
    EXPECT_EQ(status(), "held");
}

TEST_F(DesktopControlsTest, TheLeftButtonIsFingerZeroAndAQuickClickStillTaps) {
    const pl::Vector2 at = centreOf("UI/Hud/Actions/First");
    // Down and up before any frame sees them, as a fast click comes in one batch of events.
    controls.PointerMove(at);
    controls.PointerDown(0, at);
    controls.PointerUp(0, at);
    EXPECT_EQ(fingers(), 1);
    Frames(1);
    EXPECT_TRUE(in.touchCount() == 1 && in.GetTouch(0).fingerId == 0);
    Frames(2);
    EXPECT_EQ(status(), "first");

    // A drag in the world is one finger moving; the mouse position follows it.
    controls.PointerDown(0, {300, 200});
    Frames(1);
    controls.PointerMove({340, 210});
    ASSERT_EQ(fingers(), 1);
    EXPECT_EQ(in.GetTouch(0).deltaPosition, (pl::Vector2{40, 10}));
    EXPECT_EQ(in.mousePosition(), (pl::Vector2{340, 210}));
    Frames(1);
    controls.PointerUp(0, {340, 210});
    Frames(1);
    EXPECT_EQ(fingers(), 0);
    EXPECT_EQ(status(), "first");
    // Right and middle buttons are mouse buttons, not fingers.
    controls.PointerDown(1, {10, 10});
    EXPECT_TRUE(in.GetMouseButton(1));
    EXPECT_EQ(fingers(), 0);
    controls.ReleaseAll();
    EXPECT_FALSE(in.GetMouseButton(1));
}

TEST_F(DesktopControlsTest, TheWheelPinchesOverTheWorldAndOnlyScrollsOverTheInterface) {
    controls.PointerMove({320, 180});
    controls.Wheel(2);
    EXPECT_EQ(in.mouseScrollDelta().y, 2.0f);
    Frames(1);
    ASSERT_EQ(fingers(), 2);
    const float gap = in.GetTouch(1).position.x - in.GetTouch(0).position.x;
    EXPECT_EQ(gap, 2 * pl::DesktopControls::kPinchGap);
    controls.BeforeFrame();
    EXPECT_EQ(in.GetTouch(1).position.x - in.GetTouch(0).position.x,
              gap + 2 * 2 * pl::DesktopControls::kPinchPerNotch);
    w.Frames(1);
    Frames(2);
    EXPECT_EQ(fingers(), 0);

    controls.PointerMove(centreOf("UI/Hud/Actions/First"));
    controls.Wheel(-1);
    Frames(3);
    EXPECT_EQ(fingers(), 0);
    EXPECT_EQ(status(), "ready");
}

TEST_F(DesktopControlsTest, TheStickIsPressedAgainAfterTheInputIsReset) {
    controls.KeyDown("w");
    Frames(2);
    ASSERT_TRUE(stick.mPressed);
    in.Reset();  // a scene change drops every finger
    controls.KeyDown("w");
    Frames(3);
    EXPECT_TRUE(stick.mPressed);
    EXPECT_NEAR(stick.position.y, 40, 1e-3f);
}

}  // namespace
