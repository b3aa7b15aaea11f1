// Widgets: the anchored layout, inherited alpha, sliders firing their handler when set from code,
// grids re-laying their visible children, toggles in groups, buttons pressed by path.
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/scene/scene_loader.h"
#include "platform/ui/event_system.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/slider_colors.h"
#include "platform/ui/toggle.h"
#include "tests/platform/ui/ui_test_support.h"
#include "tests/support/test_world.h"

namespace {

using uitest::Bind;
using uitest::Receiver;

struct WidgetTest : ::testing::Test {
    pltest::TestWorld tw;
    pl::World& w = tw.world;
    uitest::Hud hud{w};
};

void ExpectRect(const pl::ScreenRect& r, pl::Vector2 min, pl::Vector2 max) {
    EXPECT_NEAR(r.min.x, min.x, 1e-3f);
    EXPECT_NEAR(r.min.y, min.y, 1e-3f);
    EXPECT_NEAR(r.max.x, max.x, 1e-3f);
    EXPECT_NEAR(r.max.y, max.y, 1e-3f);
}

TEST_F(WidgetTest, LayoutAnchorsPivotsAndScalesDownTheTree) {
    ExpectRect(hud.panel.screenRect(), {0, 0}, {1920, 1080});
    ExpectRect(hud.attack.GetComponent<pl::Sprite>()->screenRect(), {1160, 290}, {1360, 390});

    // Anchored to the parent's top-left corner, pivot at its own top-left.
    auto& corner = uitest::AddSprite(w, "Corner", hud.attack, {10, -10}, {50, 20});
    corner.anchor = {0, 1};
    corner.pivot = {0, 1};
    ExpectRect(corner.screenRect(), {1170, 360}, {1220, 380});

    // Scaling the parent scales the child's size and its offset.
    hud.attack.transform().SetLocalScale({2, 2, 1});
    ExpectRect(hud.attack.GetComponent<pl::Sprite>()->screenRect(), {1060, 240}, {1460, 440});
    ExpectRect(corner.screenRect(), {1080, 380}, {1180, 420});

    // A smaller screen moves everything with it.
    w.Service<pl::Input>().screenWidth = 1000;
    w.Service<pl::Input>().screenHeight = 500;
    ExpectRect(hud.panel.screenRect(), {0, 0}, {1000, 500});

    // Placing by screen point inverts the layout.
    corner.SetScreenPosition({100, 100});
    EXPECT_NEAR(corner.screenPosition().x, 100, 1e-3f);
    EXPECT_NEAR(corner.screenPosition().y, 100, 1e-3f);
}

TEST_F(WidgetTest, AlphaAndColourMultiplyDownTheTree) {
    auto& label = w.CreateObject("Text", &hud.attack).AddComponent<pl::Label>();
    label.color = {1, 0.5f, 1, 0.8f};
    hud.panel.SetAlpha(0.5f);
    hud.attack.GetComponent<pl::Sprite>()->color = {0.5f, 1, 1, 1};
    const pl::Color c = label.effectiveColor();
    EXPECT_FLOAT_EQ(c.a, 0.4f);
    EXPECT_FLOAT_EQ(c.r, 0.5f);
    EXPECT_FLOAT_EQ(c.g, 0.5f);
    EXPECT_FLOAT_EQ(label.alpha(), 0.8f);  // its own alpha is untouched
    hud.root.SetActive(false);
    EXPECT_FALSE(label.isVisible());
}

TEST_F(WidgetTest, SliderSetFromCodeFiresItsHandlerOnEveryChange) {
    auto& fill = uitest::AddSprite(w, "Fill", hud.root, {0, 0}, {100, 10});
    auto& slider = fill.gameObject().AddComponent<pl::Slider>();
    slider.foreground = pl::Ref<pl::Sprite>(&fill);
    slider.onChange = Bind(hud.logic, "Value");
    slider.SetValue(0.25f);
    slider.SetValue(0.25f);  // no change, no call
    slider.SetValue(7);      // clamped to 1
    slider.SetValue(std::nanf(""));
    EXPECT_EQ(hud.receiver.calls, (std::vector<std::string>{"Value 0.250000", "Value 1.000000"}));
    EXPECT_FLOAT_EQ(fill.fillAmount, 1);

    // A written argument wins over the value; steps snap it.
    slider.onChange = Bind(hud.logic, "Took", "3");
    slider.numberOfSteps = 5;
    slider.SetValue(0.3f);
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
    EXPECT_EQ(hud.receiver.calls.back(), "Took 3");

    // A binding to a method the receiver lacks is a clear error.
    slider.onChange = Bind(hud.logic, "Nope");
    EXPECT_THROW(slider.SetValue(0.5f), pl::EngineError);
}

TEST_F(WidgetTest, SliderLoadedFromASceneIsSilentUntilCodeSetsIt) {
    w.types().Add<Receiver>();
    pl::SceneLoader::LoadText(w, R"({"objects": [
        {"name": "Meters", "components": [{"type": "Receiver"}], "children": [
          {"name": "Hunger", "components": [
            {"type": "Sprite", "fields": {"size": [100, 10]}},
            {"type": "Slider", "fields": {"value": 4, "foreground": "Meters/Hunger",
                                          "onChange": {"target": "Meters", "method": "Value"}}}]}]}]})",
                              "meters.json");
    auto* slider = w.Find("Meters/Hunger")->GetComponent<pl::Slider>();
    auto* r = w.Find("Meters")->GetComponent<Receiver>();
    EXPECT_FLOAT_EQ(slider->value(), 1);  // a value out of range is read clamped
    EXPECT_TRUE(r->calls.empty());
    slider->SetValue(0.5f);
    EXPECT_EQ(r->calls, (std::vector<std::string>{"Value 0.500000"}));
    EXPECT_FLOAT_EQ(w.Find("Meters/Hunger")->GetComponent<pl::Sprite>()->fillAmount, 0.5f);

    // A colour ramp over the value tints the bar (red, yellow, green: yellow halfway).
    w.Find("Meters/Hunger")->AddComponent<pl::SliderColors>();
    tw.Frames(1);
    EXPECT_EQ(w.Find("Meters/Hunger")->GetComponent<pl::Sprite>()->color, pl::Color::yellow());
}

struct GridFixture : WidgetTest {
    pl::Grid& grid = w.CreateObject("Grid", &hud.root).AddComponent<pl::Grid>();
    std::vector<pl::GameObject*> cells;
    GridFixture() {
        grid.cellWidth = 100;
        grid.cellHeight = 50;
        grid.maxPerLine = 2;
        for (const char* n : {"A", "B", "C", "D"}) cells.push_back(&w.CreateObject(n, &grid.gameObject()));
    }
    pl::Vector3 At(int i) const { return cells[static_cast<size_t>(i)]->transform().localPosition(); }
};

TEST_F(GridFixture, ReLaysVisibleChildrenOnItsNextUpdate) {
    tw.Frames(1);
    EXPECT_EQ(At(1), (pl::Vector3{100, 0, 0}));
    EXPECT_EQ(At(2), (pl::Vector3{0, -50, 0}));
    EXPECT_EQ(At(3), (pl::Vector3{100, -50, 0}));

    cells[1]->SetActive(false);
    EXPECT_EQ(At(2), (pl::Vector3{0, -50, 0}));  // not before the grid's update
    tw.Frames(1);
    EXPECT_EQ(At(2), (pl::Vector3{100, 0, 0}));
    EXPECT_EQ(At(3), (pl::Vector3{0, -50, 0}));
    const int lays = grid.layoutCount();
    tw.Frames(3);
    EXPECT_EQ(grid.layoutCount(), lays);  // nothing changed, nothing re-laid

    // A child moved by hand stays until someone asks for a re-lay.
    cells[0]->transform().SetLocalPosition({7, 7, 0});
    tw.Frames(1);
    EXPECT_EQ(At(0), (pl::Vector3{7, 7, 0}));
    grid.Reposition();
    tw.Frames(1);
    EXPECT_EQ(At(0), (pl::Vector3{0, 0, 0}));

    // Shown again, and a column arrangement.
    cells[1]->SetActive(true);
    grid.arrangement = pl::GridArrangement::Vertical;
    tw.Frames(1);
    EXPECT_EQ(At(1), (pl::Vector3{0, -50, 0}));
    EXPECT_EQ(At(2), (pl::Vector3{100, 0, 0}));
}

TEST_F(GridFixture, AnInactiveGridLaysOutWhenItComesBack) {
    tw.Frames(1);
    grid.gameObject().SetActive(false);
    cells[0]->SetActive(false);
    tw.Frames(2);
    EXPECT_EQ(At(1), (pl::Vector3{100, 0, 0}));
    grid.gameObject().SetActive(true);
    tw.Frames(1);
    EXPECT_EQ(At(1), (pl::Vector3{0, 0, 0}));
}

TEST_F(WidgetTest, TogglesInAGroupKeepOneOn) {
    std::vector<pl::Toggle*> t;
    for (const char* n : {"Low", "Mid", "High"}) {
        auto& s = uitest::AddSprite(w, n, hud.root, {0, 0}, {10, 10});
        auto& check = uitest::AddSprite(w, "Check", s.gameObject(), {0, 0}, {5, 5});
        auto& tog = s.gameObject().AddComponent<pl::Toggle>();
        tog.group = 1;
        tog.checkmark = pl::Ref<pl::Widget>(&check);
        t.push_back(&tog);
    }
    t[0]->onChange = Bind(hud.logic, "Flag");
    t[0]->Set(true);
    t[2]->OnClick();
    EXPECT_FALSE(t[0]->value());
    EXPECT_TRUE(t[2]->value());
    EXPECT_FLOAT_EQ(t[0]->checkmark->alpha(), 0);
    EXPECT_FLOAT_EQ(t[2]->checkmark->alpha(), 1);
    t[2]->OnClick();  // clicking the one that is on keeps it on
    EXPECT_TRUE(t[2]->value());
    EXPECT_EQ(hud.receiver.calls, (std::vector<std::string>{"Flag on", "Flag off"}));
}

TEST_F(WidgetTest, ButtonPressedByPathCallsItsMethodByName) {
    auto& events = w.Service<pl::EventSystem>();
    hud.button.clickSound = "Click";
    EXPECT_TRUE(events.PressPath("HUD/Attack"));
    hud.button.onClick = Bind(hud.logic, "Took", "4");
    w.Find("HUD/Attack")->GetComponent<pl::Button>()->Press();
    EXPECT_EQ(hud.receiver.calls, (std::vector<std::string>{"Clicked", "Took 4"}));
    EXPECT_EQ(hud.button.clicksPlayed(), 2);

    // Hidden or disabled buttons do nothing; missing objects and bad bindings are errors.
    hud.button.isEnabled = false;
    EXPECT_FALSE(events.PressPath("HUD/Attack"));
    hud.button.isEnabled = true;
    hud.attack.SetActive(false);
    EXPECT_FALSE(events.PressPath("HUD/Attack"));
    EXPECT_EQ(hud.receiver.calls.size(), 2u);
    hud.attack.SetActive(true);
    EXPECT_THROW(events.PressPath("HUD/Nothing"), pl::EngineError);
    EXPECT_THROW(events.PressPath("HUD"), pl::EngineError);
    hud.button.onClick.component = "Grid";
    EXPECT_THROW(hud.button.Press(), pl::EngineError);
}

}  // namespace
