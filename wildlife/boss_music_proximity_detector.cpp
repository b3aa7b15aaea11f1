/*
 * Passes the player's entry and exit to SimManager, and on entry also asks the battle manager for
 * the boss. Other colliders are ignored, and either receiver may be absent.
 */
#include "wildlife/boss_music_proximity_detector.h"

#include "core/sim_manager.h"
#include "platform/physics/collider.h"
#include "wildlife/boss_battle_manager.h"

void BossMusicProximityDetector::OnTriggerEnter(pl::Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (SimManager* sim = SimManager::instance.get()) sim->EnteredBossArea();
    if (myBossManager) myBossManager->SpawnBoss();
}

// Leaving tells only SimManager; the battle manager is not called, so nothing here removes the
// boss.
void BossMusicProximityDetector::OnTriggerExit(pl::Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (SimManager* sim = SimManager::instance.get()) sim->ExitedBossArea();
}

void BossMusicProximityDetector::Register(pl::TypeBuilder<BossMusicProximityDetector>& t) {
    t.Field("myBossManager", &BossMusicProximityDetector::myBossManager);
}
