#pragma once
// What the window looks through this frame: the scene's main camera when there is one, else a
// default view from behind and above a focus point. Its projection is the camera's own (field of
// view, clip planes, aspect, orthographic size), so a world point lands on the pixel that
// pl::Camera::WorldToScreenPoint names.
#include "platform/core/math.h"
#include "platform/window/mat4.h"

namespace pl {

class Camera;

struct CameraView {
    Vector3 position;
    Quaternion rotation;
    float fieldOfView = 60;
    float nearPlane = 0.3f;
    float farPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;
    float aspect = 16.0f / 9.0f;
    Color background{0.19f, 0.3f, 0.47f, 1};
    int cullingMask = -1;

    Mat4 view() const { return Mat4::View(position, rotation); }
    Mat4 projection() const;
    Mat4 viewProjection() const { return projection() * view(); }
    // Half the view's width and height one unit in front of the camera (perspective), or the
    // orthographic half extents.
    Vector2 halfExtentAtUnitDepth() const;
    // The pixel (origin bottom left) and depth of a world point in a `width` x `height` image.
    Vector3 WorldToPixel(const Vector3& world, float width, float height) const;

    static CameraView FromCamera(const Camera& camera);
    // Behind and above `focus`, looking at it along +z (the way the world's objects face by default).
    static CameraView LookingAt(const Vector3& focus, float aspect);
};

}  // namespace pl
