#pragma once
// A trigger on an animal's body whose own tag names its role: the mouth ("BiteDetector"), the
// swipe ("SwipeDetector"), the roar sphere ("RoarDetector"), the eat, dig and drink spheres
// ("EatDetector", "DigCollider", "DrinkDetector"), a build-site detector ("MateDetector") and a
// pack member's mouth ("MateBiteDetector"). What enters or leaves it is passed on by the pair (own
// tag, other tag) to the player's controller, the game manager or the touched object; a pair that
// matches no row does nothing.
#include "platform/core/component.h"
#include "platform/core/ref.h"

class MateBehaviorController;
class PlayerController;

class PlayerAttackDetectScript : public pl::Component {
public:
    PL_COMPONENT(PlayerAttackDetectScript)

    pl::Ref<PlayerController> playerScript;      // found on the parents when not set
    pl::Ref<MateBehaviorController> mateScript;  // the member whose mouth this is ("MateBiteDetector")

    void Start() override;
    void OnTriggerEnter(pl::Collider& other) override;
    void OnTriggerExit(pl::Collider& other) override;

    static void Register(pl::TypeBuilder<PlayerAttackDetectScript>& t);

private:
    void EnterBite(PlayerController& player, pl::Collider& other);
    void EnterEat(PlayerController& player, pl::Collider& other);
    void EnterDig(PlayerController& player, pl::Collider& other);
};
