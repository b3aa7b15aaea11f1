/*
 * Builds the matrices that carry points from model space through world and eye space to clip
 * space. The builders start from the identity that a new Mat4 holds and overwrite the entries that
 * differ, so an untouched entry keeps its identity value. Points are columns, so in a product the
 * right-hand matrix acts first, as in projection * view * model.
 */
#include "platform/window/mat4.h"

#include <cmath>

namespace pl {

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            float s = 0;
            for (int k = 0; k < 4; ++k) s += at(row, k) * o.at(k, col);
            r.at(row, col) = s;
        }
    return r;
}

Vector3 Mat4::TransformPoint(const Vector3& p) const {
    float v[4];
    for (int row = 0; row < 4; ++row)
        v[row] = at(row, 0) * p.x + at(row, 1) * p.y + at(row, 2) * p.z + at(row, 3);
    // A w within 1e-12 of zero is replaced, which avoids a division by zero; a tiny negative w
    // turns positive here.
    const float w = std::fabs(v[3]) > 1e-12f ? v[3] : 1e-12f;
    return {v[0] / w, v[1] / w, v[2] / w};
}

Mat4 Mat4::Translate(const Vector3& t) {
    Mat4 r;
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    return r;
}

Mat4 Mat4::Scale(const Vector3& s) {
    Mat4 r;
    r.at(0, 0) = s.x;
    r.at(1, 1) = s.y;
    r.at(2, 2) = s.z;
    return r;
}

Mat4 Mat4::Rotate(const Quaternion& q) {
    // The columns are the rotated axes, so the matrix agrees with Quaternion * Vector3.
    const Vector3 axes[3] = {q * Vector3::right(), q * Vector3::up(), q * Vector3::forward()};
    Mat4 r;
    for (int col = 0; col < 3; ++col) {
        r.at(0, col) = axes[col].x;
        r.at(1, col) = axes[col].y;
        r.at(2, col) = axes[col].z;
    }
    return r;
}

Mat4 Mat4::TRS(const Vector3& t, const Quaternion& q, const Vector3& s) {
    Mat4 r = Rotate(q);
    const float scale[3] = {s.x, s.y, s.z};
    // Scaling whole columns equals multiplying by Scale on the right, so the scale runs along the
    // object's own axes.
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row) r.at(row, col) *= scale[col];
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    return r;
}

Mat4 Mat4::View(const Vector3& position, const Quaternion& rotation) {
    // Into the camera's own frame (the inverse rotation is the transpose), then z flipped: the
    // engine's camera looks along +z, OpenGL's along -z.
    const Vector3 axes[3] = {rotation * Vector3::right(), rotation * Vector3::up(),
                             rotation * Vector3::forward()};
    const float flip[3] = {1, 1, -1};
    Mat4 r;
    for (int row = 0; row < 3; ++row) {
        r.at(row, 0) = axes[row].x * flip[row];
        r.at(row, 1) = axes[row].y * flip[row];
        r.at(row, 2) = axes[row].z * flip[row];
        // For an unrotated camera at z = -10, row 2 gets -(-10) * -1 = -10: the world origin lies
        // 10 units down the eye's -z.
        r.at(row, 3) = -Vector3::Dot(axes[row], position) * flip[row];
    }
    return r;
}

Mat4 Mat4::Perspective(float fovYDegrees, float aspect, float n, float f) {
    const float t = 1.0f / std::tan(Mathf::Clamp(fovYDegrees, 0.01f, 179.0f) * 0.5f * Mathf::Deg2Rad);
    Mat4 r;
    r.at(0, 0) = t / aspect;
    r.at(1, 1) = t;
    // With w = -z from row 3, depth at z = -n comes out as -1 and at z = -f as +1. n and f must
    // differ, and aspect must not be 0.
    r.at(2, 2) = (f + n) / (n - f);
    r.at(2, 3) = 2 * f * n / (n - f);
    r.at(3, 2) = -1;
    r.at(3, 3) = 0;
    return r;
}

Mat4 Mat4::Orthographic(float hw, float hh, float n, float f) {
    Mat4 r;
    r.at(0, 0) = 1 / hw;
    r.at(1, 1) = 1 / hh;
    r.at(2, 2) = -2 / (f - n);
    r.at(2, 3) = -(f + n) / (f - n);
    return r;
}

Mat4 Mat4::Screen(float w, float h) {
    Mat4 r;
    // At w = 800, x = 0 gives -1, x = 400 gives 0 and x = 800 gives 1.
    r.at(0, 0) = 2 / w;
    r.at(1, 1) = 2 / h;
    r.at(0, 3) = -1;
    r.at(1, 3) = -1;
    return r;
}

}  // namespace pl
