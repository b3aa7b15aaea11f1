// The share popup and the game menu's external links.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/resources/url_opener.h"
#include "platform/ui/label.h"
#include "platform/ui/tween_position.h"
#include "tests/ui/gui_test_world.h"

namespace {

using guitest::GuiWorld;

TEST(SharePopupTest, SlidesInForThreeSecondsAndDropsCallsWhileSliding) {
    GuiWorld w;
    w.StartAndSettle();
    SimManager& s = w.sim();
    auto& slide = w.Get<pl::TweenPosition>("UI/SharePopup");
    auto& title = w.Get<pl::Label>("UI/SharePopup/Title");

    s.ShowSharePopup("Level 5!", "My spider reached level 5.");
    EXPECT_EQ(title.text, "Level 5!");
    EXPECT_EQ(w.Get<pl::Label>("UI/SharePopup/Description").text, "Brag to your friends!");
    EXPECT_EQ(s.customShareTitle, "Level 5!");
    EXPECT_EQ(s.customShareDescription, "My spider reached level 5.");
    EXPECT_TRUE(slide.isRunning());
    EXPECT_TRUE(slide.isForward());

    // While it slides in (0.4 s), another request is lost.
    w.Advance(0.2f);
    s.ShowSharePopup("New Bond!", "A new pack member.");
    EXPECT_EQ(title.text, "Level 5!");
    EXPECT_EQ(s.customShareTitle, "Level 5!");

    // Slid in: a new request replaces the texts and restarts the 3 s before it slides out.
    w.Advance(0.4f);  // 0.6 s
    EXPECT_FALSE(slide.isRunning());
    s.ShowSharePopup("New Bond!", "A new pack member.");
    EXPECT_EQ(title.text, "New Bond!");
    w.Advance(2.7f);  // 3.3 s after the first call, 2.7 s after this one
    EXPECT_FALSE(slide.isRunning());
    EXPECT_FLOAT_EQ(slide.transform().localPosition().y, -250);
    w.Advance(0.4f);  // 3.1 s after this one: sliding out
    EXPECT_TRUE(slide.isRunning());
    EXPECT_FALSE(slide.isForward());
    s.ShowSharePopup("Egg Laid!", "An egg in the den.");
    EXPECT_EQ(title.text, "New Bond!");
    w.Advance(0.5f);
    EXPECT_FALSE(slide.isRunning());
    EXPECT_FLOAT_EQ(slide.transform().localPosition().y, -400);

    // Hidden again: the next one slides in from the start.
    s.ShowSharePopup("Egg Laid!", "An egg in the den.");
    EXPECT_EQ(title.text, "Egg Laid!");
    EXPECT_TRUE(slide.isForward());
}

TEST(GameMenuLinksTest, EachButtonOpensItsLinkWithSettingValuesEncoded) {
    GuiWorld w;
    w.StartAndSettle();
    SimManager& s = w.sim();
    struct Row {
        const char* handler;
        const char* url;  // nullptr: nothing opens
    };
    const Row rows[] = {
        {"VisitFacebook", "https://www.facebook.com/packlifegame"},
        {"VisitTwitter", "https://twitter.com/packlifegame"},
        {"MoreGames", "https://store.example.com/search?q=Pack%20%26%20Life"},
        {"VisitGame1", "https://store.example.com/apps/details?id=com.packlife.lions"},
        {"VisitGame2", "https://store.example.com/apps"},
        {"VisitGame3", "https://store.example.com/apps/details?id=com.packlife.owls"},
        // A package identifier cannot add a parameter of its own.
        {"VisitGame4", "https://store.example.com/apps/details?id=com.packlife.bad%26id%3D1"},
        {"VisitGame5", nullptr},  // no package set
        {"RateThisGame", nullptr},
        {"ShareTwitterCustom", nullptr},
        {"ShareFacebookCustom", nullptr},
        {"ShowLeaderboards", nullptr},
    };
    auto& opener = w.world.Service<pl::UrlOpener>();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.handler);
        const size_t before = opener.requests().size();
        s.CallMethod(row.handler);
        if (!row.url) {
            EXPECT_EQ(opener.requests().size(), before);
            continue;
        }
        ASSERT_EQ(opener.requests().size(), before + 1);
        EXPECT_EQ(opener.requests().back().url, row.url);
        EXPECT_TRUE(opener.requests().back().accepted);
        EXPECT_FALSE(opener.requests().back().launched);
    }
}

}  // namespace
