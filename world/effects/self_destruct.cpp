/*
 * Schedules the delayed destruction of its own object once, on starting.
 */
#include "world/effects/self_destruct.h"

#include "platform/core/world.h"

void SelfDestruct::Start() {
    world().Destroy(gameObject(), kLifeSeconds);
}
