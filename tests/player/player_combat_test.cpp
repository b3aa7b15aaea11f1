// The player's bite, swipe, lock-on, pounce, ride and dodge against the wild-animal fixture's
// grey wolf, deer and wolf spider.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/capsule_collider.h"
#include "platform/ui/follow_target.h"
#include "player/pounce_slider_controller.h"
#include "tests/wildlife/combat_test_world.h"

namespace {

using wildtest::CombatWorld;

// Puts a player and a battle manager in a fresh world for each test and drives them mostly by
// direct calls: a bite, swipe, flick or tap goes in, and the fields of player, manager and animal
// are read back. Cooldowns, dodge windows and pounce limits are checked by advancing the world to
// just before and just after the moment they should end. Pounce tests need the tap targets and the
// wolf's spots in place before the airborne bite that starts the pounce.
class CombatTest : public ::testing::Test {
protected:
    // The world has to stay declared first: members are initialised in order of declaration, and
    // both references below are taken from it.
    CombatWorld w;
    PlayerController& p = w.player();
    SimManager& s = w.sim();

    void SetUp() override {
        p.attackDamage = 7;
        p.critChanceModifier = 0;  // no chance crits unless a test asks
        // A high maximum leaves room for the heal tests, which lower only the current health and
        // expect the full heal on top.
        s.curHealth = s.maxHealth = 1000;
        p.isGrounded = true;  // standing on the fixture's ground
    }
    // `accuracies` tap targets (1..3, or 0 for a ring that scores 1 from below) on the manager.
    void MakeTapTargets(int count) {
        // The list keeps the FollowTarget, while the slider sits on the same object; SetAccuracy
        // relies on that to get from a list entry to its rings.
        for (int i = 0; i < count; ++i) {
            pl::GameObject& go = w.world.CreateObject("Tap" + std::to_string(i));
            auto& follow = go.AddComponent<pl::FollowTarget>();
            auto& slider = go.AddComponent<PounceSliderController>();
            slider.targetRing = &w.world.CreateObject("Ring", &go).transform();
            slider.closeRing = &w.world.CreateObject("Closing", &go).transform();
            s.pounceTargets.emplace_back(&follow);
        }
    }
    // The closing ring of tap target i at the ratio of `accuracy` (1..3, from above).
    void SetAccuracy(int i, int accuracy) {
        // The closing ring gets the inverse as its scale: for accuracy 2 that is 1 / 0.8 = 1.25,
        // and an unscaled target ring measured against it gives 0.8 again.
        const float ratio = accuracy == 3 ? 1.0f : accuracy == 2 ? 0.8f : 0.6f;
        auto* slider = s.pounceTargets[size_t(i)]->gameObject().GetComponent<PounceSliderController>();
        slider->closeRing->SetLocalScale(pl::Vector3::one() * (1 / ratio));
    }
    void Airborne() {
        p.isGrounded = false;
        p.forceAmount = 1;
    }
};

TEST_F(CombatTest, AGroundedBiteLocksOnDealsDamageAndReportsTheTarget) {
    EnemyAggressiveScript& wolf = w.wolf();
    // With the crit chance at zero, only this flag can cause a crit. The first bite takes 7 x 3 =
    // 21 and the second a plain 7, leaving 72.
    p.forceCrit = true;
    p.BiteEnemy(&wolf);
    EXPECT_TRUE(p.lockedOnEnemy);
    EXPECT_EQ(p.curTarget.get(), &wolf.transform());
    EXPECT_EQ(wolf.curHealth, 100 - 21);
    EXPECT_FALSE(p.forceCrit) << "a forced crit is spent by the bite";
    EXPECT_EQ(s.SimBattle::curTarget.get(), &wolf.transform());
    p.BiteEnemy(&wolf);
    EXPECT_EQ(wolf.curHealth, 100 - 21 - 7);
    EXPECT_FALSE(wolf.isPoisoned);

    w.SetBossPower0(1);
    p.BiteEnemy(&wolf);
    EXPECT_TRUE(wolf.isPoisoned) << "the first boss power poisons";
}

TEST_F(CombatTest, PounceOrRide) {
    struct Case {
        const char* what;
        bool airborne, instaKill, ride;
        bool pounces, rides, damaged, locked;
    };
    const Case cases[] = {
        {"airborne at a pounceable animal", true, true, false, true, false, false, false},
        {"airborne at a rideable animal", true, false, true, false, true, false, false},
        {"airborne at neither", true, false, false, false, false, false, false},
        {"grounded and still", false, true, true, false, false, true, true},
    };
    for (const Case& c : cases) {
        // Every case needs its own world, because a pounce leaves time slowed and a bite leaves a
        // lock and a wounded wolf behind.
        CombatWorld fresh;
        PlayerController& pl = fresh.player();
        EnemyAggressiveScript& wolf = fresh.wolf();
        wolf.canInstaKill = c.instaKill;
        wolf.canRide = c.ride;
        pl.isGrounded = true;
        if (c.airborne) {
            pl.isGrounded = false;
            pl.forceAmount = 1;
        }
        pl.BiteEnemy(&wolf);
        // A pounce counts only when the wolf is held as the pounce object and the player is not
        // riding, which keeps the ride case apart.
        EXPECT_EQ(pl.tempPounceObject.get() == &wolf.gameObject() && !pl.isRiding, c.pounces) << c.what;
        EXPECT_EQ(pl.isRiding, c.rides) << c.what;
        EXPECT_EQ(wolf.curHealth < 100, c.damaged) << c.what;
        EXPECT_EQ(pl.lockedOnEnemy, c.locked) << c.what;
        EXPECT_FLOAT_EQ(fresh.world.time().timeScale, c.pounces ? 0.02f : 1.0f) << c.what;
    }
}

// The ground ray lands a jump while the body is still well above the ground, so a bite made in
// the air meets an animal lower than the jump only after the landing: it still leaps at it.
TEST_F(CombatTest, AnAirBiteStaysOpenOnTheWayDownAndLeapsAtWhatItMeetsJustAfterLanding) {
    pl::GameObject& mouth = w.world.CreateObject("Mouth", &p.gameObject());
    p.mouthCollider = &mouth.AddComponent<pl::CapsuleCollider>();
    p.mouthCollider->isTrigger = true;
    EnemyAggressiveScript& wolf = w.wolf();

    Airborne();
    // Overrides the stick force that Airborne just set, so the leap below cannot be owed to a
    // pushed stick.
    p.forceAmount = 0;  // a standing jump: no stick
    p.canJump = false;  // as in a jump
    p.Attack();
    EXPECT_TRUE(p.isAirBite);
    w.Advance(0.5f);
    EXPECT_TRUE(p.mouthCollider->enabled()) << "a grounded bite's 0.1 s are long past";
    p.isGrounded = true;
    // Landing is reported by hand because the test sets isGrounded itself. From here the bite has
    // only a grounded bite's 0.1 s left, and the 0.05 s step stays inside it.
    p.LandAirBite();
    w.Advance(0.05f);
    ASSERT_TRUE(p.mouthCollider->enabled());
    p.BiteEnemy(&wolf);
    EXPECT_EQ(p.tempPounceObject.get(), &wolf.gameObject()) << "landed, but the bite was a leap";
    EXPECT_FALSE(p.lockedOnEnemy);
    EXPECT_EQ(wolf.curHealth, 100);
    // Ends the leap so that the second half starts without a pounce under way.
    p.PounceFinished(0);

    // Met nothing: the landed air bite closes a grounded bite's time later, and the next grounded
    // touch is a plain bite again.
    w.Advance(0.7f);
    Airborne();
    p.forceAmount = 0;
    p.Attack();
    p.isGrounded = true;
    p.LandAirBite();
    w.Advance(0.11f);
    EXPECT_FALSE(p.mouthCollider->enabled());
    EXPECT_FALSE(p.isAirBite);
    p.BiteEnemy(&wolf);
    EXPECT_TRUE(p.lockedOnEnemy);
    EXPECT_LT(wolf.curHealth, 100);
}

TEST_F(CombatTest, TheRabidBiteSpeedsUpToItsCapAndResets) {
    p.ability1Level = 7;
    p.Attack();
    EXPECT_FALSE(p.canAttack);
    EXPECT_FLOAT_EQ(p.rabidAttackModifier, 1.1f);
    // 0.53 s and then 0.56 s in total lie on either side of the expected 0.545 s, so a cooldown
    // that ignored the modifier would fail the second check.
    w.Advance(0.53f);
    EXPECT_FALSE(p.canAttack);
    w.Advance(0.03f);
    EXPECT_TRUE(p.canAttack) << "0.6 / 1.1 = 0.545 s";
    // Each bite adds 0.1, so bites two to four reach 1.4 and the fifth 1.5. Waiting 0.6 s outlasts
    // each shortened cooldown but stays far below the 3 s after which the bonus is lost.
    for (int bite = 2; bite <= 4; ++bite) {
        p.Attack();
        w.Advance(0.6f);
    }
    p.Attack();
    EXPECT_FLOAT_EQ(p.rabidAttackModifier, 1.5f);
    w.Advance(0.38f);
    EXPECT_FALSE(p.canAttack);
    w.Advance(0.04f);
    EXPECT_TRUE(p.canAttack) << "0.6 / 1.5 = 0.4 s";
    // The reset is timed from the last bite: 0.38 + 0.04 + 2.5 = 2.92 s keeps the bonus, and
    // another 0.2 s passes the 3 s mark.
    w.Advance(2.5f);
    EXPECT_FLOAT_EQ(p.rabidAttackModifier, 1.5f);
    w.Advance(0.2f);
    EXPECT_FLOAT_EQ(p.rabidAttackModifier, 1.0f) << "3 s after the last bite";
}

TEST_F(CombatTest, TheSwipeIsBlockedHalfAsLongAsItsButtonCools) {
    s.attack2CooldownSprite = &w.world.CreateObject("SwipeCooldown").AddComponent<SkillButton>();
    // At this speed the button cools for 1.6 s and the swipe is blocked for 0.8 s. The checks fall
    // at 0.78 and 0.82 s for the block, then at 1.57 and 1.63 s for the button.
    p.attackSpeedModifier = 1.25f;
    p.Attack2();
    EXPECT_FALSE(p.canAttack2);
    w.Advance(0.78f);
    EXPECT_FALSE(p.canAttack2);
    w.Advance(0.04f);
    EXPECT_TRUE(p.canAttack2);
    EXPECT_TRUE(s.attack2CooldownSprite->isCooling);
    w.Advance(0.75f);
    EXPECT_TRUE(s.attack2CooldownSprite->isCooling);
    w.Advance(0.06f);
    EXPECT_FALSE(s.attack2CooldownSprite->isCooling) << "2 / 1.25 = 1.6 s";
}

TEST_F(CombatTest, AnAttackSpeedOfZeroDoesNotBlockTheBiteForever) {
    // Dividing the 0.6 s cooldown by zero would give a wait that never ends; the bite is expected
    // back after the unmodified time instead.
    p.attackSpeedModifier = 0;
    p.Attack();
    w.Advance(0.62f);
    EXPECT_TRUE(p.canAttack);
}

TEST_F(CombatTest, InTheAirTheBiteGoesWithoutTheRabidBonusAndNotWhenDead) {
    // The same level that raises the modifier to 1.1 on the ground must leave it at 1 in the air,
    // so the full 0.6 s cooldown applies.
    p.ability1Level = 7;
    p.isGrounded = false;
    p.canJump = false;
    p.Attack();
    EXPECT_FALSE(p.canAttack);
    EXPECT_FLOAT_EQ(p.rabidAttackModifier, 1.0f);
    w.Advance(0.62f);
    EXPECT_TRUE(p.canAttack);

    // The previous cooldown has just run out, so canAttack staying true shows that no new bite was
    // started.
    p.isAlive = false;
    p.Attack();
    EXPECT_TRUE(p.canAttack) << "a dead animal does not bite";
}

TEST_F(CombatTest, HealsFromBitesSwipesAndDodges) {
    struct Case {
        const char* what;
        int tree3;
        bool lifeSteal;
        int expected;
    };
    // With 100 damage the heal reads directly as a percentage: 5 at level 8 and 6 at level 9. The
    // wolf's huge health keeps it alive through all the bites.
    p.attackDamage = 100;
    w.wolf().maxHealth = w.wolf().curHealth = 100000;
    const Case bites[] = {
        {"tree 3 at 7", 7, false, 0}, {"tree 3 at 8", 8, false, 5}, {"tree 3 at 9", 9, false, 6}};
    for (const Case& c : bites) {
        p.ability3Level = c.tree3;
        s.curHealth = 500;
        p.BiteEnemy(&w.wolf());
        EXPECT_EQ(s.curHealth, 500 + c.expected) << c.what;
    }
    // Tree 3 is cleared so that the swipe's heal can come from life steal alone, which still gives
    // 5 at strength 0.
    p.ability3Level = 0;
    p.lifeStealActive = true;
    p.lifeStealEffectStrength = 0;
    s.curHealth = 500;
    p.SwipeEnemy(&w.wolf());
    EXPECT_EQ(s.curHealth, 505) << "life steal 0 on 100";

    // The expected heals fit 5 percent of 121 (6.05) at levels 3 and 8 and 6 percent (7.26) at
    // level 9, with the fraction dropped.
    for (auto [level, heal] : {std::pair{0, 0}, {3, 6}, {8, 6}, {9, 7}}) {
        p.ability3Level = level;
        s.curHealth = 50;
        p.SuccessfulDodge(121);
        EXPECT_EQ(s.curHealth, 50 + heal) << "dodge at tree 3 level " << level;
    }
}

TEST_F(CombatTest, AKillReleasesTheLockAndAForcedUnlockAlwaysDoes) {
    EnemyAggressiveScript& wolf = w.wolf();
    p.BiteEnemy(&wolf);
    ASSERT_TRUE(p.lockedOnEnemy);
    // The unlock names an animal other than the locked one and is not forced, so it must have no
    // effect.
    p.UnlockFromEnemy(&w.Animal("Spider").gameObject(), false);
    EXPECT_TRUE(p.lockedOnEnemy) << "another animal's death keeps the lock";
    p.LockOnToEnemy(&w.Animal("Spider").gameObject());
    EXPECT_EQ(p.curTarget.get(), &wolf.transform()) << "no new lock while one holds";
    wolf.curHealth = 1;
    p.BiteEnemy(&wolf);
    EXPECT_TRUE(wolf.dead);
    EXPECT_FALSE(p.lockedOnEnemy);

    // The spider can be locked only because the wolf's death released the first lock. It is still
    // alive at the reset, so that lock has to go without a kill.
    p.BiteEnemy(w.Animal("Spider").myAgressiveBehavior.get());
    ASSERT_TRUE(p.lockedOnEnemy);
    p.ResetState();
    EXPECT_FALSE(p.lockedOnEnemy);
}

TEST_F(CombatTest, AOneHitWonderIsNotLockedOnto) {
    EnemyAggressiveScript& wolf = w.wolf();
    wolf.oneHitWonder = true;
    p.BiteEnemy(&wolf);
    EXPECT_FALSE(p.lockedOnEnemy);
    EXPECT_TRUE(wolf.dead);
}

// --- dodge ---

TEST_F(CombatTest, AFlickTowardTheAttackDodgesAndTheWolfsBiteMisses) {
    EnemyAggressiveScript& wolf = w.HuntingWolf();
    w.PlayerAt(2);
    w.Steps(20);  // the wolf sees the player close
    // Drops the calls the wolf has already scheduled, so that the attack made by hand below is the
    // only one in play.
    wolf.CancelInvoke();
    wolf.canDoAction = true;
    const int health = s.curHealth;
    wolf.Attack();
    // Set after the attack and on both sides, so the test does not depend on the direction the
    // attack left: flick 1 now matches and flick 0 does not.
    wolf.curAttackDirection = s.curEnemyAttackDirection = 1;
    ASSERT_TRUE(p.enemyIsAttacking);
    s.PlayerReacted(0);
    EXPECT_FALSE(s.didPlayerDodge);
    EXPECT_TRUE(p.enemyIsAttacking) << "a wrong flick leaves the window open";
    s.PlayerReacted(1);
    EXPECT_TRUE(s.didPlayerDodge);
    EXPECT_FALSE(p.enemyIsAttacking);
    // Long enough for the wolf's delayed hit check to run; unchanged health means nothing before
    // that moment.
    w.Advance(1.1f);
    EXPECT_EQ(s.curHealth, health) << "the hit check hurts nobody";
}

TEST_F(CombatTest, AutoDodgeTakesAnyFlickAndTheWindowClosesOnItsOwn) {
    p.autoDodgeEnabled = true;
    s.EnemyAttacked(5, 2);
    s.PlayerReacted(0);
    EXPECT_TRUE(s.didPlayerDodge);

    p.autoDodgeEnabled = false;
    s.EnemyAttacked(5, 2);
    EXPECT_FALSE(s.didPlayerDodge);
    w.Advance(0.95f);
    EXPECT_TRUE(p.enemyIsAttacking);
    w.Advance(0.1f);
    EXPECT_FALSE(p.enemyIsAttacking) << "1 s after the attack";

    // The wrong flick at 0.2 s moves the end of the window to 0.7 s. It is still open at 0.65 s
    // and closed at 0.75 s, well before the full second is up.
    s.EnemyAttacked(5, 2);
    w.Advance(0.2f);
    s.PlayerReacted(0);
    w.Advance(0.45f);
    EXPECT_TRUE(p.enemyIsAttacking);
    w.Advance(0.1f);
    EXPECT_FALSE(p.enemyIsAttacking) << "0.5 s after a flick";
}

TEST_F(CombatTest, TheStickLightsAtMostOneArrow) {
    for (int i = 0; i < SimBattle::kArrowCount; ++i)
        s.battleSprites[size_t(i)] =
            &w.world.CreateObject("Arrow" + std::to_string(i)).AddComponent<pl::Sprite>();
    s.battleSpriteBaseColor = pl::Color::white();
    s.battleSpriteHighlightColor = pl::Color::red();
    struct Case {
        float x, z;
        int lit;
    };
    // Index 0 is lit by a push to negative x, 1 by positive x and 2 by negative z. A push of 0.5
    // is too weak, and its -1 matches no index, so every arrow must be unlit.
    for (const Case& c : {Case{-0.6f, 0, 0}, Case{0.6f, 0, 1}, Case{0, -0.8f, 2}, Case{0.5f, 0, -1}}) {
        s.SetHighlightSprite(c.x, c.z);
        for (int i = 0; i < SimBattle::kArrowCount; ++i)
            EXPECT_EQ(s.battleSprites[size_t(i)]->color == pl::Color::red(), i == c.lit) << c.x << "," << c.z;
    }
}

// --- pounce ---

TEST_F(CombatTest, RingsScoreByTheirRatio) {
    // The score falls off equally on both sides of a perfect 1.0, so a ring tapped too early or
    // too late by the same amount earns the same.
    for (auto [q, score] : {std::pair{0.6f, 1}, {0.8f, 2}, {1.0f, 3}, {1.2f, 2}, {1.4f, 1}})
        EXPECT_EQ(PounceSliderController::AccuracyFor(q), score) << q;
}

TEST_F(CombatTest, RevealingTheTargetsShowsThemOneAfterAnother) {
    MakeTapTargets(4);
    std::vector<pl::Ref<pl::Transform>> spots(2, &w.wolf().transform());
    // All four are shown beforehand, so the two without a spot can be seen to become hidden rather
    // than merely never appear.
    for (auto& t : s.pounceTargets) t->gameObject().SetActive(true);
    s.StartRoutine(s.RandomlyRevealTargets(spots));
    auto shown = [&] {
        std::vector<bool> v;
        for (auto& t : s.pounceTargets) v.push_back(t->gameObject().activeSelf());
        return v;
    };
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, true, true})) << "the first is shown as it starts";
    EXPECT_EQ(s.pounceTargets[0]->target.get(), &w.wolf().transform());
    w.Advance(0.1f);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true, false, false})) << "beyond the spots: hidden";
}

TEST_F(CombatTest, FourBestTapsKillAtOnceAndCountAPerfectPounce) {
    s.announcementLabel = &w.world.CreateObject("Announcement").AddComponent<pl::Label>();
    MakeTapTargets(5);
    EnemyAggressiveScript& wolf = w.wolf();
    // Four spots against five tap targets: the wolf's spots set the maximum, and the fifth target
    // stays hidden.
    wolf.pounceTargets.resize(4, &wolf.transform());
    Airborne();
    p.BiteEnemy(&wolf);
    EXPECT_FLOAT_EQ(w.world.time().timeScale, 0.02f);
    // The physics step shrinks with the time scale, 0.02 x 0.02 = 0.0004, and both must be
    // restored when the pounce ends.
    EXPECT_FLOAT_EQ(w.world.time().fixedDeltaTime, 0.0004f);
    EXPECT_EQ(s.pounceMaxAmount, 4);
    EXPECT_FALSE(s.pounceTargets[4]->gameObject().activeSelf());
    for (int i = 0; i < 4; ++i) SetAccuracy(i, 3);
    for (int i = 0; i < 4; ++i) s.HitPounceTarget(i);
    s.HitPounceTarget(4);  // not shown
    s.HitPounceTarget(0);  // already hit
    EXPECT_EQ(s.pounceAmount, 4);
    // Each tap adds its score over the best possible sum: four taps of 3 out of 12 make exactly 1,
    // and neither of the two extra taps adds anything.
    EXPECT_EQ(s.pounceDamageTotal, 1.0f);
    w.Advance(0.2f);
    EXPECT_TRUE(wolf.dead) << "an instant kill";
    EXPECT_FLOAT_EQ(w.world.time().timeScale, 1.0f);
    EXPECT_FLOAT_EQ(w.world.time().fixedDeltaTime, 0.02f);
    EXPECT_EQ(s.statsPounceCount, 1);
    EXPECT_EQ(w.store().GetInt(s.SpeciesKey(stems::kPounceCount)), 1);
    EXPECT_EQ(s.announcementLabel->text, "Perfect Pounce!");
}

TEST_F(CombatTest, APartialPounceDealsItsShareAsACrit) {
    MakeTapTargets(5);
    EnemyAggressiveScript& wolf = w.wolf();
    wolf.pounceTargets.resize(4, &wolf.transform());
    // Scores of 3, 3, 3 and 2 give 11 of 12. The expected 55 is that share of 60, ten times this
    // attack damage, so 6 keeps the result a whole number.
    p.attackDamage = 6;
    Airborne();
    p.BiteEnemy(&wolf);
    for (int i = 0; i < 4; ++i) SetAccuracy(i, i == 3 ? 2 : 3);
    for (int i = 0; i < 4; ++i) s.HitPounceTarget(i);
    EXPECT_FLOAT_EQ(s.pounceDamageTotal, 11.0f / 12.0f);
    w.Advance(0.2f);
    EXPECT_EQ(wolf.curHealth, 100 - 55);
    EXPECT_EQ(s.statsPounceCount, 0) << "11/12 is not perfect";
    EXPECT_EQ(p.tempPounceObject.get(), nullptr);
}

TEST_F(CombatTest, APounceWithoutTapsEndsAfterTenRealSecondsUnharmed) {
    MakeTapTargets(3);
    EnemyAggressiveScript& wolf = w.wolf();
    wolf.pounceTargets.resize(3, &wolf.transform());
    Airborne();
    p.BiteEnemy(&wolf);
    // The limit runs on real time: at a scale of 0.02, ten real seconds are only 0.2 s of game
    // time. The checks fall at 9.8 and 10.2 s.
    w.Advance(9.8f);
    EXPECT_FLOAT_EQ(w.world.time().timeScale, 0.02f);
    w.Advance(0.4f);
    EXPECT_FLOAT_EQ(w.world.time().timeScale, 1.0f);
    EXPECT_EQ(wolf.curHealth, 100);
}

TEST_F(CombatTest, APouncedAnimalThatIsGoneTakesNoDamageAndTimeStillReturns) {
    MakeTapTargets(2);
    EnemyAggressiveScript& wolf = w.wolf();
    wolf.pounceTargets.resize(2, &wolf.transform());
    Airborne();
    p.BiteEnemy(&wolf);
    // One good tap of two earns half the damage, so the wolf's full health is due to its being
    // inactive and not to an empty score. The second tap never comes, so the pounce runs to its
    // time limit.
    SetAccuracy(0, 3);
    s.HitPounceTarget(0);
    wolf.gameObject().SetActive(false);
    w.Advance(10.5f);
    EXPECT_EQ(wolf.curHealth, 100);
    EXPECT_FLOAT_EQ(w.world.time().timeScale, 1.0f);
    w.Advance(0.3f);
    EXPECT_TRUE(p.canAct);
}

TEST_F(CombatTest, AChargeSlowsTimeBrieflyAndADeathInItRestoresTime) {
    p.GetSlowMotionAttacked();
    EXPECT_FLOAT_EQ(w.world.time().timeScale, 0.01f);
    EXPECT_FLOAT_EQ(w.world.time().fixedDeltaTime, 0.0002f);
    w.Advance(2.9f);
    EXPECT_FLOAT_EQ(w.world.time().timeScale, 0.01f);
    w.Advance(0.2f);
    EXPECT_FLOAT_EQ(w.world.time().timeScale, 1.0f);
    EXPECT_FLOAT_EQ(w.world.time().fixedDeltaTime, 0.02f);

    // No time passes between the charge and the death, so the restored scale comes from
    // PlayerKilled and not from the slow motion running out.
    p.GetSlowMotionAttacked();
    p.PlayerKilled();
    EXPECT_FLOAT_EQ(w.world.time().timeScale, 1.0f);
    EXPECT_FLOAT_EQ(w.world.time().fixedDeltaTime, 0.02f);
}

// --- hit report ---

TEST_F(CombatTest, AWeakAnimalOfThePlayersOwnKindIsLeftToThePlayer) {
    EnemyBehaviorController& spider = w.Animal("Spider");
    for (auto [health, packSent] : {std::pair{0.4f, false}, {0.6f, true}}) {
        // The flag serves as a probe: the call clears it when the pack is sent, so it has to be
        // raised again before each report.
        s.isBonding = true;
        s.UpdateTargetEnemy(&spider.gameObject(), "Wolf Spider", health, false);
        EXPECT_EQ(!s.isBonding, packSent) << health;
    }
    s.isBonding = true;
    s.UpdateTargetEnemy(&w.Animal("Wolf").gameObject(), "Grey Wolf", 0.4f, false);
    EXPECT_FALSE(s.isBonding) << "another species";
}

TEST_F(CombatTest, EscapingTwoHuntersPaysOnce) {
    // All four animals are listed but only the wolf and the spider hunt. The reward is 500 in
    // total, and ending the hunt is what leaves the second check nothing to pay for.
    for (const char* name : {"Wolf", "Deer0", "Deer1", "Spider"})
        s.allEnemiesList.emplace_back(&w.Animal(name).gameObject());
    w.HuntingWolf();
    w.Animal("Spider").ActivateAgressiveBehavior(true, &p.gameObject());
    const int before = s.curExperience;
    s.CheckForSafeReward();
    EXPECT_EQ(s.curExperience, before + 500);
    EXPECT_FALSE(w.Hunting(w.Animal("Wolf")));
    s.CheckForSafeReward();
    EXPECT_EQ(s.curExperience, before + 500);
}

}  // namespace
