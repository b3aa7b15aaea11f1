// The default world played from tests/scripts/bond_clean.txt as `packlife run --script` plays it: a
// new player walks up to the lone Wolf Spider, cleans it on its bond offer and takes it in.
#include <gtest/gtest.h>

#include <string>

#include "tests/wildlife/default_world_script.h"

namespace {

TEST(BondCleanScriptTest, TheCleanedSpiderJoinsAsPackIdOne) {
    wildtest::ScriptedWorld w;
    const std::vector<pl::Json> dumps = wildtest::Dumps(w.Play("bond_clean.txt"));
    ASSERT_EQ(dumps.size(), 7u);
    EXPECT_EQ(dumps[0], "WolfSpider0") << "the meter filled and the spider offers a bond";
    EXPECT_EQ(dumps[1], "I got myself all dirty. Could you help me clean up?");
    EXPECT_EQ(dumps[2], false) << "rubbed clean before the 60 s ran out";
    EXPECT_EQ(dumps[3], "I feel so much better! You are a caring leader and I'd love to join your brood!");
    EXPECT_EQ(dumps[4]["00HasMate0"], 1);
    const pl::Json& member = dumps[5];
    for (const char* stem :
         {"AnimalName", "WolfGender", "WolfAge", "WolfColor", "WolfManeColor", "WolfPitch", "EarSize",
          "TailSize", "HeadSize", "SnoutSize", "PawSize", "HeightSize", "JoinDate", "StartingAge",
          "WolfLevel", "AvailableStatPoints", "AvailableBuffPoints", "AvailableSkillPoints"})
        EXPECT_TRUE(member.contains(std::string("001") + stem)) << stem;
    EXPECT_EQ(member["001WolfLevel"], 5);
    EXPECT_EQ(dumps[6], true) << "the new member follows the player";
    EXPECT_FALSE(w.sim().isCleaning);
}

}  // namespace
