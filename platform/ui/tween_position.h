#pragma once
// Moves its object between two positions (local, or world with `worldSpace`).
#include "platform/core/transform.h"
#include "platform/ui/tween_between.h"

namespace pl {

class TweenPosition : public TweenBetween<Vector3> {
public:
    PL_COMPONENT(TweenPosition)
    bool worldSpace = false;

    static void Register(TypeBuilder<TweenPosition>& t) {
        RegisterEnds(t);
        t.Field("worldSpace", &TweenPosition::worldSpace);
    }

protected:
    void Apply(float e) override {
        if (worldSpace)
            transform().SetPosition(ValueAt(e));
        else
            transform().SetLocalPosition(ValueAt(e));
    }
};

}  // namespace pl
