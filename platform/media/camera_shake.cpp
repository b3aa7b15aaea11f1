/*
 * Works out a shake's strength and wobble from recorded start times whenever asked, so no
 * per-frame update is needed.
 */
#include "platform/media/camera_shake.h"

#include <algorithm>
#include <cmath>

#include "platform/core/world.h"
#include "platform/media/bounded_log.h"

namespace pl {

namespace {
constexpr size_t kShakesKept = 64;
}

void CameraShake::Shake(float amount, float duration) {
    AppendBounded(shakes_,
                  {std::max(0.0f, amount), std::max(0.0f, duration), world().time().unscaledTimeAsDouble()},
                  kShakesKept);
    ++shakeCount_;
}

float CameraShake::currentAmount() const {
    if (!isActiveAndEnabled()) return 0;
    const double now = world().time().unscaledTimeAsDouble();
    float strongest = 0;
    for (const auto& s : shakes_) {
        // Shake turns negative durations into zero; such records are still counted but are skipped
        // here, before the division.
        if (s.duration <= 0) continue;
        // A shake of 0.2 over 0.3 s, read 0.15 s after it starts, has left = 0.5 and contributes
        // 0.1.
        const float left = 1.0f - static_cast<float>(now - s.time) / s.duration;
        if (left > 0) strongest = std::max(strongest, s.amount * left);
    }
    return strongest;
}

Vector3 CameraShake::offset() const {
    const float a = currentAmount();
    if (a <= 0) return {};
    // A fixed wobble pattern, so the shake draws nothing from the game's random sequence.
    const float t = static_cast<float>(world().time().unscaledTimeAsDouble());
    return Vector3{std::sin(t * 61.0f), std::sin(t * 47.0f + 1.3f), 0} * a;
}

}  // namespace pl
