/*
 * Looks up a saved boss power once, after a delay, and switches the blocking collider off if it is
 * owned.
 */
#include "wildlife/hazards/lava_flower.h"

#include "core/save/save_stems.h"
#include "core/sim_manager.h"

void LavaFlower::Start() {
    Invoke("CheckForLavaWalker", kCheckDelay);
}

void LavaFlower::CheckForLavaWalker() {
    SimManager* sim = SimManager::instance.get();
    // Only a stored 1 in the current slot opens the way; without a SimManager the collider stays
    // on.
    if (sim && sim->store().GetInt(sim->SlotKey(stems::kBossPowers, kLavaWalkerPower)) == 1) MakeWalkable();
}

void LavaFlower::MakeWalkable() {
    if (myCollider) myCollider->SetEnabled(false);
}

void LavaFlower::Register(pl::TypeBuilder<LavaFlower>& t) {
    t.Field("myCollider", &LavaFlower::myCollider);
    t.Method("CheckForLavaWalker", &LavaFlower::CheckForLavaWalker);
    t.Method("MakeWalkable", &LavaFlower::MakeWalkable);
}
