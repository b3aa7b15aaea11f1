// The wild animals' damage entry, poison and death.
#include <gtest/gtest.h>

#include "tests/wildlife/combat_test_world.h"

namespace {

using wildtest::CombatWorld;
using wildtest::WildWorld;

TEST(DamageTest, ADeadAnimalIsUnharmedAndSaysSo) {
    CombatWorld w;
    EnemyAggressiveScript& wolf = w.HuntingWolf();
    wolf.Killed(false);
    // Health is set above zero after the kill, so any loss would show and the refusal rests on the
    // dead state alone.
    wolf.curHealth = 5;
    EXPECT_FALSE(w.Hit(wolf, 50));
    EXPECT_EQ(wolf.curHealth, 5);
}

TEST(DamageTest, ACalmAnimalTurnsOnTheBiterAndABossLikeOneIgnoresTheHit) {
    CombatWorld w;
    EnemyAggressiveScript& wolf = w.wolf();
    EXPECT_TRUE(w.Hit(wolf, 10));
    EXPECT_TRUE(wolf.enabled());
    EXPECT_EQ(wolf.targetTransform.get(), &w.player().transform());
    EXPECT_EQ(wolf.curHealth, 90);

    CombatWorld b;
    EnemyAggressiveScript& boss = b.wolf();
    boss.isBoss = true;
    // A true result does not mean harm was done: the calm boss-like animal keeps its 100 health
    // and does not start to fight. Once it hunts it can be hurt, as the boss row of the factor
    // table below shows.
    EXPECT_TRUE(b.Hit(boss, 10));
    EXPECT_FALSE(boss.enabled());
    EXPECT_EQ(boss.curHealth, 100);
}

TEST(DamageTest, AnAnimalsHitWithoutAnAttackerHuntsTheNearestOfThePack) {
    CombatWorld w;
    EnemyAggressiveScript& wolf = w.wolf();
    // The last flag marks the biter as an animal, and Hit passes no attacker, so a target has to
    // be found; here that is the player.
    EXPECT_TRUE(w.Hit(wolf, 10, true));
    EXPECT_TRUE(wolf.enabled());
    EXPECT_EQ(wolf.targetTransform.get(), &w.player().transform());
}

TEST(DamageTest, DamageFactorsAndTheNumberShown) {
    struct Case {
        const char* what;
        int damage;
        bool crit, instaKill, oneHit, boss, reducedDefense;
        int skill1, health;
        int loss;
        const char* number;
        bool yellow;
    };
    // The critical flag only turns the number yellow; the damage must arrive already raised.
    // Insta-kill and one-hit wonder take the health the animal has left (60), not its maximum, but
    // insta-kill on a boss falls back to the plain 10. Skill 8 with reduced defence makes 24 of 10
    // at 15 of 100 health, while skill 8 alone adds nothing at full health.
    for (const Case c : {
             Case{"plain", 10, false, false, false, false, false, 0, 100, 10, "10", false},
             Case{"critical", 10, true, false, false, false, false, 0, 100, 10, "10", true},
             Case{"skill 8 on the weak, reduced defence", 10, false, false, false, false, true, 8, 15, 24,
                  "24", false},
             Case{"skill 8 on the healthy", 10, false, false, false, false, false, 8, 100, 10, "10", false},
             Case{"insta-kill", 10, false, true, false, false, false, 0, 60, 60, "60", true},
             Case{"one-hit wonder", 1, false, false, true, false, false, 0, 60, 60, "60", true},
             Case{"insta-kill on a boss", 10, false, true, false, true, false, 0, 60, 10, "10", false},
         }) {
        CombatWorld w;
        EnemyAggressiveScript& wolf = w.HuntingWolf();
        wolf.isBoss = c.boss;
        wolf.oneHitWonder = c.oneHit;
        wolf.defenseIsReduced = c.reducedDefense;
        wolf.curHealth = c.health;
        w.sim().skillLevel1 = c.skill1;
        w.Animal("Wolf").myFollowElements = &w.Panel(0);  // as the alert meter lends it
        EXPECT_TRUE(wolf.Bitten(c.damage, c.crit, c.instaKill, false, false, false, false, false, false,
                                false, nullptr));
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.health - wolf.curHealth, c.loss);
        // The call to back() below needs an entry, so a missing number has to stop the test here.
        ASSERT_EQ(w.NumbersShown(), 1);
        const pl::FloatingTextEntry& n = w.Panel(0).damageLabel->entries().back();
        EXPECT_EQ(n.text, c.number);
        EXPECT_EQ(n.color == pl::Color::yellow(), c.yellow);
        EXPECT_FLOAT_EQ(n.stayTime, 0.5f);
        // The loss may exceed the health left: 15 - 24 leaves -9 in curHealth, and the slider
        // stops at 0.
        EXPECT_FLOAT_EQ(w.Panel(0).healthSlider->value(), std::max(0.0f, wolf.GetCurHealthPercentage()));
    }
}

TEST(DamageTest, AnAnimalsKillShowsNoNumberAndPaysNothing) {
    CombatWorld w;
    EnemyAggressiveScript& wolf = w.HuntingWolf();
    // With the panel lent a number could appear, so its absence comes from the hit being an
    // animal's.
    w.Animal("Wolf").myFollowElements = &w.Panel(0);
    const int experience = w.sim().curExperience;
    w.Hit(wolf, 500, true);
    EXPECT_TRUE(wolf.dead);
    EXPECT_EQ(w.NumbersShown(), 0);
    EXPECT_EQ(w.sim().curExperience, experience);
    EXPECT_FALSE(w.store().HasKey("00AnimalsKilled"));
}

TEST(DamageTest, ANoMaximumHealthReadsAsNone) {
    CombatWorld w;
    w.wolf().maxHealth = 0;
    // A zero maximum must not reach a division, and a negative one must not turn into a negative
    // share for the slider.
    EXPECT_EQ(w.wolf().GetCurHealthPercentage(), 0);
    w.wolf().maxHealth = -5;
    EXPECT_EQ(w.wolf().GetCurHealthPercentage(), 0);
}

TEST(DamageTest, ANearlyDeadEvasiveAnimalIgnoresOneHitInFive) {
    for (float draw : {0.1f, 0.3f}) {
        CombatWorld w;
        EnemyBehaviorController& deer = w.Animal("Deer0");
        EnemyAggressiveScript& a = *deer.myAgressiveBehavior;
        ASSERT_TRUE(a.isEvasiveAnimal);
        a.maxHealth = 100;
        a.curHealth = 4;
        deer.Flee(false);
        // Scripted last, so that nothing in the set-up can use up the draw. Below 0.2 the hit is
        // ignored and the deer stays out of the fight, though the call still returns true; 0.3
        // costs it the 1 point and makes it turn on the biter.
        w.world.random().ScriptOne(draw);
        EXPECT_TRUE(w.Hit(a, 1));
        EXPECT_EQ(a.curHealth, draw < 0.2f ? 4 : 3) << draw;
        EXPECT_EQ(a.enabled(), draw >= 0.2f);
    }
}

TEST(DamageTest, PoisonBleedsByTheHitAndTheFirstBossPower) {
    struct Case {
        int hit, power, bleed;
    };
    // Each tick takes a hundredth of the hit, or a fiftieth with the power, in whole points kept
    // within 1 to 200. So 150 gives 1 or 3, 49 with the power would give 0 and is raised to 1, and
    // 10000 with the power just reaches 200. The last hit guards the arithmetic as well as the
    // cap: doubled, it would no longer fit a 32-bit int.
    for (const Case c : {Case{150, 0, 1}, Case{150, 1, 3}, Case{49, 1, 1}, Case{99, 0, 1},
                         Case{20000, 0, 200}, Case{10000, 1, 200}, Case{2000000000, 1, 200}}) {
        CombatWorld w;
        w.SetBossPower0(c.power);
        EnemyAggressiveScript& wolf = w.HuntingWolf();
        wolf.PoisonEnemy(c.hit);
        EXPECT_EQ(wolf.bleedDamage, c.bleed) << c.hit << " with power " << c.power;
        EXPECT_TRUE(wolf.isPoisoned);
    }
}

TEST(DamageTest, PoisonTicksEveryPointFourSecondsUntilItEndsAtFour) {
    CombatWorld w;
    EnemyAggressiveScript& wolf = w.HuntingWolf();
    wolf.lockedOn = true;  // the fight stands still
    // A thousand points outlast the poison: nine ticks of 5 leave 955, and the tenth, due at 4 s,
    // falls away with the poison's end.
    wolf.maxHealth = wolf.curHealth = 1000;
    wolf.PoisonEnemy(500);  // 5 a tick
    w.Steps(19);            // 0.38 s
    EXPECT_EQ(wolf.curHealth, 1000);
    w.Steps(2);  // 0.42 s
    EXPECT_EQ(wolf.curHealth, 995);
    w.Steps(178);  // 3.98 s: nine ticks
    EXPECT_EQ(wolf.curHealth, 955);
    EXPECT_TRUE(wolf.isPoisoned);
    // None at exactly 4 s, when the poison ends.
    w.Steps(2);
    EXPECT_EQ(wolf.curHealth, 955);
    EXPECT_FALSE(wolf.isPoisoned);
    w.Steps(50);
    EXPECT_EQ(wolf.curHealth, 955);
}

TEST(DamageTest, ASecondPoisoningTicksBesideTheFirstAndTheFirstEndEndsBoth) {
    CombatWorld w;
    EnemyAggressiveScript& wolf = w.HuntingWolf();
    wolf.lockedOn = true;  // the fight stands still
    wolf.maxHealth = wolf.curHealth = 1000;
    wolf.PoisonEnemy(100);
    w.Advance(2.01f, wildtest::kStep);  // ticks at 0.4 .. 2.0: 5
    wolf.PoisonEnemy(300);              // both series now bleed 3
    // The bleed is one value shared by both series, so the second hit raises the first one's ticks
    // from 1 to 3, and the sum is 1000 - 5 - 24 = 971. The end at 4 s belongs to the first
    // poisoning, yet it stops the second after only 2 s.
    w.Advance(2.5f, wildtest::kStep);
    // First series: 2.4, 2.8, 3.2, 3.6 (4); second: 2.4, 2.8, 3.2, 3.6 (4); 4.0 is the end.
    EXPECT_EQ(wolf.curHealth, 1000 - 5 - 8 * 3);
    EXPECT_FALSE(wolf.isPoisoned);
}

TEST(DamageTest, APoisonKillPaysThePlayersSide) {
    CombatWorld w;
    EnemyAggressiveScript& wolf = w.HuntingWolf();
    wolf.lockedOn = true;
    wolf.curHealth = 2;
    // A hit of 100 bleeds 1 a tick, so the 2 points are gone at the second tick, 0.8 s in. The
    // kill counter shows that the tick is booked as the player's, unlike an animal's kill.
    wolf.PoisonEnemy(100);
    w.Advance(1, wildtest::kStep);
    EXPECT_TRUE(wolf.dead);
    EXPECT_EQ(w.store().GetInt("00AnimalsKilled"), 1);
}

TEST(DamageTest, DeathRagdollsTheBodyCancelsItsCallsAndShowsTheCarcass) {
    CombatWorld w;
    EnemyAggressiveScript& wolf = w.HuntingWolf();
    w.Animal("Wolf").myFollowElements = &w.Panel(0);
    wolf.Attack();
    // The hit check must really be pending here, or its absence after the death would prove
    // nothing.
    ASSERT_TRUE(wolf.IsInvoking("AttackHitCheck"));
    w.Hit(wolf, 1000);
    EXPECT_TRUE(wolf.dead);
    EXPECT_FALSE(wolf.IsInvoking("AttackHitCheck"));
    EXPECT_FALSE(wolf.IsInvoking("UpdateReactions"));
    EXPECT_FALSE(wolf.IsInvoking("AllowAction"));
    EXPECT_TRUE(wolf.IsInvoking("Dissappear"));
    EXPECT_FALSE(wolf.canDoAction);
    // Physics moves a body only while it is not kinematic, so this is what lets the carcass fall
    // limp; the next level roll makes the bodies kinematic again.
    for (const pl::Ref<pl::Rigidbody>& body : wolf.ragdollRigidbodies) EXPECT_FALSE(body->isKinematic);
    EXPECT_TRUE(wolf.myAnimator->GetBool("isDead"));
    EXPECT_FALSE(w.world.Find("UI/FollowPanels/Panel0/Health")->activeSelf());
    EXPECT_TRUE(w.world.Find("UI/FollowPanels/Panel0/Eaten")->activeSelf());
    // The hunt never resumes.
    w.Advance(3, wildtest::kStep);
    EXPECT_EQ(w.sim().curHealth, w.sim().maxHealth);
}

}  // namespace
