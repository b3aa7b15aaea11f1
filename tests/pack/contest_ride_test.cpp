// The ride on a wild animal in the default world: the cinematic cut that holds the player for 10 s,
// the mashed meter and its leak, the bite a mash shows, and the final bite the meter sets.
#include <gtest/gtest.h>

#include "tests/pack/contest_world.h"

namespace {

using packtest::ContestWorld;

// Nobody rides here, so the cut alone must hide the HUD and hold the player. The checks at 9.9 s
// and 10.1 s bracket its 10 s length.
TEST(ContestRideTest, ACinematicCutHidesTheHudAndHoldsThePlayerUntilItsEnd) {
    ContestWorld w;
    SimManager& s = w.sim();
    s.StartCinematicCut(10);
    EXPECT_FALSE(s.allGUIObjects->activeSelf());
    w.Advance(9.9f);
    EXPECT_FALSE(s.allGUIObjects->activeSelf());
    EXPECT_FALSE(w.player().canMove);
    w.Advance(0.2f);
    EXPECT_TRUE(s.allGUIObjects->activeSelf());
    EXPECT_TRUE(w.player().canMove);
}

TEST(ContestRideTest, ARideWithoutMashingEndsAtTenSecondsWithAHarmlessBite) {
    ContestWorld w;
    SimManager& s = w.sim();
    EnemyAggressiveScript& wolf = *w.wolf().GetComponent<EnemyAggressiveScript>();
    const int health = wolf.curHealth;
    // Starting from the player, not from the SimManager as the later tests do, ties the ride to
    // this wolf, whose health is then compared.
    w.player().BeginRiding(&wolf);
    EXPECT_TRUE(s.ridingPanel->activeSelf());
    EXPECT_FALSE(s.allGUIObjects->activeSelf());
    EXPECT_TRUE(s.ridingLoopAudio->isPlaying());
    w.Advance(5);
    EXPECT_NEAR(s.ridingTiming_Slider->value(), 0.5f, 0.02f) << "the time left runs down";
    w.Advance(4.9f);
    EXPECT_TRUE(w.player().isRiding);
    w.Advance(0.2f);
    EXPECT_FALSE(w.player().isRiding);
    EXPECT_EQ(s.prideDamageAmount, 0.0f);
    EXPECT_EQ(wolf.curHealth, health) << "no mashing, no damage";
    EXPECT_FALSE(s.ridingPanel->activeSelf());
    EXPECT_TRUE(s.allGUIObjects->activeSelf());
    EXPECT_FALSE(s.ridingLoopAudio->isPlaying());
    // The repeating leak has to be cancelled with the ride, or it would go on draining the meter
    // afterwards.
    EXPECT_FALSE(s.IsInvoking("DepleteRideMeters"));
}

TEST(ContestRideTest, FiveMashesLeakAHundredthATenthOfASecond) {
    ContestWorld w;
    SimManager& s = w.sim();
    s.BeginRiding();
    for (int i = 0; i < 5; ++i) s.AddToRideMeter();
    EXPECT_NEAR(s.prideDamageAmount, 0.1f, 1e-6f);
    EXPECT_FLOAT_EQ(s.buttonMashAudioSource->pitch(), s.prideDamageAmount) << "the mash sound rises with it";
    // The extra 1/120 s makes sure the tenth leak, due at 1 s, has run. Each leak keeps 99% of the
    // meter: 0.1 × 0.99^10 ≈ 0.09044. Taking off a fixed 0.001 each time would give 0.09, outside
    // the tolerance.
    w.Advance(1.0f + 1.0f / 120);
    EXPECT_NEAR(s.prideDamageAmount, 0.09044f, 2e-5f);
    EXPECT_FLOAT_EQ(s.ridingMeter_Slider->value(), s.prideDamageAmount);
}

TEST(ContestRideTest, AMashShowsABiteOnADrawUnderATenth) {
    ContestWorld w;
    SimManager& s = w.sim();
    pl::Animator& animator = *w.player().myAnimator;
    s.BeginRiding();
    // The limit itself comes first and must fail, since 0.1 is not under 0.1. In the other order,
    // a trigger left set by the 0.09 draw could spoil this check.
    w.world.random().ScriptOne(0.1f);
    s.AddToRideMeter();
    EXPECT_FALSE(animator.IsTriggerSet("attack"));
    w.world.random().ScriptOne(0.09f);
    s.AddToRideMeter();
    EXPECT_TRUE(animator.IsTriggerSet("attack"));
}

}  // namespace
