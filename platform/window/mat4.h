#pragma once
// A 4x4 matrix in OpenGL's column-major order, for the window's shaders. Model matrices place
// objects in the engine's world space (y up, z forward); the view matrix turns that into OpenGL's
// eye space, where the camera looks down -z.
#include <array>

#include "platform/core/math.h"

namespace pl {

struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int row, int col) { return m[static_cast<size_t>(col * 4 + row)]; }
    float at(int row, int col) const { return m[static_cast<size_t>(col * 4 + row)]; }
    const float* data() const { return m.data(); }

    Mat4 operator*(const Mat4& o) const;
    Vector3 TransformPoint(const Vector3& p) const;  // with the perspective divide

    static Mat4 Identity() { return {}; }
    static Mat4 Translate(const Vector3& t);
    static Mat4 Scale(const Vector3& s);
    static Mat4 Rotate(const Quaternion& q);
    // Translate * Rotate * Scale.
    static Mat4 TRS(const Vector3& t, const Quaternion& q, const Vector3& s);
    // Eye space of a camera at `position` turned by `rotation` (its local z forward).
    static Mat4 View(const Vector3& position, const Quaternion& rotation);
    static Mat4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
    static Mat4 Orthographic(float halfWidth, float halfHeight, float nearPlane, float farPlane);
    // Pixels with the origin bottom left to clip space, for the interface.
    static Mat4 Screen(float width, float height);
};

}  // namespace pl
