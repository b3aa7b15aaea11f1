// Spending stat and skill points on the default world's attributes and skills pages: the guards, what
// a point changes and saves, the detail view's unlock button, the ability buttons each tree shows.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "player/player_controller.h"
#include "tests/core/sim_test_world.h"

namespace {

class DefaultWorld : public simtest::SimWorld {
public:
    DefaultWorld() : SimWorld(std::string(PACKLIFE_ASSETS_DIR) + "/scenes/world.json") { StartAndSettle(); }
    std::string Text(const std::string& path) { return Get<pl::Label>(path).text; }
    // A hidden button takes no press: each press here must land.
    void Press(const std::string& path) {
        EXPECT_TRUE(world.Find(path)->GetComponent<pl::Button>()->Press()) << path;
    }
    void OpenSkills() {
        Press("UI/Hud/MenuButton");
        Press("UI/Menu/GameMenu/Tabs/Skills");
    }
    bool Shown(const std::string& path) { return world.Find(path)->activeSelf(); }
    void SkillPoints(int n) {
        for (int i = 0; i < n; ++i) sim().AddSkillPoint(-1);
    }
    // The tree bought up to `level` through its increase button.
    void BuyTree(int tree, int level) {
        SkillPoints(level - sim().SkillLevel(tree));
        while (sim().SkillLevel(tree) < level) sim().IncreaseSkillLevel(tree);
    }
};

const std::string kStat1 = "UI/Menu/Attributes/StatRows/Stat1/";
const std::string kDetail = "UI/Menu/Skills/Detail/";

TEST(StatPointsTest, APointRaisesTheStatSavesItLightsAStepAndLiftsHealthWithoutPointsOrAtTenNothingChanges) {
    DefaultWorld w;
    SimManager& s = w.sim();
    ASSERT_EQ(s.maxHealth, 100);
    w.Press("UI/Hud/MenuButton");  // the menu opens on the attributes page

    w.Press(kStat1 + "Increase");  // no point yet
    EXPECT_EQ(s.stat_1_EffectIncreaseAmount[0], 0);
    EXPECT_FALSE(w.store().HasKey("000Stat_1_EffectIncreaseAmount"));

    s.AddStatPoint(-1);
    w.Press(kStat1 + "Increase");
    EXPECT_EQ(s.stat_1_EffectIncreaseAmount[0], 1);
    EXPECT_EQ(w.store().GetInt("000Stat_1_EffectIncreaseAmount"), 1);
    EXPECT_EQ(w.store().GetInt("000AvailableStatPoints"), 0);
    EXPECT_EQ(w.Get<pl::Sprite>(kStat1 + "Steps/Step0").spriteName, "toggleLit");
    EXPECT_EQ(w.Get<pl::Sprite>(kStat1 + "Steps/Step1").spriteName, "toggleNormal");
    EXPECT_EQ(w.Text(kStat1 + "Amount"), "+1");
    EXPECT_EQ(w.Text("UI/Menu/Attributes/StatPoints"), "+0");
    EXPECT_EQ(s.maxHealth, 110);
    EXPECT_EQ(w.Text("UI/Menu/Attributes/Stats/Health"), "100/110");

    // Stat 2 raises the bite; at 10 a stat takes no more and the point stays unspent.
    s.stat_2_EffectIncreaseAmount[0] = 10;
    s.AddStatPoint(-1);
    w.Press("UI/Menu/Attributes/StatRows/Stat2/Increase");
    EXPECT_EQ(s.stat_2_EffectIncreaseAmount[0], 10);
    EXPECT_EQ(s.availableStatPoints, 1);
}

TEST(SkillPointsTest, TheDetailViewShowsLockedNextAndOwnedLevelsAndUnlockBuysTheNextLevelOfTheTreeOnView) {
    DefaultWorld w;
    SimManager& s = w.sim();
    w.BuyTree(1, 3);
    w.OpenSkills();
    struct Case {
        int number;
        pl::Color color;
        const char* sign;
    };
    const Case cases[] = {{7, pl::Color::grey(), "locked"},
                          {4, pl::Color::blue(), "unlock"},
                          {2, pl::Color::green(), "unlocked"}};
    for (const Case& c : cases) {
        w.Press("UI/Menu/Skills/Tree1/Skill" + std::to_string(c.number));
        EXPECT_EQ(w.Get<pl::Sprite>(kDetail + "Unlock").color, c.color) << c.number;
        EXPECT_EQ(w.Text(kDetail + "Unlock/Sign"), c.sign) << c.number;
        EXPECT_EQ(w.Text(kDetail + "Title"), s.skill1Upgrades[size_t(c.number - 1)].skillName);
    }

    w.Press("UI/Menu/Skills/Tree1/Skill7");
    w.SkillPoints(1);
    w.Press(kDetail + "Unlock");
    EXPECT_EQ(s.skillLevel1, 4);
    EXPECT_EQ(w.store().GetInt("000Skill_1_Level"), 4);
    EXPECT_EQ(w.Text(kDetail + "Unlock/Sign"), "locked");  // still skill 7 on view

    // A tree or number the tables do not have leaves the view as it was.
    for (auto [tree, number] : {std::pair{0, 1}, {4, 1}, {1, 0}, {1, 11}}) {
        s.DisplaySkillInfo(tree, number);
        EXPECT_EQ(s.curSkillType, 1);
        EXPECT_EQ(s.curSkillNumber, 7);
    }
    // Without a point, unlocking buys nothing.
    s.UnlockCurrentSkill();
    EXPECT_EQ(s.skillLevel1, 4);
}

TEST(SkillPointsTest, TreeTwoLevelOneRunsFasterTreeThreeLevelTwoRaisesHealthAndEachUnlockIsShared) {
    DefaultWorld w;
    SimManager& s = w.sim();
    PlayerController& p = *s.curPlayer;
    s.animalNames[0] = "Ash";
    const float speed = p.dogSpeed;

    w.BuyTree(2, 1);
    EXPECT_FLOAT_EQ(p.dogSpeed, speed * 1.05f);
    EXPECT_EQ(p.ability2Level, 1);
    EXPECT_EQ(s.customShareTitle, "ABILITY UNLOCKED!");
    EXPECT_EQ(s.customShareDescription, "I unlocked the Swift Paws for Ash!");

    w.BuyTree(3, 1);
    EXPECT_EQ(s.maxHealth, 100);
    w.BuyTree(3, 2);
    EXPECT_EQ(s.maxHealth, 121);  // 1.2 in single precision is a little more than 1.2
}

TEST(SkillPointsTest, EachAbilityButtonShowsFromItsLevelAndHidesBelowItAfterABodySwapToo) {
    DefaultWorld w;
    SimManager& s = w.sim();
    const std::string grid = "UI/Hud/SkillGrid/Ability1_";
    auto shown = [&] {
        return int(w.Shown(grid + "1")) + int(w.Shown(grid + "2")) + int(w.Shown(grid + "3"));
    };
    for (auto [level, buttons] : {std::pair{2, 0}, {3, 1}, {6, 2}, {10, 3}}) {
        w.BuyTree(1, level);
        EXPECT_EQ(shown(), buttons) << level;
    }
    EXPECT_FALSE(w.Shown("UI/Hud/SkillGrid/Ability2_1"));

    // The body now under control has tree 1 at level 2: every button of the tree goes.
    w.store().SetInt("000Skill_1_Level", 2);
    s.RestoreSkillPoints();
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(s.curPlayer->ability1Level, 2);
}

TEST(SkillPointsTest, TheSkillsTabShowsItsPageTheFirstTreeAndLightsTheTab) {
    DefaultWorld w;
    w.OpenSkills();
    EXPECT_TRUE(w.Shown("UI/Menu/Skills"));
    EXPECT_FALSE(w.Shown("UI/Menu/Attributes"));
    EXPECT_FLOAT_EQ(w.Get<pl::Sprite>("UI/Menu/GameMenu/Tabs/Skills").alpha(), 0.6f);
    w.Press("UI/Menu/Skills/Trees/Tree3Tab");
    EXPECT_TRUE(w.Shown("UI/Menu/Skills/Tree3"));
    EXPECT_FALSE(w.Shown("UI/Menu/Skills/Tree1"));
    w.sim().ToggleSkillPanel(3);  // no such page: nothing changes
    EXPECT_TRUE(w.Shown("UI/Menu/Skills/Tree3"));
}

}  // namespace
