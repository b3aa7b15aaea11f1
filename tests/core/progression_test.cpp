// Experience and levels: the two curves, maximum health, the gain channel (pack boost, the mates'
// fifth, one level per call, the level cap), the stat and skill point rules, and the HUD texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/media/audio_source.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/tween_alpha.h"
#include "player/player_controller.h"
#include "tests/core/survival_test_world.h"

namespace {

using simtest::SurvivalWorld;

std::string Text(SurvivalWorld& w, const std::string& path) {
    return w.Get<pl::Label>(path).text;
}

// Gives mate spot k a member object of pack ID k + 1 (the default roster).
void AddMate(SurvivalWorld& w, int k, int level = 1) {
    // Nothing is written to the store here, so any member key a test finds later was written by
    // the code under test. The threshold must match the level, because a gain compares the
    // experience with it.
    SimManager& s = w.sim();
    s.mateAnimals[size_t(k)] = &w.world.CreateObject("Mate" + std::to_string(k));
    s.mateCurrentLevel[size_t(k)] = level;
    s.mateExperienceToNextLevel[size_t(k)] = SimManager::MateExperienceToNextLevel(level);
    // A spot without a member holds experience 1; starting from 0 makes the result equal to the
    // share gained.
    s.mateCurExperience[size_t(k)] = 0;
}

TEST(ProgressionTest, ExperienceCurves) {
    struct Case {
        int level, player, mate;
    };
    // Both curves start at 1000. The members' is a straight line, 500 + 500 x level; the player's
    // is slightly below it at level 2 and well above it from level 10 on.
    const Case cases[] = {{1, 1000, 1000}, {2, 1477, 1500}, {10, 7019, 5500}, {25, 21190, 13000}};
    for (const Case& c : cases) {
        EXPECT_EQ(SimManager::PlayerExperienceToNextLevel(c.level), c.player) << c.level;
        EXPECT_EQ(SimManager::MateExperienceToNextLevel(c.level), c.mate) << c.level;
    }
}

TEST(ProgressionTest, MaximumHealth) {
    struct Case {
        int level, stat1, skill3;
        float healthMod;
        int maxHealth;
    };
    // The maximum is 100 x (1 + (level - 1) / 6) x (1 + stat 1 / 10) x the skill and health
    // factors, rounded up. Level 7 with stat 10 gives 100 x 2 x 2 = 400, and level 13 with stat 5
    // and 0.8 gives 100 x 3 x 1.5 x 0.8 = 360. Rounding up also turns the slight single-precision
    // excess over 120 into 121.
    const Case cases[] = {
        {1, 0, 0, 1, 100},
        {2, 0, 0, 1, 117},  // 100 x 7/6, rounded up
        // Skill tree 3 level 2: 1.2 x, and 1.2 in single precision lies a little above 1.2.
        {7, 10, 0, 1, 400},
        {1, 0, 2, 1, 121},
        {1, 0, 0, 1.5f, 150},
        {13, 5, 0, 0.8f, 360},
    };
    for (const Case& c : cases) {
        SurvivalWorld w;
        SimManager& s = w.sim();
        s.curLevel = c.level;
        s.stat_1_EffectIncreaseAmount[0] = c.stat1;
        s.skillLevel3 = c.skill3;
        s.curPlayer->animal.healthModifier = c.healthMod;
        s.CalculateMaxHealth();
        EXPECT_EQ(s.maxHealth, c.maxHealth) << c.level << " " << c.stat1 << " " << c.skill3;
    }
    // A member's maximum grows by a fifth per level at load and by a sixth at a level-up.
    EXPECT_EQ(SimManager::MateMaxHealthAt(0, 31, 5), 1400);
    // The last argument is the divisor for the levels. 200 x (1 + 31 / 6) = 1233.3 rounds up to
    // 1234, while by fifths level 31 gives 200 x 7 = 1400, so the same member has more health
    // after a load.
    EXPECT_EQ(SimManager::MateMaxHealthAt(0, 32, 6), 1234);
    // Stat 10 doubles the 200 of level 1.
    EXPECT_EQ(SimManager::MateMaxHealthAt(10, 1, 6), 400);
}

// The boost is applied first and cut to a whole number, then each member gets a fifth of that, cut
// again: 75 x 1.5 = 112.5 gives 112, and 112 / 5 gives 22. A gain of 4 therefore leaves the
// members with nothing.
TEST(ProgressionTest, GainArithmetic) {
    struct Case {
        int gain;
        float boost;
        int player, mate;
    };
    const Case cases[] = {
        {75, 1.5f, 112, 22}, {4, 1, 4, 0}, {100, 1, 100, 20}, {9, 1, 9, 1}, {99, 0.5f, 49, 9}};
    for (const Case& c : cases) {
        SurvivalWorld w;
        SimManager& s = w.sim();
        AddMate(w, 0);
        AddMate(w, 4);
        s.curExperience = 0;
        s.SetPackXPBoost(c.boost);
        s.GainExperience(c.gain, "");
        EXPECT_EQ(s.curExperience, c.player) << c.gain;
        EXPECT_EQ(s.mateCurExperience[0], c.mate) << c.gain;
        EXPECT_EQ(s.mateCurExperience[4], c.mate) << c.gain;
        EXPECT_EQ(s.mateCurExperience[2], 1) << "a spot without a member gets nothing";
        // The default of -1 tells a saved 0 from a key that was never written, which matters for
        // the gain of 4.
        EXPECT_EQ(w.store().GetInt("001WolfExperience", -1), c.mate);
        EXPECT_EQ(w.store().GetInt("005WolfExperience", -1), c.mate);
        EXPECT_FALSE(w.store().HasKey("003WolfExperience"));
        EXPECT_EQ(w.store().GetInt("000WolfExperience"), c.player);
        // The line shows the boosted gain, not the amount passed in.
        EXPECT_EQ(Text(w, "UI/Hud/ExperienceGain"), "+" + std::to_string(c.player) + " EXP");
    }
}

TEST(ProgressionTest, GainShowsItsLineAndTheBar) {
    SurvivalWorld w;
    SimManager& s = w.sim();
    s.curExperience = 900;
    // Set by hand above the 1000 reached here, so the gain does not turn into a level-up and the
    // texts show their thousands separators.
    s.experienceToNextLevel = 7019;
    // The note is appended as it is, so the caller supplies the leading space.
    s.GainExperience(100, " Sneak Attack!");
    EXPECT_EQ(Text(w, "UI/Hud/ExperienceGain"), "+100 EXP Sneak Attack!");
    auto& fade = w.Get<pl::TweenAlpha>("UI/Hud/ExperienceGain");
    EXPECT_TRUE(fade.isRunning());
    EXPECT_EQ(w.Get<pl::Label>("UI/Hud/ExperienceGain").alpha(), 1.0f);
    EXPECT_EQ(Text(w, "UI/Hud/Experience/Text"), "1,000/7,019");
    EXPECT_FLOAT_EQ(w.Get<pl::Slider>("UI/Hud/Experience").value(), 1000.0f / 7019.0f);
    EXPECT_EQ(Text(w, "UI/Menu/Experience"), "1,000/7,019");
    w.Seconds(2.5f);
    EXPECT_FALSE(fade.isRunning());
    EXPECT_EQ(w.Get<pl::Label>("UI/Hud/ExperienceGain").alpha(), 0.0f);
    // A second gain restarts the line from the beginning.
    s.GainExperience(5, "");
    EXPECT_EQ(Text(w, "UI/Hud/ExperienceGain"), "+5 EXP");
    EXPECT_EQ(w.Get<pl::Label>("UI/Hud/ExperienceGain").alpha(), 1.0f);
}

// 900 + 250 = 1150 passes the threshold of 1000, and the remaining 150 carry over into level 2. A
// level-up also refills the animal, which is why hunger and health start low.
TEST(ProgressionTest, LevelUp) {
    SurvivalWorld w;
    SimManager& s = w.sim();
    s.animalNames[0] = "Ash";
    s.curExperience = 900;
    s.hungerAmount = 0.3f;
    s.curHealth = 40;
    s.GainExperience(250, "");
    EXPECT_EQ(s.curLevel, 2);
    EXPECT_EQ(s.curExperience, 150);
    EXPECT_EQ(s.experienceToNextLevel, 1477);
    EXPECT_EQ(s.maxHealth, 117);
    // Health is filled to the new maximum of 117, so the maximum has to be recalculated before the
    // refill.
    EXPECT_EQ(s.curHealth, 117);
    EXPECT_EQ(s.hungerAmount, 1);
    EXPECT_EQ(s.energyAmount, 1);
    EXPECT_EQ(w.Get<pl::Slider>("UI/Hud/Hunger").value(), 1);
    EXPECT_EQ(w.store().GetInt("000WolfLevel"), 2);
    EXPECT_EQ(w.store().GetInt("000WolfExperience"), 150);
    EXPECT_EQ(s.curPlayer->curLevel, 2);
    EXPECT_EQ(s.highestWolfLevel, 2);
    EXPECT_EQ(Text(w, "UI/Hud/Announcement"), "LEVEL UP!");
    EXPECT_TRUE(w.Get<pl::TweenAlpha>("UI/Hud/Announcement").isRunning());
    EXPECT_EQ(Text(w, "UI/Menu/Level"), "2");
    EXPECT_EQ(Text(w, "UI/Menu/Health"), "117/117");
    bool levelUpSound = false;
    // Other sounds may have been played on the same source, so the whole list is searched instead
    // of just the last entry.
    for (const auto& r : w.Get<pl::AudioSource>("UI").oneShots()) levelUpSound |= r.clip == "level_up";
    EXPECT_TRUE(levelUpSound);
    // The popup title puts the name in capitals; the share text keeps it as saved.
    EXPECT_EQ(Text(w, "UI/SharePopup/Title"), "ASH LEVELED UP!");
    EXPECT_EQ(s.customShareDescription, "My Spider Ash reached LVL 2!");
}

// 5000 would pay for more than one level, but a call grants a single one. 5000 - 1000 leaves 4000,
// which stays above the 1477 of level 2 until another gain, even one of 0, takes the next step.
TEST(ProgressionTest, AtMostOneLevelPerGain) {
    SurvivalWorld w;
    SimManager& s = w.sim();
    s.curExperience = 0;
    s.GainExperience(5000, "");
    EXPECT_EQ(s.curLevel, 2);
    EXPECT_EQ(s.curExperience, 4000);
    s.GainExperience(0, "");  // the surplus is resolved by the next gain
    EXPECT_EQ(s.curLevel, 3);
    EXPECT_EQ(s.curExperience, 4000 - 1477);
}

// At level 100 experience stops at the threshold instead of running past it, for the player and
// for members alike. The member starts one short and its fifth, 200, would overshoot.
TEST(ProgressionTest, LevelCap) {
    SurvivalWorld w;
    SimManager& s = w.sim();
    s.curLevel = 100;
    s.experienceToNextLevel = SimManager::PlayerExperienceToNextLevel(100);
    s.curExperience = s.experienceToNextLevel - 10;
    AddMate(w, 1, 100);
    s.mateCurExperience[1] = s.mateExperienceToNextLevel[1] - 1;
    s.GainExperience(1000, "");
    EXPECT_EQ(s.curLevel, 100);
    EXPECT_EQ(s.curExperience, s.experienceToNextLevel);
    EXPECT_EQ(s.mateCurrentLevel[1], 100);
    EXPECT_EQ(s.mateCurExperience[1], s.mateExperienceToNextLevel[1]);
    // Level 100 was set in memory only, so the saved 1 shows that no level-up ran.
    EXPECT_EQ(w.store().GetInt("000WolfLevel"), 1);  // no level-up was saved
}

// A fifth of 100 is 20. Starting 10 short of 16000, the member passes the threshold and keeps 10.
// The new maximum comes from the growth by sixths, and current health is filled up to it.
TEST(ProgressionTest, MateLevelUp) {
    SurvivalWorld w;
    SimManager& s = w.sim();
    AddMate(w, 2, 31);
    s.mateCurExperience[2] = s.mateExperienceToNextLevel[2] - 10;  // 16000 at level 31
    s.GainExperience(100, "");
    EXPECT_EQ(s.mateCurrentLevel[2], 32);
    EXPECT_EQ(s.mateCurExperience[2], 10);
    EXPECT_EQ(s.mateExperienceToNextLevel[2], 16500);
    EXPECT_EQ(s.mateMaxHealth[2], 1234);
    EXPECT_EQ(s.mateCurrentHealth[2], 1234);
    EXPECT_EQ(w.store().GetInt("003WolfLevel"), 32);
    EXPECT_EQ(w.store().GetInt("003WolfExperience"), 10);
}

TEST(ProgressionTest, PlayerPointRules) {
    struct Case {
        int newLevel, statsSpent, unspentStats, skillsSpent, unspentSkills;
        bool statPoint, skillPoint;
    };
    // Each third level earns a stat point and each fifth a skill point, so level 30 earns both.
    // Points stop when spent and unspent together reach 30 for stats or 12 for skills: 9 + 2 = 11
    // still earns a skill point, 10 + 2 = 12 does not. At level 33 the stat point is due but the
    // cap holds it back.
    const Case cases[] = {
        {2, 0, 0, 0, 0, false, false},
        {3, 0, 0, 0, 0, true, false},
        {4, 0, 0, 0, 0, false, false},
        {5, 0, 0, 0, 0, false, true},
        {6, 0, 0, 0, 0, true, false},
        {9, 0, 0, 0, 0, true, false},
        {10, 0, 0, 9, 2, false, true},
        {10, 0, 0, 10, 2, false, false},
        // The cap is on the total: 29 before the point (30 after) still earns one.
        {30, 20, 9, 0, 0, true, true},
        {30, 21, 9, 0, 0, false, true},
        {33, 30, 0, 12, 0, false, false},
    };
    for (const Case& c : cases) {
        SurvivalWorld w;
        SimManager& s = w.sim();
        s.curLevel = c.newLevel - 1;
        s.curExperience = 0;
        // Spent points fill the stats and trees in order, at most 10 each.
        int stats = c.statsSpent;
        // The rest may go below zero once the points are used up, and the clamp turns that into 0:
        // 21 points become 10, 10, 1 and 0.
        for (int stat = 1; stat <= 4; ++stat, stats -= 10) s.StatLevels(stat)[0] = std::clamp(stats, 0, 10);
        s.availableStatPoints = c.unspentStats;
        int skills = c.skillsSpent;
        for (int* tree : {&s.skillLevel1, &s.skillLevel2, &s.skillLevel3}) {
            *tree = std::clamp(skills, 0, 10);
            skills -= *tree;
        }
        s.availableSkillPoints = c.unspentSkills;
        // Called directly, so the test does not depend on the experience needed for each level.
        s.GainLevel();
        ASSERT_EQ(s.curLevel, c.newLevel);
        EXPECT_EQ(s.availableStatPoints, c.unspentStats + (c.statPoint ? 1 : 0)) << c.newLevel;
        EXPECT_EQ(s.availableSkillPoints, c.unspentSkills + (c.skillPoint ? 1 : 0)) << c.newLevel;
        // The key is written only when a point is earned, so its presence alone tells whether the
        // rule fired.
        EXPECT_EQ(w.store().HasKey("000AvailableStatPoints"), c.statPoint) << c.newLevel;
        EXPECT_EQ(w.store().HasKey("000AvailableSkillPoints"), c.skillPoint) << c.newLevel;
        if (c.statPoint) {
            EXPECT_EQ(w.store().GetInt("000AvailableStatPoints"), c.unspentStats + 1);
            EXPECT_EQ(Text(w, "UI/Menu/StatPoints"), "+" + std::to_string(c.unspentStats + 1));
        }
        if (c.skillPoint) {
            EXPECT_EQ(Text(w, "UI/Menu/SkillPoints"), "+" + std::to_string(c.unspentSkills + 1));
        }
    }
}

TEST(ProgressionTest, MatePointRules) {
    struct Case {
        int newLevel;
        bool statPoint, skillPoint;
    };
    // Members earn a stat point each third level up to 90 and a skill point each tenth level up to
    // 50. Level 5 gives no skill point, unlike for the player; 60 gives only the stat point, and
    // 93 gives nothing any more.
    const Case cases[] = {{3, true, false},  {5, false, false}, {10, false, true}, {15, true, false},
                          {30, true, true},  {50, false, true}, {60, true, false}, {70, false, false},
                          {90, true, false}, {93, false, false}};
    for (const Case& c : cases) {
        SurvivalWorld w;
        SimManager& s = w.sim();
        AddMate(w, 5, c.newLevel - 1);  // pack ID 6
        // A member's points live in the store, not in a field, so the new point has to be added to
        // the 2 saved here. No skill key is set, and it reads as 0 until one is earned.
        w.store().SetInt("006AvailableStatPoints", 2);
        s.MateGainLevel(5);
        EXPECT_EQ(s.mateCurrentLevel[5], c.newLevel);
        EXPECT_EQ(w.store().GetInt("006AvailableStatPoints"), c.statPoint ? 3 : 2) << c.newLevel;
        EXPECT_EQ(w.store().GetInt("006AvailableSkillPoints"), c.skillPoint ? 1 : 0) << c.newLevel;
        EXPECT_EQ(s.availableStatPoints, 0);  // the controlled animal's points stay as they are
    }
}

// The key carries only the slot number, no species or pack ID, so one showing counts for each
// animal of that slot and for no other slot.
TEST(ProgressionTest, FindMateTipOncePerSlotAtLevelFive) {
    SurvivalWorld w;
    SimManager& s = w.sim();
    s.curLevel = 3;
    s.GainLevel();
    EXPECT_FALSE(w.store().HasKey("0ToolTip_FindMateTip"));
    s.GainLevel();
    EXPECT_EQ(s.curLevel, 5);
    EXPECT_EQ(w.store().GetInt("0ToolTip_FindMateTip"), 1);
    EXPECT_FALSE(w.store().HasKey("1ToolTip_FindMateTip"));
    EXPECT_TRUE(w.world.Find("UI/Tooltip")->activeSelf());
    EXPECT_EQ(Text(w, "UI/Tooltip/Title"), "Finding a Mate");
    EXPECT_EQ(Text(w, "UI/Tooltip/Text"),
              "Look for spiders with a BLUE alert indicator, approach and tap the button to interact!");
    // Another animal of the slot reaching level 5 sees nothing.
    w.Seconds(7);
    EXPECT_FALSE(w.world.Find("UI/Tooltip")->activeSelf());
    // Going back to level 4 stands in for another animal reaching level 5; the saved key must keep
    // the tip closed.
    s.curLevel = 4;
    s.GainLevel();
    EXPECT_FALSE(w.world.Find("UI/Tooltip")->activeSelf());
}

TEST(ProgressionTest, AttributesPage) {
    SurvivalWorld w;
    SimManager& s = w.sim();
    s.curLevel = 12;
    s.curHealth = 1234;
    s.maxHealth = 2000;
    s.curExperience = 5600;
    s.experienceToNextLevel = 8874;
    s.stat_2_EffectIncreaseAmount[0] = 4;
    s.stat_3_EffectIncreaseAmount[0] = 7;
    s.stat_4_EffectIncreaseAmount[0] = 3;
    s.curPlayer->attackDamage = 42;
    // The panel shows the current fields as they are: 2000 is not the maximum a level 12 animal
    // would get, yet it is neither recalculated nor corrected.
    s.UpdateStatsPanel();
    EXPECT_EQ(Text(w, "UI/Menu/Level"), "12");
    EXPECT_EQ(Text(w, "UI/Menu/Health"), "1,234/2,000");
    EXPECT_EQ(Text(w, "UI/Menu/Experience"), "5,600/8,874");
    EXPECT_EQ(Text(w, "UI/Menu/Attack"), "42");
    EXPECT_EQ(Text(w, "UI/Menu/CritChance"), "%6.5");
    EXPECT_EQ(Text(w, "UI/Menu/Dodge"), "%6.5");
    EXPECT_EQ(Text(w, "UI/Menu/Defense"), "%4");
    EXPECT_EQ(Text(w, "UI/Menu/Speed"), "%7");
    // The critical chance is 5 plus half of stat 4: 3 gives 6.5 and 10 gives 10, which is printed
    // without a decimal.
    s.stat_4_EffectIncreaseAmount[0] = 10;
    s.UpdateStatsPanel();
    EXPECT_EQ(Text(w, "UI/Menu/CritChance"), "%10");
}

// MaxOutStats fills the amounts behind the bars only. The health bar reads full while the health
// that damage works on is still 30 of 100, so the two may differ after this call.
TEST(ProgressionTest, MaxOutStatsLeavesTheIntegerHealth) {
    SurvivalWorld w;
    SimManager& s = w.sim();
    w.SetHealth(30, 100);
    s.thirstAmount = 0.1f;
    s.MaxOutStats();
    EXPECT_EQ(s.healthAmount, 1);
    EXPECT_EQ(s.thirstAmount, 1);
    EXPECT_EQ(s.curHealth, 30);
    EXPECT_EQ(w.Get<pl::Slider>("UI/Hud/Health").value(), 1);
    EXPECT_EQ(w.Get<pl::Slider>("UI/Hud/Thirst").value(), 1);
}

}  // namespace
