// The default world played from a script, as `packlife run` plays it: a finger drags the movement
// stick, or the script's own thumb holds it, and the dumps show the output the player's animal reads.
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

// The dumps of a script (a file of tests/scripts, or the text itself) played on the default world.
std::vector<pl::Json> PlayDefaultWorld(const std::string& scriptFile, const std::string& text = "") {
    pltest::TestWorld tw(21);
    pl::World& world = tw.world;
    RegisterGameTypes(world.types());
    auto& scenes = world.Service<pl::SceneCatalog>();
    scenes.SetScene(0, std::string(PACKLIFE_ASSETS_DIR) + "/scenes/world.json");
    scenes.Load(0);
    std::ostringstream out;
    pl::ScriptRunner runner(
        world,
        text.empty() ? pl::Script::ReadFile(std::string(PACKLIFE_FIXTURES_DIR) + "/../scripts/" + scriptFile,
                                            &world.types())
                     : pl::Script::Parse(text, scriptFile, &world.types()),
        out);
    runner.RunToEnd();
    return Dumps(out.str());
}

TEST(PlayerScriptTest, DraggingTheStickDrivesWhatThePlayerReads) {
    const std::vector<pl::Json> dumps = PlayDefaultWorld("joystick_drag.txt");
    ASSERT_EQ(dumps.size(), 4u);
    const float r = 40 / std::sqrt(2.0f);
    const float expected[4][2] = {{40, 0}, {r, r}, {0, 0}, {0, 0}};  // right, up-right, dead zone, lifted
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(dumps[i][0].get<float>(), expected[i][0], 1e-3f);
        EXPECT_NEAR(dumps[i][1].get<float>(), expected[i][1], 1e-3f);
    }
}

// `stick X Y` holds a thumb on the joystick as a finger at that deflection would: full deflection
// puts the knob on its rim (the output at the radius, 40), a thumb short of the rim leaves the output
// where it was (the stick is not analog), and 0 0 lifts the thumb.
TEST(PlayerScriptTest, TheStickCommandHoldsAThumbOnTheJoystick) {
    const std::string field = "dump field UI/Hud/Joystick UIJoystick position\n";
    const std::vector<pl::Json> dumps = PlayDefaultWorld(
        "thumb.txt", "wait 0.5\nstick 0 1\nframes 1\n" + field + "stick 1 0\nframes 1\n" + field +
                         "stick 0.2 0.2\nframes 1\n" + field + "stick -0.7 -0.7\nframes 1\n" + field +
                         "stick 0 0\nframes 1\n" + field);
    ASSERT_EQ(dumps.size(), 5u);
    const float r = 40 / std::sqrt(2.0f);
    const float expected[5][2] = {{0, 40}, {40, 0}, {40, 0}, {-r, -r}, {0, 0}};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(dumps[i][0].get<float>(), expected[i][0], 1e-3f);
        EXPECT_NEAR(dumps[i][1].get<float>(), expected[i][1], 1e-3f);
    }
}

}  // namespace
