// The default world played from tests/scripts/contest_roar.txt as `packlife run --script` plays it:
// Ash is out-roared by a thumb that mashes all the way through, and howls along with the player's
// roar from the sound buttons.
#include <gtest/gtest.h>

#include <string>

#include "pack/mate_behavior_controller.h"
#include "player/animal_sounds_script.h"
#include "tests/wildlife/default_world_script.h"

namespace {

TEST(ContestRoarScriptTest, MashingThroughTheRoarContestImpressesAshWhoHowlsAlongLater) {
    wildtest::ScriptedWorld w;
    const std::vector<pl::Json> dumps = wildtest::Dumps(w.Play("contest_roar.txt"));
    ASSERT_EQ(dumps.size(), 4u);
    EXPECT_EQ(dumps[0], "+100 EXP Ash is impressed!");
    EXPECT_EQ(dumps[1], true) << "cleaning and play are open again";
    EXPECT_EQ(dumps[2], false) << "the roar cools down";
    EXPECT_EQ(dumps[3], true) << "3 s later";
    SimManager& s = w.sim();
    EXPECT_GT(s.playerRoarAmount, s.opponentRoarAmount);

    // Ash's howl: her roar sound, in the 3 s since the player roared.
    MateBehaviorController* ash = s.SpotMember(0);
    ASSERT_TRUE(ash && ash->mySoundScript && ash->mySoundScript->myAudio);
    const auto& sounds = ash->mySoundScript->myAudio->oneShots();
    ASSERT_FALSE(sounds.empty());
    EXPECT_GT(sounds.back().time, w.world.time().realtimeSinceStartup() - 3.1);
    EXPECT_NE(sounds.back().clip.find("roar"), std::string::npos) << sounds.back().clip;
}

}  // namespace
