/*
 * Fills a view either by copying a camera's settings or by aiming at a focus point, then yields a
 * projection matrix for drawing or the pixel of a single world point. A view is a snapshot, so a
 * camera that moves later needs a new one.
 */
#include "platform/window/camera_view.h"

#include <cmath>

#include "platform/core/transform.h"
#include "platform/media/camera.h"

namespace pl {

namespace {
// Where the default view sits from the focus: a little behind and above, as a follow camera would.
const Vector3 kDefaultOffset{0, 3, -7};
}  // namespace

Mat4 CameraView::projection() const {
    // A far plane at or before the near one would leave no depth range; keep one.
    const float n = std::max(nearPlane, 1e-3f);
    // A near plane of 0.3 with a far plane of 0 gives a far plane of 0.3013.
    const float f = std::max(farPlane, n * 1.001f + 1e-3f);
    if (orthographic)
        return Mat4::Orthographic(std::max(orthographicSize, 1e-3f) * aspect,
                                  std::max(orthographicSize, 1e-3f), n, f);
    return Mat4::Perspective(fieldOfView, aspect, n, f);
}

Vector2 CameraView::halfExtentAtUnitDepth() const {
    if (orthographic) return {orthographicSize * aspect, orthographicSize};
    // The clamp keeps the tangent finite and above zero, because WorldToPixel divides by it; 60
    // degrees gives a half height of about 0.577.
    const float h = std::tan(Mathf::Clamp(fieldOfView, 0.01f, 179.0f) * 0.5f * Mathf::Deg2Rad);
    return {h * aspect, h};
}

Vector3 CameraView::WorldToPixel(const Vector3& world, float width, float height) const {
    const Vector3 local = Quaternion::Inverse(rotation) * (world - position);
    const Vector2 half = halfExtentAtUnitDepth();
    // In perspective a point behind the camera keeps its negative depth and lands mirrored, so a
    // caller must check the returned z before using the pixel.
    const float depth = orthographic ? 1.0f : (std::fabs(local.z) < 1e-6f ? 1e-6f : local.z);
    return {(0.5f + local.x / (2 * half.x * depth)) * width, (0.5f + local.y / (2 * half.y * depth)) * height,
            local.z};
}

CameraView CameraView::FromCamera(const Camera& camera) {
    CameraView v;
    v.position = camera.transform().position();
    v.rotation = camera.transform().rotation();
    v.fieldOfView = camera.fieldOfView;
    v.nearPlane = camera.nearClipPlane;
    v.farPlane = camera.farClipPlane;
    v.orthographic = camera.orthographic;
    v.orthographicSize = camera.orthographicSize;
    v.aspect = camera.aspect();
    v.background = camera.backgroundColor;
    v.cullingMask = camera.cullingMask;
    return v;
}

CameraView CameraView::LookingAt(const Vector3& focus, float aspect) {
    CameraView v;
    v.position = focus + kDefaultOffset;
    v.rotation = Quaternion::LookRotation(focus - v.position);
    v.aspect = aspect;
    return v;
}

}  // namespace pl
