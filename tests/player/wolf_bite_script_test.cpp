// The default world played from a script as `packlife run --script` plays it: the player walks up to
// the lone grey wolf and bites it with the Attack button until it dies.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/script/script_runner.h"
#include "player/player_controller.h"
#include "tests/core/sim_test_world.h"
#include "ui/hud_follow_elements.h"
#include "wildlife/enemy_aggressive_script.h"

namespace {

TEST(WolfBiteScriptTest, TheAttackButtonLocksOnAndBitesTheWolfToDeath) {
    simtest::SimWorld w(std::string(PACKLIFE_ASSETS_DIR) + "/scenes/world.json");
    w.world.Service<pl::SceneCatalog>().Load(0);
    std::ostringstream out;
    pl::ScriptRunner runner(
        w.world,
        pl::Script::ReadFile(std::string(PACKLIFE_FIXTURES_DIR) + "/../scripts/wolf_bite.txt",
                             &w.world.types()),
        out);
    runner.RunToEnd();
    for (const pl::LogEntry& e : w.world.log().entries())
        EXPECT_TRUE(e.kind != pl::LogEntry::Kind::Warning && e.kind != pl::LogEntry::Kind::Error) << e.text;

    std::vector<pl::Json> dumps;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] != '[') dumps.push_back(pl::Json::parse(line));
    ASSERT_EQ(dumps.size(), 5u) << out.str();
    EXPECT_EQ(dumps[0], true) << "the first bite locks on";
    EXPECT_LT(dumps[1].get<int>(), 9) << "and hurts";
    EXPECT_EQ(dumps[2], true) << "the wolf is dead";
    EXPECT_EQ(dumps[3], false) << "its death releases the lock";
    // The pool gave the wolf a level near the player's, and its experience with it; the first kill
    // earns the first achievement's too.
    const pl::GameObject* wolf = w.world.Find("GreyWolf0");
    ASSERT_TRUE(wolf);
    EXPECT_EQ(dumps[4].at("000WolfExperience"), wolf->GetComponent<EnemyAggressiveScript>()->myExperience +
                                                    SimManager::instance->gameAchievements[0].experienceGain);
    EXPECT_EQ(dumps[4].at("00AnimalsKilled"), 1);
    // Each of the five bites showed its number on the wolf's panel.
    auto* panel = w.world.Find("UI/FollowPanels/Panel0")->GetComponent<HUDFollowElements>();
    ASSERT_TRUE(panel && panel->damageLabel);
    EXPECT_GE(panel->damageLabel->spawnCount(), 5);
}

}  // namespace
