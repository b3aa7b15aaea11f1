#pragma once
// Scales its object between two local scales.
#include "platform/core/transform.h"
#include "platform/ui/tween_between.h"

namespace pl {

class TweenScale : public TweenBetween<Vector3> {
public:
    PL_COMPONENT(TweenScale)
    TweenScale() { from = to = Vector3::one(); }
    static void Register(TypeBuilder<TweenScale>& t) { RegisterEnds(t); }

protected:
    void Apply(float e) override { transform().SetLocalScale(ValueAt(e)); }
};

}  // namespace pl
