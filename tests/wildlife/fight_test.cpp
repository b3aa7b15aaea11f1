// A wild animal's fight: the level roll at spawn, the distance bands of its reactions, and the hit
// check that follows each wind-up.
#include <gtest/gtest.h>

#include "tests/wildlife/combat_test_world.h"

namespace {

using wildtest::CombatWorld;
using wildtest::DrawFor;
using Band = EnemyAggressiveScript::Distance;
using wildtest::WildWorld;

TEST(FightTest, LevelScalingFollowsThePlayersLevel) {
    struct Case {
        int playerLevel, r;
        int level, health, attack, experience;
    };
    // The roll r runs from -4 to 2, and the level is kept within 1 to 200: 1 - 4 gives 1, 200 + 2
    // gives 200. The stats fit the base plus, for each level above the first, a sixth of the
    // health, a quarter of the attack and a hundredth of the experience, rounded up. At level 12
    // that is 100 + 11 * 100 / 6 = 283.3, so 284; 5 + 13.75, so 19; and 150 + 16.5, so 167.
    for (const Case c : {Case{10, 2, 12, 284, 19, 167}, Case{30, -4, 26, 517, 37, 188},
                         Case{1, -4, 1, 100, 5, 150}, Case{200, 2, 200, 3417, 254, 449}}) {
        CombatWorld w;
        EnemyAggressiveScript& wolf = w.wolf();
        w.world.random().ScriptOne(DrawFor(c.r, -4, 3));
        wolf.UpdateStatsForLevel(c.playerLevel);
        SCOPED_TRACE(testing::Message() << "player " << c.playerLevel << ", r " << c.r);
        EXPECT_EQ(wolf.myLevel, c.level);
        EXPECT_EQ(wolf.maxHealth, c.health);
        EXPECT_EQ(wolf.curHealth, c.health);
        EXPECT_EQ(wolf.curAttackDamage, c.attack);
        EXPECT_EQ(wolf.myExperience, c.experience);
        EXPECT_EQ(wolf.eatenLevel, wolf.maxEatLevel);
    }
}

TEST(FightTest, AYoungAnimalShowsAYoungLevelWithTheFirstRollsStats) {
    for (int shown : {5, 14}) {
        CombatWorld w;
        w.Animal("Wolf").ageIndex = 1;
        // The order of the draws matters: the first is the level roll, which sets the stats (10 +
        // 2 = 12, hence 284 and 19), and the second picks only the level shown. The two shown
        // levels are the ends of its range, as 15 itself is excluded.
        w.world.random().Script({DrawFor(2, -4, 3), DrawFor(shown, 5, 15)});
        w.wolf().UpdateStatsForLevel(10);
        EXPECT_EQ(w.wolf().myLevel, shown);
        EXPECT_EQ(w.wolf().maxHealth, 284);
        EXPECT_EQ(w.wolf().curAttackDamage, 19);
    }
}

TEST(FightTest, AHuntingAnimalKeepsItsWoundsAndBitesAtTheNextRoll) {
    CombatWorld w;
    EnemyAggressiveScript& wolf = w.HuntingWolf();
    wolf.curHealth = 7;
    wolf.eatenLevel = 1;
    // The flag is set by hand because Killed would also end the hunt, and it is the hunt that
    // makes the roll spare health and eaten level. No draw is scripted, since none of the checks
    // depends on the level rolled.
    wolf.dead = true;
    wolf.UpdateStatsForLevel(10);
    EXPECT_EQ(wolf.curHealth, 7);
    EXPECT_EQ(wolf.eatenLevel, 1);
    EXPECT_FALSE(wolf.dead);
    for (const pl::Ref<pl::Rigidbody>& body : wolf.ragdollRigidbodies) EXPECT_TRUE(body->isKinematic);
}

TEST(FightTest, DistanceBandsWithAttackDistanceThree) {
    struct Case {
        float d;
        bool hunting;
        Band band;
        bool givingUp;  // "ReturnToIdle" pending
    };
    // The upper edges belong to the nearer band: 3 is still too close and 18 still medium. At 18.5
    // the wolf hunts on with a give-up pending, while at 28.5 it stops at once, so its band is not
    // compared.
    for (const Case c : {Case{28.5f, false, Band::far, false}, Case{18.5f, true, Band::far, true},
                         Case{18, true, Band::medium, false}, Case{4, true, Band::close, false},
                         Case{3, true, Band::tooclose, false}}) {
        CombatWorld w;
        EnemyAggressiveScript& wolf = w.HuntingWolf();
        wolf.playerDistance = Band::medium;
        w.PlayerAt(c.d);
        // Called directly, with no time passing, so the wolf has not moved from the distance the
        // case sets.
        wolf.UpdateReactions();
        SCOPED_TRACE(testing::Message() << c.d << " m");
        EXPECT_EQ(wolf.enabled(), c.hunting);
        EXPECT_EQ(WildWorld::Wandering(w.Animal("Wolf")), !c.hunting);
        if (c.hunting) {
            EXPECT_EQ(wolf.playerDistance, c.band);
        }
        EXPECT_EQ(wolf.IsInvoking("ReturnToIdle"), c.givingUp);
    }
}

TEST(FightTest, TheFarBandGivesUpTenSecondsLaterAndAnEvasiveAnimalFlees) {
    CombatWorld w;
    EnemyAggressiveScript& wolf = w.HuntingWolf();
    wolf.playerDistance = Band::medium;
    // Standing still keeps the wolf at 18.5 m; running, it would close in to the medium band
    // during the wait.
    wolf.movementSpeed = 0;
    w.PlayerAt(18.5f);
    wolf.UpdateReactions();
    // Staying far does not push the give-up back.
    w.Advance(9.8f, wildtest::kStep);
    EXPECT_TRUE(wolf.enabled());
    w.Advance(0.4f, wildtest::kStep);
    EXPECT_FALSE(wolf.enabled());
    EXPECT_TRUE(WildWorld::Wandering(w.Animal("Wolf")));

    CombatWorld e;
    EnemyBehaviorController& deer = e.Animal("Deer0");
    deer.ActivateAgressiveBehavior(true, nullptr);
    deer.myAgressiveBehavior->playerDistance = Band::medium;
    // PlayerAt measures from the wolf, so the player is placed from the deer's own position here.
    // For an evasive animal the far band means flight at once, with no ten-second wait.
    e.player().transform().SetPosition(deer.transform().position() + pl::Vector3{0, 0, 18.5f});
    deer.myAgressiveBehavior->UpdateReactions();
    EXPECT_TRUE(WildWorld::Fleeing(deer));
}

TEST(FightTest, ABossLikeAnimalGivesUpOnlyPast75Metres) {
    // Both distances are well past the 28.5 m at which an ordinary hunter stops at once.
    for (float d : {74.0f, 76.0f}) {
        CombatWorld w;
        EnemyAggressiveScript& wolf = w.HuntingWolf();
        wolf.isBoss = true;
        w.PlayerAt(d);
        wolf.UpdateReactions();
        EXPECT_EQ(wolf.enabled(), d < 75) << d;
    }
}

TEST(FightTest, AHuntingAnimalRunsAtItsTargetAndWindsUpWhenClose) {
    CombatWorld w;
    EnemyAggressiveScript& wolf = w.HuntingWolf();
    w.PlayerAt(12);
    w.Advance(0.35f, wildtest::kStep);
    EXPECT_EQ(wolf.enemyMovementState, EnemyAggressiveScript::Directions::forward);
    // The moment has to fall inside the first wind-up, after the run from 12 m and before the hit
    // check fires; a change to speed or attack timing can move it out.
    w.Advance(1.5f, wildtest::kStep);
    const float d = pl::Vector3::Distance(wolf.transform().position(), w.player().transform().position());
    EXPECT_LE(d, 4.0f);
    EXPECT_FALSE(wolf.canDoAction);  // the first attack is under way
    EXPECT_TRUE(wolf.IsInvoking("AttackHitCheck"));
}

TEST(FightTest, HitCheckOnThePlayer) {
    struct Case {
        const char* what;
        bool dodged;
        int skill1;
        bool spikyFur;
        Band band;
        int playerLoss, wolfLoss;
    };
    // The wolf at level 12: health 284, attack 19; the player's damage goes through its reduction.
    for (const Case c : {Case{"bite", false, 0, false, Band::tooclose, 19, 0},
                         Case{"spiky fur bites back", false, 0, true, Band::tooclose, 19, 4},
                         Case{"dodged", true, 0, false, Band::tooclose, 0, 0},
                         Case{"dodged with skill 5", true, 5, false, Band::tooclose, 0, 14},
                         Case{"the target got away", false, 0, true, Band::far, 0, 0}}) {
        CombatWorld w;
        w.world.random().ScriptOne(DrawFor(2, -4, 3));
        // The roll must come before the hunt: a hunting animal keeps its current health, so the
        // wolf would stay at 100 and the losses counted from 284 would be wrong.
        w.wolf().UpdateStatsForLevel(10);
        EnemyAggressiveScript& wolf = w.HuntingWolf();
        w.sim().curHealth = w.sim().maxHealth = 1000;
        w.sim().didPlayerDodge = c.dodged;
        w.sim().skillLevel1 = c.skill1;
        w.player().spikeyFurActive = c.spikyFur;
        // The hit check goes by the stored band, not by a fresh measurement: the player is really
        // far off, yet the bite lands when the band says too close. In the far band neither the
        // bite nor the spiky fur takes effect. Skill 5 turns a dodge into a loss of 284 / 20 =
        // 14.2, so 14.
        wolf.playerDistance = c.band;
        wolf.AttackHitCheck();
        SCOPED_TRACE(c.what);
        EXPECT_EQ(1000 - w.sim().curHealth, c.playerLoss);
        EXPECT_EQ(284 - wolf.curHealth, c.wolfLoss);
    }
}

TEST(FightTest, ADodgeCostsATwentiethOfMaximumHealthRoundedDown) {
    CombatWorld w;
    EnemyAggressiveScript& wolf = w.HuntingWolf();
    wolf.maxHealth = wolf.curHealth = 19;
    w.sim().didPlayerDodge = true;
    w.sim().skillLevel1 = 5;
    // 19 / 20 comes to 0 in whole points, so below 20 maximum health the dodge costs nothing.
    wolf.AttackHitCheck();
    EXPECT_EQ(wolf.curHealth, 19);
}

TEST(FightTest, BitingAnotherAnimalAndGivingUpOnADeadOne) {
    CombatWorld w;
    EnemyBehaviorController& wolf = w.Animal("Wolf");
    EnemyBehaviorController& deer = w.Animal("Deer0");
    wolf.ActivateAgressiveBehavior(false, &deer.gameObject());
    EnemyAggressiveScript& hunter = *wolf.myAgressiveBehavior;
    ASSERT_EQ(hunter.myTargetType, EnemyAggressiveScript::TargetType::enemy);
    hunter.playerDistance = Band::tooclose;
    const int before = deer.myAgressiveBehavior->curHealth;
    hunter.AttackHitCheck();
    // The deer turns on the wolf, loses the bite and shows no number.
    EXPECT_EQ(deer.myAgressiveBehavior->curHealth, before - hunter.curAttackDamage);
    EXPECT_EQ(deer.myAgressiveBehavior->targetTransform.get(), &wolf.transform());
    EXPECT_EQ(w.NumbersShown(), 0);

    deer.myAgressiveBehavior->Killed(false);
    // The band is still too close from the first bite, so it is the target's death that ends this
    // hunt.
    hunter.AttackHitCheck();
    EXPECT_FALSE(hunter.enabled());
    EXPECT_TRUE(WildWorld::Wandering(wolf));
}

}  // namespace
