/*
 * Turns frame times into one running phase that moves with the direction, and derives the 0 to 1
 * factor from it on request. Delay, phase and cycle count persist between steps, so each running
 * tween needs its own timeline. Stepping a finished timeline reports the finish again, so the
 * caller has to stop there.
 */
#include "platform/ui/tween_timeline.h"

#include <algorithm>
#include <cmath>

namespace pl {

TweenTimeline::Step TweenTimeline::Advance(float dt) {
    Step s;
    // Written this way so that NaN also counts as no time at all.
    if (!(dt > 0)) dt = 0;
    if (!started_) {
        // The delay is read once, at the first step. A delay of 0.5 with steps of 0.3 leaves 0.2,
        // then -0.1, so the tween begins with 0.1 seconds already run.
        if (delayLeft_ < 0) delayLeft_ = std::max(0.0f, delay);
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return s;
        dt = -delayLeft_;  // what is left of this step runs the tween
        delayLeft_ = -1;
        started_ = true;
        s.begun = true;
    }
    const float span = style == LoopStyle::PingPong ? 2.0f : 1.0f;
    if (style == LoopStyle::Once) {
        phase_ += duration > 1e-6f ? static_cast<float>(direction_) * dt / duration
                                   : static_cast<float>(direction_);
        if (direction_ > 0 && phase_ >= 1) {
            phase_ = 1;
            s.finished = true;
        } else if (direction_ < 0 && phase_ <= 0) {
            phase_ = 0;
            s.finished = true;
        }
        return s;
    }
    if (duration > 1e-6f) {
        phase_ += static_cast<float>(direction_) * dt / duration;
    } else {
        phase_ += static_cast<float>(direction_) * span;  // an instant cycle per step
    }
    if (phase_ >= span) {
        // A ping-pong phase of 2.3 wraps to 0.3 and counts one cycle, so a long frame loses no
        // time.
        const float n = std::floor(phase_ / span);
        phase_ -= n * span;
        cycles_ += static_cast<int>(std::min(n, 1e6f));
    } else if (phase_ < 0) {
        const float n = std::ceil(-phase_ / span);
        phase_ += n * span;
        cycles_ += static_cast<int>(std::min(n, 1e6f));
    }
    if (loops > 0 && cycles_ >= loops) {
        // A finished loop rests at its end; a finished ping-pong back where it started.
        phase_ = style == LoopStyle::Loop && direction_ > 0 ? 1.0f : 0.0f;
        s.finished = true;
    }
    return s;
}

float TweenTimeline::factor() const {
    if (style == LoopStyle::PingPong) return phase_ <= 1 ? phase_ : 2.0f - phase_;
    return std::clamp(phase_, 0.0f, 1.0f);
}

void TweenTimeline::SetFactor(float f) {
    f = std::clamp(f, 0.0f, 1.0f);
    // On the way back the leg is kept: factor 0.3 becomes phase 1.7.
    if (style == LoopStyle::PingPong && phase_ > 1)
        phase_ = 2.0f - f;
    else
        phase_ = f;
}

void TweenTimeline::Reset() {
    started_ = false;
    delayLeft_ = -1;
    cycles_ = 0;
    phase_ = direction_ > 0 ? 0.0f : 1.0f;
}

bool TweenTimeline::atEnd() const {
    return style == LoopStyle::Once && ((direction_ > 0 && phase_ >= 1) || (direction_ < 0 && phase_ <= 0));
}

}  // namespace pl
