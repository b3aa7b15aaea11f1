// The GUI manager's own HUD: its start after the game manager, the hold-to-interact meter, the
// boss-power icons and the clock label.
#include <gtest/gtest.h>

#include "core/save/save_key.h"
#include "core/save/save_stems.h"
#include "platform/sky/sky_clock.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"
#include "tests/ui/gui_test_world.h"

namespace {

using guitest::GuiWorld;

constexpr float kStep = 0.02f;

TEST(GuiHudTest, StartsRightAfterTheGameManager) {
    GuiWorld w;
    const int gui = w.world.types().Find<GUIManager>()->executionOrder;
    EXPECT_EQ(gui, w.world.types().Find<SimManager>()->executionOrder + 1);
    w.Start();
    ASSERT_TRUE(GUIManager::instance);
    EXPECT_EQ(&w.gui(), &w.Get<GUIManager>("Gui"));
}

TEST(GuiHudTest, HoldMeterFillsDrainsAndCompletesOnce) {
    GuiWorld w;
    w.Start();
    GUIManager& g = w.gui();
    auto& geyser = w.Get<pl::Button>("UI/Hud/Geyser");
    auto& geyserMeter = w.Get<pl::Slider>("UI/Hud/Geyser/Meter");
    EXPECT_EQ(g.curInteractTag, "Geyser");

    // Held for 1 s (50 physics steps), released for 1 s.
    geyser.OnPress(true);
    w.Frames(50, kStep);
    EXPECT_NEAR(g.interactingCompletionAmount, 0.5f, 1e-4f);
    geyser.OnPress(false);
    w.Frames(50, kStep);
    EXPECT_NEAR(g.interactingCompletionAmount, 0.45f, 1e-4f);
    EXPECT_FLOAT_EQ(geyserMeter.value(), g.interactingCompletionAmount);

    // The fire meter goes on from the drained amount: about 55 more steps fill it.
    g.StartFireInteract();
    EXPECT_EQ(g.curInteractTag, "Fire");
    EXPECT_EQ(g.curInteractSlider.get(), &w.Get<pl::Slider>("UI/Hud/Fire/Meter"));
    w.Frames(54, kStep);
    EXPECT_TRUE(g.isInteracting);
    EXPECT_NEAR(g.interactingCompletionAmount, 0.99f, 1e-3f);
    for (int i = 0; i < 2 && g.isInteracting; ++i) w.Frames(1, kStep);
    // Complete: back to 0 at once, and it stays there although the button is still held.
    EXPECT_FALSE(g.isInteracting);
    EXPECT_EQ(g.interactingCompletionAmount, 0);
    EXPECT_EQ(w.Get<pl::Slider>("UI/Hud/Fire/Meter").value(), 0);
    w.Frames(20, kStep);
    EXPECT_EQ(g.interactingCompletionAmount, 0);
    // Only the next press fills it again.
    w.Get<pl::Button>("UI/Hud/Fire").OnPress(true);
    w.Frames(10, kStep);
    EXPECT_NEAR(g.interactingCompletionAmount, 0.1f, 1e-4f);
}

TEST(GuiHudTest, WonBossPowersTurnWhiteOneTenthApart) {
    GuiWorld w;
    w.store().SetInt(SaveKey::Slot(0, stems::kBossPowers, 1), 1);
    w.store().SetInt(SaveKey::Slot(0, stems::kBossPowers, 3), 1);
    w.store().SetInt(SaveKey::Slot(1, stems::kBossPowers, 0), 1);  // another slot's power
    const pl::Color locked{0.3f, 0.3f, 0.3f, 1};
    auto icon = [&](int i) { return w.Get<pl::Sprite>("UI/Hud/BossPowers/Icon" + std::to_string(i)).color; };
    w.Start();
    w.Advance(0.05f);
    EXPECT_EQ(icon(1), locked);
    w.Advance(0.1f);  // 0.15 s
    EXPECT_EQ(icon(1), pl::Color::white());
    w.Advance(0.1f);  // 0.25 s
    EXPECT_EQ(icon(3), locked);
    w.Advance(0.1f);  // 0.35 s
    EXPECT_EQ(icon(3), pl::Color::white());
    EXPECT_EQ(icon(0), locked);
    EXPECT_EQ(icon(2), locked);

    // A defeat lights its icon at once; an index without an icon is ignored.
    w.gui().ActivateBossPowerIcon(2);
    EXPECT_EQ(icon(2), pl::Color::white());
    w.gui().ActivateBossPowerIcon(4);
    w.gui().ActivateBossPowerIcon(-1);
}

TEST(GuiHudTest, ClockShowsTheDateAndShortTimeEachMinute) {
    GuiWorld w;
    w.Start();
    auto& label = w.Get<pl::Label>("UI/Hud/Clock");
    EXPECT_EQ(label.text, "06/01/2024 08:00");
    auto& sky = w.Get<pl::SkyClock>("Sky");
    sky.AdvanceInGame(59);
    EXPECT_EQ(label.text, "06/01/2024 08:00");
    sky.AdvanceInGame(1);
    EXPECT_EQ(label.text, "06/01/2024 08:01");
    sky.AdvanceInGame(16 * 3600);
    EXPECT_EQ(label.text, "06/02/2024 00:01");
}

}  // namespace
