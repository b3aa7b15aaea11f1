// Whether the family has room: a mate spot unlocked by the highest level with neither a member nor
// an egg in it.
#include <gtest/gtest.h>

#include "tests/wildlife/wildlife_test_world.h"

namespace {

using wildtest::WildWorld;

TEST(OpenSpotTest, UnlockedAndEmpty) {
    WildWorld w;
    SimManager& sim = w.sim();
    pl::GameObject& member = w.world.CreateObject("Member");
    pl::GameObject& egg = w.world.CreateObject("Egg");

    sim.curLevel = 4;
    EXPECT_FALSE(sim.CheckForOpenSpot()) << "no spot unlocked below level 5";
    sim.curLevel = 5;
    EXPECT_TRUE(sim.CheckForOpenSpot());
    EXPECT_EQ(sim.highestWolfLevel, 5);

    sim.mateAnimals[0] = &member;
    EXPECT_FALSE(sim.CheckForOpenSpot()) << "the only unlocked spot holds a member";
    sim.curLevel = 10;
    EXPECT_TRUE(sim.CheckForOpenSpot()) << "spot 1 opens at 10";
    sim.eggObjects[1] = &egg;
    EXPECT_FALSE(sim.CheckForOpenSpot()) << "an egg fills a spot too";

    // A member's level counts as much as the player's.
    sim.curLevel = 1;
    sim.mateCurrentLevel[0] = 15;
    EXPECT_TRUE(sim.CheckForOpenSpot());
    EXPECT_EQ(sim.highestWolfLevel, 15);
}

}  // namespace
