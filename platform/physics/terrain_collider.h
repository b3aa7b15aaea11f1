#pragma once
// The terrain's collision: its heightfield, always static (a terrain never moves with a body).
#include "platform/core/ref.h"
#include "platform/physics/collider.h"
#include "platform/physics/terrain.h"

namespace pl {

class TerrainCollider : public Collider {
public:
    PL_COMPONENT(TerrainCollider)
    // The terrain whose heights collide; none means the Terrain on the same object.
    Ref<Terrain> terrain;

    Terrain* terrainOf() const;
    Geometry geometry() const override;
    Bounds bounds() const override;
    Vector3 ClosestPoint(const Vector3& p) const override;
    bool Contains(const Vector3& p) const override;

    static void Register(TypeBuilder<TerrainCollider>& t) {
        t.Inherit<Collider>();
        t.Field("terrain", &TerrainCollider::terrain);
    }
};

}  // namespace pl
