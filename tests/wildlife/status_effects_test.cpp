// Timed states and the charge on the wild-animal fixture's grey wolf: each start and its refusals,
// each end by a delayed call by name, and the charge that hits the player in slow motion.
#include <gtest/gtest.h>

#include "tests/wildlife/combat_test_world.h"

namespace {

// Starts each timed state by a direct call, reads the wolf's flags and animator speed, then steps
// the clock to just before or just after the expected end. GoogleTest builds the fixture anew for
// each test, so no pending delayed call or lost health carries over. The charge test also follows
// the player's health and the world's time scale, and the last test starts from the player's
// ability.
class StatusTest : public ::testing::Test {
protected:
    wildtest::CombatWorld w;
    EnemyAggressiveScript& wolf = w.wolf();
    pl::Animator& animator = *wolf.myAnimator;
};

TEST_F(StatusTest, ASecondStunEndsThreeSecondsAfterItsOwnStart) {
    wolf.StunEnemy();
    EXPECT_TRUE(wolf.stunned);
    EXPECT_FALSE(wolf.canDoAction);
    EXPECT_FLOAT_EQ(animator.speed, 0.1f);
    w.Advance(1);
    wolf.StunEnemy();
    // The clock now reads 2.95 s, just short of the first stun's end; the next step takes it to
    // 3.05 s.
    w.Advance(1.95f);
    EXPECT_TRUE(wolf.stunned);
    w.Advance(0.1f);
    EXPECT_FALSE(wolf.stunned) << "the first ends at 3 s";
    EXPECT_FLOAT_EQ(animator.speed, 1);
    // Raised by hand so that the second stun's own pending end, due at 1 + 3 = 4 s, has something
    // to clear.
    wolf.stunned = true;
    w.Advance(1);
    EXPECT_FALSE(wolf.stunned) << "and the second at 4 s";
}

TEST_F(StatusTest, ABossLikeAnimalIsNeverHeldButIsSlowedAndThrown) {
    wolf.isBoss = true;
    wolf.StunEnemy();
    wolf.ParalyzeEnemy();
    wolf.FreezeEnemy();
    EXPECT_FALSE(wolf.stunned || wolf.isParalyzed || wolf.isFrozen);
    wolf.SlowEnemy();
    EXPECT_TRUE(wolf.isSlowed);
    wolf.LaunchIntoTheAir();
    EXPECT_TRUE(wolf.stunned) << "tumbling";
    EXPECT_TRUE(animator.isPlaybackStopped());
    w.Advance(3.05f);
    EXPECT_FALSE(wolf.stunned);
    EXPECT_FALSE(animator.isPlaybackStopped()) << "up again, it moves again";
}

TEST_F(StatusTest, ASlowLastsThreeSecondsAndLoweredDefenceTwenty) {
    wolf.SlowEnemy();
    EXPECT_FLOAT_EQ(wolf.attackSpeedModifier, 0.3f);
    EXPECT_FLOAT_EQ(wolf.moveSpeedMod, 0.3f);
    EXPECT_FLOAT_EQ(animator.speed, 0.3f);
    w.Advance(3.05f);
    EXPECT_FALSE(wolf.isSlowed);
    EXPECT_FLOAT_EQ(wolf.moveSpeedMod, 1);

    w.HuntingWolf();
    wolf.ReduceDefense();
    // Lowered defence adds a fifth: 10 becomes 12 and leaves 88. Once it has run out, the same hit
    // takes 10 and leaves 78.
    w.Hit(wolf, 10);
    EXPECT_EQ(wolf.curHealth, 100 - 12);
    w.Advance(20.05f);
    w.Hit(wolf, 10);
    EXPECT_EQ(wolf.curHealth, 100 - 12 - 10);
}

TEST_F(StatusTest, AStunnedAnimalThatGivesUpWandersFree) {
    w.HuntingWolf();
    wolf.StunEnemy();
    wolf.ReturnToIdle();
    EXPECT_FALSE(wolf.stunned);
    EXPECT_FLOAT_EQ(animator.speed, 1);
    EXPECT_TRUE(wolf.myBehaviorController->myIdleBehavior->enabled());
}

TEST_F(StatusTest, AChargeThatMissesHurtsNobodyAndOneThatLandsHitsThreeTimesAsHard) {
    SimManager& s = w.sim();
    s.curHealth = s.maxHealth = 1000;
    w.player().SetEnabled(true);
    w.player().isAlive = true;
    w.HuntingWolf();
    wolf.lockedOn = true;  // its reactions stay out of it
    wolf.curAttackDamage = 19;
    wolf.ChargePlayer();
    EXPECT_TRUE(wolf.isFrozen);
    w.Advance(5);
    EXPECT_EQ(s.curHealth, 1000);
    EXPECT_FALSE(wolf.canDoAction);
    w.Advance(1.05f);
    EXPECT_TRUE(wolf.canDoAction) << "AllowAction 6 s after the start";
    EXPECT_FALSE(wolf.isFrozen);

    wolf.ChargePlayer();
    w.Advance(4);
    // Called directly, because the first charge showed that without a landing no damage follows.
    wolf.ChargeLanded();
    EXPECT_TRUE(wolf.chargeSuccessful);
    EXPECT_FLOAT_EQ(w.world.time().timeScale, 0.01f);
    w.Advance(2.9f);  // 0.029 s scaled
    EXPECT_EQ(s.curHealth, 1000);
    // Now 3.1 s have passed, 0.031 s scaled, and the delayed hit has come: 3 x 19 = 57.
    w.Advance(0.2f);
    EXPECT_EQ(s.curHealth, 1000 - 57);
    EXPECT_FLOAT_EQ(w.world.time().timeScale, 1);
}

}  // namespace

namespace {

TEST_F(StatusTest, TheDefenceLoweringAbilityReachesTheAnimalsWithin15m) {
    SimManager& s = w.sim();
    // The ability looks through this list, so both animals are entered and only distance can tell
    // them apart.
    s.allEnemiesList = {&wolf.gameObject(), &w.Animal("Spider").gameObject()};
    w.PlayerAt(14);
    s.ReduceEnemyDefenses();
    EXPECT_TRUE(wolf.defenseIsReduced);
    EXPECT_FALSE(w.Animal("Spider").myAgressiveBehavior->defenseIsReduced) << "100 m off";
}

}  // namespace
