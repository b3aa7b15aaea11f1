#pragma once
// A small trigger on an animal's body that hears water: on the player's swim sphere it starts and
// ends swimming, on the player's sphere tagged "SubmergedCollider" it reports diving and
// surfacing, and on a pack member's body it tells the member. Other colliders are ignored.
#include "platform/core/component.h"
#include "platform/core/ref.h"

class PlayerController;
class MateBehaviorController;

class SwimDetection : public pl::Component {
public:
    PL_COMPONENT(SwimDetection)

    pl::Ref<PlayerController> myPlayer;      // the player's relays
    pl::Ref<MateBehaviorController> myMate;  // a pack member's relay

    void OnTriggerEnter(pl::Collider& other) override;
    void OnTriggerExit(pl::Collider& other) override;

    static void Register(pl::TypeBuilder<SwimDetection>& t);

private:
    void Relay(pl::Collider& other, bool entering);
};
