/*
 * Turns one SceneFrame into OpenGL calls in a fixed order: clear, terrains and opaque shapes, the
 * sky behind them, blended shapes, then points. SetUpLit loads the uniforms the lit draws share,
 * so it has to run before DrawTerrains and DrawShapes, which add only what differs between
 * objects. Terrain meshes stay in a cache matched by terrain and version, while point data is
 * uploaded anew for each frame that has points. Culling and depth writes are switched for single
 * passes and switched back right after, because the following pass and the next frame's clear
 * count on them.
 */
#include "platform/window/scene_renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/terrain.h"
#include "platform/window/frustum.h"
#include "platform/window/shader_sources.h"
#include "platform/window/terrain_mesh.h"
#include "platform/window/vertex_layout.h"
#include "platform/window/window_layout.h"

namespace pl {

namespace {
// Drops the alpha, because these uniforms are vec3: passing a Color straight to Set would pick the
// four-float overload, which OpenGL rejects for a vec3.
Vector3 Rgb3(const Color& c) {
    return {c.r, c.g, c.b};
}
constexpr float kBrightest = 1.25f;
}  // namespace

SceneRenderer::SceneRenderer()
    : lit_(shaders::kLitVertex, shaders::kLitFragment),
      sky_(shaders::kSkyVertex, shaders::kSkyFragment),
      points_(shaders::kPointVertex, shaders::kPointFragment),
      box_(MeshData::Box()),
      sphere_(MeshData::Sphere()),
      cylinder_(MeshData::Cylinder()),
      quad_(MeshData::Quad()) {
    // A core context draws nothing without a vertex array bound, even when no attribute is read.
    glGenVertexArrays(1, &skyVao_);
    glGenVertexArrays(1, &pointVao_);
    glGenBuffers(1, &pointVbo_);
    glBindVertexArray(pointVao_);
    // The buffer has to be bound before the layout is set, since a vertex array records the buffer
    // bound at that moment. The 3, 4, 1 floats are position, colour and size, as kPointVertex
    // reads them and DrawPoints packs them.
    glBindBuffer(GL_ARRAY_BUFFER, pointVbo_);
    SetFloatVertexLayout({3, 4, 1});
    glBindVertexArray(0);
}

// The programs delete themselves as members after this body has run, so the context must still be
// current then too.
SceneRenderer::~SceneRenderer() {
    glDeleteBuffers(1, &pointVbo_);
    glDeleteVertexArrays(1, &pointVao_);
    glDeleteVertexArrays(1, &skyVao_);
}

// Quad and Shadow share one mesh; what sets a shadow apart is the uSoft flag DrawShapes sends with
// it.
const GpuMesh& SceneRenderer::MeshOf(ShapeKind k) const {
    switch (k) {
        case ShapeKind::Box:
            return box_;
        case ShapeKind::Sphere:
            return sphere_;
        case ShapeKind::Cylinder:
            return cylinder_;
        case ShapeKind::Quad:
        case ShapeKind::Shadow:
            return quad_;
    }
    // Reached only by a value outside the cases above.
    return box_;
}

// Leaves sky_ as the program in use, so lit_ has to be bound again before more shapes are drawn.
void SceneRenderer::DrawSky(const SceneFrame& f) {
    const CameraView& v = f.view;
    sky_.Use();
    sky_.Set("uForward", v.rotation * Vector3::forward());
    sky_.Set("uRight", v.rotation * Vector3::right());
    sky_.Set("uUp", v.rotation * Vector3::up());
    // An orthographic view has parallel rays: all of them along its forward axis.
    sky_.Set("uHalf", v.orthographic ? Vector2{} : v.halfExtentAtUnitDepth());
    sky_.Set("uTop", Rgb3(f.sky.top));
    sky_.Set("uHorizon", Rgb3(f.sky.horizon));
    sky_.Set("uGround", Rgb3(f.sky.ground));
    // On the far plane, after the opaque shapes: only what nothing covers is filled.
    glDepthMask(GL_FALSE);
    glBindVertexArray(skyVao_);
    // No attributes are read: kSkyVertex makes the three corners from gl_VertexID.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

// Uniform values belong to their program, so what is set here survives the switch to sky_ and
// serves the see-through shapes as well.
void SceneRenderer::SetUpLit(const SceneFrame& f) {
    const RenderSettings& rs = f.render;
    lit_.Use();
    lit_.Set("uViewProj", f.view.viewProjection());
    lit_.Set("uCameraPos", f.view.position);
    // Points the way the light travels; the shader negates it and expects unit length.
    lit_.Set("uSunDir", f.sunDirection.normalized());
    lit_.Set("uSunColor", Rgb3(f.sunColor));
    lit_.Set("uAmbient", Rgb3(f.ambient));
    // A bright ambient on top of a bright sun would wash every colour out to white: the sum is kept
    // to about a quarter over full, so sunlit faces glow and shaded ones keep their colour.
    auto luminance = [](const Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; };
    // With luminances 0.5 and 1.0 the factor is 1.25 / 1.5, about 0.83; a sum of 1.25 or less
    // leaves the light unscaled. The floor of 1e-3 avoids dividing by zero in a black scene.
    lit_.Set("uExposure",
             std::min(1.0f, kBrightest / std::max(luminance(f.ambient) + luminance(f.sunColor), 1e-3f)));
    // Lights past the limit are ignored, so the order of the frame's list decides which ones
    // count.
    const int count = static_cast<int>(std::min<size_t>(f.pointLights.size(), shaders::kMaxPointLights));
    lit_.Set("uPointCount", count);
    // These tables need an entry for each index below kMaxPointLights; raising it means extending
    // them and the arrays in kLitVertex together.
    static const char* const kPos[] = {"uPointPos[0]", "uPointPos[1]", "uPointPos[2]", "uPointPos[3]"};
    static const char* const kColor[] = {"uPointColor[0]", "uPointColor[1]", "uPointColor[2]",
                                         "uPointColor[3]"};
    static const char* const kRange[] = {"uPointRange[0]", "uPointRange[1]", "uPointRange[2]",
                                         "uPointRange[3]"};
    for (int i = 0; i < count; ++i) {
        const PointLightDraw& p = f.pointLights[static_cast<size_t>(i)];
        lit_.Set(kPos[i], p.position);
        lit_.Set(kColor[i], Rgb3(p.color));
        lit_.Set(kRange[i], p.range);
    }
    // The numbers select the branches of fogAmount in kLitVertex; a mode that is neither Linear
    // nor Exponential becomes 3.
    const int mode = !rs.fog                              ? 0
                     : rs.fogMode == FogMode::Linear      ? 1
                     : rs.fogMode == FogMode::Exponential ? 2
                                                          : 3;
    lit_.Set("uFogMode", mode);
    // DrawShapes leaves the flag as its last shape set it. Without this reset a frame that ended
    // on a shadow would make the next frame's terrain take the shadow branch.
    lit_.Set("uSoft", 0);
    lit_.Set("uFogColor", rs.fogColor);
    lit_.Set("uFog", Vector3{rs.fogDensity, rs.fogStartDistance, rs.fogEndDistance});
}

// Draws in list order with lit_ already in use, so see-through shapes must arrive sorted back to
// front.
void SceneRenderer::DrawShapes(const std::vector<ShapeDraw>& shapes) {
    for (const ShapeDraw& s : shapes) {
        lit_.Set("uModel", s.model);
        lit_.SetNormalMatrix("uNormalMat", s.model);
        lit_.Set("uTint", s.color);
        lit_.Set("uSoft", s.shape == ShapeKind::Shadow ? 1 : 0);
        MeshOf(s.shape).Draw();
        stats_.shapeTriangles += static_cast<long long>(MeshOf(s.shape).triangles());
    }
}

void SceneRenderer::DrawTerrains(const SceneFrame& f, const WindowLayout& layout) {
    // Meshes of terrains that are gone are dropped.
    terrains_.erase(
        std::remove_if(terrains_.begin(), terrains_.end(), [](const TerrainCache& c) { return !c.terrain; }),
        terrains_.end());
    // Chunk vertices are already in world space.
    lit_.Set("uModel", Mat4::Identity());
    lit_.SetNormalMatrix("uNormalMat", Mat4::Identity());
    lit_.Set("uTint", Color::white());
    const Frustum frustum = Frustum::FromViewProjection(f.view.viewProjection());
    const Vector3 eye = f.view.position;
    // The ground is seen from above only; its undersides need not be drawn.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    for (const Ref<Terrain>& ref : f.terrains) {
        const Terrain* t = ref.get();
        if (!t) continue;
        auto it = std::find_if(terrains_.begin(), terrains_.end(),
                               [t](const TerrainCache& c) { return c.terrain == t; });
        if (it == terrains_.end()) {
            terrains_.push_back({ref, 0, false, 1, {}});
            it = terrains_.end() - 1;
        }
        // The built flag tells a new entry, whose version is 0, from a mesh really built at
        // version 0.
        if (it->version != t->version() || !it->built) {
            it->chunks.clear();
            for (TerrainChunk& c : TerrainMesh::Build(*t, layout)) {
                ChunkGpu g;
                g.min = c.min;
                g.max = c.max;
                for (size_t lod = 0; lod < g.lods.size(); ++lod)
                    g.lods[lod] = std::make_unique<GpuMesh>(c.lods[lod]);
                it->chunks.push_back(std::move(g));
            }
            // The first chunk's width stands for all of them when the detail is chosen. A terrain
            // that gives no chunks still counts as built, so it is not tried again until its
            // version changes.
            it->chunkSide =
                it->chunks.empty() ? 1 : std::max(it->chunks[0].max.x - it->chunks[0].min.x, 1e-3f);
            it->version = t->version();
            it->built = true;
        }
        for (const ChunkGpu& c : it->chunks) {
            if (!frustum.MaySee(c.min, c.max)) continue;
            // Clamping the eye to the box gives the box's nearest point, or the eye itself when
            // inside, hence distance 0 and full detail. An eye at (5, 20, -10) and a box from (0,
            // 0, 0) to (32, 4, 32) give (5, 4, 0), about 18.9 away.
            const Vector3 nearest = Vector3::Min(Vector3::Max(eye, c.min), c.max);
            const GpuMesh& mesh = *c.lods[static_cast<size_t>(
                TerrainMesh::LodFor(Vector3::Distance(eye, nearest), it->chunkSide))];
            mesh.Draw();
            ++stats_.terrainChunks;
            stats_.terrainTriangles += static_cast<long long>(mesh.triangles());
        }
    }
    // Shapes are drawn with both faces showing, so culling must not leak into DrawShapes.
    glDisable(GL_CULL_FACE);
}

void SceneRenderer::DrawPoints(const SceneFrame& f, int height) {
    if (f.points.empty()) return;
    std::vector<float> data;
    data.reserve(f.points.size() * 8);
    for (const PointDraw& p : f.points)
        data.insert(data.end(), {p.position.x, p.position.y, p.position.z, p.color.r, p.color.g, p.color.b,
                                 p.color.a, p.size});
    const CameraView& v = f.view;
    // Pixels one world unit covers at depth 1 (perspective) or anywhere (orthographic).
    const float pixelsPerUnit =
        static_cast<float>(height) / (2 * std::max(v.halfExtentAtUnitDepth().y, 1e-4f));
    points_.Use();
    points_.Set("uViewProj", v.viewProjection());
    // At 720 pixels high and a half extent of 0.577 (a 60 degree view) this is about 624; the
    // shader then divides by depth.
    points_.Set("uPixelsPerUnit", pixelsPerUnit);
    glBindVertexArray(pointVao_);
    glBindBuffer(GL_ARRAY_BUFFER, pointVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STREAM_DRAW);
    // Points are still tested against the depth of solid shapes, but do not hide one another.
    glDepthMask(GL_FALSE);
    glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(f.points.size()));
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

void SceneRenderer::Draw(const SceneFrame& f, const WindowLayout& layout, int width, int height) {
    // The passes only add to the counters, so they start from zero here.
    stats_ = {};
    glViewport(0, 0, width, height);
    // Without this OpenGL ignores the gl_PointSize that kPointVertex writes.
    glEnable(GL_PROGRAM_POINT_SIZE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glClearColor(f.sky.horizon.r, f.sky.horizon.g, f.sky.horizon.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    glEnable(GL_DEPTH_TEST);
    // The sky lies at depth 1, equal to the cleared value; a strict less-than test would reject it
    // everywhere.
    glDepthFunc(GL_LEQUAL);
    SetUpLit(f);
    DrawTerrains(f, layout);
    DrawShapes(f.opaque);
    DrawSky(f);
    lit_.Use();

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawShapes(f.transparent);
    // Has to be on again before the next frame, since glClear leaves the depth buffer alone while
    // depth writes are off.
    glDepthMask(GL_TRUE);
    DrawPoints(f, height);
    glDisable(GL_BLEND);
}

}  // namespace pl
