/*
 * Matches colliders against the player and switches the current player's burning on or off.
 */
#include "wildlife/hazards/burning_area.h"

#include "platform/physics/collider.h"
#include "player/player_controller.h"
#include "wildlife/hazards/hazard_contact.h"

namespace hazard {

// Returns true for the player's collider even when CurrentPlayer gives none and nothing is lit.
bool BurnOnEntry(const pl::Collider& other) {
    if (!IsPlayer(other)) return false;
    if (PlayerController* player = CurrentPlayer()) player->StartBurning();
    return true;
}

void StopBurningOnExit(const pl::Collider& other) {
    if (!IsPlayer(other)) return;
    if (PlayerController* player = CurrentPlayer()) player->StopBurning();
}

}  // namespace hazard
