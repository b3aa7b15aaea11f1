#pragma once
// The terrain's heightfield as square chunks of triangles in world space, each at a few levels of
// detail (every sample, every 2nd, 4th, 8th), coloured by its texture layers (each layer's weight
// at a vertex times the layer name's swatch) and shaded by its normals. Every chunk hangs a skirt
// from its edges, so where neighbours differ in detail no gap shows between them. Triangles wind
// counter-clockwise seen from above, so the window can cull their backs.
#include <array>
#include <vector>

#include "platform/window/mesh_data.h"

namespace pl {

class Terrain;
struct WindowLayout;

struct TerrainChunk {
    Vector3 min, max;  // the box the chunk's surface lies in
    static constexpr int kLods = 4;
    std::array<MeshData, kLods> lods;
};

class TerrainMesh {
public:
    // Cells along a chunk's side, at least; very fine terrains take larger chunks, so there are never
    // more than kMaxChunksPerSide along a side.
    static constexpr int kChunkCells = 32;
    static constexpr int kMaxChunksPerSide = 16;

    static std::vector<TerrainChunk> Build(const Terrain& terrain, const WindowLayout& layout);
    // The level of detail for a chunk `distance` from the eye, given the chunk's side: full within
    // about a chunk, then coarser by halves.
    static int LodFor(float distance, float chunkSide);
    // The colour of the ground at a world point: its layers' swatches by weight.
    static Color GroundColor(const Terrain& terrain, const WindowLayout& layout, const Vector3& worldPos);
};

}  // namespace pl
