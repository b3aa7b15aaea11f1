#pragma once
// The result of a ray, line or sphere cast.
#include <cstdint>
#include <string>

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace pl {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

// Whether a query sees trigger colliders: as the physics world's global setting, never, or always.
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

// Every layer but "Ignore Raycast".
inline constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << 2);

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Ref<Collider> colliderRef;

    Collider* collider() const;
    GameObject* gameObject() const;
    // The transform of the hit collider's rigid body when it has one, else the collider's own.
    Transform* transform() const;
    Rigidbody* rigidbody() const;
    // The hit object's tag ("" when the collider is gone).
    const std::string& tag() const;
};

}  // namespace pl
