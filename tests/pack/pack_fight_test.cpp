// Members fighting: the distance bands, the wind-up and the bite it lands, damage, speed and
// critical chance by level and stats; the pack's attack orders.
#include <gtest/gtest.h>

#include "core/sim_manager.h"
#include "pack/mate_aggressive_script.h"
#include "platform/core/world.h"
#include "tests/pack/pack_member_world.h"
#include "wildlife/enemy_aggressive_script.h"

namespace {

using packtest::FollowerWorld;
using Band = MateAggressiveScript::Distance;

EnemyAggressiveScript& Wolf(FollowerWorld& w) {
    return w.Get<EnemyAggressiveScript>("GreyWolf0");
}

TEST(MateFightTest, DamageSpeedAndCriticalChanceByLevelAndStats) {
    FollowerWorld w;
    MateAggressiveScript& fight = *w.mate().myAggressiveBehavior;
    struct Case {
        int level, stat2, stat4;
        int damage;
        float speed, crit;
    };
    const Case cases[] = {{1, 0, 0, 2, 10, 0.05f},
                          {8, 5, 0, 8, 10.07f, 0.05f},
                          {100, 10, 10, 84, 10.99f, 0.1f},  // the level divides as a real number
                          {51, 0, 0, 22, 10.5f, 0.05f}};
    for (const Case& c : cases) {
        fight.UpdateStatBoosters(3, c.stat2, 0, c.stat4);
        fight.UpdateStatsForLevel(c.level);
        EXPECT_EQ(fight.attackDamage, c.damage) << c.level;
        EXPECT_NEAR(fight.movementSpeed, c.speed, 1e-4f) << c.level;
        EXPECT_NEAR(fight.CritChance(), c.crit, 1e-6f) << c.level;
    }
    // A level saved out of range neither overflows nor stops the member.
    fight.UpdateStatsForLevel(std::numeric_limits<int>::min());
    EXPECT_LE(fight.attackDamage, 0);
    EXPECT_FALSE(fight.dead);
}

TEST(MateFightTest, LoadedMembersFightAtTheirLevel) {
    FollowerWorld w(1, 51);
    EXPECT_FLOAT_EQ(w.mate().myAggressiveBehavior->movementSpeed, 10.5f);
    EXPECT_EQ(w.mate().myAggressiveBehavior->attackDamage, 22);
}

TEST(MateFightTest, BandsByDistanceToTheTarget) {
    FollowerWorld w;
    MateBehaviorController& m = w.mate();
    pl::GameObject& target = w.world.CreateObject("Target");
    m.StartFighting(&target.transform(), true);
    MateAggressiveScript& fight = *m.myAggressiveBehavior;
    struct Case {
        float d;
        Band band;
    };
    for (const Case c :
         {Case{13.5f, Band::far}, Case{10, Band::medium}, Case{3.5f, Band::close}, Case{3, Band::tooclose}}) {
        fight.firstApproach = false;
        fight.canDoAction = false;
        target.transform().SetPosition(m.transform().position() + pl::Vector3{c.d, 0, 0});
        fight.UpdateReactions();
        EXPECT_EQ(fight.playerDistance, c.band) << c.d;
    }
    // Far, it closes in; on the first close contact it bites at once.
    target.transform().SetPosition(m.transform().position() + pl::Vector3{20, 0, 0});
    fight.UpdateReactions();
    EXPECT_EQ(fight.enemyMovementState, MateAggressiveScript::Directions::forward);
    fight.firstApproach = true;
    target.transform().SetPosition(m.transform().position() + pl::Vector3{3.5f, 0, 0});
    fight.UpdateReactions();
    EXPECT_EQ(fight.curFightState, MateAggressiveScript::FightState::punching);
    EXPECT_FALSE(fight.firstApproach);
    EXPECT_TRUE(fight.IsInvoking("AttackHitCheck"));
}

TEST(MateFightTest, TheBiteLandsAfterTheWindUpAndCanBeCritical) {
    FollowerWorld w;
    MateBehaviorController& m = w.mate();
    EnemyAggressiveScript& wolf = Wolf(w);
    // Beside the wolf, which would give up a fight with a member far off.
    m.transform().SetPosition(wolf.transform().position() + pl::Vector3{2, 0, 0});
    m.StartFighting(&wolf.transform(), true);
    MateAggressiveScript& fight = *m.myAggressiveBehavior;
    fight.CancelInvoke("UpdateReactions");  // the test gives the attacks
    fight.UpdateStatBoosters(0, 0, 10, 0);  // attack speed stat 10: twice as quick
    fight.UpdateStatsForLevel(1);
    wolf.SetCurHealth(100);
    fight.critChanceModifier = 0;  // no critical bite while the timing is watched
    for (int round = 0; round < 2; ++round) {
        const int before = wolf.curHealth;
        fight.Attack();
        EXPECT_FALSE(fight.canDoAction);
        w.Advance(0.23f);
        EXPECT_EQ(wolf.curHealth, before) << "still winding up";
        w.Advance(0.04f);
        EXPECT_EQ(wolf.curHealth, before - 2) << "bitten 0.25 s after the wind-up";
        w.Advance(0.6f);
        EXPECT_FALSE(fight.canDoAction);
        w.Advance(0.15f);
        EXPECT_TRUE(fight.canDoAction) << "the next attack after 1 s";
    }
    struct Case {
        int stat4;
        float draw;
        int lost;
    };
    // 5 % critical chance at stat 0, 10 % at 10; a critical bite triples the damage.
    for (const Case c : {Case{0, 0.04f, 6}, Case{0, 0.06f, 2}, Case{10, 0.09f, 6}, Case{10, 0.11f, 2}}) {
        fight.UpdateStatBoosters(0, 0, 10, c.stat4);
        const int before = wolf.curHealth;
        w.world.random().ClearScript();
        w.world.random().ScriptOne(c.draw);
        fight.AttackHitCheck();
        EXPECT_EQ(wolf.curHealth, before - c.lost) << c.stat4 << " " << c.draw;
    }
    // A dead animal is not bitten again.
    wolf.Bitten(1000, false, false, false, false, false, false, false, false, false, nullptr);
    const int after = wolf.curHealth;
    fight.AttackHitCheck();
    EXPECT_EQ(wolf.curHealth, after);
}

TEST(PackAttackTest, FollowersAttackUnlessThePlayerIsAPupAndKeepTargetsUnlessForced) {
    FollowerWorld w(2, 6);
    SimManager& s = w.sim();
    pl::Transform& wolf = Wolf(w).transform();
    pl::GameObject& other = w.world.CreateObject("Other");
    struct Case {
        int packIndex, level;
        bool fights;
    };
    for (const Case c : {Case{1, 4, false}, Case{1, 5, true}, Case{0, 1, true}}) {
        s.StopPackAttack();
        s.curPackIndex = c.packIndex;
        s.curLevel = c.level;
        s.PackAttack(&wolf, true);
        for (int k = 0; k < 2; ++k) EXPECT_EQ(w.mate(k).myAggressiveBehavior->enabled(), c.fights) << c.level;
    }
    // A hit on a member turns the pack on the attacker only where it is not fighting yet.
    s.PackAttack(&other.transform(), false);
    EXPECT_EQ(w.mate(0).myAggressiveBehavior->targetTransform.get(), &wolf);
    s.PackAttack(&other.transform(), true);
    EXPECT_EQ(w.mate(1).myAggressiveBehavior->targetTransform.get(), &other.transform());
    // A dead member and one at home stay out of it.
    s.StopPackAttack();
    EXPECT_FALSE(w.mate(0).myAggressiveBehavior->enabled());
    s.MateHit(nullptr, 100000, 0);
    w.mate(1).ReturnHome();
    s.PackAttack(&wolf, true);
    EXPECT_FALSE(w.mate(0).myAggressiveBehavior->enabled());
    EXPECT_FALSE(w.mate(1).myAggressiveBehavior->enabled());
}

TEST(PackAttackTest, APlayersBiteBringsThePackInAndAKillCallsItBack) {
    FollowerWorld w(2, 6);
    SimManager& s = w.sim();
    EnemyAggressiveScript& wolf = Wolf(w);
    s.UpdateTargetEnemy(&wolf.gameObject(), wolf.enemyName, 1, false);
    for (int k = 0; k < 2; ++k) {
        EXPECT_TRUE(w.mate(k).myAggressiveBehavior->enabled()) << k;
        EXPECT_EQ(w.mate(k).myAggressiveBehavior->targetTransform.get(), &wolf.transform());
    }
    wolf.Bitten(1000, false, false, false, false, false, false, false, false, false, nullptr);
    for (int k = 0; k < 2; ++k) EXPECT_FALSE(w.mate(k).myAggressiveBehavior->enabled()) << k;
}

}  // namespace
