/*
 * Maps points between world space, the viewport (0 to 1 across the view) and screen pixels, and
 * builds rays from them. HalfExtent gives half the visible width and height at a depth; both
 * directions between world and viewport rest on it, which keeps them inverse to each other, while
 * the screen steps only scale by the pixel size. Switching a camera on or off notifies the
 * MediaWorld, which is also where the main camera is looked up.
 */
#include "platform/media/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/media/media_world.h"

namespace pl {

Camera* Camera::main(World& world) {
    return world.Service<MediaWorld>().mainCamera();
}

void Camera::OnEnable() {
    world().Service<MediaWorld>().CamerasChanged();
}
void Camera::OnDisable() {
    world().Service<MediaWorld>().CamerasChanged();
}

int Camera::pixelWidth() const {
    // At least 1, since the aspect and the screen conversions divide by these sizes.
    return std::max(1, world().Service<Input>().screenWidth);
}
int Camera::pixelHeight() const {
    return std::max(1, world().Service<Input>().screenHeight);
}

float Camera::aspect() const {
    if (fixedAspect > 0) return fixedAspect;
    return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight());
}

Vector2 Camera::HalfExtent(float z) const {
    if (orthographic) return {orthographicSize * aspect(), orthographicSize};
    // With a field of view of 90 and a depth of 10, h is 10 * tan(45 degrees) = 10, and an aspect
    // of 2 makes the half width 20. The clamp keeps the tangent finite and above 0.
    const float h = z * std::tan(Mathf::Clamp(fieldOfView, 0.01f, 179.0f) * 0.5f * Mathf::Deg2Rad);
    return {h * aspect(), h};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& p) const {
    const Transform& t = transform();
    const Vector3 v = Quaternion::Inverse(t.rotation()) * (p - t.position());
    // A point in the camera's own plane has no perspective image; keep it finite.
    float z = v.z;
    if (!orthographic && std::fabs(z) < 1e-6f) z = z < 0 ? -1e-6f : 1e-6f;
    const Vector2 half = HalfExtent(z);
    // A point at the right edge has v.x equal to half.x and lands on 0.5 + 0.5 = 1. The true depth
    // is returned, not the adjusted z.
    return {0.5f + v.x / (2.0f * half.x), 0.5f + v.y / (2.0f * half.y), v.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& vp) const {
    const Vector2 half = HalfExtent(vp.z);
    const Vector3 local{(vp.x - 0.5f) * 2.0f * half.x, (vp.y - 0.5f) * 2.0f * half.y, vp.z};
    const Transform& t = transform();
    return t.position() + t.rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    return {s.x / static_cast<float>(pixelWidth()), s.y / static_cast<float>(pixelHeight()), s.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& vp) const {
    const Vector3 origin = ViewportToWorldPoint({vp.x, vp.y, nearClipPlane});
    // Orthographic rays are parallel; only their origins differ.
    if (orthographic) return {origin, transform().forward()};
    Vector3 dir = (origin - transform().position()).normalized();
    // A near plane at 0 puts the origin on the camera itself, which leaves no direction to derive.
    if (dir.sqrMagnitude() == 0) dir = transform().forward();
    return {origin, dir};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace pl
