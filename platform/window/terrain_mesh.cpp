#include "platform/window/terrain_mesh.h"

#include <algorithm>
#include <cmath>

#include "platform/core/transform.h"
#include "platform/physics/terrain.h"
#include "platform/window/window_layout.h"

namespace pl {

namespace {
// Bare ground when a terrain names no layers.
constexpr const char* kBareGround = "Terrain";
}  // namespace

Color TerrainMesh::GroundColor(const Terrain& terrain, const WindowLayout& layout, const Vector3& worldPos) {
    const std::vector<float> w = terrain.GetLayerWeights(worldPos);
    if (w.empty()) return layout.Swatch(kBareGround);
    Color c{0, 0, 0, 1};
    for (size_t i = 0; i < w.size(); ++i) {
        const Color s = layout.Swatch(terrain.layers[i].name);
        c.r += s.r * w[i];
        c.g += s.g * w[i];
        c.b += s.b * w[i];
    }
    return c;
}

MeshData TerrainMesh::Build(const Terrain& terrain, const WindowLayout& layout) {
    MeshData m;
    const int res = terrain.sampleCount();
    if (res < 2) return m;
    const int step = std::max(1, static_cast<int>(std::ceil(static_cast<float>(res - 1) / (kMaxSide - 1))));
    std::vector<int> samples;
    for (int i = 0; i < res - 1; i += step) samples.push_back(i);
    samples.push_back(res - 1);
    const auto side = static_cast<std::uint32_t>(samples.size());

    const Vector3 corner = terrain.transform().position();
    const float cellX = std::max(1e-3f, std::fabs(terrain.size.x)) / static_cast<float>(res - 1);
    const float cellZ = std::max(1e-3f, std::fabs(terrain.size.z)) / static_cast<float>(res - 1);
    m.vertices.reserve(static_cast<size_t>(side) * side);
    for (int iz : samples)
        for (int ix : samples) {
            const Vector3 p{corner.x + static_cast<float>(ix) * cellX, corner.y + terrain.HeightAt(ix, iz),
                            corner.z + static_cast<float>(iz) * cellZ};
            m.Add(p, terrain.SampleNormal(p), GroundColor(terrain, layout, p));
        }
    m.indices.reserve(static_cast<size_t>(side - 1) * (side - 1) * 6);
    for (std::uint32_t z = 0; z + 1 < side; ++z)
        for (std::uint32_t x = 0; x + 1 < side; ++x) {
            const std::uint32_t a = z * side + x, b = a + 1, c = a + side, d = c + 1;
            // Split along the (x, z + 1) to (x + 1, z) diagonal, as the collision does.
            m.indices.insert(m.indices.end(), {a, c, b, b, c, d});
        }
    return m;
}

}  // namespace pl
