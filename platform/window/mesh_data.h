#pragma once
// Triangles on the CPU: positions, normals and colours per vertex, and the unit shapes the window
// draws the scene with (scaled and placed by a model matrix).
#include <cstdint>
#include <vector>

#include "platform/core/math.h"

namespace pl {

struct MeshVertex {
    float px, py, pz;
    float nx, ny, nz;
    float r, g, b, a;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Add(const Vector3& p, const Vector3& n, const Color& c = Color::white());

    // A cube from -0.5 to 0.5.
    static MeshData Box();
    // A sphere of radius 1.
    static MeshData Sphere(int rings = 12, int segments = 20);
    // An open tube of radius 1 along y from -0.5 to 0.5 (capsules add a sphere at each end).
    static MeshData Cylinder(int segments = 20);
    // A square from -0.5 to 0.5 in the x-z plane, facing up.
    static MeshData Quad();
};

}  // namespace pl
