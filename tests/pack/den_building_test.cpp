// Building den objects in the default world: the build panel over a site shows what it needs,
// greys out what is short and the button with it; a build spends the needs and is saved, a
// short one spends nothing; built sites come back at start-up, one site per 0.01 s.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "pack/button_status.h"
#include "tests/pack/den_world.h"

namespace {

using dentest::DenWorld;
using dentest::kMeadowDen;

// Scene paths of the panel and its button. kRows keeps its trailing slash because the tests append
// a row name such as "Feather" to it.
constexpr const char* kPanel = "UI/DenPanels/BuildPanel";
constexpr const char* kBuild = "UI/DenPanels/BuildPanel/Build";
constexpr const char* kRows = "UI/DenPanels/BuildPanel/Materials/";

// Each test gets a fresh DenWorld that has not been started, so a test can write to the store
// before calling Start, as the one on restoring built sites does.
class DenBuildingTest : public ::testing::Test {
protected:
    // Into the meadow den (it becomes home), then onto the moss bed's site.
    void StepOnMossBed() {
        w.MoveTo(kMeadowDen);
        w.MoveTo(w.world.Find("DenSites/Meadow/MossBed")->transform().position() + pl::Vector3{0, -0.2f, 0});
    }
    // Takes the path below DenSites, den first and then site, such as "Meadow/MossBed".
    BuildableObject& site(const std::string& path) { return w.Get<BuildableObject>("DenSites/" + path); }
    pl::Color ButtonColor() { return w.world.Find(kBuild)->GetComponent<pl::Sprite>()->color; }
    DenWorld w;
};

TEST_F(DenBuildingTest, AShortSiteShowsWhatIsMissingAndSpendsNothing) {
    w.StartAndSettle();
    SimManager& s = w.sim();
    // Amounts run chitin, wing, feather, leaf, the order of the label and sprite indices too. The
    // moss bed needs two feathers and one leaf, so this stock is one feather short while the leaf
    // is covered.
    w.SetMaterials(0, 0, 1, 1);
    StepOnMossBed();
    ASSERT_TRUE(w.Shown(kPanel));
    EXPECT_EQ(w.Text(s.buildNameLabel), "Moss Bed");
    EXPECT_FALSE(w.Shown(std::string(kRows) + "Chitin"));
    EXPECT_FALSE(w.Shown(std::string(kRows) + "Wing"));
    ASSERT_TRUE(w.Shown(std::string(kRows) + "Feather"));
    ASSERT_TRUE(w.Shown(std::string(kRows) + "Leaf"));
    // The label gives the amount needed, 2, not the one feather held; only its alpha tells that
    // the stock is short.
    EXPECT_EQ(w.Text(s.buildMaterialLabels[2]), "2");
    EXPECT_FLOAT_EQ(s.buildMaterialLabels[2]->color.a, 0.3f) << "one feather short";
    EXPECT_FLOAT_EQ(s.buildMaterialLabels[3]->color.a, 1);
    EXPECT_EQ(ButtonColor(), s.buttonUnusableColor);

    auto& ui = *s.twoDimensionAudioSource;
    const size_t sounds = ui.oneShots().size();
    // The grey is only a colour: the button still takes the press, and the refusal comes from the
    // build attempt, which must leave stock, site and store as they were.
    ASSERT_TRUE(w.Press(kBuild));
    EXPECT_EQ(s.collectableMaterialAmounts, (std::array<int, 4>{0, 0, 1, 1}));
    EXPECT_FALSE(site("Meadow/MossBed").isBuilt);
    EXPECT_FALSE(w.store().HasKey("00BuildObject00"));
    EXPECT_EQ(w.TooltipTitle(), "Insufficient Build Materials");
    EXPECT_EQ(w.Text(GUIManager::instance->tooltipSubtext),
              "Collect more materials to build this. Check your totals in the menu!");
    EXPECT_TRUE(s.buildMaterialSprites[2]->isRunning()) << "the missing feather flashes";
    EXPECT_FALSE(s.buildMaterialSprites[3]->isRunning());
    ASSERT_EQ(ui.oneShots().size(), sounds + 1);
    EXPECT_EQ(ui.oneShots().back().clip, s.outOfEnergySound);
    // The tip once only.
    w.Advance(6);
    // Blanking the title lets the next check tell a repeated tip from the old text still standing
    // there.
    GUIManager::instance->tooltipTitleText->SetText("");
    w.Press(kBuild);
    EXPECT_EQ(w.TooltipTitle(), "");
}

TEST_F(DenBuildingTest, EnoughMaterialBuildsTheSiteAndSpendsTheNeeds) {
    w.StartAndSettle();
    SimManager& s = w.sim();
    // Feathers and leaf match the need exactly, which must be enough. The three chitin are
    // surplus, there to show that a build takes only what the site asks for.
    w.SetMaterials(3, 0, 2, 1);
    StepOnMossBed();
    EXPECT_EQ(ButtonColor(), s.buttonUsableColor);
    EXPECT_FLOAT_EQ(s.buildMaterialLabels[2]->color.a, 1);
    ASSERT_TRUE(w.Press(kBuild));
    EXPECT_TRUE(site("Meadow/MossBed").isBuilt);
    EXPECT_TRUE(w.Shown("DenSites/Meadow/MossBed/Built"));
    EXPECT_FALSE(w.Shown("DenSites/Meadow/MossBed/Unbuilt"));
    EXPECT_FALSE(w.Shown(kPanel));
    // The last two digits of the key are the den's index and the site's index within it: 00 is the
    // moss bed, 01 the silk canopy beside it, and 10 the first site of the snow den.
    EXPECT_EQ(w.Store("00BuildObject00"), 1);
    EXPECT_EQ(s.collectableMaterialAmounts, (std::array<int, 4>{3, 0, 0, 0}));
    EXPECT_EQ(w.Store("0Material2"), 0);
    EXPECT_EQ(w.Store("0Material3"), 0);
    EXPECT_FALSE(w.store().HasKey("0Material0")) << "a material not needed is not touched";
    // The built site offers no panel again, and a second press builds nothing more.
    w.MoveTo(kMeadowDen);
    StepOnMossBed();
    EXPECT_FALSE(w.Shown(kPanel));
    // With the panel hidden there is no button to press, so the attempt is called directly. The
    // leftover chitin must survive it.
    s.AttemptBuildObject();
    EXPECT_EQ(s.collectableMaterialAmounts, (std::array<int, 4>{3, 0, 0, 0}));
}

TEST_F(DenBuildingTest, ASiteThatNeedsNothingBuildsAndNoSiteBuildsNothing) {
    w.StartAndSettle();
    SimManager& s = w.sim();
    EXPECT_TRUE(s.CheckIfBuildable({}));
    s.AttemptBuildObject();  // nothing on offer
    EXPECT_FALSE(w.Shown(kPanel));
    BuildableObject& canopy = site("Meadow/SilkCanopy");
    // The needs are cleared before the panel is opened, so that it is filled from the zeros: a
    // need of 0 hides its row, and with nothing short the build goes through on an empty stock.
    canopy.requiredMaterialAmounts = {0, 0, 0, 0};
    s.DisplayBuildActions(&canopy);
    for (const char* row : {"Chitin", "Wing", "Feather", "Leaf"})
        EXPECT_FALSE(w.Shown(std::string(kRows) + row)) << row;
    ASSERT_TRUE(w.Press(kBuild));
    EXPECT_TRUE(canopy.isBuilt);
    EXPECT_EQ(s.collectableMaterialAmounts, (std::array<int, 4>{0, 0, 0, 0}));
}

TEST_F(DenBuildingTest, BuiltSitesComeBackOneSitePerHundredthOfASecond) {
    // The keys must be in the store before Start, because the saved sites are read back during
    // start-up.
    w.store().SetInt("00BuildObject01", 1);  // the silk canopy
    w.store().SetInt("00BuildObject10", 1);  // the frost wall
    w.Start();
    BuildableObject& canopy = site("Meadow/SilkCanopy");
    BuildableObject& wall = site("Snow/FrostWall");
    // A time of -1 means not seen built yet. The loop stops once the wall is up, or gives up after
    // 400 frames of 1 ms, and the assertions below then fail on the -1.
    float canopyAt = -1, wallAt = -1;
    for (int k = 0; k < 400 && wallAt < 0; ++k) {
        w.Frames(1, 0.001f);
        if (canopy.isBuilt && canopyAt < 0) canopyAt = w.world.time().time();
        if (wall.isBuilt && wallAt < 0) wallAt = w.world.time().time();
    }
    ASSERT_GE(canopyAt, 0);
    ASSERT_GE(wallAt, 0);
    // Frames of 1 ms are fine enough to time a 10 ms step, and the tolerance allows about two
    // frames of slip. A gap of a single step also shows that the snow den's first site follows
    // straight after the canopy, with no extra wait between dens.
    EXPECT_NEAR(wallAt - canopyAt, 0.01f, 0.0025f);
    EXPECT_TRUE(w.Shown("DenSites/Snow/FrostWall/Built"));
    EXPECT_FALSE(site("Meadow/MossBed").isBuilt);
}

TEST_F(DenBuildingTest, ASiteOutOfItsPlaceIsReported) {
    w.Start();
    // The canopy's place is 1, as its save key shows, so 4 contradicts it. The change is made
    // after Start but before time advances, while the pass over the sites is still to reach it.
    site("Meadow/SilkCanopy").myBuildIndex = 4;
    w.Advance(0.3f);
    std::vector<std::string> warnings;
    for (const pl::LogEntry& e : w.world.log().entries())
        if (e.kind == pl::LogEntry::Kind::Warning) warnings.push_back(e.text);
    // Exactly one warning is allowed, so the sites that are in their places must pass without any.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("SilkCanopy"), std::string::npos) << warnings[0];
}

}  // namespace
