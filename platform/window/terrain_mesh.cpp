/*
 * Turns a terrain's height samples into chunk meshes for the renderer. Build first reads every
 * sample once into a shared table of positions, normals and colours, then cuts the grid into
 * chunks and has ChunkLod pick vertices from that table for each level of detail. Neighbouring
 * chunks use the same border samples, so at equal detail their edges coincide. LodFor is asked
 * separately, at draw time, which of the levels to show.
 */
#include "platform/window/terrain_mesh.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/transform.h"
#include "platform/physics/terrain.h"
#include "platform/window/window_layout.h"

namespace pl {

namespace {
// Bare ground when a terrain names no layers.
constexpr const char* kBareGround = "Terrain";
}  // namespace

// Weight i belongs to layers[i], so there must be no more weights than layers. The sum is not
// normalised: weights of 0.25 and 0.75 blend fully, while a smaller total gives darker ground.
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

namespace {

// Every sample of the terrain once: where it is, its normal and its ground colour.
struct Samples {
    int side = 0;
    std::vector<Vector3> position, normal;
    std::vector<Color> color;
    // Rows run along x, one after another in z; Sample has to push in this same order.
    size_t At(int ix, int iz) const {
        return static_cast<size_t>(iz) * static_cast<size_t>(side) + static_cast<size_t>(ix);
    }
};

// Needs at least two samples per side, since the cell size divides by side - 1; Build checks that
// first. 33 samples over 64 units give 32 cells of 2 units.
Samples Sample(const Terrain& terrain, const WindowLayout& layout) {
    Samples s;
    s.side = terrain.sampleCount();
    const Vector3 corner = terrain.transform().position();
    const Vector3 size = terrain.builtSize();
    const float cellX = std::max(1e-3f, std::fabs(size.x)) / static_cast<float>(s.side - 1);
    const float cellZ = std::max(1e-3f, std::fabs(size.z)) / static_cast<float>(s.side - 1);
    const size_t n = static_cast<size_t>(s.side) * static_cast<size_t>(s.side);
    s.position.reserve(n);
    s.normal.reserve(n);
    s.color.reserve(n);
    for (int iz = 0; iz < s.side; ++iz)
        for (int ix = 0; ix < s.side; ++ix) {
            const Vector3 p{corner.x + static_cast<float>(ix) * cellX, corner.y + terrain.HeightAt(ix, iz),
                            corner.z + static_cast<float>(iz) * cellZ};
            s.position.push_back(p);
            s.normal.push_back(terrain.SampleNormal(p));
            s.color.push_back(TerrainMesh::GroundColor(terrain, layout, p));
        }
    return s;
}

// The sample indexes from `from` to `to` every `step`, the last always included.
std::vector<int> Steps(int from, int to, int step) {
    // From 0 to 10 by 4 this gives 0, 4, 8, 10: the last step may be shorter, but the chunk still
    // reaches its border.
    std::vector<int> out;
    for (int i = from; i < to; i += step) out.push_back(i);
    out.push_back(to);
    return out;
}

MeshData ChunkLod(const Samples& s, int x0, int x1, int z0, int z1, int step, float skirt) {
    MeshData m;
    const std::vector<int> xs = Steps(x0, x1, step), zs = Steps(z0, z1, step);
    const auto w = static_cast<std::uint32_t>(xs.size()), h = static_cast<std::uint32_t>(zs.size());
    for (int iz : zs)
        for (int ix : xs) {
            const size_t i = s.At(ix, iz);
            m.Add(s.position[i], s.normal[i], s.color[i]);
        }
    for (std::uint32_t z = 0; z + 1 < h; ++z)
        for (std::uint32_t x = 0; x + 1 < w; ++x) {
            const std::uint32_t a = z * w + x, b = a + 1, c = a + w, d = c + 1;
            // Split along the (x, z + 1) to (x + 1, z) diagonal, as the collision does.
            m.indices.insert(m.indices.end(), {a, b, c, b, d, c});
        }
    // The skirt: each edge's vertices again, lowered, joined to the edge on both faces.
    auto edge = [&](std::uint32_t first, std::uint32_t stride, std::uint32_t count) {
        for (std::uint32_t k = 0; k + 1 < count; ++k) {
            const std::uint32_t top0 = first + k * stride, top1 = top0 + stride;
            // Taken before the two lowered copies are added, so they land at base and base + 1.
            const auto base = static_cast<std::uint32_t>(m.vertices.size());
            for (std::uint32_t t : {top0, top1}) {
                MeshVertex v = m.vertices[t];
                // Only the height changes; normal and colour stay, so the skirt is shaded like the
                // edge above it.
                v.py -= skirt;
                m.vertices.push_back(v);
            }
            // Each wall quad is listed in both windings, because back faces are culled while
            // terrain is drawn.
            m.indices.insert(m.indices.end(), {top0, top1, base, top1, base + 1, base, top0, base, top1, top1,
                                               base, base + 1});
        }
    };
    // The edges in turn: first and last row in z, then first and last column in x.
    edge(0, 1, w);
    edge((h - 1) * w, 1, w);
    edge(0, w, h);
    edge(w - 1, w, h);
    return m;
}

}  // namespace

int TerrainMesh::LodFor(float distance, float chunkSide) {
    const float d = distance / std::max(chunkSide, 1e-3f);
    // Written as a negation so that a NaN distance also ends in full detail. With a side of 32,
    // distances of 20, 40, 100 and 200 give levels 0, 1, 2 and 3.
    if (!(d >= 1.0f)) return 0;
    if (d < 2.5f) return 1;
    if (d < 5.0f) return 2;
    return 3;
}

std::vector<TerrainChunk> TerrainMesh::Build(const Terrain& terrain, const WindowLayout& layout) {
    std::vector<TerrainChunk> chunks;
    if (terrain.sampleCount() < 2) return chunks;
    const Samples s = Sample(terrain, layout);
    const int cells = s.side - 1;
    // Rounds up: 1024 cells give chunks of 64, while 100 cells keep the minimum of 32 and end in a
    // chunk of 4.
    const int chunkCells = std::max(kChunkCells, (cells + kMaxChunksPerSide - 1) / kMaxChunksPerSide);
    for (int z0 = 0; z0 < cells; z0 += chunkCells)
        for (int x0 = 0; x0 < cells; x0 += chunkCells) {
            const int x1 = std::min(x0 + chunkCells, cells), z1 = std::min(z0 + chunkCells, cells);
            TerrainChunk c;
            c.min = c.max = s.position[s.At(x0, z0)];
            // Inclusive, as the far border samples belong to this chunk as well as to the next.
            for (int iz = z0; iz <= z1; ++iz)
                for (int ix = x0; ix <= x1; ++ix) {
                    c.min = Vector3::Min(c.min, s.position[s.At(ix, iz)]);
                    c.max = Vector3::Max(c.max, s.position[s.At(ix, iz)]);
                }
            // Deep enough to hide what a coarser neighbour leaves out along a shared edge.
            const float skirt = 1 + 0.5f * (c.max.y - c.min.y);
            // Lowered only after the skirt is sized from the true relief; the box then covers the
            // skirt too when the renderer tests it against the view.
            c.min.y -= skirt;
            for (int lod = 0; lod < TerrainChunk::kLods; ++lod)
                c.lods[static_cast<size_t>(lod)] = ChunkLod(s, x0, x1, z0, z1, 1 << lod, skirt);
            chunks.push_back(std::move(c));
        }
    return chunks;
}

}  // namespace pl
