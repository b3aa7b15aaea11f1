// What the window would draw of the interface: fills show the part they should, items come in the
// order taps reach them, hidden and culled widgets stay out, a meter has its backing.
#include "platform/window/hud_gather.h"

#include <gtest/gtest.h>

#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"
#include "platform/window/caption.h"
#include "tests/window/window_test_world.h"

namespace {

using pl::HudGather;
using pl::HudItem;
using windowtest::WindowWorld;

// Sums the fan's triangles, all sharing fan[0]: half the absolute cross product of the two edges
// from it. Taking absolute values makes the winding irrelevant, but triangles that fold over each
// other add up instead of cancelling. Fewer than three points give 0; writing the bound as i + 1 <
// size() keeps an empty fan from wrapping the unsigned size.
float Area(const std::vector<pl::Vector2>& fan) {
    float a = 0;
    for (size_t i = 1; i + 1 < fan.size(); ++i) {
        const pl::Vector2 u = fan[i] - fan[0], v = fan[i + 1] - fan[0];
        a += std::fabs(u.x * v.y - u.y * v.x) * 0.5f;
    }
    return a;
}

TEST(HudFillTest, AFillShowsItsShareOfTheSprite) {
    using D = pl::FillDirection;
    struct Case {
        D dir;
        float fill;
        bool invert;
        pl::ScreenRect rect;
    };
    // One rect starts at the origin and is square; the other is offset and 200 by 100, so a shape
    // that ignores the rect's corner or mixes up its sides fails.
    const pl::ScreenRect square{{0, 0}, {100, 100}}, wide{{10, 20}, {210, 120}};
    const Case cases[] = {
        {D::Horizontal, 0.25f, false, wide},  {D::Horizontal, 0.6f, true, wide},
        {D::Vertical, 0.5f, true, wide},      {D::Radial360, 0.125f, false, square},
        {D::Radial360, 0.25f, false, square}, {D::Radial360, 0.5f, true, square},
        {D::Radial360, 0.75f, false, square}, {D::Radial90, 0.5f, false, square},
        {D::Radial180, 0.5f, false, wide},    {D::Radial180, 1, true, wide},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.dir) * 100 + static_cast<int>(c.fill * 100));
        const auto fan = HudGather::FillShape(c.rect, static_cast<int>(c.dir), c.fill, c.invert);
        const pl::Vector2 s = c.rect.size();
        // The share is of area whatever the direction: a quarter of the wide rect is 0.25 * 200 *
        // 100 = 5000, and an eighth of a turn in the square is one triangle of 50 * 50 / 2 = 1250.
        EXPECT_NEAR(Area(fan), c.fill * s.x * s.y, 0.5f);
        // The area alone would also fit a shape of the right size in the wrong place.
        for (const pl::Vector2& p : fan) EXPECT_TRUE(c.rect.Contains(p)) << p.x << "," << p.y;
    }
    // Which side a fill grows from.
    auto h = HudGather::FillShape(wide, static_cast<int>(D::Horizontal), 0.25f, false);
    // These checks depend on point order: h[0] lies on the left edge and h[1] on the right one. A
    // quarter is 50 pixels wide, so the inverted strip runs from 160 to 210.
    EXPECT_EQ(h[0].x, 10);
    h = HudGather::FillShape(wide, static_cast<int>(D::Horizontal), 0.25f, true);
    EXPECT_EQ(h[1].x, 210);
    // A radial quarter from the top, clockwise, covers the top right.
    for (const pl::Vector2& p : HudGather::FillShape(square, static_cast<int>(D::Radial360), 0.25f, false)) {
        // The centre (50, 50) is the corner of this quarter, so the tolerance absorbs rounding
        // along the centre lines. Screen y grows upwards, which makes the top half y >= 50.
        EXPECT_GE(p.x, 50 - 1e-3f);
        EXPECT_GE(p.y, 50 - 1e-3f);
    }
    EXPECT_TRUE(HudGather::FillShape(square, static_cast<int>(D::Radial360), 0, false).empty());
}

struct HudGatherTest : ::testing::Test {
    WindowWorld w;
    std::vector<HudItem> Gather() { return HudGather::Gather(w.world, w.layout); }
    // Returns the first match or null, comparing corners exactly, so an item must carry its
    // widget's rect unchanged. The pointer goes into the caller's list: keep that list alive, or
    // use the result within the same expression when passing a fresh Gather().
    const HudItem* Find(const std::vector<HudItem>& items, pl::ScreenRect r, HudItem::Kind k) {
        for (const HudItem& i : items)
            if (i.kind == k && i.rect.min == r.min && i.rect.max == r.max) return &i;
        return nullptr;
    }
    pl::ScreenRect RectOf(const std::string& path) { return w.Get<pl::Widget>(path).screenRect(); }
};

TEST_F(HudGatherTest, WidgetsComeInTheirPlacesColoursAndOrder) {
    const auto items = Gather();
    // The meter, in the middle of its top-left box: its backing over the whole bar, then the red half
    // from the left.
    const pl::ScreenRect meter = RectOf("UI/Hud/Meters/Health");
    EXPECT_EQ(meter.min, (pl::Vector2{20, 320}));
    EXPECT_EQ(meter.max, (pl::Vector2{180, 340}));
    // Both items of the meter carry the full bar's rect, so only the kind tells them apart; the
    // fill's real extent is in its polygon.
    const HudItem* backing = Find(items, meter, HudItem::Kind::Quad);
    const HudItem* fill = Find(items, meter, HudItem::Kind::Polygon);
    ASSERT_TRUE(backing && fill);
    // Both pointers are into the same vector, so a lower address means an earlier item, which is
    // drawn first.
    EXPECT_LT(backing, fill);
    EXPECT_EQ(fill->color.r, 1);
    EXPECT_NEAR(Area(fill->polygon), meter.size().x * meter.size().y * 0.5f, 0.5f);

    const HudItem* first = Find(items, RectOf("UI/Hud/Actions/First"), HudItem::Kind::Quad);
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->color.r, w.layout.Swatch("button_attack").r, 1e-3f);
    // Switched on just long enough to read its rect. The items were gathered earlier, while it was
    // still hidden.
    w.Object("UI/Hud/Actions/Hidden").SetActive(true);
    const pl::ScreenRect hiddenRect = RectOf("UI/Hud/Actions/Hidden");
    w.Object("UI/Hud/Actions/Hidden").SetActive(false);
    EXPECT_EQ(Find(items, hiddenRect, HudItem::Kind::Quad), nullptr);

    bool label = false;
    for (const HudItem& i : items) {
        EXPECT_NE(i.rect.size().x, 640);  // the panels draw nothing
        if (i.kind == HudItem::Kind::Text && i.text == "ready") {
            label = true;
            EXPECT_EQ(i.fontPixels, 20);
        }
    }
    EXPECT_TRUE(label);

    // A deeper widget comes after the others.
    w.Get<pl::Widget>("UI/Hud/Actions/First").depth = 5;
    // First's caption shares its rect, so this holds whether the icon or the caption comes last.
    EXPECT_EQ(Gather().back().rect.min, RectOf("UI/Hud/Actions/First").min);
}

TEST_F(HudGatherTest, PressedButtonsDarkenAndCulledWidgetsVanish) {
    const pl::ScreenRect r = RectOf("UI/Hud/Actions/First");
    const float idle = Find(Gather(), r, HudItem::Kind::Quad)->color.r;
    auto& in = w.world.Service<pl::Input>();
    in.TouchDown(3, r.center());
    // The button takes up the touch during a frame, so one must run before the colour is gathered
    // again.
    w.Frames(1);
    EXPECT_LT(Find(Gather(), r, HudItem::Kind::Quad)->color.r, idle);
    in.TouchUp(3, r.center());
    w.Frames(1);

    // The cull is set on the parent and checked on its child, so it has to carry down the
    // hierarchy.
    w.Get<pl::Widget>("UI/Hud/Meters").SetCulled(true);
    EXPECT_EQ(Find(Gather(), RectOf("UI/Hud/Meters/Health"), HudItem::Kind::Polygon), nullptr);
    // Culling is undone first, so that zero alpha is the only thing left that can remove the fill.
    w.Get<pl::Widget>("UI/Hud/Meters").SetCulled(false);
    w.Get<pl::Sprite>("UI/Hud/Meters/Health").SetAlpha(0);
    EXPECT_EQ(Find(Gather(), RectOf("UI/Hud/Meters/Health"), HudItem::Kind::Polygon), nullptr);
}

// A caption is a Text item filling exactly its sprite's rect. The "2nd" label is a Text item too,
// and must not match the button's rect here.
const HudItem* Caption(const std::vector<HudItem>& items, const pl::ScreenRect& r) {
    for (const HudItem& i : items)
        if (i.kind == HudItem::Kind::Text && i.rect.min == r.min && i.rect.max == r.max) return &i;
    return nullptr;
}

TEST_F(HudGatherTest, SpritesSayWhatTheyAreUnlessALabelOfTheirOwnDoes) {
    // A pale button of our own, and a label on the second button.
    auto& pale = w.world.CreateObject("PaleButton", &w.Object("UI/Hud"));
    auto& paleSprite = pale.AddComponent<pl::Sprite>();
    paleSprite.spriteName = "button_pale";
    paleSprite.size = {120, 60};
    auto& label = w.world.CreateObject("Label", &w.Object("UI/Hud/Actions/Second"));
    label.AddComponent<pl::Label>().text = "2nd";
    const auto items = Gather();

    struct Case {
        const char* path;
        const char* caption;  // none: no caption
        bool dark;
    };
    const Case cases[] = {
        {"UI/Hud/Actions/First", "First", false},      {"UI/Hud/MenuButton", "Menu", false},
        {"UI/Hud/Meters/Health", "Health", false},     {"UI/Hud/PaleButton", "Pale", true},
        {"UI/Hud/Actions/Second", nullptr, false},     {"UI/Hud/Joystick/Ring", nullptr, false},
        {"UI/Hud/Joystick/Ring/Knob", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const pl::ScreenRect r = RectOf(c.path);
        const HudItem* caption = Caption(items, r);
        if (!c.caption) {
            EXPECT_EQ(caption, nullptr);
            continue;
        }
        ASSERT_NE(caption, nullptr);
        // The words come from the object's name with a trailing "Button" dropped: MenuButton gives
        // "Menu", while First stays "First" although its colour is that of button_attack.
        EXPECT_EQ(caption->text, c.caption);
        EXPECT_GE(caption->fontPixels, pl::Caption::kMinPixels);
        // Red below one half stands for dark text, expected just on the pale sprite; the other
        // captions are light.
        EXPECT_EQ(caption->color.r < 0.5f, c.dark);
        // Drawn over its icon, not under it.
        const HudItem* icon = Find(items, r, HudItem::Kind::Quad);
        // A sprite drawn without a quad may still have a fill polygon. For the meter the quad
        // found first is its backing.
        if (!icon) icon = Find(items, r, HudItem::Kind::Polygon);
        ASSERT_NE(icon, nullptr);
        EXPECT_LT(icon, caption);
    }
    // The label is drawn where its button is.
    bool second = false;
    for (const HudItem& i : items) second = second || (i.kind == HudItem::Kind::Text && i.text == "2nd");
    EXPECT_TRUE(second);
    // An empty meter still says what it is.
    w.Get<pl::Slider>("UI/Hud/Meters/Health").SetValue(0);
    w.Frames(1);
    // A fill of zero has no shape at all, so the caption must not depend on the fill being drawn.
    EXPECT_NE(Caption(Gather(), RectOf("UI/Hud/Meters/Health")), nullptr);
}

TEST_F(HudGatherTest, APanelWithABackdropDrawsItUnderItsChildren) {
    // Without a backdrop the panel adds no quad, so the one found below comes from setting it.
    EXPECT_EQ(Find(Gather(), RectOf("UI/Hud"), HudItem::Kind::Quad), nullptr);
    auto& panel = w.Get<pl::Panel>("UI/Hud");
    panel.backdrop = "menu_backdrop";
    panel.SetAlpha(0.5f);
    const auto items = Gather();
    const HudItem* back = Find(items, RectOf("UI/Hud"), HudItem::Kind::Quad);
    ASSERT_NE(back, nullptr);
    // Being the very first item puts it beneath everything else, not just beneath the panel's own
    // children.
    EXPECT_EQ(back, &items.front());
    EXPECT_NEAR(back->color.b, 0.2f, 1e-3f);
    // The backdrop's own 0.8 times the panel's 0.5.
    EXPECT_NEAR(back->color.a, 0.4f, 1e-3f);  // its own alpha times the panel's
}

}  // namespace
