/*
 * Declares a sphere shape whose centre and radius are kept unscaled; geometry() applies the
 * object's scale whenever it is asked.
 */
#pragma once
#include "platform/physics/collider.h"

namespace pl {

class SphereCollider : public Collider {
public:
    PL_COMPONENT(SphereCollider)
    Vector3 center;
    float radius = 0.5f;

    Geometry geometry() const override;

    static void Register(TypeBuilder<SphereCollider>& t) {
        t.Inherit<Collider>();
        t.Field("center", &SphereCollider::center);
        t.Field("radius", &SphereCollider::radius);
    }
};

}  // namespace pl
