// A nest at the meadow den, built by a flyer that does not hang: each twig carried into the den
// adds to it and pays 200 experience, the ninth builds it for 1000; a built nest takes no twigs,
// counts as a den, and stays built after a restart.
#include <gtest/gtest.h>

#include "pack/nest_script.h"
#include "platform/physics/rigidbody.h"
#include "tests/pack/den_world.h"

namespace {

using dentest::DenWorld;
using dentest::kMeadowDen;
using dentest::kOpenMeadow;

constexpr const char* kNest = "DenSites/Meadow/Trigger";

class DenNestTest : public ::testing::Test {
protected:
    void Begin() {
        w.StartAndSettle();
        MakeFlyer();
    }
    // The meadow's three twigs (a twig put in a nest leaves their group).
    void FindTwigs() {
        for (int k = 0; k < 3; ++k) {
            twigs[k] = w.world.Find("DenSites/Meadow/Twigs/Twig" + std::to_string(k));
            ASSERT_TRUE(twigs[k]) << k;
        }
    }
    void MakeFlyer() {
        w.player().animal.canFly = true;
        w.player().animal.canHang = false;
    }
    NestScript& nest() { return w.Get<NestScript>(kNest); }
    // The player picks a twig up out in the meadow and flies it into the den.
    pl::GameObject& BringTwig(int k) {
        if (!twigs[0]) FindTwigs();
        pl::GameObject& twig = *twigs[k % 3];
        w.MoveTo(kOpenMeadow);
        w.player().GrabPhysicsObject(&twig);
        w.MoveTo(kMeadowDen);
        return twig;
    }
    DenWorld w;
    pl::GameObject* twigs[3] = {};
};

TEST_F(DenNestTest, NineTwigsBuildTheNest) {
    // The meadow den is home already (the flyer starts there), so entering it pays nothing more.
    w.store().SetInt("00CurrentDen", 0);
    Begin();
    SimManager& s = w.sim();
    for (int n = 1; n <= 8; ++n) {
        pl::GameObject& twig = BringTwig(n);
        EXPECT_EQ(w.ExperienceLine(), "+200 EXP Twig added! Completion: " + std::to_string(n) + "/9") << n;
        EXPECT_EQ(w.Store("NestCompletion00"), n);
        EXPECT_EQ(w.Text(s.denCompleteLabel), std::to_string(n) + "/9") << "the panel over the nest";
        EXPECT_FALSE(w.player().isCarryingObject);
        EXPECT_FALSE(twig.GetComponent<pl::Rigidbody>()->isKinematic);
        EXPECT_EQ(twig.transform().parent(), nullptr);
        EXPECT_FALSE(s.isInDen) << "an unbuilt nest is no den";
    }
    EXPECT_FALSE(w.store().HasKey("NestBuilt00"));
    BringTwig(9);
    EXPECT_EQ(w.ExperienceLine(), "+1000 EXP Nest Built!");
    EXPECT_EQ(w.Store("NestBuilt00"), 1);
    EXPECT_TRUE(nest().isBuilt);
    EXPECT_TRUE(w.Shown("DenSites/Meadow/Nest/Model"));
    EXPECT_FALSE(w.Shown("DenSites/Meadow/Nest/Marker"));
    EXPECT_FALSE(w.Shown("UI/DenPanels/NestPanel"));
    EXPECT_TRUE(s.isInDen) << "the built nest is the flyer's den";

    // A built nest takes no more twigs: the flyer keeps what it carries.
    BringTwig(10);
    EXPECT_EQ(nest().curCompletionCount, 9);
    EXPECT_TRUE(w.player().isCarryingObject);
}

TEST_F(DenNestTest, ARestartBringsTheNestBack) {
    w.store().SetInt("NestCompletion00", 3);
    Begin();
    EXPECT_FALSE(nest().isBuilt);
    EXPECT_EQ(nest().curCompletionCount, 3);
    w.MoveTo(kMeadowDen + pl::Vector3{0, 0, -2});
    EXPECT_TRUE(w.Shown("UI/DenPanels/NestPanel"));
    EXPECT_EQ(w.Text(w.sim().denCompleteLabel), "3/9");
    w.MoveTo(kOpenMeadow);
    EXPECT_FALSE(w.Shown("UI/DenPanels/NestPanel"));

    w.store().SetInt("NestBuilt00", 1);
    w.Restart();
    EXPECT_TRUE(nest().isBuilt);
    EXPECT_TRUE(w.Shown("DenSites/Meadow/Nest/Model"));
    EXPECT_FALSE(w.Shown("DenSites/Meadow/Nest/Marker"));
}

TEST_F(DenNestTest, ASavedCountOutOfRangeLeavesTheNestOneTwigShortAtMost) {
    struct Case {
        int saved, restored;
    } cases[] = {{-5, 0}, {8, 8}, {50, 8}};
    w.StartAndSettle();
    for (const Case& c : cases) {
        w.store().SetInt("NestCompletion00", c.saved);
        w.Restart();
        EXPECT_EQ(nest().curCompletionCount, c.restored) << c.saved;
        EXPECT_FALSE(nest().isBuilt) << c.saved;
    }
    MakeFlyer();
    FindTwigs();
    BringTwig(0);
    EXPECT_TRUE(nest().isBuilt) << "one twig finishes the nest saved at 8";
}

TEST_F(DenNestTest, AWalkerLivesInTheDenWithoutBuildingANest) {
    w.StartAndSettle();
    SimManager& s = w.sim();
    w.MoveTo(kMeadowDen);
    EXPECT_TRUE(s.isInDen);
    EXPECT_FALSE(w.Shown("UI/DenPanels/NestPanel")) << "nests are for flyers";
    EXPECT_EQ(nest().curCompletionCount, 0);
}

}  // namespace
