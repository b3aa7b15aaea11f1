#pragma once
// A camera: field of view, clip planes, orthographic size, and the conversions between world,
// viewport (0..1 from the bottom left) and screen (pixels from the bottom left, the size from
// pl::Input's screenWidth and screenHeight). A converted point's z is its depth along the camera's
// forward axis in world units. Nothing is rendered; the conversions are what the game reads.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace pl {

class World;

class Camera : public Component {
public:
    PL_COMPONENT(Camera)

    float fieldOfView = 60;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    bool orthographic = false;
    float orthographicSize = 5;  // half the view's height in world units
    float depth = 0;
    int cullingMask = -1;
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    float fixedAspect = 0;  // 0: the screen's width over height

    // The enabled camera tagged "MainCamera" on an active object, or none.
    static Camera* main(World& world);

    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the point (x, y; z is ignored), unit direction.
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;
    Ray ScreenPointToRay(const Vector2& screen) const {
        return ScreenPointToRay(Vector3{screen.x, screen.y, 0});
    }

    void OnEnable() override;
    void OnDisable() override;

    static void Register(TypeBuilder<Camera>& t) {
        t.Field("fieldOfView", &Camera::fieldOfView);
        t.Field("nearClipPlane", &Camera::nearClipPlane);
        t.Field("farClipPlane", &Camera::farClipPlane);
        t.Field("orthographic", &Camera::orthographic);
        t.Field("orthographicSize", &Camera::orthographicSize);
        t.Field("depth", &Camera::depth);
        t.Field("cullingMask", &Camera::cullingMask);
        t.Field("backgroundColor", &Camera::backgroundColor);
        t.Field("fixedAspect", &Camera::fixedAspect);
    }

private:
    // Half the view's width and height at depth `z` (constant when orthographic).
    Vector2 HalfExtent(float z) const;
};

}  // namespace pl
