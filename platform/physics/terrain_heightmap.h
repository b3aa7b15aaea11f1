#pragma once
// Where a terrain's heights come from: the seeded noise with the designer's shapes, or a raw 16-bit
// little-endian grey image.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace pl {

class Terrain;

class TerrainHeightmap {
public:
    // Heights above the corner for res x res samples (rows along z), clamped to 0..terrain.size.y.
    static std::vector<float> Generate(const Terrain& terrain, int res, std::vector<std::string>& warnings);
    // Reads res x res 16-bit little-endian samples; false with the reason when the file is missing or
    // its size is not res x res x 2 bytes.
    static bool ReadR16(const std::string& path, int res, float maxHeight, std::vector<float>& out,
                        std::string& error);
    // The file under `root` that `relative` names; empty when it is absolute or climbs out of root.
    static std::string ResolveAsset(const std::string& root, const std::string& relative);
    // Fractal value noise in -1..1, a pure function of the seed and the point.
    static float Noise(float x, float z, std::uint32_t seed, int octaves, float persistence);
};

}  // namespace pl
