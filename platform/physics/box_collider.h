/*
 * A box collider stored unscaled as a centre and full edge lengths; geometry() applies the
 * object's scale and halves the lengths.
 */
#pragma once
#include "platform/physics/collider.h"

namespace pl {

class BoxCollider : public Collider {
public:
    PL_COMPONENT(BoxCollider)
    Vector3 center;
    Vector3 size = Vector3::one();

    Geometry geometry() const override;

    static void Register(TypeBuilder<BoxCollider>& t) {
        t.Inherit<Collider>();
        t.Field("center", &BoxCollider::center);
        t.Field("size", &BoxCollider::size);
    }
};

}  // namespace pl
