#pragma once
// The busy physics scene both physics benchmarks build, ours through the engine and its twin on raw
// Bullet: 200 capsule animals walking circles on a 257x257 terrain, 50 trigger zones round them and
// 500 short ground rays a step, as the animals' per-frame checks cast them.
#include <cmath>

#include "platform/core/math.h"

namespace bench_layout {

constexpr int kAnimals = 200;
constexpr int kZones = 50;
constexpr int kRays = 500;
constexpr int kSettleSteps = 100;
constexpr float kStep = 0.02f;
constexpr int kGroundLayer = 8;
constexpr float kCapsuleRadius = 0.4f, kCapsuleHeight = 1.6f;
const pl::Vector3 kTerrainSize{400, 40, 400};
constexpr int kTerrainResolution = 257;
constexpr int kTerrainSeed = 3;
constexpr float kTerrainNoise = 6;
const pl::Vector3 kZoneSize{6, 4, 6};
constexpr float kRayLift = 0.5f, kRayLength = 2.5f;

// Where animal i starts (x, z) and where zone i stands.
inline void AnimalXZ(int i, float& x, float& z) {
    x = 100 + static_cast<float>(i % 20) * 10;
    z = 100 + static_cast<float>(i / 20) * 20;
}
inline void ZoneXZ(int i, float& x, float& z) {
    x = 100 + static_cast<float>(i % 10) * 20;
    z = 100 + static_cast<float>(i / 10) * 40;
}
// The walk of animal i at step `step`: 2 m/s, turning slowly.
inline void WalkVelocity(int i, int step, float& vx, float& vz) {
    const float a = 0.05f * static_cast<float>(step) + static_cast<float>(i);
    vx = 2.0f * std::sin(a);
    vz = 2.0f * std::cos(a);
}

}  // namespace bench_layout
