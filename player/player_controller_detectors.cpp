// Detectors, prompts and hold actions: eating, digging, drinking, smashing rocks, geysers and fires.
#include "player/player_controller.h"

void PlayerController::RegisterDetectors(pl::TypeBuilder<PlayerController>& t) {
    t.Field("dig_GUITransform", &PlayerController::dig_GUITransform);
    t.Field("eatButton", &PlayerController::eatButton);
    t.Field("digButton", &PlayerController::digButton);
    t.Field("rockSmashButton", &PlayerController::rockSmashButton);
    t.Field("geyserInteractButton", &PlayerController::geyserInteractButton);
    t.Field("fireInteractButton", &PlayerController::fireInteractButton);
    t.Field("eatSlider", &PlayerController::eatSlider);
    t.Field("digSlider", &PlayerController::digSlider);
    t.Field("drinkSlider", &PlayerController::drinkSlider);
    t.Field("rockSmashSlider", &PlayerController::rockSmashSlider);
    t.Field("digLabel", &PlayerController::digLabel);
    t.Field("digIcon", &PlayerController::digIcon);
    t.Field("eatCollider", &PlayerController::eatCollider);
    t.Field("digParticleObject", &PlayerController::digParticleObject);
    t.Field("diggingLoop", &PlayerController::diggingLoop);
    t.Field("curObjectToEat", &PlayerController::curObjectToEat);
    t.Field("curDigObject", &PlayerController::curDigObject);
    t.Field("curBreakObject", &PlayerController::curBreakObject);
    t.Field("curGeyserObject", &PlayerController::curGeyserObject);
    t.Field("curFireObject", &PlayerController::curFireObject);
    t.Field("eatCompletionAmount", &PlayerController::eatCompletionAmount);
    t.Field("digCompletionAmount", &PlayerController::digCompletionAmount);
    t.Field("drinkCompletionAmount", &PlayerController::drinkCompletionAmount);
    t.Field("breakCompletionAmount", &PlayerController::breakCompletionAmount);
    t.Field("isEating", &PlayerController::isEating);
    t.Field("isDigging", &PlayerController::isDigging);
    t.Field("isDrinking", &PlayerController::isDrinking);
    t.Field("isBreaking", &PlayerController::isBreaking);
}
