// The default world played from a script as `packlife run --script` plays it: the player walks up to
// the lone grey wolf and roars from the sound buttons, stunning it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/wildlife/default_world_script.h"

namespace {

TEST(WolfRoarScriptTest, ARoarFromTheSoundButtonsStunsTheWolfNearBy) {
    wildtest::ScriptedWorld w;
    const std::string printed = w.Play("wolf_roar.txt");
    const std::vector<pl::Json> dumps = wildtest::Dumps(printed);
    ASSERT_EQ(dumps.size(), 6u) << printed;
    EXPECT_LT(dumps[0].get<float>(), 8) << "inside the roar's reach";
    EXPECT_EQ(dumps[1], false);
    EXPECT_EQ(dumps[2], true) << "stunned by the roar";
    EXPECT_EQ(dumps[3], false) << "the roar's own gate is closed";
    EXPECT_EQ(dumps[4], true) << "the roar button cools down";
    EXPECT_EQ(dumps[5], true) << "the animal acts again long before it roars again";
}

}  // namespace
