/*
 * Resolves the other side's object, body and transform at the time of the call, giving null for
 * each once the collider reference is empty.
 */
#include "platform/physics/collision.h"

#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace pl {

GameObject* Collision::gameObject() const {
    return collider ? &collider->gameObject() : nullptr;
}
Rigidbody* Collision::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}
Transform* Collision::transform() const {
    return collider ? &collider->movingTransform() : nullptr;
}

}  // namespace pl
