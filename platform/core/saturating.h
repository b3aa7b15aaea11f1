#pragma once
// Amounts from outside (a script's call, a button's or an animation event's argument) may be any value
// an int or a float holds. The game's sums and float-to-integer steps on such amounts go through
// these, so the integer limits hold instead of wrapping into undefined behaviour.
#include <climits>
#include <cmath>
#include <type_traits>

namespace pl {

// a + b, held at INT_MIN and INT_MAX.
constexpr int SaturatingAdd(int a, int b) {
    int r = 0;
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? INT_MAX : INT_MIN;
    return r;
}

// a - b, held at INT_MIN and INT_MAX.
constexpr int SaturatingSub(int a, int b) {
    int r = 0;
    if (__builtin_sub_overflow(a, b, &r)) return b < 0 ? INT_MAX : INT_MIN;
    return r;
}

// Truncates toward zero as a cast does; NaN becomes 0 and what lies beyond the int range its limit
// (a plain cast of those is undefined).
template <class F>
int TruncateToInt(F v) {
    static_assert(std::is_floating_point_v<F>);
    if (std::isnan(v)) return 0;
    // INT_MAX is not a float; 2^31 is, and is the first value too large.
    if (v >= static_cast<F>(2147483648.0)) return INT_MAX;
    if (v <= static_cast<F>(-2147483648.0)) return INT_MIN;
    return static_cast<int>(v);
}

}  // namespace pl
