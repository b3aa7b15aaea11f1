// The default world played from a script: the game menu opened with its button, its tabs switched,
// and the rank label read as the player sees it.
#include <gtest/gtest.h>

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
        if (!line.empty() && (line[0] == '[' || line[0] == '{' || line[0] == '"'))
            out.push_back(pl::Json::parse(line));
    return out;
}

TEST(GameMenuScriptTest, MenuButtonOpensAttributesAndTabsSwitch) {
    pltest::TestWorld tw(5);
    pl::World& world = tw.world;
    RegisterGameTypes(world.types());
    auto& scenes = world.Service<pl::SceneCatalog>();
    scenes.SetScene(0, std::string(PACKLIFE_ASSETS_DIR) + "/scenes/world.json");
    scenes.Load(0);
    ASSERT_TRUE(scenes.lastError().empty()) << scenes.lastError();
    std::ostringstream out;
    pl::ScriptRunner runner(
        world,
        pl::Script::ReadFile(std::string(PACKLIFE_FIXTURES_DIR) + "/../scripts/game_menu_tabs.txt",
                             &world.types()),
        out);
    runner.RunToEnd();

    const std::vector<pl::Json> dumps = Dumps(out.str());
    ASSERT_EQ(dumps.size(), 5u) << out.str();
    EXPECT_EQ(dumps[0], "Spiderling");
    EXPECT_FLOAT_EQ(dumps[1][3].get<float>(), 0.6f);  // the Attributes tab is lit
    EXPECT_EQ(dumps[2].at("active"), true);           // Achievements shown ...
    EXPECT_EQ(dumps[3].at("active"), false);          // ... and gone again on Attributes
    EXPECT_EQ(dumps[4], "Stalker");
    // Closed: the HUD controls are back.
    EXPECT_FALSE(world.Find("UI/Menu/GameMenu")->activeSelf());
    EXPECT_TRUE(world.Find("UI/Hud")->activeSelf());
}

}  // namespace
