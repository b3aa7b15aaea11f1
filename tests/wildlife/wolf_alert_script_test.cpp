// The default world played from a script as `packlife run --script` plays it: the player walks north
// to the lone grey wolf, whose alert meter fills until it is alarmed and then hunts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/wildlife/default_world_script.h"

namespace {

const pl::Json* Component(const pl::Json& object, const std::string& type) {
    for (const pl::Json& c : object.at("components"))
        if (c.at("type") == type) return &c;
    return nullptr;
}

TEST(WolfAlertScriptTest, WalkingUpToTheWolfAlarmsItThenRousesIt) {
    wildtest::ScriptedWorld w;
    const std::string printed = w.Play("wolf_alert.txt");

    std::vector<float> levels;
    std::string tip;
    pl::Json wolf;
    std::istringstream lines(printed);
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
    ASSERT_EQ(levels.size(), 12u) << printed;
    // The meter passes half, and later full.
    size_t alarmed = levels.size(), roused = levels.size();
    for (size_t i = 0; i < levels.size(); ++i) {
        if (alarmed == levels.size() && levels[i] > 0.5f && levels[i] <= 1) alarmed = i;
        if (roused == levels.size() && levels[i] > 1) roused = i;
    }
    EXPECT_LT(alarmed, levels.size()) << printed;
    EXPECT_LT(roused, levels.size()) << printed;
    EXPECT_LT(alarmed, roused);
    EXPECT_EQ(tip, "Animal Alerted!");

    ASSERT_TRUE(wolf.is_object()) << printed;
    EXPECT_EQ(wolf.at("name"), "GreyWolf0");
    const pl::Json* hunting = Component(wolf, "EnemyAggressiveScript");
    const pl::Json* idle = Component(wolf, "EnemyIdleBehavior");
    ASSERT_TRUE(hunting && idle);
    EXPECT_TRUE(hunting->at("enabled").get<bool>());
    EXPECT_FALSE(idle->at("enabled").get<bool>());
    EXPECT_EQ(w.store().GetInt("ToolTip_SetAnimalAlarmed"), 1);
}

}  // namespace
