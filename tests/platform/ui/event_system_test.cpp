// Scripted touches reaching the toolkit: the hit test, presses, clicks and drags on widgets, and the
// question the cameras ask (did this finger start on a widget?).
#include "platform/ui/event_system.h"

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/ui/panel.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "tests/platform/ui/ui_test_support.h"
#include "tests/support/test_world.h"

namespace {

using uitest::Bind;

// Records what the event system delivers.
class Pad : public pl::Component, public pl::PointerHandler {
public:
    PL_COMPONENT(Pad)
    std::vector<std::string> events;
    pl::Vector2 dragged;
    void OnPress(bool p) override { events.push_back(p ? "down" : "up"); }
    void OnClick() override { events.push_back("click"); }
    void OnDrag(pl::Vector2 d) override { dragged += d; }
};

struct UiEventTest : ::testing::Test {
    pltest::TestWorld tw;
    pl::World& w = tw.world;
    uitest::Hud hud{w};
    pl::Input& in = w.Service<pl::Input>();
    pl::EventSystem& events = w.Service<pl::EventSystem>();
    const pl::Vector2 onButton{1250, 345};
    const pl::Vector2 offButton{200, 200};

    void Tap(int finger, pl::Vector2 at) {
        in.TouchDown(finger, at);
        tw.Frames(1);
        in.TouchUp(finger, at);
        tw.Frames(1);
    }
};

TEST_F(UiEventTest, TapOnAButtonCallsItsMethodOnce) {
    hud.button.onPress = Bind(hud.logic, "Pressed");
    hud.button.onRelease = Bind(hud.logic, "Released");
    EXPECT_TRUE(events.IsOverWidget(onButton));
    EXPECT_FALSE(events.IsOverWidget(offButton));  // the screen panel itself lets touches through
    Tap(2, onButton);
    Tap(3, offButton);
    EXPECT_EQ(hud.receiver.calls, (std::vector<std::string>{"Pressed", "Released", "Clicked"}));

    // Down and up before a frame runs is still a tap.
    in.TouchDown(4, onButton);
    in.TouchUp(4, onButton);
    tw.Frames(1);
    EXPECT_EQ(hud.receiver.calls.back(), "Clicked");
    EXPECT_EQ(hud.receiver.calls.size(), 6u);
}

TEST_F(UiEventTest, FingerOnAWidgetIsKnownFromItsFirstFrame) {
    in.TouchDown(0, onButton);
    in.TouchDown(1, offButton);
    // Asked before the frame dispatches (a camera's update): tested where the fingers are.
    EXPECT_TRUE(events.IsFingerOnWidget(0));
    EXPECT_FALSE(events.IsFingerOnWidget(1));
    tw.Frames(1);
    EXPECT_TRUE(hud.button.isPressed());
    // Sliding off the button keeps the finger "on a widget" (it started there) and loses the click.
    in.TouchMove(0, offButton);
    tw.Frames(1);
    EXPECT_TRUE(events.IsFingerOnWidget(0));
    EXPECT_TRUE(events.IsAnyFingerOnWidget());
    EXPECT_EQ(events.PressedObject(0), &hud.attack);
    in.TouchUp(0, offButton);
    tw.Frames(1);
    EXPECT_FALSE(events.IsFingerOnWidget(0));
    EXPECT_FALSE(events.IsAnyFingerOnWidget());
    EXPECT_TRUE(hud.receiver.calls.empty());
}

TEST_F(UiEventTest, DragsReachThePressedWidgetAndLongOnesAreNoClick) {
    auto& pad = hud.attack.AddComponent<Pad>();
    in.TouchDown(5, onButton);
    tw.Frames(1);
    in.TouchMove(5, onButton + pl::Vector2{30, 0});
    tw.Frames(1);
    in.TouchMove(5, onButton + pl::Vector2{-20, 0});  // back over the button, 80 px travelled
    in.TouchUp(5, onButton + pl::Vector2{-20, 0});
    tw.Frames(1);
    EXPECT_EQ(pad.dragged, (pl::Vector2{-20, 0}));
    EXPECT_EQ(pad.events, (std::vector<std::string>{"down", "up"}));
    EXPECT_TRUE(hud.receiver.calls.empty());
    EXPECT_EQ(events.lastTouchPosition(), (onButton + pl::Vector2{-20, 0}));

    // A short wobble still clicks.
    in.TouchDown(5, onButton);
    tw.Frames(1);
    in.TouchMove(5, onButton + pl::Vector2{10, 5});
    tw.Frames(1);
    in.TouchUp(5, onButton + pl::Vector2{10, 5});
    tw.Frames(1);
    EXPECT_EQ(pad.events.back(), "click");
    EXPECT_EQ(hud.receiver.calls, (std::vector<std::string>{"Clicked"}));
}

TEST_F(UiEventTest, TheTopmostWidgetTakesTheTouch) {
    // An overlay at the same place, drawn above the button.
    auto& cover = uitest::AddSprite(w, "Cover", hud.root, {300, -200}, {50, 50});
    auto& pad = cover.gameObject().AddComponent<Pad>();
    cover.depth = 5;
    Tap(0, onButton);
    EXPECT_EQ(pad.events, (std::vector<std::string>{"down", "up", "click"}));
    EXPECT_TRUE(hud.receiver.calls.empty());

    // A higher panel wins over any depth inside a lower one.
    auto& popup = w.CreateObject("Popup");
    popup.AddComponent<pl::Panel>().depth = 10;
    auto& cover2 = uitest::AddSprite(w, "Under", popup, {300, -200}, {50, 50});
    auto& pad2 = cover2.gameObject().AddComponent<Pad>();
    cover2.depth = -100;
    EXPECT_EQ(events.WidgetAt(onButton), &cover2);

    // Hidden, disabled or culled widgets take nothing.
    popup.SetActive(false);
    cover.SetEnabled(false);
    EXPECT_EQ(events.WidgetAt(onButton), hud.attack.GetComponent<pl::Widget>());
    hud.panel.SetCulled(true);
    EXPECT_EQ(events.WidgetAt(onButton), nullptr);
    EXPECT_TRUE(pad2.events.empty());
}

TEST_F(UiEventTest, MetersPassTouchesAndClippingPanelsCutHits) {
    auto& meter = uitest::AddSprite(w, "Meter", hud.root, {0, 0}, {400, 40});
    auto& slider = meter.gameObject().AddComponent<pl::Slider>();
    EXPECT_FALSE(events.IsOverWidget({960, 540}));
    slider.interactive = true;
    EXPECT_TRUE(events.IsOverWidget({960, 540}));
    in.TouchDown(0, {860, 540});  // a quarter of the way along
    tw.Frames(1);
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
    in.TouchMove(0, {2000, 540});
    tw.Frames(1);
    EXPECT_FLOAT_EQ(slider.value(), 1);
    in.TouchUp(0, {2000, 540});
    tw.Frames(1);

    // A list clipped to a 100 x 100 view: an item outside it is not hit.
    auto& view = w.CreateObject("List", &hud.root);
    auto& clip = view.AddComponent<pl::Panel>();
    clip.stretch = false;
    clip.clipping = true;
    clip.size = {100, 100};
    auto& content = w.CreateObject("Content", &view);
    uitest::AddSprite(w, "Inside", content, {0, 0}, {100, 100}).raycastTarget = true;
    auto& outside = uitest::AddSprite(w, "Outside", content, {0, -100}, {100, 100});
    outside.raycastTarget = true;
    EXPECT_EQ(events.WidgetAt({960, 440}), nullptr);
    EXPECT_EQ(events.WidgetAt({960, 500}), w.Find("HUD/List/Content/Inside")->GetComponent<pl::Widget>());

    // Dragging an item scrolls the list (within its content), not past its end.
    view.AddComponent<pl::ScrollView>();
    in.TouchDown(1, {960, 500});
    tw.Frames(1);
    in.TouchMove(1, {960, 700});
    tw.Frames(1);
    EXPECT_FLOAT_EQ(content.transform().localPosition().y, 100);
    EXPECT_EQ(events.WidgetAt({960, 500}), &outside);
    in.TouchUp(1, {960, 700});
    tw.Frames(1);
}

TEST_F(UiEventTest, TheMouseClicksWhenNoFingerIsDown) {
    in.SetMousePosition(onButton);
    in.MouseDown(0);
    tw.Frames(1);
    EXPECT_TRUE(events.IsFingerOnWidget(pl::EventSystem::kMouseId));
    in.MouseUp(0);
    tw.Frames(1);
    EXPECT_EQ(hud.receiver.calls, (std::vector<std::string>{"Clicked"}));
    // The first finger also drives the pointer; it clicks once, not twice.
    Tap(0, onButton);
    EXPECT_EQ(hud.receiver.calls.size(), 2u);
}

TEST_F(UiEventTest, ABadBindingDuringATouchIsLoggedAndTheGameGoesOn) {
    hud.button.onClick = Bind(hud.logic, "NoSuchMethod");
    Tap(0, onButton);
    EXPECT_TRUE(hud.receiver.calls.empty());
    bool logged = false;
    for (const auto& e : w.log().entries())
        logged = logged ||
                 (e.kind == pl::LogEntry::Kind::Error && e.text.find("NoSuchMethod") != std::string::npos);
    EXPECT_TRUE(logged);
    // An input reset while a finger is down releases it without a click.
    hud.button.onClick = Bind(hud.logic, "Clicked");
    in.TouchDown(0, onButton);
    tw.Frames(1);
    in.Reset();
    tw.Frames(1);
    EXPECT_FALSE(hud.button.isPressed());
    EXPECT_FALSE(events.IsFingerOnWidget(0));
    EXPECT_TRUE(hud.receiver.calls.empty());
}

}  // namespace
