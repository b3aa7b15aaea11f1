#pragma once
// The terrain's heightfield as triangles in world space, coloured by its texture layers (each layer's
// weight at a vertex times the layer name's swatch) and shaded by its normals. Terrains finer than
// kMaxSide samples a side are drawn from every n-th sample.
#include "platform/window/mesh_data.h"

namespace pl {

class Terrain;
struct WindowLayout;

class TerrainMesh {
public:
    static constexpr int kMaxSide = 257;
    static MeshData Build(const Terrain& terrain, const WindowLayout& layout);
    // The colour of the ground at a world point: its layers' swatches by weight.
    static Color GroundColor(const Terrain& terrain, const WindowLayout& layout, const Vector3& worldPos);
};

}  // namespace pl
