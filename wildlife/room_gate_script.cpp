/*
 * Slides a gate between two local positions: closing records where it stands and opening sends it
 * back there, while gateIsOpen turns a repeated call into a no-op.
 */
#include "wildlife/room_gate_script.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/tween_system.h"

void RoomGateScript::CloseGate() {
    // A second close would otherwise record the shut position as returnSpot, and opening would
    // then leave the gate where it is.
    if (!gateIsOpen) return;
    // The gate goes back to where it stood, the place its local move starts from.
    if (gateTransform) returnSpot = gateTransform->localPosition();
    gateIsOpen = false;
    MoveGate(spotToMove);
}

void RoomGateScript::OpenGate() {
    if (gateIsOpen) return;
    gateIsOpen = true;
    MoveGate(returnSpot);
}

void RoomGateScript::MoveGate(const pl::Vector3& to) {
    if (gateTransform)
        world().Service<pl::TweenSystem>().MoveLocal(gateTransform->gameObject(), to, kMoveSeconds);
    // The source is kept once found; until then every move looks for it again.
    if (!myAudio) myAudio = GetComponent<pl::AudioSource>();
    if (myAudio) myAudio->Play();
}

void RoomGateScript::Register(pl::TypeBuilder<RoomGateScript>& t) {
    t.Field("gateTransform", &RoomGateScript::gateTransform);
    t.Field("spotToMove", &RoomGateScript::spotToMove);
    t.Field("returnSpot", &RoomGateScript::returnSpot);
    t.Field("gateIsOpen", &RoomGateScript::gateIsOpen);
    t.Field("myAudio", &RoomGateScript::myAudio);
    t.Method("CloseGate", &RoomGateScript::CloseGate);
    t.Method("OpenGate", &RoomGateScript::OpenGate);
}
