/*
 * Fills a square grid of terrain heights from noise and shapes or from a raw image. Generate takes
 * a base height plus fractal noise at each sample, then runs the shapes over it in list order, and
 * clamps only the final result. Noise sums octaves of ValueNoise, which blends hashed lattice
 * corners. ReadR16 fills the same row-by-row layout from a file, and ResolveAsset turns a relative
 * name into a path below a root.
 */
#include "platform/physics/terrain_heightmap.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "platform/core/input_file.h"
#include "platform/core/input_quote.h"
#include "platform/physics/terrain.h"

namespace pl {

namespace {

// Integer hash of a lattice point: the same corner always gives the same value for a seed.
float Lattice(std::uint32_t x, std::uint32_t z, std::uint32_t seed) {
    // Unsigned products wrap modulo 2^32, so overflow is well defined here and the hash stays
    // repeatable.
    std::uint32_t h = x * 374761393u + z * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // Maps the full hash range to -1..1: a hash of 0 gives -1, the largest gives 1.
    return static_cast<float>(h) / 4294967295.0f * 2.0f - 1.0f;
}

float Fade(float t) {
    return t * t * (3.0f - 2.0f * t);
}

// A lattice corner as the hash takes it: the integer's low 32 bits. Taken modulo 2^32, so a point
// far beyond the int range (a designer's tiny noise scale on a large terrain) has a corner too.
std::uint32_t Corner(float f) {
    constexpr double kPeriod = 4294967296.0;
    if (!std::isfinite(f)) return 0;  // a terrain as large as a float goes
    double m = std::fmod(static_cast<double>(f), kPeriod);
    // fmod keeps the sign of its first argument, so -1 becomes 4294967295. Adding 1 to that wraps
    // to 0, and cells on either side of zero share their corners.
    if (m < 0) m += kPeriod;
    return static_cast<std::uint32_t>(m);
}

float ValueNoise(float x, float z, std::uint32_t seed) {
    const float fx = std::floor(x), fz = std::floor(z);
    const std::uint32_t ix = Corner(fx), iz = Corner(fz);
    // The fractions use the float floors, not the wrapped corners, so they stay in 0..1 wherever
    // the point lies.
    const float tx = Fade(x - fx), tz = Fade(z - fz);
    const float a = Mathf::LerpUnclamped(Lattice(ix, iz, seed), Lattice(ix + 1, iz, seed), tx);
    const float b = Mathf::LerpUnclamped(Lattice(ix, iz + 1, seed), Lattice(ix + 1, iz + 1, seed), tx);
    return Mathf::LerpUnclamped(a, b, tz);
}

// 1 inside radius - falloff, easing to 0 at radius.
float DiscWeight(float d, float radius, float falloff) {
    // Keeps the inner radius from going below 0. With radius 10 and falloff 4 the weight is 1 up
    // to 6 and a half at 8. With falloff 0 the inner edge equals the radius, so one of the two
    // returns below is taken before the division.
    falloff = Mathf::Clamp(falloff, 0.0f, std::max(0.0f, radius));
    const float inner = radius - falloff;
    if (d <= inner) return 1;
    if (d >= radius) return 0;
    return 1.0f - Mathf::SmoothStep(0, 1, (d - inner) / falloff);
}

}  // namespace

float TerrainHeightmap::Noise(float x, float z, std::uint32_t seed, int octaves, float persistence) {
    octaves = std::clamp(octaves, 1, 12);
    float sum = 0, norm = 0, amp = 1, freq = 1;
    for (int o = 0; o < octaves; ++o) {
        // Each octave gets its own seed; otherwise all of them would read the same lattice value
        // at the origin, where doubling the frequency changes nothing.
        sum += amp * ValueNoise(x * freq, z * freq, seed + static_cast<std::uint32_t>(o) * 1013u);
        norm += amp;
        amp *= persistence;
        freq *= 2;
    }
    // Dividing by the summed amplitudes keeps the result in -1..1 for a persistence of 0 or more.
    // Three octaves at 0.5 add up to 1 + 0.5 + 0.25 = 1.75.
    return norm > 0 ? sum / norm : 0;
}

std::vector<float> TerrainHeightmap::Generate(const Terrain& t, int res, std::vector<std::string>& warnings) {
    std::vector<float> h(static_cast<size_t>(res) * static_cast<size_t>(res));
    // A negative height counts as 0, which keeps the final clamp's range in order.
    const float sx = std::fabs(t.size.x), sz = std::fabs(t.size.z), sy = std::max(0.0f, t.size.y);
    // The floor of 0.001 keeps a noise scale of 0 from dividing by zero.
    const float scale = std::max(1e-3f, std::fabs(t.noiseScale));
    const std::uint32_t seed = static_cast<std::uint32_t>(t.seed);
    // Warns once per shape here; the sample loop passes over unknown kinds silently, or the
    // warning would repeat for the samples they cover.
    for (const TerrainShape& s : t.shapes)
        if (s.kind != "hill" && s.kind != "plateau" && s.kind != "basin" && s.kind != "flatten")
            warnings.push_back("unknown terrain shape kind " + QuoteInput(s.kind) + " is ignored");
    for (int iz = 0; iz < res; ++iz) {
        for (int ix = 0; ix < res; ++ix) {
            // Dividing by res - 1 puts the last sample exactly on the far edge: a size of 100 with
            // 5 samples gives 0, 25, 50, 75 and 100.
            const float lx = sx * static_cast<float>(ix) / static_cast<float>(res - 1);
            const float lz = sz * static_cast<float>(iz) / static_cast<float>(res - 1);
            float y = t.baseHeight + t.noiseAmplitude * Noise(lx / scale, lz / scale, seed, t.noiseOctaves,
                                                              t.noisePersistence);
            // Each shape works on the height left by those before it, so the list order changes
            // the result.
            for (const TerrainShape& s : t.shapes) {
                const float d = Vector2::Distance({lx, lz}, s.center);
                const float r = std::fabs(s.radius);
                if (s.kind == "hill") {
                    // A cosine bell that adds the full height at the centre, half of it at r / 2
                    // and none at the rim. Testing d < r also keeps a radius of 0 out of the
                    // division.
                    if (d < r) y += s.height * 0.5f * (1.0f + std::cos(Mathf::PI * d / r));
                    continue;
                }
                const float w = DiscWeight(d, r, s.falloff);
                if (w <= 0) continue;
                // A plateau only raises ground, a basin only lowers it, and flatten pulls both
                // ways. A plateau of 5 at weight 0.5 lifts ground at 3 to 4 and leaves ground at 7
                // alone.
                float target = s.height;
                if (s.kind == "plateau")
                    target = std::max(y, s.height);
                else if (s.kind == "basin")
                    target = std::min(y, s.height);
                else if (s.kind != "flatten")
                    continue;
                y += (target - y) * w;
            }
            // Designer figures near the float limit add up to infinity, and a later shape's pull
            // toward its height then gives inf - inf: such a point is NaN, and lies at the bottom.
            h[static_cast<size_t>(iz) * static_cast<size_t>(res) + static_cast<size_t>(ix)] =
                std::isnan(y) ? 0.0f : Mathf::Clamp(y, 0.0f, sy);
        }
    }
    return h;
}

bool TerrainHeightmap::ReadR16(const std::string& path, int res, float maxHeight, std::vector<float>& out,
                               std::string& error) {
    const size_t count = static_cast<size_t>(res) * static_cast<size_t>(res);
    std::string why;
    const std::optional<std::string> bytes = ReadInputFile(path, why, count * 2);
    if (!bytes) {
        error = "cannot open heightmap " + QuoteInput(path) + ": " + why + " (expected " +
                std::to_string(count * 2) + " bytes for " + std::to_string(res) + " x " +
                std::to_string(res) + " 16-bit samples)";
        return false;
    }
    if (bytes->size() != count * 2) {
        error = "heightmap " + QuoteInput(path) + " has " + std::to_string(bytes->size()) +
                " bytes, expected " + std::to_string(count * 2) + " for " + std::to_string(res) + " x " +
                std::to_string(res) + " 16-bit samples";
        return false;
    }
    // The output is first touched here, so a failed read leaves the caller's heights as they were.
    out.resize(count);
    for (size_t i = 0; i < count; ++i) {
        // Plain char may be signed; without the cast a byte of 0x80 or more would spread its sign
        // over the upper bits.
        const auto lo = static_cast<unsigned char>((*bytes)[2 * i]);
        const auto hi = static_cast<unsigned char>((*bytes)[2 * i + 1]);
        const unsigned v = static_cast<unsigned>(lo) | (static_cast<unsigned>(hi) << 8);
        // Sample 0 is the bottom and 65535 is maxHeight; a negative maxHeight flattens everything
        // to 0.
        out[i] = static_cast<float>(v) / 65535.0f * std::max(0.0f, maxHeight);
    }
    return true;
}

std::string TerrainHeightmap::ResolveAsset(const std::string& root, const std::string& relative) {
    namespace fs = std::filesystem;
    const fs::path rel(relative);
    // On Windows a name like "C:x" has a root name without being absolute, hence the separate
    // test.
    if (relative.empty() || rel.is_absolute() || rel.has_root_name()) return {};
    for (const auto& part : rel)
        if (part == "..") return {};
    // Normalising works on the text alone, so the file need not exist.
    return (fs::path(root) / rel).lexically_normal().string();
}

}  // namespace pl
