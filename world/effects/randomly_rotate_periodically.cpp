/*
 * Turns its object about the world's up axis by a small random step each frame.
 */
#include "world/effects/randomly_rotate_periodically.h"

#include "platform/core/world.h"

void RandomlyRotatePeriodically::Update() {
    const float step =
        world().random().Range(-kMaxStep, kMaxStep) * world().time().deltaTime() * kDegreesPerSecond;
    transform().Rotate(pl::Vector3::up(), step, pl::Space::World);
}
