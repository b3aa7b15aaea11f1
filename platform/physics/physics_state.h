#pragma once
// Bullet-side state of what the physics world simulates. Internal to the physics module: only its
// own .cpp files include this (and with it Bullet's headers).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
#pragma GCC diagnostic ignored "-Wunused-variable"
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletDynamicsCommon.h>
#pragma GCC diagnostic pop

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/physics/collider.h"

namespace pl {
class Rigidbody;
}

namespace pl::physics_detail {

inline btVector3 ToBt(const Vector3& v) {
    return {v.x, v.y, v.z};
}
inline Vector3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline btQuaternion ToBt(const Quaternion& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Quaternion FromBt(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}
inline btTransform ToBt(const Vector3& p, const Quaternion& q) {
    return btTransform(ToBt(q), ToBt(p));
}

// What a Bullet collision object's user index says it belongs to.
enum ObjectKind : int { kColliderObject = 1, kBodyObject = 2 };

struct BodyState;

struct ColliderState {
    Collider* collider = nullptr;
    std::uint64_t id = 0;
    bool built = false;
    Collider::Geometry geometry;
    bool trigger = false;
    int layer = 0;
    std::unique_ptr<btCollisionShape> shape;
    std::vector<float> heights;  // a terrain's samples, which the heightfield shape reads in place
    // Own Bullet object: static solids and every trigger (a trigger on a body follows the body).
    std::unique_ptr<btCollisionObject> object;
    BodyState* body = nullptr;  // the body it moves with
    int childIndex = -1;        // place in the body's compound (solids on a body)
    btTransform pose;           // world pose of the shape last given to Bullet
    btTransform local;          // pose in the body's frame (solids on a body)
};

struct BodyState {
    Rigidbody* rb = nullptr;
    std::uint64_t id = 0;
    std::unique_ptr<btRigidBody> body;
    std::unique_ptr<btCompoundShape> compound;
    btEmptyShape empty;
    std::vector<ColliderState*> solids;  // compound children, by collider id
    bool shapeDirty = true;
    bool inWorld = false;
    // Settings as last given to Bullet.
    float mass = -1;
    bool kinematic = false;
    bool gravity = true;
    int constraints = -1;
    int layer = 0;
    // The object's pose as last read or written, to tell the game's teleports from our own writes.
    Vector3 position;
    Quaternion rotation;
    btTransform written;  // Bullet pose after our last write-back
    btVector3 preStepVelocity{0, 0, 0};
};

// The collider behind a Bullet object; `childIndex` picks the child of a body's compound.
inline ColliderState* StateAt(const btCollisionObject* obj, int childIndex) {
    if (!obj) return nullptr;
    if (obj->getUserIndex() == kColliderObject) return static_cast<ColliderState*>(obj->getUserPointer());
    if (obj->getUserIndex() != kBodyObject) return nullptr;
    auto* b = static_cast<BodyState*>(obj->getUserPointer());
    if (b->solids.empty()) return nullptr;
    if (childIndex < 0 || static_cast<size_t>(childIndex) >= b->solids.size())
        return b->solids.size() == 1 ? b->solids[0] : nullptr;
    return b->solids[static_cast<size_t>(childIndex)];
}

inline Rigidbody* BodyOf(const ColliderState& c) {
    return c.body ? c.body->rb : nullptr;
}

// Lists of components the world applies each step (constant forces, joints): each one once.
template <class T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
    for (const Ref<T>& r : list)
        if (r.get() == &item) return;
    list.emplace_back(&item);
}
// Drops `item` and any entry whose component is gone.
template <class T>
void RemoveFrom(std::vector<Ref<T>>& list, T& item) {
    list.erase(
        std::remove_if(list.begin(), list.end(), [&](const Ref<T>& r) { return !r || r.get() == &item; }),
        list.end());
}

}  // namespace pl::physics_detail
