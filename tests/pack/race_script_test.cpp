// The default world played from tests/scripts/race_mate.txt as `packlife run --script` plays it: the
// player taps Ash, presses Race and stands still; Ash runs the spawn loop and the race is lost at
// the time limit.
#include <gtest/gtest.h>

#include "tests/wildlife/default_world_script.h"

namespace {

TEST(RaceScriptTest, AshRunsTheSpawnLoopWhileThePlayerStandsAndWinsAtTheTimeLimit) {
    wildtest::ScriptedWorld w;
    const std::vector<pl::Json> dumps = wildtest::Dumps(w.Play("race_mate.txt"));
    ASSERT_EQ(dumps.size(), 12u);
    EXPECT_EQ(dumps[0], true) << "the Race button started a race";
    ASSERT_EQ(dumps[1].size(), 7u) << "a track of seven on the spawn loop";
    EXPECT_EQ(dumps[1][0], "RaceCourse/Waypoints/W000");
    EXPECT_EQ(dumps[2], pl::Json::parse("[0.125490203499794,0.8156862854957581,0.250980406999588,1.0]"))
        << "green";
    EXPECT_EQ(dumps[4], "RaceCourse/Waypoints/W000") << "the arrow points at the first checkpoint";
    EXPECT_EQ(dumps[5], true) << "Ash runs";
    EXPECT_EQ(dumps[6]["active"], false) << "the lights are gone a second after green";
    EXPECT_TRUE(dumps[7].is_null()) << "Ash reached its last waypoint";
    EXPECT_EQ(dumps[8], false);
    EXPECT_EQ(dumps[9], "+50 EXP Ash was faster!");
    EXPECT_EQ(dumps[10], false);
    EXPECT_EQ(dumps[11]["active"], false) << "the checkpoint is cleared";
}

}  // namespace
