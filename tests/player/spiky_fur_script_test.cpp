// The default world played from a script as `packlife run --script` plays it: six skill points, the
// Fang tree unlocked to level 6 on the skills page, then the walk to the lone grey wolf, whose bite
// meets the spiky fur the player grows from its new HUD button. The kill counts for the grey
// wolves' mission and earns the first achievement.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/wildlife/default_world_script.h"

namespace {

TEST(SpikyFurScriptTest, SkillPointsBoughtOnTheSkillsPageGiveTheFurThatKillsTheWolfForItsMission) {
    wildtest::ScriptedWorld w;
    const std::string printed = w.Play("skill_spiky_fur.txt");

    const std::vector<pl::Json> dumps = wildtest::Dumps(printed);
    ASSERT_EQ(dumps.size(), 8u) << printed;
    const pl::Json &sign = dumps[0], &hunting = dumps[1], &dead = dumps[2], &missions = dumps[3],
                   &store = dumps[7];

    EXPECT_EQ(sign, "unlocked");  // skill 1 on view, the tree at 6
    bool wolfHunts = false;
    for (const pl::Json& c : hunting.at("components"))
        if (c.at("type") == "EnemyAggressiveScript") wolfHunts = c.at("enabled").get<bool>();
    EXPECT_TRUE(wolfHunts);
    EXPECT_EQ(dead, true);

    // The three missions hold the three forest animals; the grey wolves' (index 1) has its kill.
    int wolfMission = -1;
    for (int i = 0; i < 3; ++i)
        if (missions.at("Mission" + std::to_string(i)) == 1) wolfMission = i;
    ASSERT_NE(wolfMission, -1) << missions.dump();
    EXPECT_EQ(missions.at("Mission" + std::to_string(wolfMission) + "Kills"), 1);
    EXPECT_EQ(dumps[size_t(4 + wolfMission)], "1/3");
    for (int i = 0; i < 3; ++i) {
        if (i != wolfMission) {
            EXPECT_EQ(dumps[size_t(4 + i)], "0/3");
        }
    }

    EXPECT_EQ(store.at("00Achievement0"), 1);
    EXPECT_EQ(store.at("000Skill_1_Level"), 6);
    EXPECT_EQ(store.at("000AvailableSkillPoints"), 0);
    EXPECT_EQ(store.at("00AnimalsKilled"), 1);
}

}  // namespace
