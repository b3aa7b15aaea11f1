/*
 * Raises, lights up and sinks an obelisk by moving its model in local space, with particles and
 * sound to match. RaisePillar comes first in a round: it clears the active flag and stores the
 * index that picks the colour and, later, the pitch in ActivatePillar. HidePillar ends the round.
 */
#include "wildlife/hazards/obelisk_controller.h"

#include "platform/core/world.h"
#include "platform/media/renderer.h"
#include "platform/physics/collider.h"
#include "platform/ui/tween_system.h"
#include "wildlife/boss_battle_manager.h"

void ObeliskController::SetCollider(bool on) {
    if (auto* c = GetComponent<pl::Collider>()) c->SetEnabled(on);
}

void ObeliskController::RaisePillar(int newPillarIndex) {
    isActive = false;
    // The collider is on from the start of the rise, not from its end.
    SetCollider(true);
    if (activatedParticles) activatedParticles->Stop();
    if (mySpawnParticles) mySpawnParticles->Play();
    if (myObelisk)
        world().Service<pl::TweenSystem>().MoveLocal(myObelisk->gameObject(), pl::Vector3::zero(),
                                                     kRiseSeconds);
    // Stored before the early return below, so an index without a colour still sets the pitch:
    // with three materials, index 3 keeps the old look but sounds its own note.
    myIndex = newPillarIndex;
    // An index with no colour of its own leaves the obelisk as it looks.
    if (myIndex < 0 || size_t(myIndex) >= pillarIndexMaterials.size() || !myObelisk) return;
    if (auto* look = myObelisk->gameObject().GetComponent<pl::Renderer>())
        look->SetMaterial(pillarIndexMaterials[size_t(myIndex)].get());
}

void ObeliskController::ActivatePillar() {
    isActive = true;
    if (activatedParticles) activatedParticles->Play();
    if (!myAudio) myAudio = GetComponent<pl::AudioSource>();
    if (!myAudio) return;
    // Index 0 plays at the normal pitch, and each further index shifts it by one more kPitchStep.
    myAudio->SetPitch(1 + kPitchStep * float(myIndex));
    myAudio->Play();
}

// Turns the collider off at once, while the model is still sinking. The active flag is left as it
// was; the next RaisePillar clears it.
void ObeliskController::HidePillar() {
    if (activatedParticles) activatedParticles->Stop();
    SetCollider(false);
    if (myObelisk)
        world().Service<pl::TweenSystem>().MoveLocal(myObelisk->gameObject(), {0, kSunkDepth, 0},
                                                     kSinkSeconds);
    if (mySpawnParticles) mySpawnParticles->Play();
}

void ObeliskController::Register(pl::TypeBuilder<ObeliskController>& t) {
    t.Field("myBattleManager", &ObeliskController::myBattleManager);
    t.Field("myObelisk", &ObeliskController::myObelisk);
    t.Field("mySpawnParticles", &ObeliskController::mySpawnParticles);
    t.Field("activatedParticles", &ObeliskController::activatedParticles);
    t.Field("pillarIndexMaterials", &ObeliskController::pillarIndexMaterials);
    t.Field("isActive", &ObeliskController::isActive);
    t.Field("myAudio", &ObeliskController::myAudio);
    t.Field("myIndex", &ObeliskController::myIndex);
    t.Method("RaisePillar", &ObeliskController::RaisePillar);
    t.Method("ActivatePillar", &ObeliskController::ActivatePillar);
    t.Method("HidePillar", &ObeliskController::HidePillar);
    t.Method("CheckForActivation", &ObeliskController::CheckForActivation);
}
