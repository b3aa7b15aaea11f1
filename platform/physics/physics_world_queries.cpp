// Queries: rays, lines, swept spheres and overlaps, each with a layer mask and a trigger setting.
#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_state.h"
#include "platform/physics/physics_world.h"

namespace pl {

using namespace physics_detail;

namespace {

// Rays longer than this are cut here: past it single precision cannot place a hit anyway.
constexpr float kMaxQueryDistance = 100000.0f;

// Each collector holds one of these and asks it twice: MayHit for a whole object before its shape
// is tested, then Accepts for the one collider that was hit.
struct Filter {
    std::uint32_t layerMask;
    bool triggers;
    bool Accepts(const ColliderState& s) const {
        if (!s.collider || !s.collider->isActiveAndEnabled()) return false;
        if (s.trigger && !triggers) return false;
        // Bit n of the mask stands for layer n. The & 31 keeps the shift within 32 bits: layer 5
        // needs bit 0x20, and a layer number of 33 would be judged as layer 1.
        return (layerMask & (1u << (s.layer & 31))) != 0;
    }
    // Asked by the broadphase before Bullet tests the object's shape: an object none of whose
    // colliders the query accepts is never tested at all.
    bool MayHit(const btBroadphaseProxy* proxy) const {
        const auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!obj) return false;
        // The user index says what the user pointer points to, so it must be checked before either
        // cast: a ColliderState for a collider with its own object, a BodyState for a rigid body.
        if (obj->getUserIndex() == kColliderObject)
            return Accepts(*static_cast<const ColliderState*>(obj->getUserPointer()));
        if (obj->getUserIndex() != kBodyObject) return false;
        const auto* body = static_cast<const BodyState*>(obj->getUserPointer());
        // A body is a single object for all its solids, so one accepted collider lets the whole
        // body through. The collectors must therefore call Accepts again on the child that was
        // hit.
        return std::any_of(body->solids.begin(), body->solids.end(),
                           [&](const ColliderState* s) { return Accepts(*s); });
    }
};

int ChildOf(const btCollisionWorld::LocalShapeInfo* info) {
    // For a compound, Bullet reports the child's index in m_triangleIndex. A plain convex shape
    // comes with no shape info, which gives -1.
    return info ? info->m_triangleIndex : -1;
}

btVector3 WorldNormal(const btCollisionObject* obj, const btVector3& n, bool inWorld) {
    // A normal is a direction, so it is turned by the object's basis but not moved by its origin.
    // A zero normal is returned as it is, since normalising it would divide by zero.
    const btVector3 w = inWorld ? n : obj->getWorldTransform().getBasis() * n;
    return w.length2() > 0 ? w.normalized() : w;
}

// The distance is kept as a fraction of the ray, from 0 to 1, until CastRay turns the hit into a
// RaycastHit.
struct RayHitRaw {
    ColliderState* state;
    float fraction;
    btVector3 normal;
};

// Collects the hits of one ray: the nearest only, or the nearest of each collider.
struct RayCollector : btCollisionWorld::RayResultCallback {
    Filter filter;
    Vector3 origin;
    bool all = false;
    RayHitRaw nearest{nullptr, 1, {}};
    std::vector<RayHitRaw> hits;

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.MayHit(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        ColliderState* s = StateAt(r.m_collisionObject, ChildOf(r.m_localShapeInfo));
        // Returning the fraction unchanged leaves the search range as it was, so a refused
        // collider does not hide what lies behind it. A collider that contains the ray's origin is
        // refused too: a ray that starts inside a sphere does not hit that sphere.
        if (!s || !filter.Accepts(*s) || s->collider->Contains(origin)) return m_closestHitFraction;
        const btVector3 n = WorldNormal(r.m_collisionObject, r.m_hitNormalLocal, normalInWorldSpace);
        if (!all) {
            // The fraction starts at 1, so the test for a null state lets in a first hit at
            // exactly 1, the very end of the ray. After that only nearer hits count: with 0.7
            // stored, 0.3 replaces it and a later 0.5 is dropped.
            if (nearest.state && r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
            nearest = {s, r.m_hitFraction, n};
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
            return m_closestHitFraction;
        }
        // One collider can report several hits, for example on different triangles of a terrain,
        // so it keeps one entry with its smallest fraction.
        auto same = std::find_if(hits.begin(), hits.end(), [&](const RayHitRaw& h) { return h.state == s; });
        if (same == hits.end())
            hits.push_back({s, r.m_hitFraction, n});
        else if (r.m_hitFraction < same->fraction)
            *same = {s, r.m_hitFraction, n};
        m_collisionObject = r.m_collisionObject;
        return m_closestHitFraction;  // stays 1: every hit along the ray is wanted
    }
};

struct SweepCollector : btCollisionWorld::ConvexResultCallback {
    Filter filter;
    Vector3 origin;
    float radius = 0;
    ColliderState* best = nullptr;
    btVector3 point, normal;

    bool needsCollision(btBroadphaseProxy* proxy) const override { return filter.MayHit(proxy); }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        ColliderState* s = StateAt(r.m_hitCollisionObject, ChildOf(r.m_localShapeInfo));
        if (!s || !filter.Accepts(*s)) return m_closestHitFraction;
        // Colliders the sphere already overlaps where it starts are not hit.
        if (r.m_hitFraction <= 0 ||
            (s->geometry.kind != Collider::Geometry::Kind::Terrain &&
             (s->collider->ClosestPoint(origin) - origin).sqrMagnitude() < radius * radius))
            return m_closestHitFraction;
        if (best && r.m_hitFraction >= m_closestHitFraction) return m_closestHitFraction;
        best = s;
        // Despite the field's name, Bullet gives a sweep's hit point in world space, so it is
        // stored as it is; the normal may still have to be turned.
        point = r.m_hitPointLocal;
        normal = WorldNormal(r.m_hitCollisionObject, r.m_hitNormalLocal, normalInWorldSpace);
        m_closestHitFraction = r.m_hitFraction;
        return m_closestHitFraction;
    }
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
    Filter filter;
    const btCollisionObject* probe = nullptr;
    std::vector<ColliderState*> found;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return proxy->m_clientObject != probe && filter.MayHit(proxy);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet also reports pairs that are merely close. A positive distance is a gap; zero,
        // just touching, counts as an overlap.
        if (cp.getDistance() > 0) return 0;
        // The probe can arrive on either side of the pair, so take the other object together with
        // the index that belongs to it. Mixing the two would look up the wrong child.
        const bool probeIs0 = w0->getCollisionObject() == probe;
        ColliderState* s = StateAt(probeIs0 ? w1->getCollisionObject() : w0->getCollisionObject(),
                                   probeIs0 ? index1 : index0);
        if (s && filter.Accepts(*s) && std::find(found.begin(), found.end(), s) == found.end())
            found.push_back(s);
        return 0;
    }
};

}  // namespace

bool PhysicsWorld::HitsTriggers(QueryTriggerInteraction q) const {
    // An explicit Collide wins over the world's setting, UseGlobal follows queriesHitTriggers, and
    // other values leave triggers out.
    return q == QueryTriggerInteraction::Collide ||
           (q == QueryTriggerInteraction::UseGlobal && queriesHitTriggers);
}

RaycastHit PhysicsWorld::MakeHit(Collider& c, const Vector3& point, const Vector3& normal,
                                 float distance) const {
    RaycastHit hit;
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    hit.colliderRef = Ref<Collider>(&c);
    return hit;
}

// A ray of the query's length: its nearest hit into `nearest`, or every hit into `all`; false when
// nothing is hit (or the ray is empty).
bool PhysicsWorld::CastRay(const Vector3& origin, const Vector3& direction, float maxDistance,
                           std::uint32_t layerMask, QueryTriggerInteraction triggers, RaycastHit* nearest,
                           std::vector<RaycastHit>* all) {
    const float len = direction.magnitude();
    const float length = std::min(maxDistance, kMaxQueryDistance);
    // Written as negated comparisons so that NaN fails as well. A zero direction has no heading
    // and is refused before the division below.
    if (!(len > 1e-12f) || !(length > 0)) return false;
    SyncIfStale();
    const Vector3 from = origin;
    // The direction is normalised here, so its length has no effect on the result: with direction
    // (0, 0, 2) and a length of 10 the ray ends 10 units away, and a hit at fraction 0.25 has
    // distance 2.5.
    const Vector3 to = origin + direction / len * length;
    RayCollector cb;
    cb.filter = {layerMask, HitsTriggers(triggers)};
    cb.origin = origin;
    cb.all = all != nullptr;
    dynamics_->rayTest(ToBt(from), ToBt(to), cb);
    auto make = [&](const RayHitRaw& h) {
        return MakeHit(*h.state->collider, Vector3::LerpUnclamped(from, to, h.fraction), FromBt(h.normal),
                       h.fraction * length);
    };
    if (!all) {
        if (!cb.nearest.state) return false;
        *nearest = make(cb.nearest);
        return true;
    }
    // Nearest first. Equal fractions fall back to the collider's id, so the order does not depend
    // on the order in which Bullet found the hits.
    std::sort(cb.hits.begin(), cb.hits.end(), [](const RayHitRaw& a, const RayHitRaw& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.state->id < b.state->id;
    });
    all->reserve(cb.hits.size());
    for (const RayHitRaw& h : cb.hits) all->push_back(make(h));
    return !all->empty();
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                           float maxDistance, std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    return CastRay(origin, direction, maxDistance, layerMask, triggers, &hit, nullptr);
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool PhysicsWorld::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, std::uint32_t layerMask,
                           QueryTriggerInteraction triggers) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, std::uint32_t layerMask,
                                                 QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    CastRay(origin, direction, maxDistance, layerMask, triggers, nullptr, &hits);
    return hits;
}

bool PhysicsWorld::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit,
                            std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    const Vector3 d = end - start;
    // The difference serves as direction and its magnitude as length, so equal end points give no
    // hit.
    return Raycast(start, d, hit, d.magnitude(), layerMask, triggers);
}

bool PhysicsWorld::Linecast(const Vector3& start, const Vector3& end, std::uint32_t layerMask,
                            QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask, triggers);
}

bool PhysicsWorld::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                              float maxDistance, std::uint32_t layerMask, QueryTriggerInteraction triggers) {
    const float len = direction.magnitude();
    const float dist = std::min(maxDistance, kMaxQueryDistance);
    if (!(len > 1e-12f) || !(dist > 0) || !(radius > 0)) return false;
    SyncIfStale();
    const Vector3 d = direction / len;
    btSphereShape sphere(radius);
    const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt(origin + d * dist));
    SweepCollector cb;
    cb.filter = {layerMask, HitsTriggers(triggers)};
    cb.origin = origin;
    cb.radius = radius;
    dynamics_->convexSweepTest(&sphere, from, to, cb);
    if (!cb.best) return false;
    // The distance is how far the sphere's centre travelled, not how far away the contact point
    // is: a sphere of radius 1 sent straight at a wall 5 units off stops at distance 4.
    hit = MakeHit(*cb.best->collider, FromBt(cb.point), FromBt(cb.normal), cb.m_closestHitFraction * dist);
    return true;
}

std::vector<Collider*> PhysicsWorld::Overlap(btCollisionShape& shape, const Vector3& center,
                                             const Quaternion& rotation, std::uint32_t layerMask,
                                             QueryTriggerInteraction triggers) {
    SyncIfStale();
    // The probe is only passed to contactTest and not added to the world, so it and the caller's
    // shape need to live no longer than this call.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(ToBt(center, rotation.normalized()));
    OverlapCollector cb;
    cb.filter = {layerMask, HitsTriggers(triggers)};
    cb.probe = &probe;
    dynamics_->contactTest(&probe, cb);
    std::sort(cb.found.begin(), cb.found.end(),
              [](const ColliderState* a, const ColliderState* b) { return a->id < b->id; });
    std::vector<Collider*> out;
    out.reserve(cb.found.size());
    for (ColliderState* s : cb.found) out.push_back(s->collider);
    return out;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius,
                                                   std::uint32_t layerMask,
                                                   QueryTriggerInteraction triggers) {
    if (!(radius > 0)) return {};
    btSphereShape sphere(radius);
    return Overlap(sphere, center, Quaternion::identity(), layerMask, triggers);
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                                const Quaternion& orientation, std::uint32_t layerMask,
                                                QueryTriggerInteraction triggers) {
    // Negative half extents count as their size; a zero or NaN one yields an empty result.
    const btVector3 h(std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z));
    if (!(h.x() > 0 && h.y() > 0 && h.z() > 0)) return {};
    btBoxShape box(h);
    // Bullet's usual margin of 0.04 is too thick for a thin box, so it is held to a quarter of the
    // smallest half extent: 0.02 gives 0.005, while 1 keeps 0.04.
    box.setMargin(std::min(0.04f, 0.25f * std::min({h.x(), h.y(), h.z()})));
    return Overlap(box, center, orientation, layerMask, triggers);
}

}  // namespace pl
