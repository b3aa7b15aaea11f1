// The default world played from a script as `packlife run --script` plays it: the player bites the
// lone grey wolf dead, walks up to the carcass and holds the eat button for 4.5 s.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/wildlife/default_world_script.h"

namespace {

TEST(WolfEatScriptTest, HoldingTheEatButtonOverTheCarcassEatsOneBite) {
    wildtest::ScriptedWorld w;
    const std::string printed = w.Play("wolf_eat.txt");
    const std::vector<pl::Json> dumps = wildtest::Dumps(printed);
    ASSERT_EQ(dumps.size(), 9u) << printed;
    EXPECT_EQ(dumps[0], true) << "the wolf is dead";
    EXPECT_EQ(dumps[1], "GreyWolf0") << "walking up to the carcass offers it";
    const int killXP = dumps[2].at("000WolfExperience").get<int>();
    const float hungerBefore = dumps[3].get<float>();
    EXPECT_EQ(dumps[4], 2) << "one of its three bites eaten";
    EXPECT_EQ(dumps[5].at("000WolfExperience").get<int>(), killXP + 150);
    // Hunger gains for 1.5 s after the meal: 75 steps of 0.0045, less the slow loss (one step's
    // tolerance either way).
    const float rise = dumps[7].get<float>() - hungerBefore;
    EXPECT_NEAR(rise, 0.3375f, 0.0046f) << "before " << hungerBefore << ", after " << dumps[7];
    EXPECT_GT(dumps[6].get<float>(), hungerBefore) << "rising half a second after the meal";
    EXPECT_EQ(dumps[8], 0.0) << "the bar is empty after the meal";
}

}  // namespace
