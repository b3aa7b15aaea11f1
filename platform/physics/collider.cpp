/*
 * Joins colliders to the physics world and answers geometric queries about them. Enabling adds the
 * collider and disabling removes it, while the destructor makes the world forget one that still
 * has state. Bounds, nearest point and containment start from a fresh geometry() and the current
 * transform, not from the simulated body, so they also work while the collider is disabled.
 */
#include "platform/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/physics_state.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace pl {

namespace {

Vector3 Abs(const Vector3& v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

// Half of the capsule's inner segment, along its axis in world space.
Vector3 CapsuleHalfSegment(const Collider::Geometry& g, const Quaternion& rot) {
    // Height 2 and radius 0.5 leave a half segment of 0.5; a capsule no taller than its caps gives
    // zero and acts as a ball.
    Vector3 axis;
    axis[std::clamp(g.direction, 0, 2)] = 1;
    const float half = std::max(0.0f, g.height * 0.5f - g.radius);
    return rot * axis * half;
}

Vector3 ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p) {
    const Vector3 ab = b - a;
    const float len2 = ab.sqrMagnitude();
    // A segment of almost no length has no direction to project on, so either end will do.
    if (len2 < 1e-12f) return a;
    return a + ab * Mathf::Clamp01(Vector3::Dot(p - a, ab) / len2);
}

// Nearest point of a ball; `p` itself when inside.
Vector3 ClosestOnBall(const Vector3& c, float r, const Vector3& p) {
    const Vector3 d = p - c;
    const float m = d.magnitude();
    // The inside test also covers p at the centre, where r / m would divide by zero.
    return m <= r ? p : c + d * (r / m);
}

}  // namespace

Collider::~Collider() {
    if (!state_) return;
    // The service is looked up and checked for null, since the world may no longer have it during
    // teardown.
    if (auto* physics = world().FindService<PhysicsWorld>()) physics->Forget(*this);
    state_ = nullptr;
}

void Collider::OnEnable() {
    world().Service<PhysicsWorld>().AddCollider(*this);
}

void Collider::OnDisable() {
    if (auto* physics = world().FindService<PhysicsWorld>()) physics->RemoveCollider(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    // The body is reached through the simulation state, so a collider without state has none even
    // if its object carries a Rigidbody.
    return state_ && state_->body ? state_->body->rb : nullptr;
}

Transform& Collider::movingTransform() const {
    Rigidbody* rb = attachedRigidbody();
    return rb ? rb->transform() : transform();
}

Vector3 Collider::WorldCenter(const Geometry& g) const {
    return transform().position() + transform().rotation() * g.center;
}

Bounds Collider::bounds() const {
    const Geometry g = geometry();
    const Quaternion q = transform().rotation();
    const Vector3 c = WorldCenter(g);
    switch (g.kind) {
        case Geometry::Kind::Box: {
            // Summing the absolute rotated half axes gives the tightest world box: a unit
            // half-extent cube turned 45 degrees about y reaches about 1.414 along x and z.
            const Vector3 ext = Abs(q * Vector3(g.halfExtents.x, 0, 0)) +
                                Abs(q * Vector3(0, g.halfExtents.y, 0)) +
                                Abs(q * Vector3(0, 0, g.halfExtents.z));
            return {c, ext};
        }
        case Geometry::Kind::Capsule:
            return {c, Abs(CapsuleHalfSegment(g, q)) + Vector3(g.radius, g.radius, g.radius)};
        default:
            return {c, Vector3(g.radius, g.radius, g.radius)};
    }
}

Vector3 Collider::ClosestPoint(const Vector3& p) const {
    const Geometry g = geometry();
    const Quaternion q = transform().rotation();
    const Vector3 c = WorldCenter(g);
    switch (g.kind) {
        case Geometry::Kind::Box: {
            // In the box's own frame, clamping each axis separately gives the nearest point, and a
            // point inside comes back unchanged apart from rounding.
            Vector3 local = Quaternion::Inverse(q) * (p - c);
            for (int i = 0; i < 3; ++i)
                local[i] = Mathf::Clamp(local[i], -g.halfExtents[i], g.halfExtents[i]);
            return c + q * local;
        }
        case Geometry::Kind::Capsule: {
            const Vector3 h = CapsuleHalfSegment(g, q);
            return ClosestOnBall(ClosestOnSegment(c - h, c + h, p), g.radius, p);
        }
        default:
            return ClosestOnBall(c, g.radius, p);
    }
}

bool Collider::Contains(const Vector3& p) const {
    const Geometry g = geometry();
    const Quaternion q = transform().rotation();
    const Vector3 c = WorldCenter(g);
    switch (g.kind) {
        case Geometry::Kind::Box: {
            const Vector3 local = Quaternion::Inverse(q) * (p - c);
            for (int i = 0; i < 3; ++i)
                if (std::fabs(local[i]) > g.halfExtents[i]) return false;
            return true;
        }
        case Geometry::Kind::Capsule: {
            const Vector3 h = CapsuleHalfSegment(g, q);
            // Squared lengths are compared to avoid a square root; points exactly on the surface
            // count as inside.
            return (p - ClosestOnSegment(c - h, c + h, p)).sqrMagnitude() <= g.radius * g.radius;
        }
        default:
            return (p - c).sqrMagnitude() <= g.radius * g.radius;
    }
}

}  // namespace pl
