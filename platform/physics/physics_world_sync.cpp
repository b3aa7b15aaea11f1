// Keeping Bullet in step with the scene: settings, shapes and poses the game changed, forces the game
// added, and the bodies' poses written back after each step.
#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_state.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/terrain.h"
#include "platform/physics/terrain_collider.h"

namespace pl {

using namespace physics_detail;

namespace {

// Friction of every surface, chosen so that two surfaces together (Bullet multiplies) give 0.6.
constexpr float kFriction = 0.7745967f;
constexpr float kSleepLinear = 0.1f;   // m/s
constexpr float kSleepAngular = 0.1f;  // rad/s

// Pose of `t` in the frame of its ancestor `root` (root's own scale applied, as Bullet frames carry none).
void PoseInAncestor(const Transform& t, const Transform& root, Vector3& p, Quaternion& q) {
    // Starts at t's own origin and climbs towards root, applying each level's scale, rotation and
    // position; root's rotation and position are left to the body's frame. A child at local (1, 0,
    // 0) under a root of scale 2 ends at (2, 0, 0), and t equal to root gives the identity.
    p = Vector3::zero();
    q = Quaternion::identity();
    for (const Transform* x = &t; x && x != &root; x = x->parent()) {
        p = x->localRotation() * Vector3::Scale(p, x->localScale()) + x->localPosition();
        q = x->localRotation() * q;
    }
    p = Vector3::Scale(p, root.lossyScale());
}

// Sizes are raised to a small minimum so that a zero-sized collider still gives a usable shape. c
// matters only for a terrain, whose samples go into c.heights: Bullet keeps a pointer to them, so
// they must last as long as the shape is in use.
std::unique_ptr<btCollisionShape> MakeShape(const Collider::Geometry& g, ColliderState& c) {
    constexpr float kMin = 1e-4f;
    switch (g.kind) {
        case Collider::Geometry::Kind::Sphere:
            return std::make_unique<btSphereShape>(std::max(g.radius, kMin));
        case Collider::Geometry::Kind::Box: {
            const btVector3 h(std::max(g.halfExtents.x, kMin), std::max(g.halfExtents.y, kMin),
                              std::max(g.halfExtents.z, kMin));
            auto box = std::make_unique<btBoxShape>(h);
            box->setMargin(std::min(0.04f, 0.25f * std::min({h.x(), h.y(), h.z()})));
            return box;
        }
        case Collider::Geometry::Kind::Capsule: {
            const float r = std::max(g.radius, kMin);
            // Bullet's capsule height covers only the cylinder between the two caps: height 2 with
            // radius 0.5 gives a segment of 1. A height below twice the radius gives 0, which is a
            // sphere.
            const float segment = std::max(0.0f, g.height - 2.0f * r);
            if (g.direction == 0) return std::make_unique<btCapsuleShapeX>(r, segment);
            if (g.direction == 2) return std::make_unique<btCapsuleShapeZ>(r, segment);
            return std::make_unique<btCapsuleShape>(r, segment);
        }
        case Collider::Geometry::Kind::Terrain: {
            auto* tc = static_cast<TerrainCollider*>(c.collider);
            const Terrain* t = tc->terrainOf();
            if (!t || t->sampleCount() < 2) return nullptr;
            const int res = t->sampleCount();
            const Vector3 size = t->builtSize();
            // Bullet takes 0 to maxH as the field's height range, so the samples are clamped into
            // it. The minimum keeps a flat terrain from having a range of zero.
            const float maxH = std::max(size.y, 1e-3f);
            c.heights.resize(static_cast<size_t>(res) * static_cast<size_t>(res));
            for (int z = 0; z < res; ++z)
                for (int x = 0; x < res; ++x)
                    c.heights[static_cast<size_t>(z) * static_cast<size_t>(res) + static_cast<size_t>(x)] =
                        Mathf::Clamp(t->HeightAt(x, z), 0.0f, maxH);
            auto hf =
                std::make_unique<btHeightfieldTerrainShape>(res, res, c.heights.data(), 0.0f, maxH, 1, false);
            // res samples along a side enclose res - 1 cells: 129 samples over 256 units give
            // cells 2 wide. Heights are already in world units, so y keeps a scale of 1.
            const float cells = static_cast<float>(res - 1);
            hf->setLocalScaling(btVector3(size.x / cells, 1.0f, size.z / cells));
            hf->buildAccelerator();
            return hf;
        }
    }
    return nullptr;
}

// World pose of the collider's shape.
btTransform ShapePose(const Collider& col, const Collider::Geometry& g) {
    const Transform& t = col.transform();
    if (g.kind == Collider::Geometry::Kind::Terrain) {
        // Bullet's heightfield is centred on its box; terrains never turn.
        auto& tc = static_cast<const TerrainCollider&>(col);
        const Terrain* terrain = tc.terrainOf();
        // The terrain's position is its corner, so half its size is added: a terrain at the origin
        // of size (100, 20, 100) gets its shape at (50, 10, 50).
        const Vector3 corner = terrain ? terrain->transform().position() : t.position();
        const Vector3 half = terrain ? terrain->builtSize() * 0.5f : Vector3();
        return btTransform(btQuaternion::getIdentity(), ToBt(corner + half));
    }
    const Quaternion q = t.rotation();
    return ToBt(t.position() + q * g.center, q);
}

}  // namespace

void PhysicsWorld::SyncIfStale() {
    // Syncs at most once per frame and fixed step unless structureDirty_ is set, so a run of
    // queries pays for it once. A transform moved after that sync is seen at the next one.
    if (structureDirty_ || syncedFrame_ != world_.time().frameCount() ||
        syncedStep_ != world_.time().fixedStepCount())
        SyncTransforms();
}

void PhysicsWorld::SyncTransforms() {
    structureDirty_ = false;
    if (readdAll_) {
        readdAll_ = false;
        ReaddAll();
    }
    // The order matters: bodies come before the colliders that attach to them, and compounds come
    // last, so a body that gained five colliders is rebuilt once, not five times. The last loop
    // also picks up the bodies ReaddAll marked.
    for (auto& b : bodies_) SyncBody(*b);
    for (auto& c : colliders_) SyncCollider(*c);
    for (auto& b : bodies_)
        if (b->shapeDirty) RebuildCompound(*b);
    syncedFrame_ = world_.time().frameCount();
    syncedStep_ = world_.time().fixedStepCount();
}

BodyState* PhysicsWorld::FindBodyFor(const Transform& t) const {
    // The search begins at t itself and climbs, so the nearest body wins where bodies are nested.
    for (const Transform* x = &t; x; x = x->parent()) {
        auto it = bodyByTransform_.find(x);
        if (it != bodyByTransform_.end()) return it->second;
    }
    return nullptr;
}

// Creates the Bullet body on first use but does not add it to the world: it sets shapeDirty, and
// RebuildCompound does the adding. RebuildCompound in turn calls back here for the mass.
void PhysicsWorld::SyncBody(BodyState& b) {
    Rigidbody& rb = *b.rb;
    Transform& t = rb.transform();
    if (!b.body) {
        btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &b.empty);
        info.m_friction = kFriction;
        info.m_restitution = 0;
        info.m_linearSleepingThreshold = kSleepLinear;
        info.m_angularSleepingThreshold = kSleepAngular;
        b.body = std::make_unique<btRigidBody>(info);
        b.body->setUserIndex(kBodyObject);
        b.body->setUserPointer(&b);
        // Gravity is ours to give per body (useGravity), never the world's.
        b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b.position = t.position();
        b.rotation = t.rotation();
        const btTransform x = ToBt(b.position, b.rotation);
        b.body->setWorldTransform(x);
        b.body->setInterpolationWorldTransform(x);
        b.written = x;
        b.body->setLinearVelocity(ToBt(rb.velocity_));
        b.body->setAngularVelocity(ToBt(rb.angularVelocity_));
        b.kinematic = rb.isKinematic;
        b.layer = rb.gameObject().layer();
        b.shapeDirty = true;
    }
    btRigidBody& body = *b.body;
    const int layer = rb.gameObject().layer();
    if (rb.isKinematic != b.kinematic || layer != b.layer) {
        b.kinematic = rb.isKinematic;
        b.layer = layer;
        // No mass can equal -1, as the one below is at least 1e-7, so this forces mass, inertia
        // and gravity to be set again.
        b.mass = -1;
        b.shapeDirty = true;  // re-added with its new pairing
    }
    // An infinite or NaN mass counts as 1. The minimum keeps 1 / mass finite in ApplyBodyInputs.
    const float mass = std::max(std::isfinite(rb.mass) ? rb.mass : 1.0f, 1e-7f);
    if (mass != b.mass || rb.useGravity != b.gravity) {
        b.mass = mass;
        b.gravity = rb.useGravity;
        btVector3 inertia(0, 0, 0);
        // Inertia stays zero for a kinematic body or one without solids, and Bullet takes zero
        // inertia as not to be turned by torques. Mass 0 likewise makes a kinematic body immovable
        // to the solver.
        if (!b.kinematic && !b.solids.empty()) body.getCollisionShape()->calculateLocalInertia(mass, inertia);
        body.setMassProps(b.kinematic ? 0 : mass, inertia);
        body.updateInertiaTensor();
        body.setGravity(b.gravity && !b.kinematic ? ToBt(gravity_) : btVector3(0, 0, 0));
        body.activate(true);
    }
    if (rb.constraints != b.constraints) {
        b.constraints = rb.constraints;
        const int c = rb.constraints;
        using namespace RigidbodyConstraints;
        body.setLinearFactor(btVector3((c & FreezePositionX) ? 0 : 1, (c & FreezePositionY) ? 0 : 1,
                                       (c & FreezePositionZ) ? 0 : 1));
        body.setAngularFactor(btVector3((c & FreezeRotationX) ? 0 : 1, (c & FreezeRotationY) ? 0 : 1,
                                        (c & FreezeRotationZ) ? 0 : 1));
        body.activate(true);
    }
    // A pose we did not write is the game's teleport.
    const Vector3 p = t.position();
    const Quaternion q = t.rotation();
    if (p != b.position || q != b.rotation) {
        b.position = p;
        b.rotation = q;
        const btTransform x = ToBt(p, q);
        body.setWorldTransform(x);
        // The interpolation pose moves along, or a teleported kinematic body would seem to have
        // covered the distance in one step and get a huge velocity.
        body.setInterpolationWorldTransform(x);
        b.written = x;
        body.activate(true);
        if (b.inWorld) dynamics_->updateSingleAabb(&body);
    }
}

void PhysicsWorld::SyncCollider(ColliderState& c) {
    Collider& col = *c.collider;
    const Collider::Geometry g = col.geometry();
    const bool trigger = col.isTrigger;
    const int layer = col.gameObject().layer();
    // A terrain never moves with a body.
    BodyState* body = g.kind == Collider::Geometry::Kind::Terrain ? nullptr : FindBodyFor(col.transform());
    // A change beyond the pose means a rebuild; below it, the collider can only have moved.
    // RemoveColliderObject runs first, while c still names the old body.
    if (!c.built || !(g == c.geometry) || trigger != c.trigger || body != c.body || layer != c.layer) {
        RemoveColliderObject(c);
        c.geometry = g;
        c.trigger = trigger;
        c.layer = layer;
        c.body = body;
        BuildCollider(c);
        return;
    }
    if (c.object) {
        const btTransform pose = ShapePose(col, g);
        if (pose == c.pose) return;
        const bool isStatic = !c.body;
        // Sleeping bodies resting on a static thing that moves must notice.
        if (isStatic) WakeBodiesNear(*c.object);
        c.pose = pose;
        c.object->setWorldTransform(pose);
        c.object->setInterpolationWorldTransform(pose);
        dynamics_->updateSingleAabb(c.object.get());
        if (isStatic) WakeBodiesNear(*c.object);
    } else if (c.body) {
        // A solid on a body has no object of its own, just a place in the body's frame. That place
        // stays the same when the body moves as a whole.
        Vector3 p;
        Quaternion q;
        PoseInAncestor(col.transform(), c.body->rb->transform(), p, q);
        const btTransform local = ToBt(p + q * g.center, q);
        if (local == c.local) return;
        c.local = local;
        if (!c.body->shapeDirty && c.body->compound && c.childIndex >= 0)
            c.body->compound->updateChildTransform(c.childIndex, local, true);
        else if (!c.body->compound)
            c.body->shapeDirty = true;  // a capsule worn directly that now sits off the body's origin
    }
}

// A solid on a body joins that body's solids and waits for RebuildCompound; a trigger or a
// collider without a body gets its own object in the world. A collider already built must go
// through RemoveColliderObject first, or it would be listed twice.
void PhysicsWorld::BuildCollider(ColliderState& c) {
    // Set even when no shape comes out, so that SyncCollider does not try again on each sync until
    // something about the collider changes.
    c.built = true;
    c.shape = MakeShape(c.geometry, c);
    if (!c.shape) return;  // a terrain collider without a terrain collides with nothing
    Collider& col = *c.collider;
    if (c.body && !c.trigger) {
        Vector3 p;
        Quaternion q;
        PoseInAncestor(col.transform(), c.body->rb->transform(), p, q);
        c.local = ToBt(p + q * c.geometry.center, q);
        c.body->solids.push_back(&c);
        c.body->shapeDirty = true;
        return;
    }
    c.object = std::make_unique<btCollisionObject>();
    c.object->setCollisionShape(c.shape.get());
    c.object->setUserIndex(kColliderObject);
    c.object->setUserPointer(&c);
    c.object->setFriction(kFriction);
    c.object->setRestitution(0);
    int flags = c.object->getCollisionFlags();
    if (c.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    flags |= c.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    c.object->setCollisionFlags(flags);
    c.pose = ShapePose(col, c.geometry);
    c.object->setWorldTransform(c.pose);
    c.object->setInterpolationWorldTransform(c.pose);
    dynamics_->addCollisionObject(c.object.get(), btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    if (c.body || c.trigger) {
        // Triggers are checked every step, even beside sleeping bodies, so their stay and exit hold.
        c.object->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        c.object->forceActivationState(ISLAND_SLEEPING);
        WakeBodiesNear(*c.object);
    }
}

void PhysicsWorld::RemoveColliderObject(ColliderState& c) {
    if (c.object) {
        // Done before the removal, while the object still has its place: bodies asleep on it must
        // wake and fall.
        if (!c.body) WakeBodiesNear(*c.object);
        dynamics_->removeCollisionObject(c.object.get());
        c.object.reset();
    }
    if (c.body) {
        auto& solids = c.body->solids;
        const auto before = solids.size();
        solids.erase(std::remove(solids.begin(), solids.end(), &c), solids.end());
        // At once: the compound must never point at a shape about to be freed.
        if (solids.size() != before) RebuildCompound(*c.body);
    }
    c.childIndex = -1;
    c.body = nullptr;
    c.built = false;
}

void PhysicsWorld::AddBodyObject(BodyState& b) {
    if (b.inWorld) return;
    btRigidBody& body = *b.body;
    int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (b.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);
    dynamics_->addRigidBody(&body, btBroadphaseProxy::AllFilter, btBroadphaseProxy::AllFilter);
    // Comes after the add, because Bullet puts a body of zero mass to sleep as it adds it, and a
    // kinematic body has to stay active.
    body.forceActivationState(b.kinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    body.setDeactivationTime(0);
    b.inWorld = true;
}

void PhysicsWorld::RemoveBodyObject(BodyState& b) {
    if (!b.inWorld) return;
    dynamics_->removeRigidBody(b.body.get());
    b.inWorld = false;
}

void PhysicsWorld::RebuildCompound(BodyState& b) {
    if (!b.body) return;
    // The body leaves the world while its shape changes and comes back at the end, so Bullet makes
    // its bounds and pairs from the new shape.
    RemoveBodyObject(b);
    // Ordering by id makes the child order independent of the order in which colliders were added;
    // childIndex is set from it below.
    std::sort(b.solids.begin(), b.solids.end(),
              [](const ColliderState* x, const ColliderState* y) { return x->id < y->id; });
    if (b.solids.empty()) {
        b.body->setCollisionShape(&b.empty);
        b.compound.reset();
    } else {
        const ColliderState& only = *b.solids.front();
        if (b.solids.size() == 1 && only.geometry.kind == Collider::Geometry::Kind::Capsule &&
            only.local == btTransform::getIdentity()) {
            // A lone capsule at the body's origin needs no compound round it: Bullet then pairs the
            // capsule itself with the terrain.
            b.compound.reset();
            b.body->setCollisionShape(b.solids.front()->shape.get());
            b.solids.front()->childIndex = 0;
        } else {
            auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.solids.size()));
            for (size_t i = 0; i < b.solids.size(); ++i) {
                compound->addChildShape(b.solids[i]->local, b.solids[i]->shape.get());
                b.solids[i]->childIndex = static_cast<int>(i);
            }
            b.body->setCollisionShape(compound.get());
            b.compound = std::move(compound);
        }
        // Fast bodies sweep rather than tunnel through thin walls.
        btVector3 lo, hi;
        b.body->getCollisionShape()->getAabb(btTransform::getIdentity(), lo, hi);
        // With a smallest side of 1, a move of more than 0.5 in a step turns on the sweep, done
        // with a sphere of radius 0.4.
        const btVector3 ext = hi - lo;
        const float smallest = std::min({ext.x(), ext.y(), ext.z()});
        b.body->setCcdMotionThreshold(0.5f * smallest);
        b.body->setCcdSweptSphereRadius(0.4f * smallest);
    }
    // Makes SyncBody work out the mass properties again even if the mass is the same. shapeDirty
    // is cleared before that call, so a change SyncBody finds there can set it again.
    b.mass = -1;
    b.shapeDirty = false;
    SyncBody(b);  // mass and inertia for the new shape
    AddBodyObject(b);
}

void PhysicsWorld::ReaddAll() {
    // Pairs are filtered when Bullet makes them: after a change of the layer matrix, make them anew.
    for (auto& c : colliders_)
        if (c->object) {
            dynamics_->removeCollisionObject(c->object.get());
            dynamics_->addCollisionObject(c->object.get(), btBroadphaseProxy::AllFilter,
                                          btBroadphaseProxy::AllFilter);
        }
    // Bodies are not re-added here; marking them makes RebuildCompound do it later in the same
    // sync.
    for (auto& b : bodies_)
        if (b->inWorld) b->shapeDirty = true;
}

void PhysicsWorld::WakeBodiesNear(const btCollisionObject& obj) {
    struct Waker : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (o && o->getUserIndex() == kBodyObject && o->getActivationState() == ISLAND_SLEEPING)
                o->activate(true);
            return true;
        }
    } waker;
    if (!obj.getCollisionShape()) return;
    btVector3 lo, hi;
    obj.getCollisionShape()->getAabb(obj.getWorldTransform(), lo, hi);
    // Resting bodies may sit a little off the surface, so the box is widened by 0.05 on each side.
    // Only bounds are compared, so a body that is near but not touching may wake too.
    const btVector3 pad(0.05f, 0.05f, 0.05f);
    broadphase_->aabbTest(lo - pad, hi + pad, waker);
}

// Turns what the game asked for since the last step into a pose and velocities, then clears the
// requests. SyncBody must have run before, since this needs the Bullet body and a positive b.mass.
void PhysicsWorld::ApplyBodyInputs(BodyState& b, float dt) {
    Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    if (rb.hasMovePosition_ || rb.hasMoveRotation_) {
        Transform& t = rb.transform();
        if (rb.hasMovePosition_) t.SetPosition(rb.movePosition_);
        if (rb.hasMoveRotation_) t.SetRotation(rb.moveRotation_);
        rb.hasMovePosition_ = rb.hasMoveRotation_ = false;
        // Recorded here so that SyncBody does not take the move for a teleport.
        b.position = t.position();
        b.rotation = t.rotation();
        const btTransform x = ToBt(b.position, b.rotation);
        body.setWorldTransform(x);
        // A kinematic body keeps its last pose as where it came from, so Bullet gives it the velocity
        // of the move and it pushes what it sweeps into; a dynamic one is simply placed.
        if (!b.kinematic) body.setInterpolationWorldTransform(x);
        b.written = x;
        body.activate(true);
    }
    // Only a real input wakes a sleeping body; with all sums zero it is left asleep.
    const bool pushed = rb.forceSum_ != Vector3::zero() || rb.accelerationSum_ != Vector3::zero() ||
                        rb.impulseSum_ != Vector3::zero() || rb.velocityChangeSum_ != Vector3::zero() ||
                        rb.torqueSum_ != Vector3::zero() || rb.angularAccelerationSum_ != Vector3::zero() ||
                        rb.angularImpulseSum_ != Vector3::zero() ||
                        rb.angularVelocityChangeSum_ != Vector3::zero();
    if (!b.kinematic) {
        const float invMass = 1.0f / b.mass;
        btVector3 v = body.getLinearVelocity();
        btVector3 w = body.getAngularVelocity();
        if (pushed) {
            // Forces and accelerations act over dt; impulses and velocity changes act at once.
            // With mass 2 and dt 0.02, a force of 10 adds 0.1 to the speed, an impulse of 10 adds
            // 5.
            v += ToBt((rb.forceSum_ * invMass + rb.accelerationSum_) * dt + rb.impulseSum_ * invMass +
                      rb.velocityChangeSum_);
            w += body.getInvInertiaTensorWorld() * ToBt(rb.torqueSum_ * dt + rb.angularImpulseSum_) +
                 ToBt(rb.angularAccelerationSum_ * dt + rb.angularVelocityChangeSum_);
            body.activate(true);
        }
        // Dividing by 1 + dt * drag can slow a body but not reverse it, however large the drag:
        // drag 5 at dt 0.02 leaves 1 / 1.1, about 0.91 of the speed.
        if (rb.drag > 0) v *= 1.0f / (1.0f + dt * rb.drag);
        if (rb.angularDrag > 0) w *= 1.0f / (1.0f + dt * rb.angularDrag);
        // Applied after the inputs, so that pushes along a frozen axis are removed.
        v *= body.getLinearFactor();
        w *= body.getAngularFactor();
        const float maxW = std::max(0.0f, rb.maxAngularVelocity);
        // A spin of 14 rad/s with a limit of 7 is halved. At zero spin the test fails, so the
        // division by w.length() is not reached.
        if (w.length2() > maxW * maxW) w *= maxW / w.length();
        // Comes after the pushes, so a wish to sleep beats them and the activation they caused.
        if (rb.wantsSleep_) {
            v.setZero();
            w.setZero();
            body.forceActivationState(ISLAND_SLEEPING);
        }
        body.setLinearVelocity(v);
        body.setAngularVelocity(w);
        b.preStepVelocity = v;
    } else {
        // A kinematic body's velocity is its move over dt: 0.1 units in 0.02 s is 5 per second.
        // The move above left the interpolation pose behind for this, and WriteBack brings it
        // level after the step.
        b.preStepVelocity =
            (body.getWorldTransform().getOrigin() - body.getInterpolationWorldTransform().getOrigin()) / dt;
    }
    // Cleared for kinematic bodies too, so forces given to one are dropped, not saved up.
    rb.wantsSleep_ = false;
    rb.forceSum_ = rb.accelerationSum_ = rb.impulseSum_ = rb.velocityChangeSum_ = Vector3::zero();
    rb.torqueSum_ = rb.angularAccelerationSum_ = rb.angularImpulseSum_ = rb.angularVelocityChangeSum_ =
        Vector3::zero();
}

void PhysicsWorld::WriteBack(BodyState& b) {
    btRigidBody& body = *b.body;
    if (b.kinematic) {
        // Where it was moved is where it stays; the next step starts from here.
        body.setInterpolationWorldTransform(body.getWorldTransform());
        return;
    }
    btTransform x = body.getWorldTransform();
    if (body.getAngularVelocity().isZero() && !(x.getBasis() == b.written.getBasis())) {
        // Not turning: keep the exact rotation rather than Bullet's re-normalised copy of it.
        x.setBasis(b.written.getBasis());
        body.setWorldTransform(x);
        body.setInterpolationWorldTransform(x);
    }
    if (x == b.written) return;
    Transform& t = b.rb->transform();
    if (x.getOrigin() != b.written.getOrigin()) t.SetPosition(FromBt(x.getOrigin()));
    if (!(x.getBasis() == b.written.getBasis())) t.SetRotation(FromBt(x.getRotation()));
    b.written = x;
    // Read back from the Transform instead of copied from x, because setting it may round under a
    // parent. SyncBody compares exactly and would otherwise see a teleport.
    b.position = t.position();
    b.rotation = t.rotation();
}

}  // namespace pl
