/*
 * Turns trigger crossings into zone changes on the simulation manager, ignoring colliders not
 * tagged Player and doing nothing without a manager instance.
 */
#include "world/set_zone_index.h"

#include "core/sim_manager.h"
#include "platform/physics/collider.h"

void SetZoneIndex::OnTriggerEnter(pl::Collider& other) {
    if (other.CompareTag("Player") && SimManager::instance) SimManager::instance->SetCurrentMapZone(zoneIdex);
}

void SetZoneIndex::OnTriggerExit(pl::Collider& other) {
    if (other.CompareTag("Player") && SimManager::instance) SimManager::instance->SetCurrentMapZone(0);
}
