#pragma once
// Arithmetic for numbers that come from outside the running game (saved values, calls by name):
// sums that stop at the integer limits instead of overflowing, float-to-integer conversions that
// clamp (NaN gives 0), and non-finite floats replaced by a stand-in.
#include <cmath>
#include <cstdint>
#include <limits>

namespace pl {

inline int SaturatingAdd(int a, int b) {
    const std::int64_t sum = std::int64_t(a) + std::int64_t(b);
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return int(sum);
}

// a - b, held at the limits (subtracting INT_MIN is no negated add: -INT_MIN is no int).
inline int SaturatingSub(int a, int b) {
    const std::int64_t diff = std::int64_t(a) - std::int64_t(b);
    if (diff > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (diff < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return int(diff);
}

// Truncates toward zero as a plain cast does, within the int range.
inline int SaturatingToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= double(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= double(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return int(v);
}

inline float FiniteOr(float v, float standIn) {
    return std::isfinite(v) ? v : standIn;
}

}  // namespace pl
