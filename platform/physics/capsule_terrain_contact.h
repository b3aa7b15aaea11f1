#pragma once
// The contact of a capsule with the terrain's heightfield, the shape pair every animal stands on:
// the capsule's segment against each terrain triangle under it, in closed form, where Bullet's
// generic path runs its convex solver triangle by triangle. Same conventions as Bullet's own contact
// (normal from the terrain toward the capsule, depth negative while they overlap, one point a
// triangle into the pair's persistent manifold), so bodies stand, walk, slide and fall as before.
// Internal to the physics module.
#include <memory>

#include "platform/physics/physics_state.h"

namespace pl::physics_detail {

// Owns the creation functions Bullet's dispatcher calls for the pair, in both orders.
class CapsuleTerrainContact {
public:
    CapsuleTerrainContact();
    ~CapsuleTerrainContact();
    // Makes `dispatcher` use this contact for capsules on heightfields (on) or Bullet's generic one.
    void Use(btCollisionDispatcher& dispatcher, bool on);

private:
    struct CreateFunc;
    std::unique_ptr<CreateFunc> straight_, swapped_;
};

}  // namespace pl::physics_detail
