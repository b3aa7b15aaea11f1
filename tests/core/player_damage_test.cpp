// Damage to the controlled animal: reduction by stat 1 and skill tree 2, the damage-to-healing
// ability, the hurt flash, and what a hit ends.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/tween_alpha.h"
#include "tests/core/survival_test_world.h"

namespace {

using simtest::SurvivalWorld;

// Stat 1 divides the hit by 1 + level / 100, then skill tree 2 at level 8 takes a tenth off, and
// the result is cut to a whole number after each step. With the healing ability on, the reduced
// hit is added instead, and a fifth more at tree 3 level 9 but not at 8: 27 x 1.2 = 32.4 gives 32.
TEST(PlayerDamageTest, ReductionAndHealingTable) {
    struct Case {
        int hit, stat1, skill2, skill3;
        bool damageHeals;
        int healthChange;
        bool flashes;
    };
    const Case cases[] = {
        {50, 0, 0, 0, false, -50, true},  {50, 10, 0, 0, false, -45, true},  // 50 / 1.1 = 45.45
        {50, 10, 8, 0, false, -40, true},                                    // 45 x 0.9 = 40.5
        {1, 1, 0, 0, false, 0, true},  // reduced to nothing, still flashes
        {30, 0, 0, 9, true, 36, false},   {30, 0, 0, 8, true, 30, false},
        {30, 10, 0, 9, true, 32, false},  // reduced to 27 first
    };
    for (const Case& c : cases) {
        SurvivalWorld w;
        SimManager& s = w.sim();
        // Half health leaves room both ways, so no row runs into zero or the maximum and hides the
        // real change.
        w.SetHealth(100, 200);
        s.stat_1_EffectIncreaseAmount[0] = c.stat1;
        s.skillLevel2 = c.skill2;
        s.skillLevel3 = c.skill3;
        s.ability3_2IsActive = c.damageHeals;
        s.PlayerHit(c.hit);
        EXPECT_EQ(s.curHealth, 100 + c.healthChange) << c.hit << " " << c.stat1 << " " << c.skill2;
        EXPECT_FLOAT_EQ(s.healthAmount, (100 + c.healthChange) / 200.0f);
        EXPECT_FLOAT_EQ(w.Get<pl::Slider>("UI/Hud/Health").value(), (100 + c.healthChange) / 200.0f);
        EXPECT_EQ(w.Get<pl::Label>("UI/Menu/Health").text, std::to_string(100 + c.healthChange) + "/200");
        auto& hurt = w.Get<pl::TweenAlpha>("UI/Hurt");
        EXPECT_EQ(hurt.isRunning(), c.flashes);
        // Regeneration is scheduled after each of these hits, also after one that healed or was
        // reduced to nothing.
        EXPECT_TRUE(s.IsInvoking("GainHealth"));
    }
}

TEST(PlayerDamageTest, HurtFlashFadesAfterAFifthOfASecond) {
    SurvivalWorld w;
    SimManager& s = w.sim();
    auto& hurt = w.Get<pl::TweenAlpha>("UI/Hurt");
    auto& overlay = w.Get<pl::Sprite>("UI/Hurt");
    s.PlayerHit(5);
    EXPECT_TRUE(hurt.isForward());
    // The checks stand on both sides of the turn at 0.2 s: at 0.16 s the overlay is at its 0.6, at
    // 0.22 s the tween already runs backwards, and at 0.42 s it has faded out.
    w.Seconds(0.16f);
    EXPECT_FLOAT_EQ(overlay.alpha(), 0.6f);
    w.Seconds(0.06f);
    EXPECT_FALSE(hurt.isForward());
    w.Seconds(0.2f);
    EXPECT_EQ(overlay.alpha(), 0.0f);
}

TEST(PlayerDamageTest, AHitEndsRegeneration) {
    SurvivalWorld w;
    SimManager& s = w.sim();
    w.SetHealth(50, 100);
    s.gainHealth = true;
    s.PlayerHit(10);
    EXPECT_FALSE(s.gainHealth);
    // A few steps more show that nothing is still healing: health stays at 50 - 10 = 40.
    w.Steps(5);
    EXPECT_EQ(s.curHealth, 40);
}

// Lava takes a share of the maximum, then reduces it as any hit: a quarter of 200 is 50, 45 at stat 1
// level 10.
TEST(PlayerDamageTest, AShareOfHealthIsAHitOfThatSize) {
    SurvivalWorld w;
    SimManager& s = w.sim();
    w.SetHealth(200, 200);
    s.stat_1_EffectIncreaseAmount[0] = 10;
    s.gainHealth = true;
    // 200 x 0.2575 = 51.5 is cut to 51. The call only computes the share; health is still full for
    // the next line.
    EXPECT_EQ(s.GetHealthByPercentage(0.2575f), 51);
    s.RemoveHealthPercentage(0.25f);
    EXPECT_EQ(s.curHealth, 155);
    EXPECT_FALSE(s.gainHealth);
    EXPECT_FLOAT_EQ(s.GetHealthPercentage(), 155 / 200.0f);
    EXPECT_EQ(w.Get<pl::Label>("UI/Menu/Health").text, "155/200");
}

TEST(PlayerDamageTest, ZeroMaximumHealthNeverDividesByZero) {
    SurvivalWorld w;
    SimManager& s = w.sim();
    // With a maximum of 0 the divisor is taken as 1, so the amount equals the health itself, 10
    // and then 6. A plain division would give infinity, which the finite check catches.
    w.SetHealth(10, 0);
    EXPECT_FLOAT_EQ(s.healthAmount, 10);
    s.DamagePlayer(4, false);
    EXPECT_EQ(s.curHealth, 6);
    EXPECT_TRUE(std::isfinite(s.healthAmount));
    EXPECT_FLOAT_EQ(s.healthAmount, 6);
}

}  // namespace
