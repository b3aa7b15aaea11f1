#pragma once
// Turns its object between two local Euler angles (degrees; more than a full turn spins).
#include "platform/core/transform.h"
#include "platform/ui/tween_between.h"

namespace pl {

class TweenRotation : public TweenBetween<Vector3> {
public:
    PL_COMPONENT(TweenRotation)
    static void Register(TypeBuilder<TweenRotation>& t) { RegisterEnds(t); }

protected:
    void Apply(float e) override { transform().SetLocalEulerAngles(ValueAt(e)); }
};

}  // namespace pl
