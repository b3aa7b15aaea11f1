#include "player/animal_sounds_script.h"

#include "pack/mate_behavior_controller.h"

void AnimalSoundsScript::SetIsStanding() {
    // TODO(wild animals): wild animals (myIdleBehavior set) keep their own standing.
    if (myAnimator) myAnimator->SetBool("isStanding", true);
}

void AnimalSoundsScript::SetAnimalCanMove() {
    if (auto* member = GetComponentInParent<MateBehaviorController>()) member->SetStandStatus(true);
}
