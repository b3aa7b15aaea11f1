/*
 * Measures depth from the object's height and leaves the inside test to its BoxCollider; without
 * that box no point is inside.
 */
#include "platform/physics/water_volume.h"

#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"

namespace pl {

float WaterVolume::surfaceHeight() const {
    return transform().position().y;
}

float WaterVolume::DepthAt(const Vector3& p) const {
    return surfaceHeight() - p.y;
}

bool WaterVolume::Contains(const Vector3& p) const {
    const BoxCollider* box = GetComponent<BoxCollider>();
    return box && box->Contains(p);
}

}  // namespace pl
