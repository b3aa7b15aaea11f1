#pragma once
// The foot-IK grounder of a four-legged animal: a body solver and a foreleg solver, each with a
// height offset (lying and sleeping lower the body by tweening it), and a weight. With a `body`
// transform it lowers that transform by the body offset × weight after the frame's updates; switched
// off, the body returns to where it rested.
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace pl {

class GrounderIK : public Component {
public:
    PL_COMPONENT(GrounderIK)

    float weight = 1;
    float heightOffset = 0;         // body solver
    float forelegHeightOffset = 0;  // foreleg solver
    Ref<Transform> body;

    // Both solvers take the offset (the game's "lerp grounder values").
    void SetHeightOffset(float v) {
        heightOffset = v;
        forelegHeightOffset = v;
    }
    // The height the body is lowered (or raised) by now.
    float appliedOffset() const { return applied_; }

    void LateUpdate() override;
    void OnDisable() override;

    static void Register(TypeBuilder<GrounderIK>& t) {
        t.Field("weight", &GrounderIK::weight);
        t.Field("heightOffset", &GrounderIK::heightOffset);
        t.Field("forelegHeightOffset", &GrounderIK::forelegHeightOffset);
        t.Field("body", &GrounderIK::body);
        t.Method("SetHeightOffset", &GrounderIK::SetHeightOffset);
    }

private:
    float applied_ = 0;
};

}  // namespace pl
