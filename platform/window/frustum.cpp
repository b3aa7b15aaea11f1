#include "platform/window/frustum.h"

#include <cmath>

namespace pl {

Frustum Frustum::FromViewProjection(const Mat4& m) {
    // A clip-space point is inside when -w <= x, y, z <= w: each bound is row 3 plus or minus a row.
    Frustum f;
    for (int axis = 0; axis < 3; ++axis)
        for (int side = 0; side < 2; ++side) {
            const float sign = side == 0 ? 1.0f : -1.0f;
            auto& p = f.planes[static_cast<size_t>(axis * 2 + side)];
            for (int col = 0; col < 4; ++col)
                p[static_cast<size_t>(col)] = m.at(3, col) + sign * m.at(axis, col);
            const float len = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
            if (len > 1e-12f)
                for (float& v : p) v /= len;
        }
    return f;
}

bool Frustum::MaySee(const Vector3& lo, const Vector3& hi) const {
    for (const auto& p : planes) {
        // The box corner furthest along the plane's normal.
        const Vector3 far{p[0] >= 0 ? hi.x : lo.x, p[1] >= 0 ? hi.y : lo.y, p[2] >= 0 ? hi.z : lo.z};
        if (p[0] * far.x + p[1] * far.y + p[2] * far.z + p[3] < 0) return false;
    }
    return true;
}

}  // namespace pl
