#pragma once
// The six planes of what a view-projection matrix sees, for culling boxes before they are drawn.
#include <array>

#include "platform/core/math.h"
#include "platform/window/mat4.h"

namespace pl {

struct Frustum {
    // Each plane as (a, b, c, d): a point p is inside when a*p.x + b*p.y + c*p.z + d >= 0.
    std::array<std::array<float, 4>, 6> planes{};

    // From an OpenGL view-projection matrix (clip space -w..w on every axis).
    static Frustum FromViewProjection(const Mat4& viewProj);
    // False only when the whole box lies outside one plane (a box near a corner may pass).
    bool MaySee(const Vector3& boxMin, const Vector3& boxMax) const;
};

}  // namespace pl
