/*
 * Turns a transform in FixedUpdate: the one set in the scene, or its own object's when none is
 * set.
 */
#include "world/rotate_constantly.h"

void RotateConstantly::Awake() {
    if (!myTransform) myTransform = &transform();
}

void RotateConstantly::FixedUpdate() {
    if (myTransform) myTransform->Rotate(pl::Vector3::up(), rotationSpeed, pl::Space::World);
}

void RotateConstantly::RandomlyChangeDirection() {
    // The first flip comes after 5 s and the next at 10 s: a speed of 2 becomes -2, then 2 again.
    InvokeRepeating("FlipRotation", kDirectionChangeSeconds, kDirectionChangeSeconds);
}

void RotateConstantly::Register(pl::TypeBuilder<RotateConstantly>& t) {
    t.Field("rotationSpeed", &RotateConstantly::rotationSpeed);
    t.Field("myTransform", &RotateConstantly::myTransform);
    t.Method("FlipRotation", &RotateConstantly::FlipRotation);
    t.Method("RandomlyChangeDirection", &RotateConstantly::RandomlyChangeDirection);
}
