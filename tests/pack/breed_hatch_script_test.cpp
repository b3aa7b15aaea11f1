// The default world played from tests/scripts/breed_and_hatch.txt as `packlife run --script` plays
// it: two members bred from the Pack tab lay an egg that hatches into a pup at home.
#include <gtest/gtest.h>

#include <string>

#include "pack/mate_behavior_controller.h"
#include "tests/wildlife/default_world_script.h"

namespace {

TEST(BreedHatchScriptTest, BredMembersEggHatchesIntoAPup) {
    wildtest::ScriptedWorld w;
    const std::string printed = w.Play("breed_and_hatch.txt");
    EXPECT_NE(printed.find("\"70%\"\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("[1.0,1.0,1.0,0.800000011920929]\n"), std::string::npos)
        << "the breed button is lit";
    EXPECT_NE(printed.find("{\"10HasEgg2\":1}\n"), std::string::npos);
    EXPECT_NE(printed.find("\"0:00\"\n"), std::string::npos);
    EXPECT_NE(printed.find("{}\n{\"10HasMate2\":1}\n"), std::string::npos)
        << "the egg is gone, the pup saved";
    EXPECT_NE(printed.find("\"103Parent1\":\"Fern\",\"103Parent2\":\"Moss\""), std::string::npos);
    EXPECT_NE(printed.find("\"103StartingAge\":1"), std::string::npos);
    EXPECT_NE(printed.find("\"103WolfLevel\":1"), std::string::npos);

    SimManager& s = w.sim();
    MateBehaviorController* pup = s.SpotMember(2);
    ASSERT_TRUE(pup);
    EXPECT_EQ(pup->curAgeIndex, MateBehaviorController::kBabyAge);
    EXPECT_FALSE(s.isHatching);
    EXPECT_EQ(s.announcementLabel->text, "You had a baby!");
}

}  // namespace
