#pragma once
// A mouse orbit camera placed by the scene: dragging with "Fire1" held turns it round its target,
// the wheel zooms, and otherwise it drifts slowly round (half its x speed in degrees each frame, so
// the drift follows the frame rate).
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

class OrbitCameraCustom : public pl::Component {
public:
    PL_COMPONENT(OrbitCameraCustom)

    pl::Ref<pl::Transform> _target;
    float _distance = 20;
    float _zoomStep = 1;
    float _xSpeed = 1;
    float _ySpeed = 1;
    float _x = 0;  // yaw, degrees
    float _y = 0;  // pitch, degrees
    pl::Vector3 _distanceVector{0, 0, -20};

    static constexpr float kDriftShare = 0.5f;

    void Start() override;
    void LateUpdate() override;

    static void Register(pl::TypeBuilder<OrbitCameraCustom>& t);

private:
    void Place();
};
