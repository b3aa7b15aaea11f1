/*
 * Keeps an enabled force listed with the physics world, and Apply() pushes the body on the same
 * object. Removal can run on disable and again on destruction, so it must tolerate a force already
 * removed.
 */
#include "platform/physics/constant_force.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace pl {

ConstantForce::~ConstantForce() {
    if (auto* physics = world().FindService<PhysicsWorld>()) physics->RemoveConstantForce(*this);
}

void ConstantForce::OnEnable() {
    world().Service<PhysicsWorld>().AddConstantForce(*this);
}

void ConstantForce::OnDisable() {
    if (auto* physics = world().FindService<PhysicsWorld>()) physics->RemoveConstantForce(*this);
}

void ConstantForce::Apply() {
    // Looked up on every call, so a missing body simply means no push.
    Rigidbody* rb = GetComponent<Rigidbody>();
    if (!rb) return;
    rb->AddForce(force);
    rb->AddRelativeForce(relativeForce);
    rb->AddTorque(torque);
    rb->AddRelativeTorque(relativeTorque);
}

}  // namespace pl
