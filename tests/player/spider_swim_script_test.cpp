// The default world played from a script as `packlife run --script` plays it: the Wolf Spider swims
// in the lake and climbs out, then zips on its web to a cliff.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/wildlife/default_world_script.h"

namespace {

TEST(SpiderSwimScriptTest, TheSpiderSwimsInTheLakeAndZipsOnItsWebToTheCliff) {
    wildtest::ScriptedWorld w;
    const std::string printed = w.Play("spider_swim.txt");
    const std::vector<pl::Json> dumps = wildtest::Dumps(printed);
    ASSERT_EQ(dumps.size(), 8u) << printed;
    EXPECT_EQ(dumps[0], true) << "swimming";
    EXPECT_EQ(dumps[1], false) << "weightless in the water";
    EXPECT_EQ(dumps[2], false) << "out of the water";
    EXPECT_EQ(dumps[3], true);
    EXPECT_EQ(dumps[4], false) << "zipping";
    ASSERT_EQ(dumps[5].size(), 2u) << "the web line: the spider and the cliff";
    EXPECT_NEAR(dumps[5].at(1).at(0).get<float>(), 128, 0.1f) << "the cliff's face";
    EXPECT_EQ(dumps[6], true) << "landed";
    EXPECT_NEAR(dumps[7].at(0).get<float>(), 128, 1) << "at the cliff";
}

}  // namespace
