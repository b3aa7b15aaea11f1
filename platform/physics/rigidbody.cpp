/*
 * Holds what game code asks of a body until the physics world takes it up. Forces, torques, target
 * poses and the sleep request only land in fields here, while velocities and wake-ups also go
 * straight to the Bullet body when there is one. Enabling and disabling hand the component to the
 * physics world and take it back.
 */
#include "platform/physics/rigidbody.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/physics_state.h"
#include "platform/physics/physics_world.h"

namespace pl {

using physics_detail::FromBt;
using physics_detail::ToBt;

namespace {
// Null both without a state and with a state that has no body, so callers need a single test.
btRigidBody* LiveBody(physics_detail::BodyState* s) {
    return s ? s->body.get() : nullptr;
}
}  // namespace

Rigidbody::~Rigidbody() {
    // Even when switched off: pairs that touched while it moved them still name it.
    if (auto* physics = world().FindService<PhysicsWorld>()) physics->Forget(*this);
    state_ = nullptr;
}

void Rigidbody::OnEnable() {
    world().Service<PhysicsWorld>().AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (auto* physics = world().FindService<PhysicsWorld>()) physics->RemoveBody(*this);
}

Vector3 Rigidbody::velocity() const {
    if (btRigidBody* b = LiveBody(state_)) return FromBt(b->getLinearVelocity());
    return velocity_;
}

// The field is written even when a live body exists, but the getter prefers the live body's value.
// The body is activated because Bullet does not move a sleeping one, whatever its velocity.
void Rigidbody::SetVelocity(const Vector3& v) {
    velocity_ = v;
    if (btRigidBody* b = LiveBody(state_)) {
        b->setLinearVelocity(ToBt(v));
        b->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    if (btRigidBody* b = LiveBody(state_)) return FromBt(b->getAngularVelocity());
    return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    angularVelocity_ = w;
    if (btRigidBody* b = LiveBody(state_)) {
        b->setAngularVelocity(ToBt(w));
        b->activate(true);
    }
}

// Each mode keeps its own sum because mass and step time scale them differently. Calls add up: two
// impulses of 3 along x leave 6 in impulseSum_.
void Rigidbody::AddForce(const Vector3& f, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            forceSum_ += f;
            break;
        case ForceMode::Acceleration:
            accelerationSum_ += f;
            break;
        case ForceMode::Impulse:
            impulseSum_ += f;
            break;
        case ForceMode::VelocityChange:
            velocityChangeSum_ += f;
            break;
    }
}

// The rotation is read at the call, so turning the body afterwards does not redirect a force
// already added.
void Rigidbody::AddRelativeForce(const Vector3& f, ForceMode mode) {
    AddForce(rotation() * f, mode);
}

void Rigidbody::AddTorque(const Vector3& t, ForceMode mode) {
    switch (mode) {
        case ForceMode::Force:
            torqueSum_ += t;
            break;
        case ForceMode::Acceleration:
            angularAccelerationSum_ += t;
            break;
        case ForceMode::Impulse:
            angularImpulseSum_ += t;
            break;
        case ForceMode::VelocityChange:
            angularVelocityChangeSum_ += t;
            break;
    }
}

void Rigidbody::AddRelativeTorque(const Vector3& t, ForceMode mode) {
    AddTorque(rotation() * t, mode);
}

// Unlike forces, targets do not add up: a later call replaces the earlier one.
void Rigidbody::MovePosition(const Vector3& p) {
    hasMovePosition_ = true;
    movePosition_ = p;
}

void Rigidbody::MoveRotation(const Quaternion& q) {
    hasMoveRotation_ = true;
    moveRotation_ = q.normalized();
}

Vector3 Rigidbody::position() const {
    return transform().position();
}

Quaternion Rigidbody::rotation() const {
    return transform().rotation();
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* b = LiveBody(state_);
    // A kinematic body, or one with no Bullet body, counts as awake.
    return b && !isKinematic && b->getActivationState() == ISLAND_SLEEPING;
}

// Only sets a request, which WakeUp clears again; the Bullet body is not touched here.
void Rigidbody::Sleep() {
    wantsSleep_ = true;
}

void Rigidbody::WakeUp() {
    wantsSleep_ = false;
    if (btRigidBody* b = LiveBody(state_)) b->activate(true);
}

}  // namespace pl
