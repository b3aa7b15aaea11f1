// The default world played from a script as `packlife run --script` plays it: a grown member
// carries the tapped pup and drops it on the second tap's order, then both follow the player into
// the lake, swimming weightless, and out again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/wildlife/default_world_script.h"

namespace {

TEST(MemberSwimCarryScriptTest, AMemberCarriesThePupThenBothFollowThePlayerIntoTheLakeAndOut) {
    wildtest::ScriptedWorld w;
    const std::string printed = w.Play("member_swim_carry.txt");
    const std::vector<pl::Json> d = wildtest::Dumps(printed);
    ASSERT_EQ(d.size(), 16u) << printed;
    EXPECT_EQ(d[0], 2) << "a pup";
    EXPECT_EQ(d[1], false) << "the grown member walks to the pup";
    EXPECT_EQ(d[2], "WolfSpiderMate0/Model/Head/Fangs/WolfSpiderMate1") << "in its mouth";
    EXPECT_EQ(d[3], true) << "the pup is held";
    EXPECT_EQ(d[4], false);
    EXPECT_EQ(d[5], false) << "dropped";
    EXPECT_EQ(d[6], false);
    EXPECT_EQ(d[7], true) << "the pup can act again";
    EXPECT_EQ(d[8], true) << "the member swims";
    EXPECT_EQ(d[9], false) << "weightless";
    EXPECT_EQ(d[10], true) << "the pup swims";
    EXPECT_GT(d[11].at(0).get<float>(), -120) << "the player is back on the east shore";
    EXPECT_EQ(d[12], false) << "out of the water";
    EXPECT_EQ(d[13], true);
    EXPECT_EQ(d[14], false);
    EXPECT_EQ(d[15], true);
}

}  // namespace
