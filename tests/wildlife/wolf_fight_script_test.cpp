// The default world played from a script as `packlife run --script` plays it: the player walks up to
// the lone grey wolf until it hunts; with 1 health left, its next bite meets the player's spiky fur
// and kills it. The kill pays, the panel shows the carcass, and once the player has walked away the
// carcass sinks 2 m.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/script/script_runner.h"
#include "player/player_controller.h"
#include "tests/core/sim_test_world.h"

namespace {

const pl::Json& Component(const pl::Json& object, const std::string& type) {
    for (const pl::Json& c : object.at("components"))
        if (c.at("type") == type) return c;
    throw std::runtime_error("no " + type + " in " + object.dump());
}

const pl::Json& Child(const pl::Json& object, const std::string& name) {
    for (const pl::Json& c : object.at("children"))
        if (c.at("name") == name) return c;
    throw std::runtime_error("no child " + name);
}

TEST(WolfFightScriptTest, SpikyFurKillsTheWolfItsKillPaysAndTheCarcassSinksOnceThePlayerLeaves) {
    simtest::SimWorld w(std::string(PACKLIFE_ASSETS_DIR) + "/scenes/world.json");
    w.world.Service<pl::SceneCatalog>().Load(0);
    std::ostringstream out;
    pl::ScriptRunner runner(
        w.world,
        pl::Script::ReadFile(std::string(PACKLIFE_FIXTURES_DIR) + "/../scripts/wolf_fight.txt",
                             &w.world.types()),
        out);
    runner.RunToEnd();
    for (const pl::LogEntry& e : w.world.log().entries())
        EXPECT_TRUE(e.kind != pl::LogEntry::Kind::Warning && e.kind != pl::LogEntry::Kind::Error) << e.text;

    std::vector<pl::Json> dumps;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] != '[') dumps.push_back(pl::Json::parse(line));
    ASSERT_EQ(dumps.size(), 8u) << out.str();
    const pl::Json &hunting = dumps[0], &dead = dumps[1], &store = dumps[2], &panel = dumps[3],
                   &carcass = dumps[4], &player = dumps[5], &standing = dumps[6], &sunk = dumps[7];

    EXPECT_TRUE(Component(hunting, "EnemyAggressiveScript").at("enabled").get<bool>());
    EXPECT_EQ(dead, true);

    // The kill: experience, the kill count and one treat of one kind.
    EXPECT_EQ(store.at("00AnimalsKilled"), 1);
    int treats = 0, kinds = 0;
    for (int t = 0; t < 3; ++t) {
        const std::string key = "00TreatCount" + std::to_string(t);
        if (store.contains(key)) {
            treats += store.at(key).get<int>();
            ++kinds;
        }
    }
    EXPECT_EQ(treats, 1);
    EXPECT_EQ(kinds, 1);
    EXPECT_EQ(store.at("000WolfExperience"), 150);
    EXPECT_EQ(
        w.world.Find("Player")->GetComponent<PlayerController>()->floatingTextEmitter->entries().front().text,
        "-6");

    // The panel shows the meat left, not the health.
    EXPECT_TRUE(Child(panel, "Eaten").at("active").get<bool>());
    EXPECT_FALSE(Child(panel, "Health").at("active").get<bool>());

    // 30 m off, the carcass stays until its 45 s are up, then it is 2 m lower.
    const float y = carcass.at("position")[1].get<float>();
    const float carcassZ = carcass.at("position")[2].get<float>();
    EXPECT_GT(carcassZ - player.at("position")[2].get<float>(), 30);
    EXPECT_NEAR(standing.at("position")[1].get<float>(), y, 0.05f);
    EXPECT_NEAR(sunk.at("position")[1].get<float>(), y - 2, 0.05f);
}

}  // namespace
