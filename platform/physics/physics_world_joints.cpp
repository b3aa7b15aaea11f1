// Joints: each step, a ball-and-socket constraint for every joint whose bodies are simulated, taken
// out again after the step.
#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics_state.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace pl {

using namespace physics_detail;

namespace {

// The Bullet body of a rigid body that takes part in this step, or none.
btRigidBody* SimulatedBody(const BodyState* b) {
    return b && b->inWorld && b->body ? b->body.get() : nullptr;
}

// A point in an object's space, with the object's scale, as Bullet's unscaled body frame sees it.
btVector3 PivotIn(const Transform& t, const Vector3& local) {
    return ToBt(Vector3::Scale(local, t.lossyScale()));
}

}  // namespace

void PhysicsWorld::AddJoint(Joint& j) {
    AddOnce(joints_, j);
}

void PhysicsWorld::RemoveJoint(Joint& j) {
    RemoveFrom(joints_, j);
}

void PhysicsWorld::AttachJoints() {
    for (const Ref<Joint>& ref : joints_) {
        Joint* j = ref.get();
        if (!j || !j->gameObject().activeInHierarchy()) continue;
        Rigidbody* own = j->GetComponent<Rigidbody>();
        btRigidBody* a = own ? SimulatedBody(own->state_) : nullptr;
        if (!a) continue;
        Rigidbody* other = j->connectedBody.get();
        btRigidBody* b = other ? SimulatedBody(other->state_) : nullptr;
        if (other && !b) continue;  // the connected body is not simulated now
        // Two bodies that only the game moves need nothing to hold them together.
        if (own->isKinematic && (!other || other->isKinematic)) continue;
        const btVector3 pivotA = PivotIn(own->transform(), j->anchor);
        std::unique_ptr<btPoint2PointConstraint> c;
        if (b) {
            c = std::make_unique<btPoint2PointConstraint>(*a, *b, pivotA,
                                                          PivotIn(other->transform(), j->connectedAnchor));
        } else {
            c = std::make_unique<btPoint2PointConstraint>(*a, pivotA);
            c->setPivotB(ToBt(j->connectedAnchor));  // a world point
        }
        dynamics_->addConstraint(c.get(), !j->enableCollision);
        stepConstraints_.push_back(std::move(c));
    }
}

void PhysicsWorld::DetachJoints() {
    for (auto& c : stepConstraints_) dynamics_->removeConstraint(c.get());
    stepConstraints_.clear();
}

}  // namespace pl
