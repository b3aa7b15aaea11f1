/*
 * Turns water trigger contacts into calls on the player. Enter and exit share one Relay, which
 * filters by the other collider's tag and by whose collider was touched, then lets this object's
 * own tag choose between diving and swimming.
 */
#include "player/swim_detection.h"

#include "pack/mate_behavior_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "player/player_controller.h"

void SwimDetection::OnTriggerEnter(pl::Collider& other) {
    Relay(other, true);
}

void SwimDetection::OnTriggerExit(pl::Collider& other) {
    Relay(other, false);
}

void SwimDetection::Relay(pl::Collider& other, bool entering) {
    if (!other.CompareTag("Water")) return;
    // A relay under a body also hears that body's other colliders; only its own sphere counts.
    const pl::Collider* self = world().Service<pl::PhysicsWorld>().contactSelf();
    if (self && &self->gameObject() != &gameObject()) return;
    // Tested before myPlayer, so a relay with this tag never starts or ends swimming, even with no
    // player set.
    if (CompareTag("SubmergedCollider")) {
        if (myPlayer) myPlayer->Submerged(entering);
    } else if (myPlayer) {
        if (entering)
            myPlayer->EnterWater();
        else
            myPlayer->LeaveWater();
    } else if (myMate) {
        // TODO(family member body): MateBehaviorController::EnterWater() / LeaveWater().
    }
}

void SwimDetection::Register(pl::TypeBuilder<SwimDetection>& t) {
    t.Field("myPlayer", &SwimDetection::myPlayer);
    t.Field("myMate", &SwimDetection::myMate);
}
