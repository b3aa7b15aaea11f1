// The fight challenge in the default world: the tug meter's single-precision edges, the rewards
// with a member, the hits that reach it from the member's own attacks, and a wild animal's bout.
#include <gtest/gtest.h>

#include "pack/mate_aggressive_script.h"
#include "tests/pack/contest_world.h"

namespace {

using packtest::ContestWorld;

TEST(ContestChallengeTest, TenBitesWinOnTheTenthAndRewardTheWin) {
    ContestWorld w;
    SimManager& s = w.sim();
    const float affinity = w.AshAffinity(), trust = w.AshTrust();
    s.ChallengeMate();
    ASSERT_TRUE(s.GetIsChallenging());
    EXPECT_TRUE(s.challengePanel->activeSelf());
    EXPECT_TRUE(w.ash().isChalleging);
    EXPECT_TRUE(w.player().isChalleningMate);
    EXPECT_EQ(s.challenge_MateSprite->spriteName, "cat0_0");
    for (int bite = 1; bite < 10; ++bite) s.PlayerChallengeHitSuccessful();
    EXPECT_TRUE(s.isChallenging) << "nine bites stay short of 1";
    EXPECT_LT(s.challengeMateCompletion, 1.0f);

    s.PlayerChallengeHitSuccessful();
    EXPECT_EQ(s.challengeMateCompletion, 1.0000001f);  // single-precision sums of 0.05
    EXPECT_FALSE(s.isChallenging);
    EXPECT_FALSE(s.challengePanel->activeSelf());
    EXPECT_FALSE(w.ash().isChalleging);
    EXPECT_FALSE(w.player().isChalleningMate);
    EXPECT_EQ(w.ExperienceText(), "+200 EXP Ash Defeated!");
    EXPECT_FLOAT_EQ(w.AshAffinity(), affinity + 2);
    EXPECT_FLOAT_EQ(w.AshTrust(), trust + 1);

    // Hits after the end are ordinary: the meter and the rewards stay.
    s.PlayerChallengeHitSuccessful();
    s.MateChallengeHitSuccessful();
    EXPECT_EQ(s.challengeMateCompletion, 1.0000001f);
    EXPECT_FLOAT_EQ(w.AshAffinity(), affinity + 2);
}

TEST(ContestChallengeTest, FiveHitsLeaveATinyMarginAndTheSixthLoses) {
    ContestWorld w;
    SimManager& s = w.sim();
    const float affinity = w.AshAffinity();
    s.ChallengeMate();
    for (int hit = 0; hit < 5; ++hit) s.MateChallengeHitSuccessful();
    EXPECT_TRUE(s.isChallenging);
    EXPECT_NEAR(s.challengeMateCompletion, 1.49e-8f, 1e-9f);
    EXPECT_GT(s.challengeMateCompletion, 0.0f);

    s.MateChallengeHitSuccessful();
    EXPECT_FALSE(s.isChallenging);
    EXPECT_EQ(w.ExperienceText(), "+50 EXP Ash was too strong!");
    EXPECT_FLOAT_EQ(w.AshAffinity(), affinity) << "a loss earns no affinity";
}

TEST(ContestChallengeTest, AshsOwnBitesPullTheMeterDownWithoutHurtingThePlayer) {
    ContestWorld w;
    SimManager& s = w.sim();
    const int health = s.curHealth;
    s.ChallengeMate();
    auto* fight = w.ash().GetComponent<MateAggressiveScript>();
    ASSERT_TRUE(fight && fight->enabled()) << "Ash fights the player";
    fight->AttackHitCheck();
    EXPECT_FLOAT_EQ(s.challengeMateCompletion, 0.4f);
    EXPECT_EQ(s.curHealth, health);
}

TEST(ContestChallengeTest, AWildAnimalsHitsScoreAndItsLossEndsEveryonesChallenge) {
    ContestWorld w;
    SimManager& s = w.sim();
    EnemyBehaviorController& wolf = w.InteractWithWolf();
    s.ChallengeEnemy();
    ASSERT_TRUE(s.isChallenging);
    EXPECT_FALSE(s.isChallengingMate);
    EXPECT_TRUE(wolf.isChallenging);
    EXPECT_FALSE(s.challenge_MateManeSprite->gameObject().activeSelf()) << "the wild animal's portrait alone";

    const int health = s.curHealth;
    auto* bite = wolf.GetComponent<EnemyAggressiveScript>();
    ASSERT_NE(bite, nullptr);
    bite->playerDistance = EnemyAggressiveScript::Distance::close;
    for (int hit = 0; hit < 6; ++hit) bite->AttackHitCheck();
    EXPECT_EQ(s.curHealth, health) << "a bond fight never hurts";
    EXPECT_FALSE(s.isChallenging);
    // The loser sits to roar its threat and no longer scores; the player can run and lock on again.
    EXPECT_FALSE(wolf.isChallenging);
    EXPECT_FALSE(w.player().isChalleningMate);
}

}  // namespace
