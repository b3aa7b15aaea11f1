#pragma once
// Pushes its object's rigid body every physics step.
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace pl {

class ConstantForce : public Component {
public:
    PL_COMPONENT(ConstantForce)
    Vector3 force;          // world axes, newtons
    Vector3 relativeForce;  // the body's own axes
    Vector3 torque;
    Vector3 relativeTorque;

    ~ConstantForce() override;
    // Adds this step's forces to the body (the physics world calls it before each step).
    void Apply();
    void OnEnable() override;
    void OnDisable() override;

    static void Register(TypeBuilder<ConstantForce>& t) {
        t.Field("force", &ConstantForce::force);
        t.Field("relativeForce", &ConstantForce::relativeForce);
        t.Field("torque", &ConstantForce::torque);
        t.Field("relativeTorque", &ConstantForce::relativeTorque);
    }
};

}  // namespace pl
