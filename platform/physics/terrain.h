#pragma once
// The terrain: a heightfield over the object's x-z square (its position is the terrain's lowest
// corner; rotation and scale are ignored, as terrains are), with texture layers whose weights can be
// read per point, and the flora distances and densities the settings change.
//
// Heights come from a raw 16-bit little-endian grey image in the assets folder (`heightmapPath`,
// resolution x resolution samples, rows along z, 0..65535 mapping to 0..size.y), or, without one,
// from the seed: fractal value noise (`noiseOctaves` octaves, the first with features `noiseScale`
// units wide and `noiseAmplitude` units high, each next octave twice as fine and `noisePersistence`
// times as high) on top of `baseHeight`, then the `shapes` in order.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace pl {

// A designer's edit of the generated ground, in terrain-local units (x, z from the corner).
struct TerrainShape {
    // "hill": adds `height` at the centre, easing to nothing at `radius`.
    // "plateau": raises the ground to at least `height` inside `radius`; the edge rises over
    //            `falloff` units, so a small falloff makes a cliff.
    // "basin": lowers the ground to at most `height` inside `radius` (a lake bed), edge over `falloff`.
    // "flatten": eases the ground to `height` inside `radius`, fully so `falloff` units in (meadows).
    std::string kind = "hill";
    Vector2 center;
    float radius = 50;
    float height = 10;
    float falloff = 20;
    static void Describe(RecordBuilder<TerrainShape>& r) {
        r.Field("kind", &TerrainShape::kind);
        r.Field("center", &TerrainShape::center);
        r.Field("radius", &TerrainShape::radius);
        r.Field("height", &TerrainShape::height);
        r.Field("falloff", &TerrainShape::falloff);
    }
};

// A texture layer and where it lies: between two heights (terrain-local) and two steepnesses
// (degrees); its weight fades out over `blend` units beyond the height edges and over
// `steepnessBlend` degrees beyond the steepness edges.
struct TerrainLayer {
    std::string name;
    float minHeight = -1e9f;
    float maxHeight = 1e9f;
    float minSteepness = 0;
    float maxSteepness = 90;
    float blend = 2;
    float steepnessBlend = 5;
    static void Describe(RecordBuilder<TerrainLayer>& r) {
        r.Field("name", &TerrainLayer::name);
        r.Field("minHeight", &TerrainLayer::minHeight);
        r.Field("maxHeight", &TerrainLayer::maxHeight);
        r.Field("minSteepness", &TerrainLayer::minSteepness);
        r.Field("maxSteepness", &TerrainLayer::maxSteepness);
        r.Field("blend", &TerrainLayer::blend);
        r.Field("steepnessBlend", &TerrainLayer::steepnessBlend);
    }
};

// Paints one layer over a disc (a zone's own ground: snow, sand), fading over `falloff` units.
struct TerrainPaint {
    int layer = 0;
    Vector2 center;
    float radius = 50;
    float falloff = 10;
    float strength = 1;
    static void Describe(RecordBuilder<TerrainPaint>& r) {
        r.Field("layer", &TerrainPaint::layer);
        r.Field("center", &TerrainPaint::center);
        r.Field("radius", &TerrainPaint::radius);
        r.Field("falloff", &TerrainPaint::falloff);
        r.Field("strength", &TerrainPaint::strength);
    }
};

class Terrain : public Component {
public:
    PL_COMPONENT(Terrain)
    Vector3 size{500, 60, 500};
    int resolution = 129;  // samples along each side, 2..4097
    std::string heightmapPath;
    int seed = 0;
    float baseHeight = 5;
    float noiseAmplitude = 4;
    float noiseScale = 80;
    int noiseOctaves = 4;
    float noisePersistence = 0.5f;
    std::vector<TerrainShape> shapes;
    std::vector<TerrainLayer> layers;
    std::vector<TerrainPaint> paints;

    // Flora settings, read by the renderer and the view-distance and quality settings.
    float detailObjectDistance = 80;
    float detailObjectDensity = 1;
    float treeDistance = 2000;
    float treeBillboardDistance = 50;

    // Builds the heights from the fields (done when the terrain wakes; call again after changing them).
    void Rebuild();
    // Grows by one at each rebuild, so colliders know to refresh.
    std::uint64_t version() const { return version_; }
    int sampleCount() const { return built_; }
    // The size the heights were built for (the fields' size, made safe), which collision uses.
    Vector3 builtSize() const {
        heights();
        return builtSize_;
    }
    // Height of sample (ix, iz) above the terrain's corner, indexes clamped to the grid.
    float HeightAt(int ix, int iz) const;

    // Height of the surface under `worldPos` above the terrain's own y (as the engine's terrains
    // report it); positions off the terrain take the nearest edge.
    float SampleHeight(const Vector3& worldPos) const;
    // The same as a world y.
    float SampleWorldHeight(const Vector3& worldPos) const;
    Vector3 SampleNormal(const Vector3& worldPos) const;
    // Angle of the surface from level, degrees.
    float GetSteepness(const Vector3& worldPos) const;
    // One weight per layer, summing to 1 (empty when there are no layers).
    std::vector<float> GetLayerWeights(const Vector3& worldPos) const;
    // The layer with the largest weight (the first on a tie), -1 without layers.
    int GetDominantLayer(const Vector3& worldPos) const;
    bool ContainsXZ(const Vector3& worldPos) const;

    void Awake() override;

    static void Register(TypeBuilder<Terrain>& t) {
        t.Field("size", &Terrain::size);
        t.Field("resolution", &Terrain::resolution);
        t.Field("heightmapPath", &Terrain::heightmapPath);
        t.Field("seed", &Terrain::seed);
        t.Field("baseHeight", &Terrain::baseHeight);
        t.Field("noiseAmplitude", &Terrain::noiseAmplitude);
        t.Field("noiseScale", &Terrain::noiseScale);
        t.Field("noiseOctaves", &Terrain::noiseOctaves);
        t.Field("noisePersistence", &Terrain::noisePersistence);
        t.Field("shapes", &Terrain::shapes);
        t.Field("layers", &Terrain::layers);
        t.Field("paints", &Terrain::paints);
        t.Field("detailObjectDistance", &Terrain::detailObjectDistance);
        t.Field("detailObjectDensity", &Terrain::detailObjectDensity);
        t.Field("treeDistance", &Terrain::treeDistance);
        t.Field("treeBillboardDistance", &Terrain::treeBillboardDistance);
        t.Method("Rebuild", &Terrain::Rebuild);
    }

private:
    // Terrain-local (x, z) of a world position, and the surface height there.
    Vector2 LocalXZ(const Vector3& worldPos) const;
    float LocalHeight(float lx, float lz) const;
    const std::vector<float>& heights() const;

    std::vector<float> heights_;  // built_ x built_, rows along z
    int built_ = 0;
    Vector3 builtSize_;
    std::uint64_t version_ = 0;
};

}  // namespace pl
