#pragma once
// What a collision callback receives: the other collider, where the two touch and how fast they met.
#include <array>
#include <span>

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace pl {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct ContactPoint {
    Vector3 point;
    Vector3 normal;        // points from the other collider toward the receiver
    float separation = 0;  // negative while the two overlap
};

struct Collision {
    // The other side of the contact.
    Ref<Collider> collider;
    // Velocity of the other body minus the receiver's, as they met (before the step resolved them).
    Vector3 relativeVelocity;
    // The solver's push on the receiver over the step (N*s), summed over the contact points.
    Vector3 impulse;

    static constexpr int kMaxContacts = 8;
    std::array<ContactPoint, kMaxContacts> contactBuffer{};
    int contactCount = 0;

    std::span<const ContactPoint> contacts() const {
        return {contactBuffer.data(), static_cast<size_t>(contactCount)};
    }
    const ContactPoint& GetContact(int i) const { return contactBuffer[static_cast<size_t>(i)]; }
    // The other collider's object; its rigid body (when it has one) and the transform that body
    // moves (else the collider's own).
    GameObject* gameObject() const;
    Rigidbody* rigidbody() const;
    Transform* transform() const;
};

}  // namespace pl
