#include "player/animal_sounds_script.h"

void AnimalSoundsScript::SetIsStanding() {
    // TODO(wild animals): wild animals (myIdleBehavior set) keep their own standing.
    if (myAnimator) myAnimator->SetBool("isStanding", true);
}
