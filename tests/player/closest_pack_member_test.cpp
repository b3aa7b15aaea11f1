// Whom a wild animal goes for when it turns on the player's side: the player, or a following,
// living family member of level 5 or more that is nearer.
#include <gtest/gtest.h>

#include "tests/wildlife/wildlife_test_world.h"

namespace {

using wildtest::WildWorld;

// Places one family member at a time beside a wolf at the origin, with the player 10 m away, and
// checks whom GetClosestPackMember returns. Each row but the first breaks one condition, so the
// player must be chosen. A fresh world for every row keeps one member's state out of the next. The
// second test sets several fit members against each other.
TEST(ClosestPackMemberTest, TheNearestStrongFollowerOrThePlayer) {
    struct Case {
        const char* name;
        bool following, alive;
        int level;
        float mateDistance;
        bool mateChosen;
    };
    const Case cases[] = {
        {"nearer follower", true, true, 5, 3, true},
        {"too young", true, true, 4, 3, false},
        {"not following", false, true, 9, 3, false},
        {"down", true, false, 9, 3, false},
        {"farther", true, true, 9, 30, false},
        {"as far (not strictly nearer)", true, true, 9, 10, false},
    };
    for (const Case& c : cases) {
        WildWorld w;
        SimManager& sim = w.sim();
        const pl::Vector3 wolf{0, 0, 0};
        w.player().transform().SetPosition({0, 0, -10});
        pl::GameObject& mate = w.world.CreateObject("Mate");
        mate.transform().SetPosition({c.mateDistance, 0, 0});
        sim.mateAnimals[2] = &mate;
        sim.mateIsFollowing[2] = c.following;
        sim.mateAliveStatus[2] = c.alive;
        sim.mateCurrentLevel[2] = c.level;
        pl::Transform* expected = c.mateChosen ? &mate.transform() : &w.player().transform();
        EXPECT_EQ(sim.GetClosestPackMember(wolf), expected) << c.name;
    }
}

TEST(ClosestPackMemberTest, AmongSeveralTheNearestWins) {
    WildWorld w;
    SimManager& sim = w.sim();
    w.player().transform().SetPosition({0, 0, -20});
    // The members stand 9, 6 and 3 m away, all nearer than the player at 20 m. The nearest has the
    // highest index, so taking the first fit one would fail.
    for (int spot : {1, 4, 7}) {
        pl::GameObject& mate = w.world.CreateObject("Mate" + std::to_string(spot));
        mate.transform().SetPosition({float(10 - spot), 0, 0});
        sim.mateAnimals[size_t(spot)] = &mate;
        sim.mateIsFollowing[size_t(spot)] = true;
        // The alive flags are not set here, so the test relies on members being alive by default.
        sim.mateCurrentLevel[size_t(spot)] = 12;
    }
    EXPECT_EQ(sim.GetClosestPackMember({}), &sim.mateAnimals[7]->transform());
}

}  // namespace
