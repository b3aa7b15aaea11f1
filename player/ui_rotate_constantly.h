#pragma once
// A HUD element that keeps turning (loading spinners, highlight rings): a fixed number of degrees
// about its own axes on every rendered frame, however long the frame took.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/transform.h"

class UIRotateConstantly : public pl::Component {
public:
    PL_COMPONENT(UIRotateConstantly)

    pl::Vector3 rotateSpeeds;  // degrees per frame
    pl::Ref<pl::Transform> myTransform;

    void Awake() override;
    void Update() override;

    static void Register(pl::TypeBuilder<UIRotateConstantly>& t) {
        t.Field("rotateSpeeds", &UIRotateConstantly::rotateSpeeds);
    }
};
