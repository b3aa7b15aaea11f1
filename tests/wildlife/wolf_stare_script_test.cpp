// The default world played from a script as `packlife run --script` plays it: the lone grey wolf,
// alarmed by the player's footsteps, stops and stares; later, hunting, it charges the player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/wildlife/default_world_script.h"

namespace {

TEST(WolfStareScriptTest, AnAlarmedWolfStaresInPlaceAndItsChargeHitsThePlayer) {
    wildtest::ScriptedWorld w;
    const std::string printed = w.Play("wolf_stare.txt");
    const std::vector<pl::Json> dumps = wildtest::Dumps(printed);
    ASSERT_EQ(dumps.size(), 14u) << printed;

    EXPECT_GT(dumps[0].get<float>(), 0.5f) << "alarmed";
    EXPECT_LE(dumps[0].get<float>(), 1) << "not yet roused";
    EXPECT_EQ(dumps[1], false) << "it may not move";
    EXPECT_EQ(dumps[2], 0) << "the still gait";
    EXPECT_EQ(dumps[4], false);
    EXPECT_EQ(dumps[5].at(0), dumps[3].at(0)) << "it stares where it stopped";
    EXPECT_EQ(dumps[5].at(2), dumps[3].at(2));

    EXPECT_EQ(dumps[7], 0) << "hunting, right by the player";
    EXPECT_EQ(dumps[12], true) << "the charge landed";
    EXPECT_LT(dumps[13].get<int>(), dumps[10].get<int>()) << "and hurt";
    EXPECT_FLOAT_EQ(w.world.time().timeScale, 1) << "the charge's slow motion is over";
}

}  // namespace
