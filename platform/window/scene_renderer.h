#pragma once
// Draws a SceneFrame with OpenGL 3.3: the sky gradient, the terrains (their chunk meshes kept until
// the terrain is rebuilt or gone; only chunks in the view, each at the detail its distance asks
// for, with back faces culled), opaque shapes, then water, see-through shapes and soft shadows
// blended back to front, then particles as points. Needs a current context for its whole life.
#include <array>
#include <memory>
#include <vector>

#include "platform/core/ref.h"
#include "platform/window/gpu_mesh.h"
#include "platform/window/scene_frame.h"
#include "platform/window/shader_program.h"
#include "platform/window/terrain_mesh.h"

namespace pl {

struct WindowLayout;

class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void Draw(const SceneFrame& frame, const WindowLayout& layout, int width, int height);

    struct Stats {
        int terrainChunks = 0;  // chunks drawn in the last frame
        long long terrainTriangles = 0;
        long long shapeTriangles = 0;
    };
    const Stats& stats() const { return stats_; }

private:
    struct ChunkGpu {
        Vector3 min, max;
        std::array<std::unique_ptr<GpuMesh>, TerrainChunk::kLods> lods;
    };
    struct TerrainCache {
        Ref<Terrain> terrain;
        std::uint64_t version = 0;
        bool built = false;
        float chunkSide = 1;
        std::vector<ChunkGpu> chunks;
    };
    void DrawSky(const SceneFrame& f);
    void SetUpLit(const SceneFrame& f);
    void DrawShapes(const std::vector<ShapeDraw>& shapes);
    void DrawTerrains(const SceneFrame& f, const WindowLayout& layout);
    void DrawPoints(const SceneFrame& f, int height);
    const GpuMesh& MeshOf(ShapeKind k) const;

    ShaderProgram lit_, sky_, points_;
    GpuMesh box_, sphere_, cylinder_, quad_;
    std::vector<TerrainCache> terrains_;
    unsigned skyVao_ = 0, pointVao_ = 0, pointVbo_ = 0;
    Stats stats_;
};

}  // namespace pl
