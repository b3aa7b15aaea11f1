#pragma once
// Works out what the window draws of the 3D scene (a SceneFrame) by walking the world's active
// objects once:
//   - the view: the main camera, else a default view behind and above the layout's focus object;
//   - the sky: a Sky's worked-out colours, else the camera's background, darkened by night when the
//     scene keeps a sky clock; the horizon leans towards the fog colour when the fog is on;
//   - the sun (the brightest directional light; a soft default one when the scene has none), point
//     and spot lights, the ambient light and the fog of the render settings;
//   - terrains; water volumes as see-through surfaces at their water line over their box;
//   - colliders that are neither triggers nor the body of something drawn as lit shapes, coloured by
//     the swatch of their tag, else the "Prop" swatch;
//   - renderers in their material's colour times its main texture's swatch: on an object with a
//     collider, that collider's shape; otherwise a body (an animal's): its parts from the bones
//     beside the renderer (its parent's other children, see pl::AnimalShapes) in the object's world
//     scale, or a plain ellipsoid when there are no bones, and a soft shadow on what lies under it;
//   - particles as points scattered over their system's shape, in their start colour.
// Objects on layers the camera's culling mask leaves out are not drawn.
#include "platform/window/scene_frame.h"

namespace pl {

class World;
struct WindowLayout;

class SceneGather {
public:
    // Points drawn for one particle system at most, and for all of them.
    static constexpr int kMaxPointsPerSystem = 400;
    static constexpr int kMaxPoints = 4000;

    static SceneFrame Gather(World& world, const WindowLayout& layout, float aspect);
};

}  // namespace pl
