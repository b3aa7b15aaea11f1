#pragma once
// A keyboard walker on any surface: "Vertical" walks, "Horizontal" turns, and "Jump" leaps onto a
// wall ahead (within the jump range) or, with none, jumps off the surface it stands on. Its own
// gravity pulls it toward the surface it stands on.
#include "platform/core/routine.h"
#include "player/surface_walker.h"

class SpiderMovement : public SurfaceWalker {
public:
    PL_COMPONENT(SpiderMovement)

    SpiderMovement() {
        moveSpeed = 6;
        deltaGround = 0.2f;
        jumpRange = 10;
    }

    bool jumping = false;

    void FixedUpdate() override;
    void Update() override;

    static void Register(pl::TypeBuilder<SpiderMovement>& t) {
        RegisterWalker(t);
        t.Field("jumping", &SpiderMovement::jumping);
    }

private:
    pl::Routine JumpToWall(pl::Vector3 point, pl::Vector3 normal);
};
