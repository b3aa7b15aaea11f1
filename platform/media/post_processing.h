#pragma once
// The camera's post-processing (the setting switches the whole component), with its depth of field
// focused on a target (the newborn pup, then the player again).
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace pl {

class PostProcessing : public Component {
public:
    PL_COMPONENT(PostProcessing)

    bool depthOfField = true;
    Ref<Transform> focusTarget;
    float focalDistance = 10;  // used without a target
    float aperture = 5.6f;
    bool bloom = true;

    // Distance from the camera to what is in focus.
    float focusDistance() const {
        if (Transform* t = focusTarget.get()) return Vector3::Distance(transform().position(), t->position());
        return focalDistance;
    }

    static void Register(TypeBuilder<PostProcessing>& t) {
        t.Field("depthOfField", &PostProcessing::depthOfField);
        t.Field("focusTarget", &PostProcessing::focusTarget);
        t.Field("focalDistance", &PostProcessing::focalDistance);
        t.Field("aperture", &PostProcessing::aperture);
        t.Field("bloom", &PostProcessing::bloom);
    }
};

}  // namespace pl
