// Stats that follow from the level, the stat levels and the species.
#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "tests/player/player_test_world.h"

namespace {

using playertest::PlayerWorld;

TEST(PlayerStatsTest, LevelTable) {
    struct Row {
        int level;
        int attackDamage;
        float runSpeedBonus;  // forceMultiplier over dogSpeed
        float bodyScale;
    };
    PlayerWorld w;
    PlayerController& p = w.player();
    w.Dress(0, 0, 0);  // adult wolf spider: runSpeed 1, attackModifier 1, all stats 0
    for (const Row r :
         {Row{1, 2, 0, 1}, Row{10, 7, 0.045f, 1 + 9.0f / 175}, Row{41, 22, 0.2f, 1 + 40.0f / 175},
          Row{71, 37, 0.2f, 1.4f}, Row{100, 52, 0.2f, 1.4f}}) {
        SCOPED_TRACE(r.level);
        p.SetStatsForLevel(r.level);
        p.CalculateAttackDamage();
        EXPECT_EQ(p.curLevel, r.level);
        EXPECT_EQ(p.attackDamage, r.attackDamage);
        EXPECT_NEAR(p.forceMultiplier - p.dogSpeed, r.runSpeedBonus, 1e-6f);
        const pl::Vector3 s = w.Object("Player").transform().localScale();
        EXPECT_FLOAT_EQ(s.x, r.bodyScale);
        EXPECT_FLOAT_EQ(s.y, r.bodyScale);
        EXPECT_FLOAT_EQ(s.z, r.bodyScale);
    }
}

TEST(PlayerStatsTest, StatLevelsRaiseTheModifiersAndTheBite) {
    PlayerWorld w;
    PlayerController& p = w.player();
    w.Dress(1, 0, 0);  // the moth bites at 0.8
    p.SetStatsForLevel(100);
    p.UpdateStatBoosters(10, 10, 20, 4);  // stat 1 is health, the game manager's
    EXPECT_FLOAT_EQ(p.attackDamageModifier, 1.05f);
    EXPECT_FLOAT_EQ(p.attackSpeedModifier, 1.1f);
    EXPECT_FLOAT_EQ(p.runSpeedModifier, 1.1f);
    EXPECT_FLOAT_EQ(p.critChanceModifier, 1.02f);
    EXPECT_EQ(p.attackDamage, 43);  // 1.05 x 2.5 x 0.8 x 20.8 = 43.68

    p.SetAttackSpeed(3, 10);
    EXPECT_FLOAT_EQ(p.attackSpeedModifier, 1.3f);
    p.SetCritChance(1, 4);
    EXPECT_FLOAT_EQ(p.critChanceModifier, 1.25f);
}

TEST(PlayerStatsTest, LevelUpRoarsAndShowsTheEffectForFiveSeconds) {
    PlayerWorld w;
    PlayerController& p = w.player();
    w.Dress(0, 0, 0);
    w.Frames(1);
    p.curLevel = 10;
    p.LeveledUp();
    EXPECT_TRUE(p.myAnimator->IsTriggerSet("roar"));
    EXPECT_EQ(p.attackDamage, 7);
    EXPECT_TRUE(w.Object("Player/LevelUpEffect").activeSelf());
    w.Advance(4.9f);
    EXPECT_TRUE(w.Object("Player/LevelUpEffect").activeSelf());
    w.Advance(0.2f);
    EXPECT_FALSE(w.Object("Player/LevelUpEffect").activeSelf());

    // An animal that may not move (mid-pounce, in a cinematic) levels up without the roar.
    p.myAnimator->ResetTrigger("roar");
    p.canMove = false;
    p.LeveledUp();
    EXPECT_FALSE(p.myAnimator->IsTriggerSet("roar"));
    EXPECT_TRUE(w.Object("Player/LevelUpEffect").activeSelf());
}

}  // namespace
