// The default world played from a script, as `packlife run` plays it: a finger drags the movement
// stick and the dumps show the output the player's animal reads.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "core/game_types.h"
#include "platform/scene/scene_catalog.h"
#include "platform/script/script_runner.h"
#include "tests/support/test_world.h"

namespace {

std::vector<pl::Json> Dumps(const std::string& text) {
    std::vector<pl::Json> out;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] == '[') out.push_back(pl::Json::parse(line));
    return out;
}

TEST(PlayerScriptTest, DraggingTheStickDrivesWhatThePlayerReads) {
    pltest::TestWorld tw(21);
    pl::World& world = tw.world;
    RegisterGameTypes(world.types());
    auto& scenes = world.Service<pl::SceneCatalog>();
    scenes.SetScene(0, std::string(PACKLIFE_ASSETS_DIR) + "/scenes/world.json");
    scenes.Load(0);
    std::ostringstream out;
    pl::ScriptRunner runner(
        world,
        pl::Script::ReadFile(std::string(PACKLIFE_FIXTURES_DIR) + "/../scripts/joystick_drag.txt",
                             &world.types()),
        out);
    runner.RunToEnd();

    const std::vector<pl::Json> dumps = Dumps(out.str());
    ASSERT_EQ(dumps.size(), 4u) << out.str();
    const float r = 40 / std::sqrt(2.0f);
    const float expected[4][2] = {{40, 0}, {r, r}, {0, 0}, {0, 0}};  // right, up-right, dead zone, lifted
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(dumps[i][0].get<float>(), expected[i][0], 1e-3f);
        EXPECT_NEAR(dumps[i][1].get<float>(), expected[i][1], 1e-3f);
    }
}

}  // namespace
