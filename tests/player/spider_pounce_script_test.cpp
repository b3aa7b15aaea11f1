// The default world played from a script as `packlife run --script` plays it: the player leaps at a
// wolf spider in the meadow and bites in the air, which starts a pounce; the player taps its targets
// and time runs normally again with the spider hurt.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/wildlife/default_world_script.h"

namespace {

TEST(SpiderPounceScriptTest, AnAirBiteAtTheSpiderPouncesItsTargetsAreTappedAndTimeReturns) {
    wildtest::ScriptedWorld w;
    const std::string printed = w.Play("spider_pounce.txt");

    const std::vector<pl::Json> dumps = wildtest::Dumps(printed);
    ASSERT_EQ(dumps.size(), 8u) << printed;
    const int healthBefore = dumps[0].get<int>();
    EXPECT_EQ(dumps[1], false) << "Attack is pressed in the air";
    EXPECT_EQ(dumps[2], "WolfSpider0") << "the bite pounced";
    EXPECT_EQ(dumps[3], 2) << "one target per pounce spot of the spider";
    const pl::Json& panel = dumps[4];
    EXPECT_TRUE(panel.at("active").get<bool>());
    std::vector<bool> shown;
    for (const pl::Json& target : panel.at("children"))
        if (target.at("name").get<std::string>().rfind("Target", 0) == 0)
            shown.push_back(target.at("active").get<bool>());
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false, false}));

    EXPECT_EQ(dumps[5], 2) << "both targets tapped";
    EXPECT_TRUE(dumps[6].is_null()) << "the pounce is over";
    EXPECT_LT(dumps[7].get<int>(), healthBefore) << "the spider is hurt";
    EXPECT_FLOAT_EQ(w.world.time().timeScale, 1);
    EXPECT_FLOAT_EQ(w.world.time().fixedDeltaTime, 0.02f);
}

}  // namespace
