/*
 * Keeps an enabled joint listed with the physics world, which makes its constraint anew for each
 * step.
 */
#include "platform/physics/joint.h"

#include "platform/core/world.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace pl {

void Joint::OnEnable() {
    world().Service<PhysicsWorld>().AddJoint(*this);
}

void Joint::OnDisable() {
    // With no physics world found, there is no list to leave.
    if (auto* physics = world().FindService<PhysicsWorld>()) physics->RemoveJoint(*this);
}

void Joint::Register(TypeBuilder<Joint>& t) {
    t.Field("connectedBody", &Joint::connectedBody);
    t.Field("anchor", &Joint::anchor);
    t.Field("connectedAnchor", &Joint::connectedAnchor);
    t.Field("enableCollision", &Joint::enableCollision);
}

}  // namespace pl
