/*
 * Turns a two-word xorshift128+ state into unit floats, and those into ranges and points in or on
 * a unit circle or sphere. Floats, ranges and points all draw through Unit, where scripted values
 * take the generator's place; a direct NextUInt call bypasses the script.
 */
#include "platform/core/random.h"

#include <cmath>

namespace pl {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
    s_[0] = SplitMix(seed);
    s_[1] = SplitMix(seed);
    // An all-zero state would only ever produce zeros, because shifts, xors and sums of zero stay
    // zero.
    if (s_[0] == 0 && s_[1] == 0) s_[1] = 1;
}

std::uint32_t Random::NextUInt() {
    // xorshift128+
    std::uint64_t a = s_[0];
    const std::uint64_t b = s_[1];
    s_[0] = b;
    a ^= a << 23;
    s_[1] = a ^ b ^ (a >> 17) ^ (b >> 26);
    return static_cast<std::uint32_t>((s_[1] + b) >> 32);
}

float Random::Unit() {
    if (!scripted_.empty()) {
        float u = scripted_.front();
        scripted_.pop_front();
        return Mathf::Clamp01(u);
    }
    // 24 random bits over 2^24 - 1 so that both 0 and 1 can come up.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::value() {
    return Unit();
}

float Random::Range(float lo, float hi) {
    return lo + (hi - lo) * Unit();
}

int Random::Range(int lo, int hi) {
    // An empty range returns before drawing, so it uses up no scripted value.
    if (hi <= lo) return lo;
    const std::int64_t span = static_cast<std::int64_t>(hi) - lo;
    // A unit draw of exactly 1 must still stay below hi.
    std::int64_t k =
        static_cast<std::int64_t>(std::floor(static_cast<double>(Unit()) * static_cast<double>(span)));
    // With lo 1 and hi 4, a draw of 0.5 gives k 1 and returns 2; a draw of 1 gives k 3, cut to 2,
    // and returns 3.
    if (k >= span) k = span - 1;
    return static_cast<int>(lo + k);
}

Vector2 Random::insideUnitCircle() {
    float angle = Unit() * 2.0f * Mathf::PI;
    // The square root spreads points evenly by area: radius 0.5 encloses a quarter of the disc, so
    // it must receive a quarter of the draws.
    float r = std::sqrt(Unit());
    return {std::cos(angle) * r, std::sin(angle) * r};
}

Vector3 Random::onUnitSphere() {
    float z = Unit() * 2.0f - 1.0f;
    float angle = Unit() * 2.0f * Mathf::PI;
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {std::cos(angle) * r, std::sin(angle) * r, z};
}

Vector3 Random::insideUnitSphere() {
    // Volume grows with the cube of the radius, hence the cube root.
    return onUnitSphere() * std::cbrt(Unit());
}

}  // namespace pl
