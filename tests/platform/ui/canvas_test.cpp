// Canvases: their scale from a reference resolution, the layout and the taps that follow it, and the
// one order that drawing and hits share (canvases, panels, widget depths, then the tree).
#include "platform/ui/canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/input/input.h"
#include "platform/ui/event_system.h"
#include "tests/platform/ui/ui_test_support.h"
#include "tests/support/test_world.h"

namespace {

TEST(CanvasScaleTest, FollowsTheScreenFromTheReference) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        pl::Vector2 reference;
        float match;
        pl::Vector2 screen;
        float scale;
    };
    const Case cases[] = {
        {{1280, 720}, 0.5f, {1280, 720}, 1},
        {{1280, 720}, 0.5f, {1920, 1080}, 1.5f},
        {{1280, 720}, 0.5f, {800, 600}, std::sqrt(0.625f * (600.0f / 720))},
        {{1280, 720}, 0, {800, 600}, 0.625f},
        {{1280, 720}, 1, {800, 600}, 600.0f / 720},
        {{1280, 720}, 0.5f, {2560, 360}, 1},  // twice as wide, half as tall
        {{1280, 720}, 7, {800, 600}, 600.0f / 720},
        {{1280, 720}, nan, {800, 600}, 0.625f},
        {{0, 0}, 0.5f, {800, 600}, 1},  // constant pixel size
        {{-5, 720}, 0.5f, {800, 600}, 1},
        {{nan, 720}, 0.5f, {800, 600}, 1},
        {{1280, 720}, 0.5f, {0, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.reference.x) + " " + std::to_string(c.match) + " " +
                     std::to_string(c.screen.x));
        pl::Canvas canvas;
        canvas.referenceResolution = c.reference;
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.ScaleFor(c.screen), c.scale, 1e-4f);
    }
}

struct CanvasLayoutTest : ::testing::Test {
    pltest::TestWorld tw;
    pl::World& w = tw.world;
    uitest::Hud hud{w};
    pl::Canvas& canvas = hud.root.AddComponent<pl::Canvas>();
    pl::Input& in = w.Service<pl::Input>();
    void Screen(int width, int height) {
        in.screenWidth = width;
        in.screenHeight = height;
    }
};

TEST_F(CanvasLayoutTest, WidgetsScaleFromTheReferenceAndTapsFollowThem) {
    canvas.referenceResolution = {1280, 720};
    canvas.matchWidthOrHeight = 0.5f;
    pl::Sprite& attack = *hud.attack.GetComponent<pl::Sprite>();
    // A bottom-right corner button, the way the HUD's are laid out.
    attack.anchor = attack.pivot = {1, 0};
    hud.attack.transform().SetLocalPosition({-20, 20, 0});
    struct Case {
        int width, height;
        float scale;
    };
    for (const Case& c : {Case{1280, 720, 1}, Case{1920, 1080, 1.5f}, Case{640, 360, 0.5f}}) {
        SCOPED_TRACE(c.width);
        Screen(c.width, c.height);
        const pl::ScreenRect r = attack.screenRect();
        EXPECT_NEAR(r.max.x, static_cast<float>(c.width) - 20 * c.scale, 1e-3f);
        EXPECT_NEAR(r.min.y, 20 * c.scale, 1e-3f);
        EXPECT_NEAR(r.size().x, 200 * c.scale, 1e-3f);
        EXPECT_EQ(hud.panel.screenRect().max,
                  (pl::Vector2{static_cast<float>(c.width), static_cast<float>(c.height)}));
        // A tap lands where the button is drawn.
        EXPECT_EQ(w.Service<pl::EventSystem>().WidgetAt(r.center()), &attack);
        EXPECT_EQ(w.Service<pl::EventSystem>().WidgetAt(r.max + pl::Vector2{-1, 2}), nullptr);
    }
    // Placing a widget at a screen point holds at any scale.
    Screen(1920, 1080);
    pl::PlaceAtScreenPoint(hud.attack.transform(), {500, 400});
    EXPECT_NEAR(attack.screenPosition().x, 500, 1e-3f);
    EXPECT_NEAR(attack.screenPosition().y, 400, 1e-3f);
}

TEST_F(CanvasLayoutTest, HitsAndDrawingShareOneOrder) {
    pl::EventSystem& events = w.Service<pl::EventSystem>();
    const pl::Vector2 at = hud.attack.GetComponent<pl::Sprite>()->screenRect().center();
    // A popup of depth 60 with a button inside it at depth 0: the button stays above its popup.
    pl::Sprite& popup = uitest::AddSprite(w, "Popup", hud.root, {300, -200}, {400, 300});
    popup.depth = 60;
    popup.raycastTarget = true;
    pl::Sprite& inside = uitest::AddSprite(w, "Inside", popup.gameObject(), {0, 0}, {100, 50});
    inside.gameObject().AddComponent<pl::Button>();
    EXPECT_EQ(events.WidgetAt(at), &inside);
    EXPECT_GT(pl::DrawOrderOf(pl::FrameOf(inside.transform()), 1),
              pl::DrawOrderOf(pl::FrameOf(popup.transform()), 0));

    // A second canvas of higher sorting order is above the first whatever their depths.
    auto& overlay = w.CreateObject("Overlay");
    overlay.AddComponent<pl::Canvas>().sortingOrder = 1;
    overlay.AddComponent<pl::Panel>();
    pl::Sprite& cover = uitest::AddSprite(w, "Cover", overlay, {300, -200}, {50, 50});
    cover.raycastTarget = true;
    EXPECT_EQ(events.WidgetAt(at), &cover);
    canvas.sortingOrder = 2;
    EXPECT_EQ(events.WidgetAt(at), &inside);
}

}  // namespace
