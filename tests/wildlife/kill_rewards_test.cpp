// In the default world: a kill by the player's side pays, and the player's one damage entry.
#include <gtest/gtest.h>

#include "platform/media/camera_shake.h"
#include "player/player_controller.h"
#include "tests/core/sim_test_world.h"
#include "wildlife/enemy_aggressive_script.h"
#include "wildlife/enemy_behavior_controller.h"

namespace {

// Loads the game's own scene and lets it settle before a test touches it. Both accessors look
// their object up by name, so the scene must hold a Player and a GreyWolf0.
class DefaultWorld : public simtest::SimWorld {
public:
    DefaultWorld() : SimWorld(std::string(PACKLIFE_ASSETS_DIR) + "/scenes/world.json") { StartAndSettle(); }
    PlayerController& player() { return Get<PlayerController>("Player"); }
    EnemyAggressiveScript& wolf() { return Get<EnemyAggressiveScript>("GreyWolf0"); }
};

TEST(KillRewardsTest, AKillByThePlayersSidePaysExperienceATreatTheCountAndTrust) {
    DefaultWorld w;
    SimManager& s = w.sim();
    // The settled world may already hold experience and deeds, so both are noted here and the
    // rewards are checked as differences.
    const int experience = s.curExperience;
    const size_t deeds = s.playerFactionMember->member().shortTermMemory().size();
    EnemyAggressiveScript& wolf = w.wolf();
    const int reward = wolf.myExperience;  // scaled to the level the pool gave it
    // A bite of 1000 is far more than the wolf can take, so this one call runs the whole path from
    // bite to death and rewards.
    ASSERT_TRUE(wolf.Bitten(1000, false, false, false, false, false, false, false, false, false, nullptr));
    EXPECT_TRUE(wolf.dead);
    // The first kill earns the first achievement too.
    EXPECT_EQ(s.curExperience, experience + reward + s.gameAchievements[0].experienceGain);
    EXPECT_EQ(w.store().GetInt("00AnimalsKilled"), 1);
    // Which of the three treats drops isn't fixed, so the loop accepts whichever it is and the
    // count of kinds proves there was just one. Its amount must agree in memory, in the store and,
    // where a label exists, on screen.
    int kinds = 0;
    for (int t = 0; t < 3; ++t) {
        if (s.treatCounts[size_t(t)] == 0) continue;
        ++kinds;
        EXPECT_EQ(s.treatCounts[size_t(t)], 1);
        EXPECT_EQ(w.store().GetInt("00TreatCount" + std::to_string(t)), 1);
        if (s.treatCountLabels[size_t(t)]) {
            EXPECT_EQ(s.treatCountLabels[size_t(t)]->text, "1x");
        }
    }
    EXPECT_EQ(kinds, 1);
    const auto& memory = s.playerFactionMember->member().shortTermMemory();
    ASSERT_EQ(memory.size(), deeds + 1);
    // New deeds are added at the end, so the last entry is the one this kill left.
    EXPECT_EQ(memory.back()->tag, "Protect");
    // Dying twice pays once.
    wolf.Killed(true);
    EXPECT_EQ(w.store().GetInt("00AnimalsKilled"), 1);
}

TEST(KillRewardsTest, HurtPlayerFloatsTheLossInRedAndShakesTheCamera) {
    DefaultWorld w;
    PlayerController& p = w.player();
    pl::CameraShake* shake = p.playerCamera->GetComponent<pl::CameraShake>();
    ASSERT_TRUE(shake);
    const int health = w.sim().curHealth;
    p.HurtPlayer(6, true);
    // Only a fall is checked here, not its size; the floating text below is what's held to the 6
    // passed in.
    EXPECT_LT(w.sim().curHealth, health);
    ASSERT_EQ(p.floatingTextEmitter->entries().size(), 1u);
    EXPECT_EQ(p.floatingTextEmitter->entries()[0].text, "-6");
    EXPECT_EQ(p.floatingTextEmitter->entries()[0].color, pl::Color::red());
    EXPECT_FLOAT_EQ(p.floatingTextEmitter->entries()[0].stayTime, 0.5f);
    EXPECT_EQ(shake->shakeCount(), 1);

    // A dead player takes none.
    p.isAlive = false;
    // Only the alive flag was changed, so it alone must stop the hit. The entry and shake counts
    // stay at 1 from the first hit, which shows that the text and the shake are skipped along with
    // the loss.
    const int now = w.sim().curHealth;
    p.HurtPlayer(6, true);
    EXPECT_EQ(w.sim().curHealth, now);
    EXPECT_EQ(p.floatingTextEmitter->entries().size(), 1u);
    EXPECT_EQ(shake->shakeCount(), 1);
}

}  // namespace
