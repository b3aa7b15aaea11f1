/*
 * Keeps a camera round its target from two angles and a distance. Start takes the angles from the
 * rotation the scene gave it; after that LateUpdate changes them by mouse or drift, and Place
 * rebuilds rotation and position from them. While there is a target, a rotation set from elsewhere
 * is therefore overwritten on the next frame.
 */
#include "player/orbit_camera_custom.h"

#include "platform/core/world.h"
#include "platform/input/input.h"

void OrbitCameraCustom::Start() {
    _distanceVector = {0, 0, -_distance};
    const pl::Vector3 angles = transform().localEulerAngles();
    _x = angles.y;
    // Turning about the x axis is pitch, so the letters cross over.
    _y = angles.x;
    Place();
}

void OrbitCameraCustom::LateUpdate() {
    if (!_target) return;
    const pl::Input& input = world().Service<pl::Input>();
    if (input.GetButton("Fire1")) {
        _x += input.GetAxis("Mouse X") * _xSpeed;
        _y -= input.GetAxis("Mouse Y") * _ySpeed;
    } else {
        // By default 0.5 degrees a frame, which is 30 a second at 60 frames.
        _x -= _xSpeed * kDriftShare;
    }
    // No limit: zooming in past the target puts the camera on its other side.
    const float wheel = input.GetAxis("Mouse ScrollWheel");
    // Only the sign of the wheel counts: one step a frame, however far it turned.
    if (wheel < 0) _distance += _zoomStep;
    if (wheel > 0) _distance -= _zoomStep;
    if (wheel != 0) _distanceVector = {0, 0, -_distance};
    Place();
}

void OrbitCameraCustom::Place() {
    if (!_target) return;
    const pl::Quaternion rotation = pl::Quaternion::Euler(_y, _x, 0);
    transform().SetRotation(rotation);
    // The offset runs backward along the camera's own z axis, so a positive distance leaves the
    // camera facing the target.
    transform().SetPosition(_target->position() + rotation * _distanceVector);
}

void OrbitCameraCustom::Register(pl::TypeBuilder<OrbitCameraCustom>& t) {
    t.Field("_target", &OrbitCameraCustom::_target);
    t.Field("_distance", &OrbitCameraCustom::_distance);
    t.Field("_zoomStep", &OrbitCameraCustom::_zoomStep);
    t.Field("_xSpeed", &OrbitCameraCustom::_xSpeed);
    t.Field("_ySpeed", &OrbitCameraCustom::_ySpeed);
    t.Field("_x", &OrbitCameraCustom::_x);
    t.Field("_y", &OrbitCameraCustom::_y);
    t.Field("_distanceVector", &OrbitCameraCustom::_distanceVector);
}
