#pragma once
// A body that climbs onto whatever solid surface is ahead of it: each frame it moves and turns a
// little toward a surface its forward ray meets, and settles on the surface under it.
#include "player/surface_walker.h"

class WalkOnWalls : public SurfaceWalker {
public:
    PL_COMPONENT(WalkOnWalls)

    void Update() override;

    static void Register(pl::TypeBuilder<WalkOnWalls>& t) { RegisterWalker(t); }
};
