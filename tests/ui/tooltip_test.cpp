// The tooltip box: who shows it, when it goes, the one-time tips and the fixed tips of the HUD icons.
#include <gtest/gtest.h>

#include "core/save/save_key.h"
#include "core/save/save_stems.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "tests/ui/gui_test_world.h"

namespace {

using guitest::GuiWorld;

// One timeline with two tips: the first at 0 s, the second at 3 s. The box must then keep the
// second tip's time, so each later check is best read as seconds after that second call.
TEST(GuiTooltipTest, LatestTipStaysFiveSecondsThenShrinksAndHides) {
    GuiWorld w;
    w.Start();
    GUIManager& g = w.gui();
    auto& pop = w.Get<pl::TweenScale>("UI/Tooltip");
    g.ShowTooltipPanel("First", "one");
    EXPECT_TRUE(w.Shown("UI/Tooltip"));
    EXPECT_TRUE(pop.isRunning());
    w.Advance(3);
    // Called while the first tip is still up. It has to replace both texts and also cancel the
    // first tip's pending close, or the box would shrink under the second tip.
    g.ShowTooltipPanel("Second", "two");
    // Past the first tip's 5.5 s: the second keeps the box.
    w.Advance(4.9f);
    // This is 7.9 s after the first call and 4.9 s after the second, just short of the 5 s stay.
    EXPECT_TRUE(w.Shown("UI/Tooltip"));
    EXPECT_EQ(w.Get<pl::Label>("UI/Tooltip/Title").text, "Second");
    EXPECT_EQ(w.Get<pl::Label>("UI/Tooltip/Text").text, "two");
    EXPECT_TRUE(w.world.log().Contains("Second: two"));  // what a headless run prints
    // The opening tween has long finished at full scale, so a running tween in the next block can
    // be nothing but the shrink.
    EXPECT_FALSE(pop.isRunning());
    EXPECT_FLOAT_EQ(pop.transform().localScale().x, 1);
    // 5 s after the second call the box shrinks, still shown ...
    w.Advance(0.25f);
    // 5.15 s after the second call, inside the 0.5 s shrink. The object has to stay active until
    // the tween ends, or the player would see the box vanish at once.
    EXPECT_TRUE(w.Shown("UI/Tooltip"));
    EXPECT_TRUE(pop.isRunning());
    // Opening and closing share one tween, and its direction tells them apart.
    EXPECT_FALSE(pop.isForward());
    // ... and 0.5 s later it is gone.
    w.Advance(0.4f);
    // 5.55 s after the second call, just past 5 + 0.5.
    EXPECT_FALSE(w.Shown("UI/Tooltip"));
}

// The switch hides tips but does not save them up: a one-time tip requested while tips are off
// counts as seen for good.
TEST(GuiTooltipTest, TipsOffShowNothingAndStillUseUpOneTimeTips) {
    GuiWorld w;
    w.Start();
    GUIManager& g = w.gui();
    SimManager& s = w.sim();
    // The keys include the current slot index, so a tip used up in one saved game is tracked apart
    // from the other slots.
    const std::string bondKey = SaveKey::Slot(s.savedGameIndex, stems::kToolTipMakeBond);
    const std::string mapKey = SaveKey::Slot(s.savedGameIndex, stems::kToolTipShowMapPanel);

    s.isTooltipsOn = false;
    g.ShowTooltipPanel("Plain", "tip");
    g.ShowTooltipOnce(bondKey, "New Pack Member", "Tap your pack to see what they can do!");
    EXPECT_FALSE(w.Shown("UI/Tooltip"));
    // The title and the log are checked as well as the box, so a tip that wrote its text and
    // merely stayed hidden would fail too.
    EXPECT_EQ(w.Get<pl::Label>("UI/Tooltip/Title").text, "");
    EXPECT_FALSE(w.world.log().Contains("Plain: tip"));
    // A stored 1 marks the tip as used up, even though the player never saw it.
    EXPECT_EQ(w.store().GetInt(bondKey), 1);

    // Back on: the used-up tip never shows, a fresh one shows once and remembers itself.
    s.isTooltipsOn = true;
    g.ShowTooltipOnce(bondKey, "New Pack Member", "Tap your pack to see what they can do!");
    EXPECT_FALSE(w.Shown("UI/Tooltip"));
    g.ShowTooltipOnce(mapKey, "Your Dens", "Discovered dens show on the map.");
    EXPECT_TRUE(w.Shown("UI/Tooltip"));
    EXPECT_EQ(w.Get<pl::Label>("UI/Tooltip/Title").text, "Your Dens");
    EXPECT_EQ(w.store().GetInt(mapKey), 1);
    // No time has passed, so the box is still open from the first showing and its visibility
    // proves nothing. Blanking the title makes a repeated tip detectable, because it would write
    // the title again.
    w.Get<pl::Label>("UI/Tooltip/Title").SetText("");
    g.ShowTooltipOnce(mapKey, "Your Dens", "Discovered dens show on the map.");
    EXPECT_EQ(w.Get<pl::Label>("UI/Tooltip/Title").text, "");
}

TEST(GuiTooltipTest, FixedTipsOfTheHudIcons) {
    struct Row {
        const char* handler;
        const char* title;
        const char* text;
    };
    const Row rows[] = {
        {"BossPowerTip0", "Piercing Poison", "Adds a strong poison effect to your attacks!"},
        {"BossPowerTip1", "Lava Walker", "Gain the ability to pass through lava flows!"},
        {"BossPowerTip2", "Gaia's Blessing", "Doubles all material collection amounts!"},
        {"BossPowerTip3", "Shock Shield", "Add a chance to paralyze enemies when attacked!"},
        {"ShowMaterialTooltip0", "Chitin Collected",
         "Defeating a insects will collect their exoskeleton's chitin!"},
        {"ShowMaterialTooltip1", "Wing Collected", "Defeating winged bugs will collect their shiny wings!"},
        {"ShowMaterialTooltip2", "Wood Collected",
         "Collecting feathers or defeating birds grants you material used for building!"},
        {"ShowMaterialTooltip3", "Leaf Collected",
         "Collecting fallen leaves grants you material used for building!"},
        {"ShowAffinityTooltip", "Improving Affinity",
         "Mate interactions like cleaning and feeding will increase spider affinity!"},
        {"ShowTrustTooltip", "Improving Trust",
         "Defeating animals in battle will increase the trust between you and your pack!"},
        {"ShowMaturityTooltip", "Improving Maturity",
         "Maturity improves over time as your spider get to know each other!"},
    };
    GuiWorld w;
    w.Start();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.handler);
        // Handlers are looked up by name at run time, so renaming one in GUIManager compiles here
        // and shows up as a failure of its row.
        w.gui().CallMethod(row.handler);
        EXPECT_TRUE(w.Shown("UI/Tooltip"));
        EXPECT_EQ(w.Get<pl::Label>("UI/Tooltip/Title").text, row.title);
        EXPECT_EQ(w.Get<pl::Label>("UI/Tooltip/Text").text, row.text);
        // 6 s is more than the 5 s stay plus the 0.5 s shrink. All rows share one world, so the
        // box must close here for the next row's visibility check to mean anything.
        w.Advance(6);
        EXPECT_FALSE(w.Shown("UI/Tooltip"));
    }
    // The icons call them through their buttons.
    w.Press("UI/Hud/BossPowers/Icon0");
    // The last row left the maturity title in the label, so this text must come from the press.
    EXPECT_EQ(w.Get<pl::Label>("UI/Tooltip/Title").text, "Piercing Poison");
}

}  // namespace
