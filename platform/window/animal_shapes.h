#pragma once
// An animal drawn from the bones its model already has: each bone beside the renderer (the model's
// other children) becomes the part its name says, placed and turned with the model, sized from the
// spread of the bones so a pup and a grown animal keep their proportions:
//   "Spine" or "Body" the trunk (else a trunk from the bones' spread), "Abdomen" a large rear
//   ellipsoid, "Head" a head with "Snout", "Ear…", "Palp…" and "Fangs" under it, "Eyes" a light pair
//   on the front of the head so the facing shows, "Tail" a tapering tail reaching back, "Leg…" a
//   leg down to its "Paw" (or the ground), and "LegsL"/"LegsR" four jointed spider legs a side.
// Bones with other names show as small spheres.
#include <vector>

#include "platform/core/math.h"
#include "platform/window/scene_frame.h"

namespace pl {

class Transform;

class AnimalShapes {
public:
    // Appends the shapes of the model at `model` with `bones`, in its coat colour, to `out`.
    static void Add(const Transform& model, const std::vector<const Transform*>& bones, const Color& coat,
                    std::vector<ShapeDraw>& out);
    // How far the body reaches from the model's origin across the ground (for its shadow), in the
    // model's own units.
    static float Reach(const std::vector<const Transform*>& bones);
};

}  // namespace pl
