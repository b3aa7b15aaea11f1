// The default world played from a script as `packlife run --script` plays it: a slot with one
// following member sleeps through a hurried day and wakes rested; a second press is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/wildlife/default_world_script.h"

namespace {

TEST(FamilySleepScriptTest, TheFamilySleepsThroughAHurriedDayAndWakesRested) {
    wildtest::ScriptedWorld w;
    const std::string printed = w.Play("family_sleep.txt");
    const std::vector<pl::Json> dumps = wildtest::Dumps(printed);
    ASSERT_EQ(dumps.size(), 8u) << printed;
    EXPECT_EQ(dumps[0].at(0), true) << "the member follows";
    EXPECT_FLOAT_EQ(dumps[1].get<float>(), 0.2f) << "a day in 12 s";
    EXPECT_EQ(dumps[2], false) << "the member sleeps";
    EXPECT_FLOAT_EQ(dumps[3].get<float>(), 60) << "the day's pace back";
    EXPECT_EQ(dumps[4], "+100 EXP Pride Fully Rested!");
    EXPECT_EQ(dumps[5].at("10Achievement18"), 1);
    EXPECT_EQ(dumps[6].at("active"), true) << "a press at 9 s hides nothing";
    EXPECT_EQ(dumps[7], false);
}

}  // namespace
