#include "platform/media/grounder_ik.h"

#include "platform/core/math.h"

namespace pl {

void GrounderIK::LateUpdate() {
    Transform* b = body.get();
    if (!b) return;
    // Only the change since the last frame is applied, so other code may move the body too.
    const float want = heightOffset * Mathf::Clamp01(weight);
    Vector3 p = b->localPosition();
    p.y += want - applied_;
    b->SetLocalPosition(p);
    applied_ = want;
}

void GrounderIK::OnDisable() {
    if (Transform* b = body.get()) {
        Vector3 p = b->localPosition();
        p.y -= applied_;
        b->SetLocalPosition(p);
    }
    applied_ = 0;
}

}  // namespace pl
