#include "platform/physics/physics_world.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/capsule_terrain_contact.h"
#include "platform/physics/collider.h"
#include "platform/physics/constant_force.h"
#include "platform/physics/physics_state.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/trigger_overlaps.h"

#ifndef PACKLIFE_PHYSICS_ASSETS_DIR
#define PACKLIFE_PHYSICS_ASSETS_DIR "assets"
#endif

namespace pl {

namespace physics_detail {

// Asks the physics world whether two objects may ever touch, before Bullet pairs them.
struct PairFilter : btOverlapFilterCallback {
    const PhysicsWorld* world = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        if (!a || !b) return false;
        return world->ShouldPair(*a, *b);
    }
};

}  // namespace physics_detail

using namespace physics_detail;

PhysicsWorld::PhysicsWorld(World& world) : assetRoot(PACKLIFE_PHYSICS_ASSETS_DIR), world_(world) {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<TriggerAwareDispatcher>(config_.get());
    auto broadphase = std::make_unique<btDbvtBroadphase>();
    // Moved things find their new pairs once in the step's pair pass, not one search per move.
    broadphase->m_deferedcollide = true;
    broadphase_ = std::move(broadphase);
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    dynamics_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                          config_.get());
    dynamics_->setGravity(ToBt(gravity_));
    // Only what moved gets its box refreshed; we refresh what the game moves ourselves.
    dynamics_->setForceUpdateAllAabbs(false);
    pairFilter_ = std::make_unique<PairFilter>();
    pairFilter_->world = this;
    dynamics_->getPairCache()->setOverlapFilterCallback(pairFilter_.get());
    capsuleTerrain_ = std::make_unique<CapsuleTerrainContact>();
    capsuleTerrain_->Use(*dispatcher_, ownTerrainContact_);
}

void PhysicsWorld::UseOwnTerrainContact(bool on) {
    if (on == ownTerrainContact_) return;
    ownTerrainContact_ = on;
    capsuleTerrain_->Use(*dispatcher_, on);
    // Pairs keep the contact they were made with: make them all anew.
    readdAll_ = true;
    structureDirty_ = true;
}

PhysicsWorld::~PhysicsWorld() {
    for (auto& c : colliders_) {
        if (c->object) dynamics_->removeCollisionObject(c->object.get());
        if (c->collider) c->collider->state_ = nullptr;
    }
    for (auto& b : bodies_) {
        if (b->inWorld) dynamics_->removeRigidBody(b->body.get());
        if (b->rb) b->rb->state_ = nullptr;
    }
    colliders_.clear();
    bodies_.clear();
}

void PhysicsWorld::SetGravity(const Vector3& g) {
    gravity_ = g;
    dynamics_->setGravity(ToBt(g));
    for (auto& b : bodies_) {
        b->mass = -1;  // re-apply the body's settings, gravity among them
        if (b->body) b->body->activate(true);
    }
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return;
    const std::uint32_t bitA = 1u << layerA, bitB = 1u << layerB;
    if (ignore) {
        ignoredLayers_[static_cast<size_t>(layerA)] |= bitB;
        ignoredLayers_[static_cast<size_t>(layerB)] |= bitA;
    } else {
        ignoredLayers_[static_cast<size_t>(layerA)] &= ~bitB;
        ignoredLayers_[static_cast<size_t>(layerB)] &= ~bitA;
    }
    readdAll_ = true;
    structureDirty_ = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return false;
    return (ignoredLayers_[static_cast<size_t>(layerA)] & (1u << layerB)) != 0;
}

bool PhysicsWorld::ShouldPair(const btCollisionObject& a, const btCollisionObject& b) const {
    struct Side {
        const BodyState* body = nullptr;
        bool trigger = false, dynamic = false;
        int layer = 0;
    };
    auto sideOf = [](const btCollisionObject& o) {
        Side s;
        if (o.getUserIndex() == kBodyObject) {
            auto* body = static_cast<const BodyState*>(o.getUserPointer());
            s.body = body;
            s.dynamic = !body->kinematic;
            s.layer = body->layer;
        } else if (o.getUserIndex() == kColliderObject) {
            auto* c = static_cast<const ColliderState*>(o.getUserPointer());
            s.body = c->body;
            s.trigger = c->trigger;
            s.layer = c->layer;
        }
        return s;
    };
    const Side sa = sideOf(a), sb = sideOf(b);
    if (sa.body && sa.body == sb.body) return false;  // a body never touches itself
    if (!sa.body && !sb.body) return false;           // nor do two static things
    // Solid contacts need something that moves under physics; triggers only a body on either side.
    if (!sa.trigger && !sb.trigger && !sa.dynamic && !sb.dynamic) return false;
    return (ignoredLayers_[static_cast<size_t>(sa.layer & 31)] & (1u << (sb.layer & 31))) == 0;
}

// --- registration ---------------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider& c) {
    if (c.state_) return;
    auto s = std::make_unique<ColliderState>();
    s->collider = &c;
    s->id = nextId_++;
    c.state_ = s.get();
    colliders_.push_back(std::move(s));
    structureDirty_ = true;
}

void PhysicsWorld::RemoveCollider(Collider& c) {
    if (!c.state_) return;
    auto it = std::find_if(colliders_.begin(), colliders_.end(),
                           [&](const auto& p) { return p.get() == c.state_; });
    std::unique_ptr<ColliderState> owned = std::move(*it);
    colliders_.erase(it);
    c.state_ = nullptr;
    RemoveColliderObject(*owned);
    structureDirty_ = true;
    // Whatever it was touching is told now, while the collider still exists.
    EndPairsOf(*owned);
}

void PhysicsWorld::Forget(Collider& c) {
    if (!c.state_) return;
    auto it = std::find_if(colliders_.begin(), colliders_.end(),
                           [&](const auto& p) { return p.get() == c.state_; });
    std::unique_ptr<ColliderState> owned = std::move(*it);
    colliders_.erase(it);
    c.state_ = nullptr;
    RemoveColliderObject(*owned);
    DropPairsOf(owned->id);
    structureDirty_ = true;
}

void PhysicsWorld::AddBody(Rigidbody& rb) {
    if (rb.state_) return;
    auto b = std::make_unique<BodyState>();
    b->rb = &rb;
    b->id = nextId_++;
    rb.state_ = b.get();
    bodyByTransform_[&rb.transform()] = b.get();
    bodies_.push_back(std::move(b));
    structureDirty_ = true;
}

void PhysicsWorld::RemoveBody(Rigidbody& rb) {
    if (!rb.state_) return;
    BodyState* b = rb.state_;
    if (b->body) {
        // Kept for when the body comes back.
        rb.velocity_ = FromBt(b->body->getLinearVelocity());
        rb.angularVelocity_ = FromBt(b->body->getAngularVelocity());
    }
    DropBody(rb);
}

void PhysicsWorld::Forget(Rigidbody& rb) {
    // Pairs still touching keep the body they moved with for their exit; not once it is freed.
    for (PairRecord& p : touching_) {
        if (p.bodyA == &rb) p.bodyA = nullptr;
        if (p.bodyB == &rb) p.bodyB = nullptr;
    }
    DropBody(rb);
}

void PhysicsWorld::DropBody(Rigidbody& rb) {
    if (!rb.state_) return;
    BodyState* b = rb.state_;
    // Its colliders become static (or join a body further up) at the next sync.
    for (auto& c : colliders_) {
        if (c->body != b) continue;
        if (c->object) dynamics_->removeCollisionObject(c->object.get());
        c->object.reset();
        c->body = nullptr;
        c->childIndex = -1;
        c->built = false;
    }
    RemoveBodyObject(*b);
    for (auto it = bodyByTransform_.begin(); it != bodyByTransform_.end(); ++it)
        if (it->second == b) {
            bodyByTransform_.erase(it);
            break;
        }
    rb.state_ = nullptr;
    bodies_.erase(std::find_if(bodies_.begin(), bodies_.end(), [&](const auto& p) { return p.get() == b; }));
    structureDirty_ = true;
}

void PhysicsWorld::AddConstantForce(ConstantForce& cf) {
    AddOnce(constantForces_, cf);
}

void PhysicsWorld::RemoveConstantForce(ConstantForce& cf) {
    RemoveFrom(constantForces_, cf);
}

void PhysicsWorld::OnComponentDestroyed(Component& c) {
    // Normally gone already through OnDisable; a component destroyed while disabled was never here.
    if (auto* col = dynamic_cast<Collider*>(&c))
        RemoveCollider(*col);
    else if (auto* rb = dynamic_cast<Rigidbody*>(&c))
        RemoveBody(*rb);
}

// --- the step ----------------------------------------------------------------------------------

void PhysicsWorld::FixedStep(float dt) {
    if (!(dt > 0)) return;
    for (auto& r : std::vector<Ref<ConstantForce>>(constantForces_))
        if (r && r->gameObject().activeInHierarchy()) r->Apply();
    SyncTransforms();
    for (auto& b : bodies_)
        if (b->body && b->inWorld) ApplyBodyInputs(*b, dt);
    // One Bullet step of exactly dt: no accumulator of its own, so a step the game changes at run time
    // (0.02 to 0.0004 s and back) is the step simulated.
    AttachJoints();
    dynamics_->stepSimulation(dt, 0, dt);
    DetachJoints();
    for (auto& b : bodies_)
        if (b->body && b->inWorld) WriteBack(*b);
    // Triggers on bodies moved with them; a query from a contact callback syncs again.
    syncedFrame_ = -1;
    GatherContacts();
}

}  // namespace pl
