// Kill missions and achievements in the default world (three forest animals: wolf spider 0, grey
// wolf 1, red deer 2): saved and bad saved missions, a completion and its next draw, the kill-count
// achievements and an achievement earned before a reload.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "tests/core/sim_test_world.h"

namespace {

class MissionWorld : public simtest::SimWorld {
public:
    // The world is built but not started, so a test can fill the store first. Missions and
    // achievements saved after StartAndSettle would come too late to be loaded.
    MissionWorld() : SimWorld(std::string(PACKLIFE_ASSETS_DIR) + "/scenes/world.json") {}
    // Reads the text shown on the menu row of mission i, so the tests compare what the player sees
    // with the mission's own numbers.
    std::string Row(int i, const char* label) {
        return Get<pl::Label>("UI/Menu/Achievements/Missions/Mission" + std::to_string(i) + "/" + label).text;
    }
};

TEST(MissionsTest, ASavedMissionAsksForItsLevelsKillsAndItsCompletionPaysRaisesTheLevelAndDrawsAnew) {
    MissionWorld w;
    w.store().SetInt("Mission1", 2);
    w.store().SetInt("Mission1Kills", 9);
    // The level belongs to the animal, not to the mission. Level 2 asks for 10 kills and pays 750;
    // level 3, reached below, asks for 15 and pays 1000.
    w.store().SetInt("Animal2Level", 2);
    w.StartAndSettle();
    SimManager& s = w.sim();
    // A reference to the mission's slot, not a copy: after the completion it shows the newly drawn
    // mission.
    const auto& m = s.currentMissions[1];
    EXPECT_EQ(m.animalIndex, 2);
    EXPECT_EQ(m.amountToKill, 10);
    EXPECT_EQ(w.Row(1, "Text"), "Defeat 10 Red Deers");
    EXPECT_EQ(w.Row(1, "Progress"), "9/10");
    EXPECT_EQ(w.Row(1, "Reward"), "750xp");
    // The two other missions hold the two other animals.
    EXPECT_EQ((std::set{s.currentMissions[0].animalIndex, s.currentMissions[2].animalIndex}),
              (std::set{0, 1}));

    const int experience = s.curExperience;
    // The first argument is the mission and the second the kills to add: 9 + 1 reaches the 10
    // asked for.
    s.AddToMissionKillCount(1, 1);
    EXPECT_EQ(s.curExperience, experience + 750);
    EXPECT_EQ(w.Get<pl::Label>("UI/Hud/ExperienceGain").text, "+750 EXPMission 1 Complete!");
    // The level has to rise before the new draw, or the deer would ask for 10 kills again. The
    // deer must also be free again by then, as the other missions hold both other animals.
    EXPECT_EQ(w.store().GetInt("Animal2Level"), 3);
    // The only animal free is the deer again, now at level 3.
    EXPECT_EQ(w.store().GetInt("Mission1"), 2);
    EXPECT_EQ(w.store().GetInt("Mission1Kills"), 0);
    EXPECT_EQ(m.amountToKill, 15);
    EXPECT_EQ(w.Row(1, "Progress"), "0/15");
    EXPECT_EQ(w.Row(1, "Reward"), "1000xp");
}

TEST(MissionsTest, AKillCountsForTheMissionsNamingTheAnimalAndIsSavedUntilTheMissionIsDone) {
    MissionWorld w;
    w.store().SetInt("Mission0", 1);
    w.StartAndSettle();
    SimManager& s = w.sim();
    // The kill is matched by the animal's name: "Grey Wolf" is animal 1, which mission 0 holds.
    // With the snack that makes 2 of 3, so the mission stays open and its count is not reset.
    s.KilledEnemy(0, nullptr, "Grey Wolf", 1, "forestAnimal", 0);
    s.EatSnackAnimal("Grey Wolf");  // a snack counts as a kill
    EXPECT_EQ(s.currentMissions[0].killCount, 2);
    EXPECT_EQ(w.store().GetInt("Mission0Kills"), 2);
    EXPECT_EQ(w.Row(0, "Progress"), "2/3");
    EXPECT_EQ(s.currentMissions[1].killCount + s.currentMissions[2].killCount, 0);
}

TEST(MissionsTest, BadSavedMissionsAreDrawnAnewAndNoTwoMissionsHoldOneAnimal) {
    struct Case {
        int m0, m1, m2;  // -1: no key
    };
    // The cases cover an index past the last animal, a negative one, missing keys and repeats. In
    // {7, 1, 1} the 7 names no animal and only one of the two missions can keep animal 1.
    const Case cases[] = {{7, 1, 1}, {-1, -1, 0}, {-3, 2, 2}, {0, 0, 0}};
    for (const Case& c : cases) {
        MissionWorld w;
        const int saved[] = {c.m0, c.m1, c.m2};
        for (int i = 0; i < 3; ++i)
            if (saved[i] != -1) w.store().SetInt("Mission" + std::to_string(i), saved[i]);
        w.StartAndSettle();
        std::set<int> held;
        for (int i = 0; i < 3; ++i) {
            const auto& m = w.sim().currentMissions[size_t(i)];
            held.insert(m.animalIndex);
            // The drawn animal must be written back, or the bad value would be loaded again next
            // time.
            EXPECT_EQ(w.store().GetInt("Mission" + std::to_string(i)), m.animalIndex);
            // No animal level is saved here, and an animal at its first level asks for 3 kills.
            EXPECT_EQ(m.amountToKill, 3);
        }
        // A set drops repeats, so holding all three numbers proves that no two missions share an
        // animal.
        EXPECT_EQ(held, (std::set{0, 1, 2})) << c.m0 << " " << c.m1 << " " << c.m2;
        EXPECT_TRUE(w.sim().availableAnimalIndexes.empty());
    }
}

TEST(MissionsTest, WithoutForestAnimalsTheMissionsStayUnsetAndKillsChangeNothing) {
    simtest::SimWorld w(simtest::Fixture("sim_survival.json"));
    w.StartAndSettle();
    SimManager& s = w.sim();
    for (const auto& m : s.currentMissions) EXPECT_EQ(m.animalIndex, SimMissions::kNoMissionAnimal);
    EXPECT_FALSE(w.store().HasKey("Mission0"));
    const int experience = s.curExperience;
    s.CountMissionKill("");
    // Mission 0 exists but has no animal, and index 5 below is past the last mission. Neither may
    // count a kill or pay experience.
    s.AddToMissionKillCount(0, 1);
    s.MissionCompleted(2);
    s.AddToMissionKillCount(5, 1);
    EXPECT_EQ(s.curExperience, experience);
    EXPECT_EQ(s.currentMissions[0].killCount, 0);
}

TEST(AchievementsTest, KillCountsOfOneTwentyFiveFiftyHundredAndFiveHundredEarnTheFirstFive) {
    MissionWorld w;
    w.StartAndSettle();
    SimManager& s = w.sim();
    const int kills[] = {1, 25, 50, 100, 500};
    for (int a = 0; a < 5; ++a) {
        // CountAnimalKilled adds one itself, so the store gets one less: 24 becomes 25 and earns
        // achievement 1.
        w.store().SetInt("00AnimalsKilled", kills[a] - 1);
        s.CountAnimalKilled();
        EXPECT_EQ(w.store().GetInt("00Achievement" + std::to_string(a)), 1) << a;
        EXPECT_EQ(
            w.Get<pl::Label>("UI/Hud/ExperienceGain").text,
            "+" + std::to_string(s.gameAchievements[size_t(a)].experienceGain) + " EXP Achievement Earned!");
        // Each step may earn only its own achievement; the next key must not exist yet.
        EXPECT_FALSE(w.store().HasKey("00Achievement" + std::to_string(a + 1))) << a;
    }
    // Between the steps nothing is earned, and an earned one never pays again.
    s.gameAchievements[1].isCompleted = false;
    // The count of 25 becomes 26, which is no step, so achievement 1 pays nothing although its
    // flag was just cleared. The count of 0 becomes 1, a step whose achievement is already earned.
    for (int count : {25, 0}) {
        w.store().SetInt("00AnimalsKilled", count);
        const int experience = s.curExperience;
        s.CountAnimalKilled();
        EXPECT_EQ(s.curExperience, experience) << count;
    }
    // An index the table does not have is nothing.
    s.AchievementCompleted(26);
    s.AchievementCompleted(-1);
    s.CheckAchievement(1000);
    EXPECT_FALSE(w.store().HasKey("00Achievement26"));
}

TEST(AchievementsTest, OneEarnedBeforeAReloadShowsCompletedAfterItAndPaysOnlyOnce) {
    MissionWorld w;
    w.store().SetInt("00Achievement3", 1);
    w.StartAndSettle();
    // Index 26 is already outside the table, so there are at most 26 entries and the restore takes
    // about 0.26 s. Half a second covers it.
    w.Advance(0.5f);  // the restore marks one entry every 0.01 s
    SimManager& s = w.sim();
    const auto& a = s.gameAchievements[3];
    EXPECT_TRUE(a.isCompleted);
    EXPECT_EQ(w.Get<pl::Sprite>("UI/Menu/Achievements/List/Achievement3/Star").spriteName, "Star");
    EXPECT_EQ(w.Get<pl::Sprite>("UI/Menu/Achievements/List/Achievement3/Background").color,
              pl::Color::grey());
    EXPECT_FALSE(s.gameAchievements[2].isCompleted);
    const int experience = s.curExperience;
    // Both ways of earning are tried on the restored achievement, and neither may pay again.
    s.AchievementCompleted(3);
    s.CheckAchievement(3);
    EXPECT_EQ(s.curExperience, experience);
    // The neighbour's star is still empty, so the restore marked only the entry that was saved.
    EXPECT_EQ(w.Get<pl::Sprite>("UI/Menu/Achievements/List/Achievement2/Star").spriteName, "StarEmpty");
}

}  // namespace
