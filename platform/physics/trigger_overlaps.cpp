/*
 * Answers trigger pairs during Bullet's collision pass and records which collider states overlap.
 * Each pass clears the list, then the near callback gets every broadphase pair and offers it to
 * AnswerTriggerPair. Pairs that it declines go on to Bullet's default callback. The recorded
 * pointers are not owned here, and the list lasts only until the next pass.
 */
#include "platform/physics/trigger_overlaps.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#pragma GCC diagnostic pop

namespace pl::physics_detail {

namespace {

// The user pointer is read as a ColliderState only after the index has marked the object as a
// collider; the order of the two tests matters.
bool IsTrigger(const btCollisionObject& o) {
    return o.getUserIndex() == kColliderObject &&
           static_cast<const ColliderState*>(o.getUserPointer())->trigger;
}

// Convex, or a compound of convex children (a body's solids).
bool AllConvex(const btCollisionShape* shape) {
    if (!shape) return false;
    if (shape->isConvex()) return true;
    if (!shape->isCompound()) return false;
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    // Looks one level down only: a compound nested in a compound is not convex, so such a pair is
    // left to Bullet.
    for (int i = 0; i < compound->getNumChildShapes(); ++i)
        if (!compound->getChildShape(i)->isConvex()) return false;
    return true;
}

// The shapes touch or overlap, margins included: where Bullet's contact distance would be 0 or less.
bool Overlap(const btConvexShape& a, const btTransform& ta, const btConvexShape& b, const btTransform& tb) {
    btGjkEpaSolver2::sResults r;
    // Distance works on the shapes without their margins and fails when those already overlap.
    if (!btGjkEpaSolver2::Distance(&a, ta, &b, tb, tb.getOrigin() - ta.getOrigin(), r)) return true;
    // The margins are added back here. With margins of 0.04 each, a gap of 0.06 counts as touching
    // and one of 0.1 does not.
    return r.distance <= a.getMargin() + b.getMargin();
}

// Calls `f(shape, worldPose, state)` for the object's shape, or for each child of a body's compound.
template <class F>
void ForEachPart(const btCollisionObject& o, F&& f) {
    // The casts to btConvexShape below rely on AllConvex having passed for this object. Parts
    // without a collider state are skipped.
    const btCollisionShape* shape = o.getCollisionShape();
    if (!shape->isCompound()) {
        if (ColliderState* s = StateAt(&o, -1))
            f(*static_cast<const btConvexShape*>(shape), o.getWorldTransform(), *s);
        return;
    }
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    for (int i = 0; i < compound->getNumChildShapes(); ++i)
        if (ColliderState* s = StateAt(&o, i))
            f(*static_cast<const btConvexShape*>(compound->getChildShape(i)),
              o.getWorldTransform() * compound->getChildTransform(i), *s);
}

}  // namespace

TriggerAwareDispatcher::TriggerAwareDispatcher(btCollisionConfiguration* config)
    : btCollisionDispatcher(config) {
    setNearCallback(&TriggerAwareDispatcher::NearCallback);
}

void TriggerAwareDispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* pairs,
                                                       const btDispatcherInfo& info,
                                                       btDispatcher* dispatcher) {
    // Must come before the base call, which fills the list through NearCallback.
    overlaps_.clear();
    btCollisionDispatcher::dispatchAllCollisionPairs(pairs, info, dispatcher);
}

void TriggerAwareDispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                          const btDispatcherInfo& info) {
    // The downcast holds because only this class's constructor installs the callback, on itself.
    auto& self = static_cast<TriggerAwareDispatcher&>(dispatcher);
    auto* o0 = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* o1 = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (o0 && o1 && self.AnswerTriggerPair(*o0, *o1)) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

bool TriggerAwareDispatcher::AnswerTriggerPair(btCollisionObject& o0, btCollisionObject& o1) {
    if (!IsTrigger(o0) && !IsTrigger(o1)) return false;
    if (!AllConvex(o0.getCollisionShape()) || !AllConvex(o1.getCollisionShape())) return false;
    // A filtered pair counts as answered with no overlap, so Bullet does not process it either.
    if (!needsCollision(&o0, &o1)) return true;
    ForEachPart(o0, [&](const btConvexShape& s0, const btTransform& t0, ColliderState& c0) {
        ForEachPart(o1, [&](const btConvexShape& s1, const btTransform& t1, ColliderState& c1) {
            // Every part is tested against every part, so one object pair can add several entries:
            // 2 parts against 3 give up to 6. A state is never paired with itself.
            if (&c0 != &c1 && Overlap(s0, t0, s1, t1)) overlaps_.push_back({&c0, &c1});
        });
    });
    return true;
}

}  // namespace pl::physics_detail
