// Building materials in the default world: a wing counts five (ten with boss power 2), a stock of
// 98 or less takes the whole amount, a full stock takes nothing, each material is explained once,
// and the "+n" notification and the attributes page show what came in.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/pack/den_world.h"

namespace {

using dentest::DenWorld;

TEST(DenMaterialsTest, AStockTakesTheWholeAmountUntilItIsFull) {
    struct Case {
        int material, stock, bossPower2, collected, expected;
    } cases[] = {
        {1, 0, 0, 1, 5},     // a wing counts five
        {1, 0, 1, 1, 10},    // and boss power 2 doubles it
        {1, 98, 1, 1, 108},  // a stock of 98 takes it all
        {0, 98, 0, 1, 99},   // chitin from a kill
        {0, 99, 0, 1, 99},   // a full stock takes nothing
        {2, 0, 1, 1, 1},     // the power doubles wings only
        {3, 5, 0, -4, 5},    // nothing ever lowers a stock
    };
    for (const Case& c : cases) {
        DenWorld w;
        w.StartAndSettle();
        SimManager& s = w.sim();
        w.store().SetInt("0BossPowers2", c.bossPower2);
        s.collectableMaterialAmounts[size_t(c.material)] = c.stock;
        s.CollectMaterial(c.material, c.collected);
        EXPECT_EQ(s.collectableMaterialAmounts[size_t(c.material)], c.expected)
            << c.material << " " << c.stock;
        const std::string key = "0Material" + std::to_string(c.material);
        if (c.expected != c.stock)
            EXPECT_EQ(w.Store(key), c.expected) << key;
        else
            EXPECT_FALSE(w.store().HasKey(key)) << key;
    }
}

TEST(DenMaterialsTest, TheNotificationSaysWhatCameInAndTheTipComesOnce) {
    DenWorld w;
    w.StartAndSettle();
    SimManager& s = w.sim();
    auto& ui = *s.twoDimensionAudioSource;
    w.store().SetInt("0BossPowers2", 1);
    const size_t sounds = ui.oneShots().size();
    s.CollectMaterial(1, 1);
    EXPECT_TRUE(w.Shown("UI/DenPanels/MaterialNotice"));
    EXPECT_EQ(w.Text(s.collectedAmount), "+10");
    EXPECT_EQ(s.collectedNotificationIcon->spriteName, "collectableMat1");
    ASSERT_EQ(ui.oneShots().size(), sounds + 1);
    EXPECT_EQ(ui.oneShots().back().clip, "material_wing");
    EXPECT_EQ(w.TooltipTitle(), "Wing Collected");
    // The notification goes when its rise ends.
    w.Advance(2.5f);
    EXPECT_FALSE(w.Shown("UI/DenPanels/MaterialNotice"));

    // Chitin up to a full stock: the tip once, no notification for the kill that adds nothing.
    s.collectableMaterialAmounts[0] = 98;
    s.CollectMaterial(0, 1);
    EXPECT_EQ(w.TooltipTitle(), "Chitin Collected");
    EXPECT_EQ(w.Store("0ToolTip_CollectMaterial0"), 1);
    w.Advance(2.5f);
    GUIManager::instance->tooltipTitleText->SetText("");
    const size_t before = ui.oneShots().size();
    s.CollectMaterial(0, 1);
    EXPECT_EQ(s.collectableMaterialAmounts[0], 99);
    EXPECT_FALSE(w.Shown("UI/DenPanels/MaterialNotice"));
    EXPECT_EQ(ui.oneShots().size(), before);
    EXPECT_EQ(w.TooltipTitle(), "");
}

TEST(DenMaterialsTest, AKillPaysItsMaterialAndTheAttributesPageShowsTheStock) {
    DenWorld w;
    w.StartAndSettle();
    SimManager& s = w.sim();
    pl::GameObject& beetle = w.world.CreateObject("Beetle");
    s.KilledEnemy(0, &beetle, "Beetle", 0, "Beetle", 0);
    EXPECT_EQ(s.collectableMaterialAmounts[0], 1);
    s.collectableMaterialAmounts = {1, 15, 2, 40};
    ASSERT_TRUE(w.Press("UI/Hud/MenuButton"));
    ASSERT_TRUE(w.Press("UI/Menu/GameMenu/Tabs/Attributes"));
    EXPECT_EQ(w.Text(s.collectedMaterialLabels[0]), "x1");
    EXPECT_EQ(w.Text(s.collectedMaterialLabels[1]), "x15");
    EXPECT_EQ(w.Text(s.collectedMaterialLabels[2]), "x2");
    EXPECT_EQ(w.Text(s.collectedMaterialLabels[3]), "x40");
}

TEST(DenMaterialsTest, AMaterialOutsideTheFourIsIgnored) {
    DenWorld w;
    w.StartAndSettle();
    SimManager& s = w.sim();
    for (int bad : {-1, 4, 1000}) s.CollectMaterial(bad, 3);
    EXPECT_EQ(s.collectableMaterialAmounts, (std::array<int, 4>{0, 0, 0, 0}));
    const auto lines = w.world.log().DebugLines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("material 4 collected") != std::string::npos;
    }));
}

TEST(DenMaterialsTest, WoodAndStoneTouchedOnTheWayIntoTheDenArePaid) {
    DenWorld w;
    w.StartAndSettle();
    SimManager& s = w.sim();
    for (const char* piece : {"DenSites/Meadow/Wood0", "DenSites/Meadow/Stone0"}) {
        // The dig sphere sits in front of the animal: set the body down just behind the piece.
        const pl::Vector3 at = w.world.Find(piece)->transform().position();
        w.MoveTo(at - w.player().transform().forward() * 0.6f);
    }
    EXPECT_EQ(s.collectableMaterialAmounts, (std::array<int, 4>{0, 0, 1, 1}));
    EXPECT_EQ(w.Store("0Material2"), 1);
    EXPECT_EQ(w.Store("0Material3"), 1);
}

}  // namespace
