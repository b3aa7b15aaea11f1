#pragma once
#include "platform/physics/collider.h"

namespace pl {

// A capsule along one local axis; `height` counts both caps, so a height below 2 x radius is a sphere.
class CapsuleCollider : public Collider {
public:
    PL_COMPONENT(CapsuleCollider)
    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;  // 0 x, 1 y, 2 z

    Geometry geometry() const override;

    static void Register(TypeBuilder<CapsuleCollider>& t) {
        t.Inherit<Collider>();
        t.Field("center", &CapsuleCollider::center);
        t.Field("radius", &CapsuleCollider::radius);
        t.Field("height", &CapsuleCollider::height);
        t.Field("direction", &CapsuleCollider::direction);
    }
};

}  // namespace pl
