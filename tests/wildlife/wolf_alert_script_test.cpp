// The default world played from a script as `packlife run --script` plays it: the player walks north
// to the lone grey wolf, whose alert meter fills until it is alarmed and then hunts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/script/script_runner.h"
#include "tests/core/sim_test_world.h"

namespace {

const pl::Json* Component(const pl::Json& object, const std::string& type) {
    for (const pl::Json& c : object.at("components"))
        if (c.at("type") == type) return &c;
    return nullptr;
}

TEST(WolfAlertScriptTest, WalkingUpToTheWolfAlarmsItThenRousesIt) {
    simtest::SimWorld w(std::string(PACKLIFE_ASSETS_DIR) + "/scenes/world.json");
    w.world.Service<pl::SceneCatalog>().Load(0);
    std::ostringstream out;
    pl::ScriptRunner runner(
        w.world,
        pl::Script::ReadFile(std::string(PACKLIFE_FIXTURES_DIR) + "/../scripts/wolf_alert.txt",
                             &w.world.types()),
        out);
    runner.RunToEnd();
    for (const pl::LogEntry& e : w.world.log().entries())
        EXPECT_TRUE(e.kind != pl::LogEntry::Kind::Warning && e.kind != pl::LogEntry::Kind::Error) << e.text;

    std::vector<float> levels;
    std::string tip;
    pl::Json wolf;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '[') continue;
        const pl::Json j = pl::Json::parse(line);
        if (j.is_number())
            levels.push_back(j.get<float>());
        else if (j.is_string())
            tip = j.get<std::string>();
        else
            wolf = j;
    }
    ASSERT_EQ(levels.size(), 12u) << out.str();
    // The meter passes half, and later full.
    size_t alarmed = levels.size(), roused = levels.size();
    for (size_t i = 0; i < levels.size(); ++i) {
        if (alarmed == levels.size() && levels[i] > 0.5f && levels[i] <= 1) alarmed = i;
        if (roused == levels.size() && levels[i] > 1) roused = i;
    }
    EXPECT_LT(alarmed, levels.size()) << out.str();
    EXPECT_LT(roused, levels.size()) << out.str();
    EXPECT_LT(alarmed, roused);
    EXPECT_EQ(tip, "Animal Alerted!");

    ASSERT_TRUE(wolf.is_object()) << out.str();
    EXPECT_EQ(wolf.at("name"), "GreyWolf0");
    const pl::Json* hunting = Component(wolf, "EnemyAggressiveScript");
    const pl::Json* idle = Component(wolf, "EnemyIdleBehavior");
    ASSERT_TRUE(hunting && idle);
    EXPECT_TRUE(hunting->at("enabled").get<bool>());
    EXPECT_FALSE(idle->at("enabled").get<bool>());
    EXPECT_EQ(w.store().GetInt("ToolTip_SetAnimalAlarmed"), 1);
}

}  // namespace
