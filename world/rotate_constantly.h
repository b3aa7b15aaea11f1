#pragma once
// A world object that keeps turning about the world's vertical (boss arena floors and holders,
// beams): a fixed number of degrees on every physics step while enabled.
#include "platform/core/component.h"
#include "platform/core/transform.h"

class RotateConstantly : public pl::Component {
public:
    PL_COMPONENT(RotateConstantly)

    static constexpr float kDirectionChangeSeconds = 5;

    float rotationSpeed = 0;  // degrees per physics step
    pl::Ref<pl::Transform> myTransform;

    void Awake() override;
    void FixedUpdate() override;
    void FlipRotation() { rotationSpeed = -rotationSpeed; }
    // Reverses the turn every 5 s from now on.
    void RandomlyChangeDirection();

    static void Register(pl::TypeBuilder<RotateConstantly>& t);
};
