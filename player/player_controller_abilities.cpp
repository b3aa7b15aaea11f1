// The three skill trees' abilities: stealth, tracking, rage and the passive ones.
#include "player/player_controller.h"

void PlayerController::RegisterAbilities(pl::TypeBuilder<PlayerController>& t) {
    t.Field("ability1Level", &PlayerController::ability1Level);
    t.Field("ability2Level", &PlayerController::ability2Level);
    t.Field("ability3Level", &PlayerController::ability3Level);
    t.Field("ability1CooldownSprites", &PlayerController::ability1CooldownSprites);
    t.Field("ability2CooldownSprites", &PlayerController::ability2CooldownSprites);
    t.Field("ability3CooldownSprites", &PlayerController::ability3CooldownSprites);
    t.Field("isStealthed", &PlayerController::isStealthed);
    t.Field("stealthParticles", &PlayerController::stealthParticles);
    t.Field("stealthSound", &PlayerController::stealthSound);
    t.Field("abilityAudiosource", &PlayerController::abilityAudiosource);
    t.Field("spikeyFurActive", &PlayerController::spikeyFurActive);
    t.Field("sharpFangsActive", &PlayerController::sharpFangsActive);
    t.Field("autoDodgeEnabled", &PlayerController::autoDodgeEnabled);
    t.Field("ability3_2IsActive", &PlayerController::ability3_2IsActive);
    t.Field("isTracking", &PlayerController::isTracking);
    t.Field("isEnraged", &PlayerController::isEnraged);
}
