// The default world played from a script as `packlife run --script` plays it: the animal walks
// 20 m south, starves, dies and 5 s later stands at the spawn point with fresh meters.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/script/script_runner.h"
#include "tests/core/sim_test_world.h"

namespace {

TEST(StarveRespawnScriptTest, AStarvedAnimalRespawnsAtTheSpawnPoint) {
    simtest::SimWorld w(std::string(PACKLIFE_ASSETS_DIR) + "/scenes/world.json");
    w.world.Service<pl::SceneCatalog>().Load(0);
    std::ostringstream out;
    pl::ScriptRunner runner(
        w.world,
        pl::Script::ReadFile(std::string(PACKLIFE_FIXTURES_DIR) + "/../scripts/starve_respawn.txt",
                             &w.world.types()),
        out);
    runner.RunToEnd();  // the script's own expects check the animal dead, then alive

    std::vector<pl::Json> dumps;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] != '[') dumps.push_back(pl::Json::parse(line));
    ASSERT_EQ(dumps.size(), 7u) << out.str();
    const pl::Json& walked = dumps[0].at("position");
    EXPECT_LT(walked[2].get<float>(), -19);  // south of the spawn point
    EXPECT_LE(dumps[1].get<int>(), 0);       // health while dead
    const pl::Json& back = dumps[2].at("position");
    EXPECT_NEAR(back[0].get<float>(), 0, 0.05f);
    EXPECT_NEAR(back[2].get<float>(), 0, 0.05f);
    EXPECT_EQ(dumps[3], dumps[4]);  // full health
    // Half full again; the loss that was on before the death goes on.
    EXPECT_NEAR(dumps[5].get<float>(), 0.5f, 0.005f);
    EXPECT_NEAR(dumps[6].get<float>(), 0.5f, 0.005f);

    bool died = false, backAtSpawn = false;
    for (const pl::LogEntry& e : w.world.log().entries()) {
        died |= e.channel == "death" && e.text.ends_with(" died");
        backAtSpawn |= e.channel == "death" && e.text.ends_with(" is back at the spawn point");
    }
    EXPECT_TRUE(died);
    EXPECT_TRUE(backAtSpawn);
}

}  // namespace
