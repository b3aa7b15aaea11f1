#pragma once
// A ball-and-socket joint: pins a point of its object's rigid body (`anchor`, in that body's space)
// to a point of the connected body (`connectedAnchor`, in the connected body's space; in world space
// when there is no connected body). Ragdolls are made of bodies joined this way. The joint acts
// while it is enabled on an active object and its body is simulated; a kinematic pair holds still.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace pl {

class Rigidbody;

class Joint : public Component {
public:
    PL_COMPONENT(Joint)

    Ref<Rigidbody> connectedBody;
    Vector3 anchor;
    Vector3 connectedAnchor;
    bool enableCollision = false;  // whether the two joined bodies still collide with each other

    void OnEnable() override;
    void OnDisable() override;

    static void Register(TypeBuilder<Joint>& t);
};

}  // namespace pl
