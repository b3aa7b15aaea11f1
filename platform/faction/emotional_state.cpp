/*
 * Clamps each part of an emotional state separately.
 */
#include "platform/faction/emotional_state.h"

#include <cmath>

namespace pl {

namespace {
float Bound(float v) {
    // NaN fails both comparisons below and would otherwise pass through unchanged.
    if (std::isnan(v)) return 0.0f;
    return v < -1.0f ? -1.0f : (v > 1.0f ? 1.0f : v);
}
}  // namespace

EmotionalState EmotionalState::Bounded() const {
    return {Bound(happiness), Bound(pleasure), Bound(arousal), Bound(dominance)};
}

}  // namespace pl
