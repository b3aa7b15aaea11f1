/*
 * Applies the object's scale to the box: the centre keeps the scale's sign, while extents are made
 * non-negative, so size 2 at scale -3 gives half extent 3.
 */
#include "platform/physics/box_collider.h"

#include <cmath>

#include "platform/core/game_object.h"

namespace pl {

Collider::Geometry BoxCollider::geometry() const {
    const Vector3 s = transform().lossyScale();
    const Vector3 scaled = Vector3::Scale(size, s);
    Geometry g;
    g.kind = Geometry::Kind::Box;
    g.center = Vector3::Scale(center, s);
    g.halfExtents = {std::fabs(scaled.x) * 0.5f, std::fabs(scaled.y) * 0.5f, std::fabs(scaled.z) * 0.5f};
    return g;
}

}  // namespace pl
