#pragma once
// Everything the window draws of the 3D scene in one frame, worked out from the world without
// OpenGL (so tests can check what would be drawn): the view, the sky's colours, the lights, fog,
// terrains, shapes in their colours and particles.
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/media/render_settings.h"
#include "platform/window/camera_view.h"
#include "platform/window/mat4.h"

namespace pl {

class Terrain;

// A shadow is a quad on the ground, dark in the middle and fading to nothing at its rim.
enum class ShapeKind { Box, Sphere, Cylinder, Quad, Shadow };

struct ShapeDraw {
    ShapeKind shape = ShapeKind::Box;
    Mat4 model;
    Color color = Color::white();
};

struct PointDraw {
    Vector3 position;
    Color color;
    float size = 0.1f;  // world units across
};

struct PointLightDraw {
    Vector3 position;
    Color color;  // times intensity
    float range = 10;
};

struct SkyColors {
    Color top, horizon, ground;
};

struct SceneFrame {
    CameraView view;
    SkyColors sky;
    Vector3 sunDirection{0, -1, 0};   // the way the sunlight travels
    Color sunColor = Color::black();  // times intensity
    Color ambient;
    std::vector<PointLightDraw> pointLights;
    RenderSettings render;
    std::vector<Ref<Terrain>> terrains;
    std::vector<ShapeDraw> opaque;
    std::vector<ShapeDraw> transparent;  // water and see-through materials, drawn after
    std::vector<PointDraw> points;
};

}  // namespace pl
