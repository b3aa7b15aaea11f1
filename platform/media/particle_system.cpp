/*
 * Tracks a particle effect as batches that share an expiry time instead of as single particles.
 * Update feeds the frame time to Advance, which retires old batches, adds new ones through Emit
 * and moves the cycle on. The play controls change the state flags of one system, or of its whole
 * subtree through ForTree. The alive count must stay equal to the sum of the batches.
 */
#include "platform/media/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/world.h"

namespace pl {

template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    // Self first, then the children; inactive children take the state too and show it when shown.
    for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::PlaySelf() {
    // Resuming keeps the cycle time and the fractional carry; a fresh start resets both and arms
    // the burst.
    if (paused_) {
        paused_ = false;
        return;
    }
    if (playing_) return;
    playing_ = true;
    emitting_ = true;
    time_ = 0;
    emitCarry_ = 0;
    burstDue_ = true;
    ++playCount_;
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) { p.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
    ForTree(withChildren, [behavior](ParticleSystem& p) {
        p.playing_ = false;
        p.emitting_ = false;
        p.paused_ = false;
        p.time_ = 0;
        if (behavior == ParticleStopBehavior::StopEmittingAndClear) p.Clear(false);
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        p.batches_.clear();
        p.count_ = 0;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        if (p.playing_) p.paused_ = true;
    });
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    ForTree(withChildren, [t, restart](ParticleSystem& p) {
        if (restart) {
            p.Stop(false, ParticleStopBehavior::StopEmittingAndClear);
            p.PlaySelf();
        } else if (!p.playing_) {
            p.PlaySelf();
        }
        // Advance returns at once while paused, so the pause is lifted for the step and put back
        // if the system still plays.
        p.paused_ = false;
        p.Advance(std::max(0.0f, t));
        p.paused_ = p.playing_;
    });
}

void ParticleSystem::Emit(int count) {
    // With 1000 allowed and 995 alive, a request for 20 adds 5.
    count = std::min(count, std::max(0, maxParticles) - count_);
    if (count <= 0) return;
    batches_.push_back({clock_ + std::max(0.0f, startLifetime), count});
    count_ += count;
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (count_ > 0 || isPlaying()) return true;
    if (!withChildren) return false;
    for (const ParticleSystem* p : GetComponentsInChildren<ParticleSystem>(true))
        if (p->count_ > 0 || p->isPlaying()) return true;
    return false;
}

void ParticleSystem::Advance(float dt) {
    if (paused_) return;
    dt *= std::max(0.0f, simulationSpeed);
    clock_ += dt;
    // Expiry runs before the playing check, so a stopped system's particles still die out.
    while (!batches_.empty() && batches_.front().dieAt <= clock_) {
        count_ -= batches_.front().count;
        batches_.pop_front();
    }
    if (!playing_) return;
    if (emitting_) {
        if (burstDue_) {
            burstDue_ = false;
            Emit(burstCount);
        }
        // The carry keeps fractions between frames: 10 a second at 0.016 s adds 0.16, so the
        // seventh frame reaches 1.12, emits one and keeps 0.12.
        emitCarry_ += emissionEnabled ? std::max(0.0f, emissionRate) * dt : 0.0f;
        const float whole = std::floor(emitCarry_);
        emitCarry_ -= whole;
        Emit(static_cast<int>(std::min(whole, 1e6f)));
    }
    time_ += dt;
    if (loop) {
        if (duration > 0 && time_ >= duration) {
            // Overshoot carries into the next cycle: 5.2 of 5 becomes 0.2.
            time_ = std::fmod(time_, duration);
            burstDue_ = true;
        }
    } else if (time_ >= duration) {
        time_ = std::max(0.0f, duration);
        emitting_ = false;
    }
    if (!loop && !emitting_ && count_ == 0) playing_ = false;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    // Without this stop, PlaySelf would find the system still playing when it is enabled again and
    // start no new cycle.
    Stop(false, ParticleStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Update() {
    Advance(useUnscaledTime ? world().time().unscaledDeltaTime() : world().time().deltaTime());
}

}  // namespace pl
