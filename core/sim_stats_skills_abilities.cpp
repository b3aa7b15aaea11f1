// The two skill-tree abilities the game manager carries out on the wild animals near the player.
#include "core/sim_manager.h"
#include "core/sim_stats_skills.h"
#include "player/player_controller.h"
#include "wildlife/enemy_aggressive_script.h"

namespace {
constexpr float kDefenseRadius = 15;  // metres from the player, not reached at exactly this
constexpr float kStunRadius = 10;
}  // namespace

void SimStatsSkills::ReduceEnemyDefenses() {
    SimManager& s = sim();
    if (!s.curPlayer) return;
    const auto reached = s.GetEnemiesNear(s.curPlayer->gameObject(), kDefenseRadius);
    // TODO(wild-animal status effects): ReduceDefense() on each animal reached (its hits taken x 1.2 for 20
    // s).
    (void)reached;
}

void SimStatsSkills::StunNearbyEnemies() {
    SimManager& s = sim();
    if (!s.curPlayer) return;
    // The player's own stun entry, which the roar uses too.
    for (EnemyAggressiveScript* animal : s.GetEnemiesNear(s.curPlayer->gameObject(), kStunRadius))
        s.curPlayer->StunEnemy(animal);
}

void SimStatsSkills::RegisterAbilities(pl::TypeBuilder<SimManager>& t) {
    t.Method("ReduceEnemyDefenses", &SimStatsSkills::ReduceEnemyDefenses);
    t.Method("StunNearbyEnemies", &SimStatsSkills::StunNearbyEnemies);
}
