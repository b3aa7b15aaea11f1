// The boss's side of a fight in the default world: its scaling, its attacks and their rhythm, the
// hit check, BossHit with its phases, and death.
#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/media/audio_source.h"
#include "tests/wildlife/boss_test_world.h"
#include "ui/hud_follow_elements.h"

namespace {

using bosstest::BossWorld;

// Starts boss fights at a chosen level and distance and checks what the boss does to itself, the
// player and the HUD. Some tests call Update, AttackHitCheck or BossHit directly to get one effect
// without waiting, while others let time run to check the rhythm of the attacks. A hit lowers the
// health and may start a phase, in which the boss can raise a shield and run a special attack
// until a timed end. Each case gets a new world, so health, phase and spike pool do not carry
// over.
TEST(BossFightTest, StatsScaleWithThePacksHighestLevelFromTheBaseEachFight) {
    struct Case {
        const char* arena;
        int level;
        float health, attack;
    };
    // The Venom Queen's numbers fit 1000 health plus a sixth, and 30 attack plus a fifth, per
    // level above 1. Level 5 gives 1000 * (1 + 4 / 6) = 1666.7, rounded up to 1667, and 30 + 4 * 6
    // = 54. The Magma Tyrant's attack at level 2 fits 36 * 1.2 = 43.2, rounded up to 44.
    for (const Case c :
         {Case{"VenomQueen", 1, 1000, 30}, Case{"VenomQueen", 5, 1667, 54}, Case{"VenomQueen", 13, 3000, 102},
          Case{"MagmaTyrant", 2, 1750, 44}, Case{"MagmaTyrant", 20, 6251, 173}}) {
        SCOPED_TRACE(testing::Message() << c.arena << " at level " << c.level);
        BossWorld w;
        BossController& boss = w.Fight(c.arena, c.level);
        EXPECT_EQ(boss.maxHealth, c.health);
        EXPECT_EQ(boss.curHealth, c.health);
        EXPECT_EQ(boss.curAttackDamage, c.attack);
        // A later fight with the same copy scales from the template's health again.
        BossBattleManager& arena = w.Arena(c.arena);
        boss.gameObject().SetActive(false);
        arena.SpawnBoss();
        boss.StartFight(&arena);
        // If the second fight scaled the health already scaled, level 5 would come out near 2778
        // instead of 1667. The level 1 case cannot show this, as its factor is 1.
        EXPECT_EQ(boss.maxHealth, c.health);
        EXPECT_EQ(boss.curHealth, c.health);
    }
}

TEST(BossFightTest, AtItsAttackDistanceTheBossVolleysAndNearerItStrikesInMelee) {
    BossWorld w;
    BossController& boss = w.Fight("VenomQueen", 1, 7);
    pl::AudioSource& voice = *boss.myAudio;
    // Update is called by hand, so the first volley is seen before the world takes another step.
    boss.Update();
    EXPECT_FALSE(boss.canAttack);
    EXPECT_EQ(w.sim().iceSpikeObjects.size(), 3u);  // one per muzzle
    EXPECT_FALSE(w.sim().battlePanel->activeSelf());
    // Volleys every 1.2 s while the player keeps to range.
    w.Steps(59);
    EXPECT_EQ(w.sim().iceSpikeObjects.size(), 3u);
    w.Steps(3);  // the gate opens after the frame's updates: the next frame volleys
    EXPECT_EQ(w.sim().iceSpikeObjects.size(), 6u);
    // A spike put back in the pool (inactive) is the next one out; only then does the pool grow.
    pl::GameObject& spent = *w.sim().iceSpikeObjects[1];
    spent.SetActive(false);
    EXPECT_EQ(w.sim().GetIceSpike(), &spent);
    EXPECT_TRUE(spent.activeSelf());
    pl::GameObject* fresh = w.sim().GetIceSpike();
    EXPECT_EQ(fresh, w.sim().iceSpikeObjects.back().get());
    EXPECT_EQ(w.sim().iceSpikeObjects.size(), 7u);

    // The player stood at 7 m, where the boss volleys. Going 0.1 m nearer is enough to make it
    // strike instead.
    w.PlayerAt(boss, 6.9f);
    // The last volley's pause of about 60 steps must run out before the strike, and 70 steps leave
    // room for that while still ending the loop if no strike comes.
    for (int i = 0; i < 70 && !w.world.log().Contains("Calling Melee Attack"); ++i) w.Steps(1);
    const int before = w.sim().curHealth;
    ASSERT_TRUE(w.world.log().Contains("Calling Melee Attack"));
    // The count is still 7, so the boss chose the strike in place of a volley and did not do both.
    EXPECT_EQ(w.sim().iceSpikeObjects.size(), 7u);
    EXPECT_EQ(boss.myAnimator->GetInteger("attackIndex"), 0);
    EXPECT_EQ(w.sim().curEnemyAttackDirection, boss.curAttackDirection);
    EXPECT_TRUE(boss.IsInvoking("AttackHitCheck"));
    const size_t sounds = voice.oneShots().size();
    w.Seconds(0.34f);
    EXPECT_EQ(voice.oneShots().size(), sounds + 1);
    EXPECT_EQ(voice.oneShots().back().clip, "venom_queen_attack0");
    // This brings the time since the strike to 0.84 s, and the next wait brings it to 0.94 s, on
    // either side of the hit.
    w.Seconds(0.5f);
    EXPECT_EQ(w.sim().curHealth, before);  // the hit lands 0.9 s after the strike
    w.Seconds(0.1f);
    EXPECT_EQ(w.sim().curHealth, before - 30);
    // Every 2 s another strike, the variants in turn.
    for (int variant : {1, 2, 0}) {
        const float from = w.world.time().time();
        // The 3 s limit ends the wait if the variant never comes, so the timing check fails
        // instead of the test hanging.
        while (boss.myAnimator->GetInteger("attackIndex") != variant && w.world.time().time() - from < 3)
            w.Steps(1);
        // Counting starts 0.94 s after the first strike, so variant 1 is due after 1.06 s and the
        // next two after a full 2 s each.
        EXPECT_NEAR(w.world.time().time() - from, variant == 1 ? 2 - 0.94f : 2, 0.05f) << variant;
    }
}

TEST(BossFightTest, TheHitCheckSparesADodgeAndSpikyFurBitesBackEvenOnTheKillingBlow) {
    struct Case {
        bool dodged, spikyFur;
        int health;  // before the hit
        int healthAfter;
        float bossHealth;
        bool ends;  // the boss howls and its arena resets 5 s later
    };
    // The boss hits for 54 at level 5, so 500 falls to 446 and 40 to -14. Spiky fur gives back a
    // quarter of it, 13.5, taking the boss from 1667 to 1653.5 even when the blow kills the
    // player. A dodge stops both.
    for (const Case c :
         {Case{true, true, 500, 500, 1667, false}, Case{false, false, 500, 446, 1667, false},
          Case{false, true, 500, 446, 1653.5f, false}, Case{false, true, 40, -14, 1653.5f, true}}) {
        SCOPED_TRACE(testing::Message()
                     << "dodged " << c.dodged << ", fur " << c.spikyFur << ", health " << c.health);
        BossWorld w;
        BossController& boss = w.Fight("VenomQueen", 5, 3);
        w.sim().maxHealth = 500;
        w.sim().curHealth = c.health;
        w.player().spikeyFurActive = c.spikyFur;
        w.sim().didPlayerDodge = c.dodged;
        // Calling the check directly skips the strike and its 0.9 s delay, so the dodge flag set
        // above is still the one it reads.
        boss.AttackHitCheck();
        EXPECT_EQ(w.sim().curHealth, c.healthAfter);
        EXPECT_EQ(boss.curHealth, c.bossHealth);
        EXPECT_EQ(boss.lockedOnPlayer, !c.ends);
        const auto& sounds = boss.myAudio->oneShots();
        EXPECT_EQ(!sounds.empty() && sounds.back().clip == "venom_queen_howl", c.ends);
        EXPECT_EQ(w.Arena("VenomQueen").IsInvoking("DeactivateSpawner"), c.ends);
    }
}

TEST(BossFightTest, PhasesStartBelowSixtyAndThirtyPercentOnePerHit) {
    struct Case {
        std::vector<float> hits;
        std::vector<int> phases;  // after each hit
    };
    // With 1000 health, 350 leaves 650 and no phase, and 100 more leaves 550, which is phase 1. A
    // hit of 800 leaves 200, below both limits, yet starts only phase 1, and the next hit of 1
    // starts phase 2. Once in phase 2, further hits leave the phase as it is.
    for (const Case& c : {Case{{350, 100}, {0, 1}}, Case{{700}, {1}}, Case{{800, 1}, {1, 2}},
                          Case{{450, 300, 200}, {1, 2, 2}}}) {
        BossWorld w;
        BossController& boss = w.Fight("VenomQueen");
        for (size_t i = 0; i < c.hits.size(); ++i) {
            EXPECT_TRUE(boss.BossHit(c.hits[i], false));
            EXPECT_EQ(boss.phaseInt, c.phases[i]) << "hit " << i;
        }
    }
}

TEST(BossFightTest, TheFirstHitTakesThePanelLaterOnesFloatTheirNumbers) {
    BossWorld w;
    BossController& boss = w.Fight("VenomQueen");
    HUDFollowElements& panel = *w.sim().bossHUDElements;
    boss.BossHit(100, false);
    EXPECT_EQ(boss.myElements.get(), &panel);
    EXPECT_TRUE(panel.gameObject().activeSelf());
    EXPECT_EQ(panel.followScript->target.get(), boss.myDamageTextPosition.get());
    EXPECT_TRUE(panel.damageLabel->entries().empty());
    EXPECT_FLOAT_EQ(w.sim().bossHealthSlider->value(), 0.9f);
    // The text keeps the fraction of 13.5 but shows 40 without decimals. The second argument
    // decides the colour, yellow when true and white when false.
    boss.BossHit(13.5f, false);
    boss.BossHit(40, true);
    ASSERT_EQ(panel.damageLabel->entries().size(), 2u);
    EXPECT_EQ(panel.damageLabel->entries()[0].text, "13.5");
    EXPECT_EQ(panel.damageLabel->entries()[0].color, pl::Color::white());
    EXPECT_EQ(panel.damageLabel->entries()[1].text, "40");
    EXPECT_EQ(panel.damageLabel->entries()[1].color, pl::Color::yellow());
}

TEST(BossFightTest, TheKillingHitEndsTheFightAndADeadBossTakesNoMore) {
    BossWorld w;
    BossController& boss = w.Fight("VenomQueen");
    const int experience = w.sim().curExperience;
    EXPECT_TRUE(boss.BossHit(1100, false));
    // The health is not held at 0: 1000 - 1100 stays at -100, while the slider stops at 0.
    EXPECT_EQ(boss.curHealth, -100);
    EXPECT_EQ(w.sim().bossHealthSlider->value(), 0);
    EXPECT_TRUE(boss.isDead);
    EXPECT_FALSE(boss.lockedOnPlayer);
    EXPECT_FALSE(boss.canAttack);
    EXPECT_EQ(w.Power(0), 1);
    EXPECT_EQ(w.sim().curExperience, experience);  // a victory pays no experience
    // A hit on a dead boss returns false and leaves the health alone, so a caller can tell that it
    // did not land.
    EXPECT_FALSE(boss.BossHit(50, false));
    EXPECT_EQ(boss.curHealth, -100);
    w.Seconds(0.6f);
    EXPECT_TRUE(boss.myAnimator->IsInState("Death"));
    EXPECT_EQ(boss.myAudio->oneShots().back().clip, "venom_queen_death");
    // The next spawn brings it back to be fought again.
    boss.gameObject().SetActive(false);
    // Spawning must clear the dead flag and refill the health, otherwise the reused copy would
    // refuse the hit below.
    w.Arena("VenomQueen").SpawnBoss();
    EXPECT_FALSE(boss.isDead);
    EXPECT_EQ(boss.curHealth, boss.maxHealth);
    EXPECT_TRUE(boss.BossHit(10, false));
}

TEST(BossFightTest, ThePhaseShieldGrowsToAboutFourPointSixIn23Steps) {
    BossWorld w;
    BossController& boss = w.Fight("VenomQueen");
    // Half the health is below the 60 percent limit, so this one hit starts phase 1 and its
    // shield.
    boss.BossHit(500, false);
    EXPECT_TRUE(boss.shieldPower->activeSelf());
    EXPECT_EQ(boss.myShieldCollider->radius, 0);
    w.Seconds(0.6f);
    EXPECT_GT(boss.myShieldCollider->radius, 2);
    EXPECT_LT(boss.myShieldCollider->radius, 4.5f);
    w.Seconds(1);
    // The radius grows by 4.6 / 23 = 0.2 a step. The check at 0.6 s catches it part way, and this
    // one shows that it stops at its full size.
    EXPECT_NEAR(boss.myShieldCollider->radius, 4.6f, 1e-4f);
}

TEST(BossFightTest, ThePoisonSpinVolleysWithoutFacingAndEndsTwelveSecondsOn) {
    BossWorld w;
    // At 3 m the boss would normally strike, so the volleys below show that the spin replaces the
    // choice by distance.
    BossController& boss = w.Fight("VenomQueen", 1, 3);
    boss.BossHit(500, false);
    EXPECT_FALSE(boss.lockedOnPlayer);
    EXPECT_FALSE(boss.canAttack);
    // Volleys come every 0.3 s during the spin, so the checks at 0.31 and 0.61 s find 3 and then 6
    // spikes.
    w.Seconds(0.31f);
    EXPECT_EQ(w.sim().iceSpikeObjects.size(), 3u);
    w.Seconds(0.3f);
    EXPECT_EQ(w.sim().iceSpikeObjects.size(), 6u);
    const float health = w.sim().curHealth;
    w.Seconds(11.2f);
    EXPECT_EQ(w.sim().curHealth, health);  // no melee while it spins
    EXPECT_FALSE(boss.lockedOnPlayer);
    // Linear over 12 s from 1 s in: 648.6 of its 720 degrees turned by now.
    EXPECT_NEAR(boss.transform().eulerAngles().y, 288.6f, 1.5f);
    // The time is now about 12.1 s, past the end at 12 s: the boss faces the player again, the
    // shield is down and the repeating volley is cancelled.
    w.Seconds(0.3f);
    EXPECT_TRUE(boss.lockedOnPlayer);
    EXPECT_FALSE(boss.shieldPower->activeSelf());
    EXPECT_FALSE(boss.IsInvoking("SpikeAttack"));
}

TEST(BossFightTest, ThePhaseOneEndAlsoEndsTheWallsOfAPhaseTwoStartedDuringIt) {
    BossWorld w;
    BossController& boss = w.Fight("BogTitan");
    const pl::Vector3 at = boss.transform().position();
    boss.BossHit(900, false);
    // The test stops here if no wall was made, because the next line uses it.
    ASSERT_TRUE(boss.rockwallOne);
    EXPECT_EQ(boss.rockwallOne->transform().position(), at);
    w.Seconds(5);
    boss.BossHit(600, false);
    EXPECT_EQ(boss.phaseInt, 2);
    ASSERT_TRUE(boss.rockwallTwo);
    EXPECT_TRUE(boss.rockwallOne->activeSelf());
    EXPECT_TRUE(boss.rockwallTwo->activeSelf());
    EXPECT_NEAR(boss.rockwallOne->transform().eulerAngles().y, 0, 1e-3f);
    // The second wall stands at a right angle to the first, and both are up together while the
    // phases overlap.
    EXPECT_NEAR(boss.rockwallTwo->transform().eulerAngles().y, 90, 1e-3f);
    // This is 11.9 s after phase 1 began. The next wait passes 12 s and takes down both walls,
    // although the second has stood for only about 7 s.
    w.Seconds(6.9f);
    EXPECT_TRUE(boss.rockwallTwo->activeSelf());
    w.Seconds(0.2f);
    EXPECT_FALSE(boss.rockwallOne->activeSelf());
    EXPECT_FALSE(boss.rockwallTwo->activeSelf());
    EXPECT_FALSE(boss.shieldPower->activeSelf());
}

}  // namespace
