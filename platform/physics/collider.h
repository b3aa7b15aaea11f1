#pragma once
// Colliders: the shapes the physics world simulates and queries. A collider on an object with a
// rigid body (or under one) moves with that body; without one it is static. It follows its object's
// world pose, lossy scale and active flag, and takes part only while enabled and active.
#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace pl {

class Rigidbody;
class PhysicsWorld;
namespace physics_detail {
struct ColliderState;
}

class Collider : public Component {
public:
    PL_COMPONENT(Collider)
    ~Collider() override;

    // A trigger reports overlaps (OnTriggerEnter/Stay/Exit) and never pushes anything.
    bool isTrigger = false;

    // The shape in its object's space with the object's lossy scale applied; what the physics
    // world builds, and what it compares to notice a change.
    struct Geometry {
        enum class Kind { Sphere, Box, Capsule, Terrain };
        Kind kind = Kind::Sphere;
        Vector3 center;             // offset from the object's origin, in the object's rotated frame
        Vector3 halfExtents;        // box
        float radius = 0;           // sphere, capsule
        float height = 0;           // capsule: full height, caps included
        int direction = 1;          // capsule axis: 0 x, 1 y, 2 z
        std::uint64_t version = 0;  // terrain: the heightfield's build number
        bool operator==(const Geometry&) const = default;
    };
    virtual Geometry geometry() const = 0;

    // The body this collider moves with (none for a static collider or while it is not simulated).
    Rigidbody* attachedRigidbody() const;
    // The transform that moves this collider: its body's, else its own.
    Transform& movingTransform() const;
    // World-space box around the collider.
    virtual Bounds bounds() const;
    // The point of the collider nearest to `p` (p itself when inside).
    virtual Vector3 ClosestPoint(const Vector3& p) const;
    // Whether `p` lies inside the collider's volume.
    virtual bool Contains(const Vector3& p) const;

    void OnEnable() override;
    void OnDisable() override;

    static void Register(TypeBuilder<Collider>& t) { t.Field("isTrigger", &Collider::isTrigger); }

protected:
    // World position of the shape's centre and the world rotation of the shape.
    Vector3 WorldCenter(const Geometry& g) const;

private:
    friend class PhysicsWorld;
    physics_detail::ColliderState* state_ = nullptr;
};

}  // namespace pl
