/*
 * Answers what a cast hit by going through the stored collider reference at call time, so each
 * accessor gives null, or an empty tag, once that reference no longer resolves.
 */
#include "platform/physics/raycast_hit.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace pl {

Collider* RaycastHit::collider() const {
    return colliderRef.get();
}
GameObject* RaycastHit::gameObject() const {
    return colliderRef ? &colliderRef->gameObject() : nullptr;
}
Rigidbody* RaycastHit::rigidbody() const {
    return colliderRef ? colliderRef->attachedRigidbody() : nullptr;
}
Transform* RaycastHit::transform() const {
    return colliderRef ? &colliderRef->movingTransform() : nullptr;
}

const std::string& RaycastHit::tag() const {
    // Static, so the returned reference stays valid after the call.
    static const std::string none;
    return colliderRef ? colliderRef->gameObject().tag() : none;
}

}  // namespace pl
