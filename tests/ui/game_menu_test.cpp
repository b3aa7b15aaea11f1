// The game menu: opening on the Attributes tab with the rank, closing, the order the panels close
// in, the info pages, the reset prompt and the first-run instruction pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/world.h"
#include "platform/media/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "player/touch_follow_camera.h"
#include "tests/ui/gui_test_world.h"

namespace {

using guitest::GuiWorld;

// Notes the name of its object when the object is hidden.
class PanelCloseProbe : public pl::Component {
public:
    PL_COMPONENT(PanelCloseProbe)
    std::vector<std::string>* closed = nullptr;
    void OnDisable() override {
        if (closed) closed->push_back(gameObject().name());
    }
};

// The game menu shut and the in-game HUD controls back.
void ExpectMenuClosed(GuiWorld& w) {
    EXPECT_FALSE(w.Shown("UI/Menu/GameMenu"));
    EXPECT_FALSE(w.Shown("UI/Menu/Attributes"));
    EXPECT_TRUE(w.Shown("UI/Hud"));
}

float TabAlpha(GuiWorld& w, const char* tab) {
    return w.Get<pl::Sprite>(std::string("UI/Menu/GameMenu/Tabs/") + tab).alpha();
}

TEST(GameMenuTest, OpensOnAttributesWithTheRankAndClosesBackToTheHud) {
    GuiWorld w;
    w.StartAndSettle();
    SimManager& s = w.sim();
    s.packRanks[0] = 3;
    const size_t clicks = w.Clicks();

    w.Press("UI/Hud/MenuButton");
    EXPECT_TRUE(w.Shown("UI/Menu/GameMenu"));
    EXPECT_FALSE(w.Shown("UI/Hud"));
    EXPECT_FALSE(w.Shown("UI/ResetPrompt"));
    EXPECT_TRUE(w.Shown("UI/Menu/Attributes"));
    EXPECT_EQ(w.Get<pl::Label>("UI/Menu/Attributes/Rank").text, "Stalker");
    EXPECT_EQ(w.Get<pl::Sprite>("UI/Menu/Attributes/Badge0").spriteName, "rank3");
    EXPECT_EQ(w.Get<pl::Sprite>("UI/Menu/Attributes/Badge1").spriteName, "rank3");
    EXPECT_FLOAT_EQ(TabAlpha(w, "Attributes"), 0.6f);
    EXPECT_FLOAT_EQ(TabAlpha(w, "Pack"), 0.39f);
    EXPECT_FLOAT_EQ(TabAlpha(w, "Skills"), 0.39f);
    EXPECT_EQ(w.Clicks(), clicks + 1);
    EXPECT_EQ(w.Get<pl::AudioSource>("UI").oneShots().back().clip, "ui_click");
    auto& camera = w.Get<TouchFollowCamera>("Camera");
    EXPECT_FLOAT_EQ(camera.targetOffset.x, 0.1f);  // the animal beside the menu

    // Another tab, then back to Attributes: the rank follows the animal under control.
    s.ShowAchievementPanel();
    EXPECT_TRUE(w.Shown("UI/Menu/Achievements"));
    EXPECT_FALSE(w.Shown("UI/Menu/Attributes"));
    s.curPackIndex = 4;
    s.packRanks[4] = 6;
    w.Press("UI/Menu/GameMenu/Tabs/Attributes");
    EXPECT_FALSE(w.Shown("UI/Menu/Achievements"));
    EXPECT_EQ(w.Get<pl::Label>("UI/Menu/Attributes/Rank").text, "Matriarch");

    w.Press("UI/Menu/GameMenu/Close");
    ExpectMenuClosed(w);
    EXPECT_TRUE(w.Shown("UI/Hud/Joystick"));
    EXPECT_EQ(camera.targetOffset.x, 0);
}

TEST(GameMenuTest, PanelsCloseInTheirOrder) {
    GuiWorld w;
    w.world.types().Add<PanelCloseProbe>();
    w.StartAndSettle();
    const std::vector<std::string> order = {"Map",    "Attributes",    "Info", "Settings",   "Achievements",
                                            "Skills", "Customization", "Pack", "Companions", "Relationships"};
    std::vector<std::string> closed;
    // Opened in reverse, so only the closing order can put them in order.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        pl::GameObject* panel = w.world.Find("UI/Menu/" + *it);
        panel->AddComponent<PanelCloseProbe>().closed = &closed;
        panel->SetActive(true);
    }
    pl::GameObject* preview = w.world.Find("Preview");
    w.sim().curPreviewAnimal = preview;
    w.world.Find("UI/Hud/Joystick")->SetActive(false);
    auto& camera = w.Get<TouchFollowCamera>("Camera");
    camera.SetOrbitMode(true);  // the customisation screen's slow orbit

    w.sim().DeactivateAllPanels();
    EXPECT_EQ(closed, order);
    EXPECT_TRUE(w.Shown("UI/Hud/Joystick"));
    EXPECT_FALSE(w.sim().curPreviewAnimal);
    EXPECT_FALSE(camera.isOrbiting);
    w.Frames(1);
    EXPECT_EQ(w.world.Find("Preview"), nullptr);  // the preview model is destroyed
}

TEST(GameMenuTest, OpeningWhileCustomisingClosesEverything) {
    GuiWorld w;
    w.StartAndSettle();
    w.world.Find("UI/Menu/Customization")->SetActive(true);
    w.world.Find("UI/Menu/Settings")->SetActive(true);
    w.world.Find("UI/Hud")->SetActive(false);
    w.sim().ToggleHUDPanel();
    EXPECT_FALSE(w.Shown("UI/Menu/Customization"));
    EXPECT_FALSE(w.Shown("UI/Menu/Settings"));
    ExpectMenuClosed(w);
}

TEST(GameMenuTest, InfoPagesShowOneAtATime) {
    GuiWorld w;
    w.StartAndSettle();
    SimManager& s = w.sim();
    s.ShowAttributesPanel();
    s.ShowInfoPanel();
    EXPECT_FALSE(w.Shown("UI/Menu/Attributes"));
    EXPECT_TRUE(w.Shown("UI/Menu/Info"));
    EXPECT_TRUE(w.Shown("UI/Menu/Info/Page0"));
    size_t clicks = w.Clicks();
    s.ShowInfo3();
    EXPECT_FALSE(w.Shown("UI/Menu/Info/Page0"));
    EXPECT_FALSE(w.Shown("UI/Menu/Info/Page1"));
    EXPECT_TRUE(w.Shown("UI/Menu/Info/Page2"));
    EXPECT_EQ(w.Clicks(), ++clicks);
    s.ShowInfo2();
    EXPECT_TRUE(w.Shown("UI/Menu/Info/Page1"));
    EXPECT_FALSE(w.Shown("UI/Menu/Info/Page2"));
    EXPECT_EQ(w.Clicks(), ++clicks);
}

// Indexes that the designer tables do not have change nothing (and play nothing).
TEST(GameMenuTest, IndexesOutsideTheTablesAreIgnored) {
    GuiWorld w;
    w.StartAndSettle();
    SimManager& s = w.sim();
    s.ShowInfoPanel();
    const size_t clicks = w.Clicks();
    for (int page : {3, 5, -1, 1000}) {
        SCOPED_TRACE(page);
        s.ShowInfoSubPanel(page);
        EXPECT_TRUE(w.Shown("UI/Menu/Info/Page0"));
        EXPECT_EQ(w.Clicks(), clicks);
    }
    s.ShowInfo6();  // the scene has three pages
    EXPECT_TRUE(w.Shown("UI/Menu/Info/Page0"));

    auto& rank = w.Get<pl::Label>("UI/Menu/Attributes/Rank");
    struct Case {
        int packIndex;
        int rankIndex;
    };
    for (const Case c : {Case{0, 7}, Case{0, -2}, Case{10, 0}, Case{-1, 0}}) {
        SCOPED_TRACE(c.packIndex * 100 + c.rankIndex);
        rank.SetText("-");
        s.curPackIndex = c.packIndex;
        s.packRanks[0] = c.rankIndex;
        s.ShowAttributesPanel();
        EXPECT_TRUE(w.Shown("UI/Menu/Attributes"));
        EXPECT_EQ(rank.text, "-");
    }

    // Tab highlights: an index outside leaves every tab dim.
    SimGameMenu::HandleButtonHighlights(3, s.gameMenuButtons);
    EXPECT_FLOAT_EQ(TabAlpha(w, "Attributes"), 0.39f);
    EXPECT_FLOAT_EQ(TabAlpha(w, "Skills"), 0.39f);
    SimGameMenu::HandleButtonHighlights(2, s.gameMenuButtons);
    EXPECT_FLOAT_EQ(TabAlpha(w, "Skills"), 0.6f);
}

TEST(GameMenuTest, ResetPromptLeavesTheMenuAndCancelHidesIt) {
    GuiWorld w;
    w.StartAndSettle();
    SimManager& s = w.sim();
    s.ToggleHUDPanel();
    const size_t clicks = w.Clicks();
    s.PromptForReset();
    EXPECT_FALSE(w.Shown("UI/Menu/GameMenu"));
    EXPECT_TRUE(w.Shown("UI/ResetPrompt"));
    EXPECT_EQ(w.Clicks(), clicks + 2);  // the menu closing, then the prompt
    s.CancelReset();
    EXPECT_FALSE(w.Shown("UI/ResetPrompt"));
    EXPECT_EQ(w.Clicks(), clicks + 3);
    // Opening the menu hides a prompt left open.
    w.world.Find("UI/ResetPrompt")->SetActive(true);
    s.ToggleHUDPanel();
    EXPECT_FALSE(w.Shown("UI/ResetPrompt"));
}

TEST(GameMenuTest, InstructionPagesRunOneAtATimeToTheEnd) {
    GuiWorld w;
    w.StartAndSettle();
    SimManager& s = w.sim();
    const char* pages[] = {"UI/Instructions/Page0", "UI/Instructions/Page1", "UI/Instructions/Page2"};
    auto shownPages = [&] {
        std::vector<bool> on;
        for (const char* p : pages) on.push_back(w.Shown(p));
        return on;
    };
    // The first run starts them on page 0.
    EXPECT_EQ(shownPages(), (std::vector<bool>{true, false, false}));
    w.Press("UI/Instructions/Page0/Next");
    EXPECT_EQ(s.instructionIndex, 1);
    EXPECT_EQ(shownPages(), (std::vector<bool>{false, true, false}));
    w.Press("UI/Instructions/Page1/Next");
    EXPECT_EQ(s.instructionIndex, 2);
    EXPECT_EQ(shownPages(), (std::vector<bool>{false, false, true}));
    // Next on the last page ends them.
    w.Press("UI/Instructions/Page2/Next");
    EXPECT_EQ(s.instructionIndex, 0);
    EXPECT_EQ(shownPages(), (std::vector<bool>{false, false, false}));

    // An index past the pages ends them too rather than showing a page that is not there.
    s.instructionIndex = 9;
    s.NextInstruction();
    EXPECT_EQ(s.instructionIndex, 0);
    EXPECT_EQ(shownPages(), (std::vector<bool>{false, false, false}));
}

}  // namespace
