// What a sprite says without a picture: its caption from its name, and how it is fitted to its
// rectangle (one line, two, a letter, or nothing).
#include "platform/window/caption.h"

#include <gtest/gtest.h>

namespace {

using pl::Caption;

TEST(CaptionTest, ComesFromTheNameElseTheSpriteName) {
    struct Case {
        const char* object;
        const char* sprite;
        const char* caption;
    };
    const Case cases[] = {
        {"Jump", "button_jump", "Jump"},
        {"MoreGames", "button_more_games", "More Games"},
        {"TakeFlight", "button_takeoff", "Take Flight"},
        {"MenuButton", "button_menu", "Menu"},
        {"Game1", "icon_game1", "Game 1"},
        {"Icon0", "power_poison", "Poison"},
        {"Toggle", "button_sounds", "Sounds"},
        {"Bar", "meter_enemy_health", "Enemy Health"},
        {"ChitinIcon", "material_chitin", "Chitin"},
        {"HUDPanel", "", "HUD Panel"},
        {"Icon", "", "Icon"},
        {"", "", ""},
        {"7", "", "7"},
    };
    for (const Case& c : cases) EXPECT_EQ(Caption::Of(c.object, c.sprite), c.caption) << c.object;
}

TEST(CaptionTest, FitsOnOneLineTwoLinesOrAsALetter) {
    // A big button: one line, limited by the share of the height it may take.
    pl::CaptionFit fit = Caption::Fit("Jump", {110, 110}, 0.27f);
    EXPECT_EQ(fit.text, "Jump");
    EXPECT_NEAR(fit.pixels, 110 * 0.27f, 1e-3f);
    // A slim button gives its caption more of its height.
    fit = Caption::Fit("Menu", {60, 30}, 0.27f);
    EXPECT_EQ(fit.text, "Menu");
    EXPECT_NEAR(fit.pixels, 15, 1e-3f);
    // A long name in a small square: broken at the space nearest the middle.
    fit = Caption::Fit("More Games", {60, 60}, 0.27f);
    EXPECT_EQ(fit.text, "More\nGames");
    EXPECT_GE(fit.pixels, Caption::kMinPixels);
    // No space to break at and no room: its first letter.
    fit = Caption::Fit("Achievements", {40, 40}, 0.27f);
    EXPECT_EQ(fit.text, "A");
    // Too small for even that, or no rectangle at all: nothing.
    EXPECT_TRUE(Caption::Fit("Run", {8, 8}, 0.27f).text.empty());
    EXPECT_TRUE(Caption::Fit("Run", {0, 40}, 0.27f).text.empty());
    EXPECT_TRUE(Caption::Fit("", {100, 100}, 0.27f).text.empty());
    // A thin meter takes most of its height.
    fit = Caption::Fit("Hunger", {240, 14}, 0.85f);
    EXPECT_EQ(fit.text, "Hunger");
    EXPECT_NEAR(fit.pixels, 14 * 0.85f, 1e-3f);
}

}  // namespace
