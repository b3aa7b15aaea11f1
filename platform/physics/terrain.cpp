/*
 * Turns the terrain's fields into a square grid of heights and answers surface queries from it.
 * Rebuild fills the grid from an image or the generator and records the sample count and size
 * used. Height queries read those records, not the editable fields, so a changed size shows only
 * after the next rebuild, while layers and paints are read afresh on each weight query. A sample
 * count of zero means not built yet, and heights() then builds on demand.
 */
#include "platform/physics/terrain.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/input_quote.h"
#include "platform/core/world.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/terrain_heightmap.h"

namespace pl {

namespace {

// 1 inside lo..hi, fading to 0 over `blend` beyond each edge.
float Band(float v, float lo, float hi, float blend) {
    // A hard edge, which also keeps the division below off zero.
    if (blend <= 0) return (v >= lo && v <= hi) ? 1.0f : 0.0f;
    // The lower of the two edge ramps wins: with lo 10 and blend 2, a value of 9 gives 0.5 and 8
    // gives 0.
    return std::min(Mathf::Clamp01((v - lo) / blend + 1.0f), Mathf::Clamp01((hi - v) / blend + 1.0f));
}

}  // namespace

void Terrain::Awake() {
    if (built_ == 0) Rebuild();
}

void Terrain::Rebuild() {
    // Two samples make one cell, the least that the divisions by built_ - 1 can work with.
    const int res = std::clamp(resolution, 2, 4097);
    std::vector<std::string> warnings;
    bool loaded = false;
    if (!heightmapPath.empty()) {
        const std::string path =
            TerrainHeightmap::ResolveAsset(world().Service<PhysicsWorld>().assetRoot, heightmapPath);
        std::string error;
        if (path.empty())
            warnings.push_back("heightmap path " + QuoteInput(heightmapPath) +
                               " must stay inside the assets folder");
        else if (TerrainHeightmap::ReadR16(path, res, size.y, heights_, error))
            loaded = true;
        else
            warnings.push_back(error);
    }
    // A bad path or failed read is not fatal: the generated ground takes over and the reason is
    // logged.
    if (!loaded) heights_ = TerrainHeightmap::Generate(*this, res, warnings);
    for (const std::string& w : warnings) world().log().Warning("terrain " + gameObject().path() + ": " + w);
    built_ = res;
    // The minimum width keeps LocalHeight from dividing by zero. Negative widths turn positive,
    // but a negative height becomes 0.
    builtSize_ = {std::max(1e-3f, std::fabs(size.x)), std::max(0.0f, size.y),
                  std::max(1e-3f, std::fabs(size.z))};
    ++version_;
}

const std::vector<float>& Terrain::heights() const {
    // Lets const queries work before Awake, at the price that the first one may change the object.
    if (built_ == 0) const_cast<Terrain*>(this)->Rebuild();
    return heights_;
}

float Terrain::HeightAt(int ix, int iz) const {
    const auto& h = heights();
    ix = std::clamp(ix, 0, built_ - 1);
    iz = std::clamp(iz, 0, built_ - 1);
    // With 129 samples a side, sample (3, 2) sits at 2 * 129 + 3 = 261.
    return h[static_cast<size_t>(iz) * static_cast<size_t>(built_) + static_cast<size_t>(ix)];
}

Vector2 Terrain::LocalXZ(const Vector3& worldPos) const {
    const Vector3 corner = transform().position();
    return {worldPos.x - corner.x, worldPos.z - corner.z};
}

bool Terrain::ContainsXZ(const Vector3& worldPos) const {
    // Called for its effect: builtSize_ is not filled in until the first build.
    heights();
    const Vector2 l = LocalXZ(worldPos);
    return l.x >= 0 && l.y >= 0 && l.x <= builtSize_.x && l.y <= builtSize_.z;
}

// The surface as the collision sees it: each cell split into two triangles along the diagonal from
// its (x, z + 1) corner to its (x + 1, z) corner, so heights read here match ray hits.
float Terrain::LocalHeight(float lx, float lz) const {
    heights();
    const float cells = static_cast<float>(built_ - 1);
    const float gx = Mathf::Clamp(lx / builtSize_.x * cells, 0.0f, cells);
    const float gz = Mathf::Clamp(lz / builtSize_.z * cells, 0.0f, cells);
    // Puts the far edge in the last cell: with 129 samples, gx 128 gives ix 127 and fx 1, so ix +
    // 1 stays on the grid.
    const int ix = std::min(static_cast<int>(gx), built_ - 2);
    const int iz = std::min(static_cast<int>(gz), built_ - 2);
    const float fx = gx - static_cast<float>(ix), fz = gz - static_cast<float>(iz);
    const float h00 = HeightAt(ix, iz), h10 = HeightAt(ix + 1, iz);
    const float h01 = HeightAt(ix, iz + 1), h11 = HeightAt(ix + 1, iz + 1);
    // Each triangle is a plane through its three corners: with h00 0, h10 4 and h01 8, the point
    // (0.25, 0.25) gives 1 + 2 = 3.
    const float h = fx + fz <= 1.0f ? h00 + (h10 - h00) * fx + (h01 - h00) * fz
                                    : h11 + (h01 - h11) * (1.0f - fx) + (h10 - h11) * (1.0f - fz);
    // A point of a triangle lies between its corners' heights; only rounding steps outside (a
    // -1e-45 over flat ground at 0), and the terrain's own range holds it.
    return Mathf::Clamp(h, 0.0f, builtSize_.y);
}

float Terrain::SampleHeight(const Vector3& worldPos) const {
    const Vector2 l = LocalXZ(worldPos);
    return LocalHeight(l.x, l.y);
}

float Terrain::SampleWorldHeight(const Vector3& worldPos) const {
    return transform().position().y + SampleHeight(worldPos);
}

Vector3 Terrain::SampleNormal(const Vector3& worldPos) const {
    heights();
    const Vector2 l = LocalXZ(worldPos);
    // Central differences over one cell each way.
    const float dx = builtSize_.x / static_cast<float>(built_ - 1);
    const float dz = builtSize_.z / static_cast<float>(built_ - 1);
    // On the terrain's border the outer point clamps to the border itself, so the slope across it
    // reads about half.
    const float hl = LocalHeight(l.x - dx, l.y), hr = LocalHeight(l.x + dx, l.y);
    const float hd = LocalHeight(l.x, l.y - dz), hu = LocalHeight(l.x, l.y + dz);
    return Vector3((hl - hr) / (2 * dx), 1.0f, (hd - hu) / (2 * dz)).normalized();
}

float Terrain::GetSteepness(const Vector3& worldPos) const {
    return Vector3::Angle(SampleNormal(worldPos), Vector3::up());
}

std::vector<float> Terrain::GetLayerWeights(const Vector3& worldPos) const {
    std::vector<float> w(layers.size());
    if (w.empty()) return w;
    const Vector2 l = LocalXZ(worldPos);
    const float height = LocalHeight(l.x, l.y);
    const float steep = GetSteepness(worldPos);
    for (size_t i = 0; i < layers.size(); ++i) {
        const TerrainLayer& L = layers[i];
        // Multiplied, so a layer must suit both height and steepness; a zero in either removes it.
        w[i] = Band(height, L.minHeight, L.maxHeight, L.blend) *
               Band(steep, L.minSteepness, L.maxSteepness, L.steepnessBlend);
    }
    // Paints apply in list order, so later ones cover earlier ones.
    for (const TerrainPaint& p : paints) {
        if (p.layer < 0 || static_cast<size_t>(p.layer) >= w.size()) continue;
        const float r = std::fabs(p.radius);
        const float falloff = Mathf::Clamp(p.falloff, 0.0f, r);
        const float d = Vector2::Distance(l, p.center);
        // Radius 50 and falloff 10 give 0.5 at distance 45. With falloff 0 the first two tests
        // settle every distance, so the division is never reached.
        float pw = d <= r - falloff ? 1.0f : (d >= r ? 0.0f : 1.0f - (d - (r - falloff)) / falloff);
        pw *= Mathf::Clamp01(p.strength);
        if (pw <= 0) continue;
        // The others give way by the painted share: weights 1 and 0, painted 0.25 towards the
        // second, become 0.75 and 0.25.
        for (float& x : w) x *= 1.0f - pw;
        w[static_cast<size_t>(p.layer)] += pw;
    }
    float sum = 0;
    for (float x : w) sum += x;
    // Where no layer fits, the first takes the whole weight, which also avoids dividing by a sum
    // near zero.
    if (sum <= 1e-6f) {
        std::fill(w.begin(), w.end(), 0.0f);
        w[0] = 1;
        return w;
    }
    for (float& x : w) x /= sum;
    return w;
}

int Terrain::GetDominantLayer(const Vector3& worldPos) const {
    const std::vector<float> w = GetLayerWeights(worldPos);
    // Without this test an empty list would yield index 0, which names no layer.
    if (w.empty()) return -1;
    return static_cast<int>(std::max_element(w.begin(), w.end()) - w.begin());
}

}  // namespace pl
