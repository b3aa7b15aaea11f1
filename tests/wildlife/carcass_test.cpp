// The carcass: when it leaves, sinking out of sight, and what a kill pays in the default world.
#include <gtest/gtest.h>

#include "tests/wildlife/combat_test_world.h"

namespace {

using wildtest::CombatWorld;

// The wolf dead and settled on the ground, and the player `d` m away.
EnemyAggressiveScript& DeadWolf(CombatWorld& w, float d) {
    EnemyAggressiveScript& wolf = w.HuntingWolf();
    wolf.Killed(false);
    w.Advance(1, wildtest::kStep);
    // The player is placed last because the distance counts from where the body lies now; placed
    // earlier, the settling could still change it.
    w.PlayerAt(d);
    return wolf;
}

TEST(CarcassTest, ItLeavesOnceThePlayerIsPast25Metres) {
    struct Case {
        float d;
        int eaten;
        bool inDen;
        bool leaves, retries;
    };
    // An empty carcass (level 0) leaves even with the player 5 m off, in a den or not. Otherwise a
    // den keeps it with no retry, and elsewhere the player must be strictly past 25 m: 25 retries,
    // 25.1 leaves. Level -1 does not count as empty.
    for (const Case c :
         {Case{25, 3, false, false, true}, Case{25.1f, 3, false, true, false}, Case{5, 0, false, true, false},
          Case{5, 0, true, true, false}, Case{5, -1, false, false, true}, Case{40, -1, false, true, false},
          Case{40, 3, true, false, false}}) {
        CombatWorld w;
        EnemyAggressiveScript& wolf = DeadWolf(w, c.d);
        wolf.eatenLevel = c.eaten;
        w.Animal("Wolf").isInDen = c.inDen;
        // Killed has already left a timed Dissappear pending, which would make the retry check
        // true in every case.
        wolf.CancelInvoke();
        const float y = wolf.transform().position().y;
        wolf.Dissappear();
        SCOPED_TRACE(testing::Message()
                     << c.d << " m, eaten level " << c.eaten << (c.inDen ? ", in a den" : ""));
        EXPECT_EQ(wolf.IsInvoking("ReturnToPool"), c.leaves);
        EXPECT_EQ(wolf.IsInvoking("Dissappear"), c.retries);
        w.Advance(2.05f, wildtest::kStep);
        EXPECT_NEAR(wolf.transform().position().y, c.leaves ? y - 2 : y, 0.01f);
    }
}

TEST(CarcassTest, AStaleCallNeverSinksALivingAnimal) {
    CombatWorld w;
    EnemyAggressiveScript& wolf = w.wolf();
    w.PlayerAt(100);
    // Both grounds for leaving hold, an empty carcass and a distant player, so only the animal
    // being alive can stop the call.
    wolf.eatenLevel = 0;
    wolf.Dissappear();
    EXPECT_FALSE(wolf.IsInvoking("ReturnToPool"));
}

TEST(CarcassTest, TheLastBiteSendsItAwayHalfASecondLater) {
    CombatWorld w;
    EnemyAggressiveScript& wolf = DeadWolf(w, 2);
    wolf.myFollowElements = &w.Panel(0);
    wolf.CancelInvoke();
    wolf.LoseEatLevel();
    EXPECT_FLOAT_EQ(w.Panel(0).eatenSlider->value(), 2.0f / 3);
    EXPECT_FALSE(wolf.IsInvoking("Dissappear"));
    wolf.LoseEatLevel();
    wolf.LoseEatLevel();
    EXPECT_EQ(wolf.eatenLevel, 0);
    w.Advance(0.55f, wildtest::kStep);
    EXPECT_TRUE(wolf.IsInvoking("ReturnToPool"));
}

TEST(CarcassTest, NearThePlayerItRetriesEvery30Seconds) {
    CombatWorld w;
    EnemyAggressiveScript& wolf = DeadWolf(w, 10);
    const float y = wolf.transform().position().y;
    w.Advance(75.5f, 0.1f);  // 45 s, then 30 s
    EXPECT_NEAR(wolf.transform().position().y, y, 0.01f);
    w.PlayerAt(30);
    // Counted from the death, 1 s of settling, 75.5 s and 30.5 s make 107 s: the check due at 105
    // s has had 2 s to sink the body.
    w.Advance(30.5f, 0.1f);
    EXPECT_NEAR(wolf.transform().position().y, y - 2, 0.01f);
}

}  // namespace
