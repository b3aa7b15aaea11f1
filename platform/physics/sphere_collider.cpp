/*
 * Scales the sphere's fields by the object's world scale.
 */
#include "platform/physics/sphere_collider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"

namespace pl {

Collider::Geometry SphereCollider::geometry() const {
    const Vector3 s = transform().lossyScale();
    Geometry g;
    g.kind = Geometry::Kind::Sphere;
    g.center = Vector3::Scale(center, s);
    // A sphere cannot stretch, so the largest axis wins: radius 0.5 at scale (1, -3, 2) gives 1.5.
    g.radius = std::fabs(radius) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    return g;
}

}  // namespace pl
