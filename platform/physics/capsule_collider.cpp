/*
 * Turns the capsule's unscaled fields into geometry scaled by its object, with the axis forced
 * into 0..2.
 */
#include "platform/physics/capsule_collider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"

namespace pl {

Collider::Geometry CapsuleCollider::geometry() const {
    const Vector3 s = transform().lossyScale();
    const int axis = std::clamp(direction, 0, 2);
    // The larger cross-axis scale wins, keeping the section round: direction 1 at scale (2, 1, 3)
    // turns radius 0.5 into 1.5.
    const float radial = std::max(std::fabs(s[(axis + 1) % 3]), std::fabs(s[(axis + 2) % 3]));
    Geometry g;
    g.kind = Geometry::Kind::Capsule;
    g.center = Vector3::Scale(center, s);
    g.direction = axis;
    g.radius = std::fabs(radius) * radial;
    // Never shorter than its two caps.
    g.height = std::max(std::fabs(height) * std::fabs(s[axis]), 2.0f * g.radius);
    return g;
}

}  // namespace pl
