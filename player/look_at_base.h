#pragma once
// The fields shared by the look-at family (NewLookAt, SmoothLookAtHorizontal, TweenLookAt): what to
// face, how fast, and the fade settings the designers keep on them. Each member turns its object
// after the frame's updates; without a target nothing moves.
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"

class LookAtBase : public pl::Component {
public:
    pl::Ref<pl::Transform> target;
    float damping = 6;   // easing rate per second
    bool smooth = true;  // false: faces at once
    // Fade settings, kept for the designers' fading lookers.
    float minDistance = 10;
    std::string property;
    pl::Color color;
    float alpha = 1;
    pl::Ref<pl::Transform> _myTransform;  // the turned object, set on waking

    void Awake() override { _myTransform = &transform(); }

    static void Register(pl::TypeBuilder<LookAtBase>& t);

protected:
    pl::Transform& Turned() { return _myTransform ? *_myTransform : transform(); }
    // The rotation whose forward runs from the turned object to `point`; its own rotation when the
    // point is where it stands.
    pl::Quaternion LookingAt(const pl::Vector3& point);
    // Turned at once so its forward (or, with `backward`, its back) points at the target.
    void FaceAtOnce(const pl::Vector3& point, bool backward);
    // Eased toward LookingAt(point), keeping every component but y of its rotation: a turn about the
    // vertical axis.
    void EaseYawToward(const pl::Vector3& point);
};
