#pragma once
// A trigger on the player's animal whose tag names its role; what it touches is passed to the
// player's controller. The mouth trigger ("BiteDetector") bites the wild animals ("Enemy") it
// touches.
#include "platform/core/component.h"
#include "platform/core/ref.h"

class PlayerController;

class PlayerAttackDetectScript : public pl::Component {
public:
    PL_COMPONENT(PlayerAttackDetectScript)

    pl::Ref<PlayerController> myPlayerController;  // found on the parents when not set

    void Start() override;
    void OnTriggerEnter(pl::Collider& other) override;

    static void Register(pl::TypeBuilder<PlayerAttackDetectScript>& t);
};
