#pragma once
// The component every animal model carries for its clips' animation events. The clips report
// their milestones here; for now the one the player's animal needs to move at all: the stand-up
// clip says when the animal is on its feet again.
// TODO(animal sounds): the voice, step, footprint and splash events and the zone watch.
#include "platform/anim/animator.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

class AnimalSoundsScript : public pl::Component {
public:
    PL_COMPONENT(AnimalSoundsScript)

    pl::Ref<pl::Animator> myAnimator;  // the model's animator

    // The stand-up clip's event: moving needs the animator's "isStanding" (lying clears it).
    void SetIsStanding();
    // A pack member's stand-up clip: the member may walk again.
    void SetAnimalCanMove();

    static void Register(pl::TypeBuilder<AnimalSoundsScript>& t) {
        t.Field("myAnimator", &AnimalSoundsScript::myAnimator);
        t.Method("SetIsStanding", &AnimalSoundsScript::SetIsStanding);
        t.Method("SetAnimalCanMove", &AnimalSoundsScript::SetAnimalCanMove);
    }
};
