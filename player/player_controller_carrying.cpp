// Carrying prey and objects, dragging, and the burning and freezing hazards.
#include "player/player_controller.h"

void PlayerController::RegisterCarrying(pl::TypeBuilder<PlayerController>& t) {
    t.Field("curPrey", &PlayerController::curPrey);
    t.Field("carryingPrey", &PlayerController::carryingPrey);
    t.Field("isDragging", &PlayerController::isDragging);
    t.Field("isCarryingObject", &PlayerController::isCarryingObject);
    t.Field("curCarryObject", &PlayerController::curCarryObject);
    t.Field("curCarryObjectTag", &PlayerController::curCarryObjectTag);
    t.Field("isBurning", &PlayerController::isBurning);
    t.Field("isFreezing", &PlayerController::isFreezing);
}
