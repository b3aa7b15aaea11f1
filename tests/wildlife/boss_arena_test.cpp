// A boss arena in the default world, played through its triggers: the approach, the 14 s intro,
// the fight, the cooldown and the reset; the victory with its boss power; the player's bite.
#include <gtest/gtest.h>

#include "core/save/save_key.h"
#include "platform/anim/legacy_animation.h"
#include "platform/media/audio_source.h"
#include "platform/media/particle_system.h"
#include "tests/wildlife/boss_test_world.h"
#include "ui/gui_manager.h"
#include "wildlife/room_gate_script.h"
#include "wildlife/tresure_chest_script.h"

namespace {

using bosstest::BossWorld;

// Where the player stands, in metres north of the Venom Queen's arena centre.
void Stand(BossWorld& w, float d) {
    // The arena centre lies at z = -90, so d = 30 puts the player at z = -60. The two steps let
    // the triggers notice the new position before the caller checks anything.
    w.player().transform().SetPosition({0, 0.2f, -90 + d});
    w.Steps(2);
}

TEST(BossArenaTest, ApproachIntroFightCooldownAndTheResetSixtySecondsAfterTheLastExit) {
    BossWorld w;
    BossBattleManager& arena = w.Arena("VenomQueen");
    pl::AudioSource& approach = *w.sim().BossTrack(SimBossFights::approachTrack);
    // At 30 m the player is outside the 20 m battle trigger, so the boss appears and the approach
    // track plays, but the arena is not active yet.
    Stand(w, 30);
    ASSERT_EQ(arena.myBoss.size(), 1u);
    BossController& boss = *arena.myBoss[0];
    EXPECT_TRUE(boss.gameObject().activeSelf());
    EXPECT_EQ(boss.transform().position(),
              w.world.Find("World/BossArenas/VenomQueen/SpawnPoint")->transform().position());
    EXPECT_FALSE(w.Shown("World/BossArenas/VenomQueen/BreakoutRocks"));
    EXPECT_TRUE(approach.isPlaying());
    EXPECT_TRUE(w.Noticed("tooltip", "Prove Yourself!"));
    EXPECT_FALSE(arena.isActive);

    Stand(w, 15);
    // Later waits are worked out from this moment, so the small overshoots of the single waits do
    // not add up over the 110 s.
    const float t0 = w.world.time().time();
    EXPECT_TRUE(arena.isActive);
    // The trigger grows from 20 to 35 m once the battle starts, so the player must go further out
    // to leave than to enter. The 60 m used below is well outside it.
    EXPECT_EQ(arena.bossBattleTriggerCollider->radius, 35);
    const pl::GameObject& particles = arena.spawnParticles->gameObject();
    // The particles start 2 s into the intro, between the checks at 1.9 and 2.1 s.
    w.Seconds(1.9f);
    EXPECT_FALSE(particles.activeSelf());
    w.Seconds(0.2f);
    EXPECT_TRUE(particles.activeSelf());
    // The size test guards back(), which must not be called on an empty list. The howl is still
    // missing at 2.1 s and has played by 3.1 s.
    EXPECT_FALSE(boss.myAudio->oneShots().size() > 0 &&
                 boss.myAudio->oneShots().back().clip == "venom_queen_howl");
    w.Seconds(1);
    EXPECT_EQ(boss.myAudio->oneShots().back().clip, "venom_queen_howl");
    EXPECT_FALSE(boss.lockedOnPlayer);
    // The wait ends at 14.05 s whatever the earlier waits added up to, just after the intro hands
    // over to the fight.
    w.Seconds(14 - (w.world.time().time() - t0) + 0.05f);
    EXPECT_FALSE(particles.activeSelf());
    EXPECT_TRUE(w.Shown("UI/Hud/BossPanel"));
    EXPECT_FALSE(w.Shown("UI/Hud/HuntersStrip"));
    EXPECT_FALSE(w.Shown("Player/ExtraColliders"));
    EXPECT_TRUE(boss.lockedOnPlayer);
    EXPECT_FALSE(arena.bossGateScript->gateIsOpen);
    pl::Transform& gate = arena.bossGateScript->transform();
    // The open position is kept now so that the gate can be compared with it after the reset.
    const pl::Vector3 open = arena.bossGateScript->returnSpot;
    w.Seconds(1.1f);
    EXPECT_EQ(gate.localPosition(), arena.bossGateScript->spotToMove);  // slid shut in 1 s

    // Out at 20 s, back in (the cooldown tip only), out again at 50 s: the reset comes at 110 s.
    w.Seconds(20 - (w.world.time().time() - t0));
    Stand(w, 60);
    // Fading from 1 by 0.005 a frame takes at most 200 frames, which this wait has to cover.
    w.Seconds(4.1f);
    EXPECT_FALSE(approach.isPlaying());  // 0.005 quieter a frame from 1 at most
    w.Seconds(5.9f);
    Stand(w, 15);
    EXPECT_TRUE(w.Noticed("tooltip", "Boss on Cooldown"));
    EXPECT_EQ(w.Count("tooltip", "Prove Yourself!"), 1);
    w.Seconds(50 - (w.world.time().time() - t0));
    Stand(w, 60);
    // The first exit at 20 s would have reset the arena at 80 s. Still being active at 109.8 s
    // shows that coming back in called that reset off and that the 60 s run from the exit at 50 s.
    w.Seconds(110 - (w.world.time().time() - t0) - 0.2f);
    EXPECT_TRUE(arena.isActive);
    EXPECT_TRUE(boss.gameObject().activeSelf());
    w.Seconds(0.3f);
    EXPECT_FALSE(arena.isActive);
    EXPECT_FALSE(boss.gameObject().activeSelf());
    EXPECT_EQ(arena.bossBattleTriggerCollider->radius, 20);
    EXPECT_TRUE(w.Shown("World/BossArenas/VenomQueen/BreakoutRocks"));
    EXPECT_TRUE(arena.bossGateScript->gateIsOpen);
    w.Seconds(1.1f);
    EXPECT_EQ(gate.localPosition(), open);
    // The player walked out mid-fight: the reset ends the fight's HUD.
    EXPECT_FALSE(w.Shown("UI/Hud/BossPanel"));
    EXPECT_TRUE(w.Shown("UI/Hud/HuntersStrip"));
    EXPECT_TRUE(w.Shown("Player/ExtraColliders"));

    // The next approach brings the same copy back, the breakout rocks stay, and no tip.
    Stand(w, 30);
    EXPECT_TRUE(boss.gameObject().activeSelf());
    EXPECT_EQ(arena.myBoss.size(), 1u);
    EXPECT_TRUE(w.Shown("World/BossArenas/VenomQueen/BreakoutRocks"));
    EXPECT_EQ(w.Count("tooltip", "Prove Yourself!"), 1);
}

TEST(BossArenaTest, AVictoryGrantsTheBossesOwnPowerAndOpensTheGateAndChest) {
    struct Case {
        const char* arena;
        int bossIndex;
        const char* announcement;
        const char* title;
    };
    for (const Case c : {Case{"VenomQueen", 0, "Venom Queen Defeated!", "VENOM QUEEN DEFEATED!"},
                         Case{"MagmaTyrant", 1, "Magma Tyrant Defeated!", "MAGMA TYRANT DEFEATED!"},
                         Case{"MagmaTyrant", 7, "Magma Tyrant Defeated!", "MAGMA TYRANT DEFEATED!"}}) {
        SCOPED_TRACE(testing::Message() << c.arena << " with index " << c.bossIndex);
        BossWorld w;
        BossController& boss = w.Fight(c.arena, 1, 3);
        // The index is replaced before the killing hit because the victory reads it to choose the
        // power. Index 7 has no place among the four powers, so that case announces the win but
        // grants nothing.
        boss.bossIndex = c.bossIndex;
        // This and the lock-on put the fight's HUD and target in place, so the checks after the
        // victory see them being undone.
        w.sim().BossFightStarted();
        w.player().LockOnToEnemy(&boss.gameObject());
        // A hit for exactly the remaining health brings it to 0, which already counts as a kill.
        boss.BossHit(boss.curHealth, false);
        w.Steps(2);
        EXPECT_TRUE(w.Noticed("announcement", c.announcement));
        EXPECT_EQ(w.sim().customShareTitle, c.title);
        EXPECT_EQ(w.sim().customShareDescription, std::string(boss.bossName) + " was no match for my brood!");
        EXPECT_FALSE(w.player().lockedOnEnemy);
        EXPECT_FALSE(w.Shown("UI/Hud/BossPanel"));
        EXPECT_TRUE(w.Shown("UI/Hud/HuntersStrip"));
        EXPECT_TRUE(w.Shown("Player/ExtraColliders"));
        const auto& sprites = GUIManager::instance->bossPowerSprites;
        for (int i = 0; i < 4; ++i) {
            // A granted power reads 1 and one not granted reads -1. With index 7 no i matches, so
            // all four must read -1 and no sprite may be white.
            EXPECT_EQ(w.Power(i), i == c.bossIndex ? 1 : -1) << i;
            EXPECT_EQ(sprites[size_t(i)]->color == pl::Color::white(), i == c.bossIndex) << i;
        }
        EXPECT_FALSE(w.store().HasKey(SaveKey::Slot(0, stems::kBossPowers, 7)));
        // The gate and chest are checked only in an arena that has a chest, since the pointer may
        // be empty.
        if (BossBattleManager& arena = w.Arena(c.arena); arena.bossTreasureChest) {
            EXPECT_TRUE(arena.bossGateScript->gateIsOpen);
            EXPECT_TRUE(arena.bossTreasureChest->chestAnimtor->IsPlaying("chest_open"));
        }
    }
}

TEST(BossArenaTest, ThePlayersBiteOnABossLocksOnAndHitsWithoutPoison) {
    BossWorld w;
    BossController& boss = w.Fight("VenomQueen", 1, 3);
    PlayerController& player = w.player();
    // The player owns the first boss power before biting, so the exact health check below would
    // show any extra damage it added.
    w.store().SetInt(w.sim().SlotKey(stems::kBossPowers, 0), 1);
    player.forceCrit = true;
    player.AttackBoss(&boss);
    EXPECT_TRUE(player.lockedOnEnemy);
    EXPECT_EQ(player.curTarget.get(), &boss.transform());
    // The forced critical bite does three times the attack damage, and nothing else may be taken
    // from the 1000.
    EXPECT_EQ(boss.curHealth, 1000 - 3 * player.attackDamage);
    EXPECT_FALSE(player.forceCrit);
    // This kills the boss. The next bite must then change neither its health nor the stored
    // critical.
    boss.BossHit(5000, false);
    const float left = boss.curHealth;
    player.forceCrit = true;
    player.AttackBoss(&boss);
    EXPECT_EQ(boss.curHealth, left);
    EXPECT_TRUE(player.forceCrit);  // kept for a bite that lands
}

TEST(BossArenaTest, TheStormCrystalsShowOnlyOnceTheFourthBossIsDown) {
    for (int power : {0, 1}) {
        simtest::SimWorld w(std::string(PACKLIFE_ASSETS_DIR) + "/scenes/world.json");
        // The power is saved before the world starts, so the crystals find it when they are set
        // up. Index 3 is the fourth boss, as the count starts at 0.
        if (power) w.store().SetInt(SaveKey::Slot(0, stems::kBossPowers, 3), 1);
        w.StartAndSettle();
        EXPECT_EQ(w.world.Find("World/BossArenas/StormCrystals/Crystal0")->activeSelf(), power == 1);
    }
}

}  // namespace
