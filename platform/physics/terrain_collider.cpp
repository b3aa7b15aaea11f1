/*
 * Exposes a terrain's built heightfield as a collider. The geometry, bounds and closest-point
 * queries each fetch the terrain afresh through terrainOf, and without one they fall back to
 * neutral answers.
 */
#include "platform/physics/terrain_collider.h"

#include "platform/core/game_object.h"

namespace pl {

Terrain* TerrainCollider::terrainOf() const {
    if (Terrain* t = terrain.get()) return t;
    return GetComponent<Terrain>();
}

Collider::Geometry TerrainCollider::geometry() const {
    Geometry g;
    g.kind = Geometry::Kind::Terrain;
    if (const Terrain* t = terrainOf()) {
        g.version = t->version();
        // The terrain's position is its low corner, so half the built size is the centre.
        g.center = t->builtSize() * 0.5f;
        g.halfExtents = g.center;
    }
    return g;
}

Bounds TerrainCollider::bounds() const {
    const Terrain* t = terrainOf();
    if (!t) return {transform().position(), {}};
    const Vector3 half = t->builtSize() * 0.5f;
    return {t->transform().position() + half, half};
}

Vector3 TerrainCollider::ClosestPoint(const Vector3& p) const {
    const Terrain* t = terrainOf();
    if (!t) return p;
    const Vector3 corner = t->transform().position();
    const Vector3 size = t->builtSize();
    // The 0 is a placeholder; the sampled height replaces it below.
    Vector3 q{Mathf::Clamp(p.x, corner.x, corner.x + size.x), 0,
              Mathf::Clamp(p.z, corner.z, corner.z + size.z)};
    q.y = t->SampleWorldHeight(q);
    return q;
}

bool TerrainCollider::Contains(const Vector3&) const {
    return false;
}

}  // namespace pl
