// The window's layout file: what it may say, how a bad one is refused, and the colours of names.
#include "platform/window/window_layout.h"

#include <gtest/gtest.h>

#include "platform/scene/scene_error.h"
#include "tests/window/window_test_world.h"

namespace {

using pl::WindowLayout;

// One file gives every key once, so each field can be checked against the text it came from; the
// second parse covers the other form that "menu" may take.
TEST(WindowLayoutTest, ReadsTheControlsAndSwatches) {
    const WindowLayout l = WindowLayout::Parse(
        R"({"stick": "UI/Stick", "stickReach": 50, "actions": "UI/Actions", "menu": "UI/Menu", "focus": "Spawn",
            "swatches": {"Grass": "#336699", "Water": [0.1, 0.2, 0.3, 0.5]}})",
        "layout.json");
    EXPECT_EQ(l.stick, "UI/Stick");
    EXPECT_EQ(l.stickReach, 50);
    EXPECT_EQ(l.actions, "UI/Actions");
    // A lone string is stored as a list of one, so code that reads the menu handles one path and
    // several alike.
    EXPECT_EQ(l.menu, std::vector<std::string>{"UI/Menu"});
    EXPECT_EQ(WindowLayout::Parse(R"({"menu": ["A", "B"]})", "l.json").menu,
              (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(l.focus, "Spawn");
    // The last hex pair, 99, is 153, and 153 / 255 = 0.6.
    EXPECT_NEAR(l.Swatch("Grass").b, 0.6f, 1e-3f);
    EXPECT_EQ(l.Swatch("Water"), (pl::Color{0.1f, 0.2f, 0.3f, 0.5f}));
    // Everything may be left out.
    EXPECT_TRUE(WindowLayout::Parse("{}", "empty.json").stick.empty());
}

TEST(WindowLayoutTest, ABadFileIsRefusedWithWhereAndWhy) {
    struct Case {
        const char* text;
        const char* says;
    };
    // Each fragment starts with the slash path to the faulty value, down to the index in a list
    // ("/menu/0"), except where the whole text is at fault. A repeated key is refused instead of
    // one value silently winning.
    const Case cases[] = {
        {R"({"stick": 3})", "/stick"},
        {R"({"stickReach": 0})", "/stickReach: expected a reach above 0"},
        {R"({"stickReach": -5})", "/stickReach"},
        {R"({"swatches": {"Grass": "#zzzzzz"}})", "/swatches/Grass"},
        {R"({"swatches": {"Grass": [1, 2]}})", "/swatches/Grass"},
        {R"({"swatches": []})", "/swatches: expected an object"},
        {R"({"menu": "a", "colour": 1})", "/colour: unknown key 'colour'"},
        {R"({"menu": [1]})", "/menu/0"},
        {R"({"menu": "a", "menu": "b"})", "duplicate key 'menu'"},
        {R"({"menu": )", "malformed JSON"},
        {R"([1, 2])", "expected an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            WindowLayout::Parse(c.text, "layout.json");
            // Reached only if Parse did not throw. The failure is recorded without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const pl::SceneError& e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("layout.json"), std::string::npos);
        }
    }
    EXPECT_THROW(WindowLayout::ReadFile(windowtest::Fixture("no_such_layout.json")), pl::SceneError);
}

TEST(WindowLayoutTest, NamesWithoutASwatchGetAColourOfTheirOwn) {
    // With no swatches at all, both colours can come only from the names.
    const WindowLayout l;
    const pl::Color a = l.Swatch("spider_coat7"), b = l.Swatch("wolf_coat9");
    EXPECT_EQ(a, l.Swatch("spider_coat7"));  // the same every time
    EXPECT_FALSE(a == b);
    for (const pl::Color& c : {a, b}) {
        EXPECT_GE(std::min({c.r, c.g, c.b}), 0.0f);
        EXPECT_LE(std::max({c.r, c.g, c.b}), 1.0f);
        EXPECT_EQ(c.a, 1.0f);
    }
    // The empty name is a case apart: plain white, not a generated colour.
    EXPECT_EQ(l.Swatch(""), pl::Color::white());
}

TEST(WindowLayoutTest, TheDefaultWorldsLayoutReadsAndNamesItsControls) {
    const WindowLayout l = WindowLayout::ReadFile(std::string(PACKLIFE_ASSETS_DIR) + "/window.json");
    EXPECT_EQ(l.stick, "UI/Hud/Joystick");
    EXPECT_EQ(l.actions, "UI/Hud/Actions");
    EXPECT_EQ(l.menu.size(), 2u);
    // HasSwatch is asked because Swatch returns a colour for unlisted names too, so a missing
    // entry would go unnoticed.
    for (const char* name :
         {"Grass", "Dirt", "Rock", "Snow", "Sand", "Water", "spider_coat0", "meter_health"})
        EXPECT_TRUE(l.HasSwatch(name)) << name;
}

}  // namespace
