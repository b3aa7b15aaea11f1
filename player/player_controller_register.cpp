// The player's animal registers by feature: each feature's file holds the registration of its
// designer fields and by-name methods, and this is the list of them.
#include "player/player_controller.h"

void PlayerController::Register(pl::TypeBuilder<PlayerController>& t) {
    RegisterSetUp(t);
    RegisterLooks(t);
    RegisterStats(t);
    RegisterLocomotion(t);
    RegisterCombat(t);
    RegisterLockOn(t);
    RegisterPounce(t);
    RegisterDeath(t);
    RegisterDetectors(t);
    RegisterActions(t);
    RegisterCarrying(t);
    RegisterZones(t);
    RegisterWater(t);
    RegisterWeb(t);
    RegisterAbilities(t);
    RegisterVoice(t);
    RegisterSocial(t);
}
