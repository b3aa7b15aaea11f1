/*
 * Computes each curve in closed form from a clamped time, with one bounce shape that the three
 * bounce eases use plain, mirrored or split in halves.
 */
#include "platform/ui/tween_ease.h"

#include <cmath>

#include "platform/core/math.h"

namespace pl {

namespace {
// Four parabolas that meet at 1. Since n = d * d, the first reaches 1 at t = 1 / d; the second
// starts there at 0.25 + 0.75 = 1 and dips to 0.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
}  // namespace

float EaseValue(Ease ease, float t) {
    t = Mathf::Clamp01(t);
    constexpr float kPi = Mathf::PI;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * kPi * 0.5f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) * 0.5f;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - (1.0f - t) * (1.0f - t) * (1.0f - t);
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * (1.0f - t) * (1.0f - t) * (1.0f - t);
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Both halves give 0.5 at t = 0.5, because OutBounce(0) is 0.
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
        case Ease::Shake:
            // The end is returned as an exact 0, since the float sine of a full turn is slightly
            // off. t = 0.25 gives 1 and t = 0.75 gives -1.
            return t >= 1.0f ? 0.0f : std::sin(t * 2.0f * kPi);
    }
    return t;
}

}  // namespace pl
