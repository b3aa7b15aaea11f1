/*
 * Once at start, it looks up boss power 3 in the current slot's store and switches its own object
 * off when that is zero or there is no manager.
 */
#include "wildlife/spawn_if_boss_defeated.h"

#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "platform/core/game_object.h"

void SpawnIfBossDefeated::Start() {
    const SimManager* sim = SimManager::instance.get();
    const bool defeated = sim && sim->store().GetInt(sim->SlotKey(stems::kBossPowers, 3)) != 0;
    if (!defeated) gameObject().SetActive(false);
}
