#pragma once
// Follows a target at a distance behind it on the target's eased yaw, keeping its own height
// (placed by the scene; runs after the frame's updates).
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

class SmoothFollowHorizontal : public pl::Component {
public:
    PL_COMPONENT(SmoothFollowHorizontal)

    pl::Ref<pl::Transform> myTransform;  // set when the scene starts
    pl::Ref<pl::Transform> target;
    float distance = 10;
    float height = 5;
    float heightDamping = 2;
    float rotationDamping = 3;

    void Start() override { myTransform = &transform(); }
    void LateUpdate() override;

    static void Register(pl::TypeBuilder<SmoothFollowHorizontal>& t) {
        t.Field("myTransform", &SmoothFollowHorizontal::myTransform);
        t.Field("target", &SmoothFollowHorizontal::target);
        t.Field("distance", &SmoothFollowHorizontal::distance);
        t.Field("height", &SmoothFollowHorizontal::height);
        t.Field("heightDamping", &SmoothFollowHorizontal::heightDamping);
        t.Field("rotationDamping", &SmoothFollowHorizontal::rotationDamping);
    }
};
