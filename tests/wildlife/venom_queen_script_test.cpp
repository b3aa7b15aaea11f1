// The default world played from a script as `packlife run --script` plays it: a new player runs to
// the Venom Queen, waits out the intro, and with the boss left at 1 health bites it once.
#include <gtest/gtest.h>

#include <string>

#include "tests/wildlife/default_world_script.h"
#include "wildlife/boss_controller.h"

namespace {

TEST(VenomQueenScriptTest, OneBiteOnTheLastHealthDefeatsTheBossAndGrantsTheFirstPower) {
    wildtest::ScriptedWorld w;
    const std::string printed = w.Play("venom_queen.txt");
    // The boss faced the player when it was left at 1 health; the bite killed it.
    EXPECT_EQ(printed, "true\ntrue\n{\"0BossPowers0\":1}\n");
    auto noticed = [&](const std::string& channel, const std::string& text) {
        for (const pl::LogEntry& e : w.world.log().entries())
            if (e.channel == channel && e.text.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(noticed("tooltip", "Prove Yourself!"));
    EXPECT_TRUE(noticed("announcement", "Venom Queen Defeated!"));
    EXPECT_TRUE(w.Get<BossController>("VenomQueen0").isDead);
}

}  // namespace
