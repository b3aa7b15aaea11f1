#pragma once
// A particle effect, simulated as counts: it emits `emissionRate` particles a second (plus a burst
// at the start of each cycle) while it plays, each living `startLifetime` seconds. A system that
// does not loop stops emitting after `duration` and stops playing once its last particle is gone.
// Stop lets the particles out live their life (or clears them); Clear removes them at once.
#include <cmath>
#include <deque>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace pl {

enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

class ParticleSystem : public Component {
public:
    PL_COMPONENT(ParticleSystem)

    // Main module.
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    bool useUnscaledTime = false;
    float simulationSpeed = 1;
    float startLifetime = 5;
    float startSpeed = 5;
    float startSize = 1;
    Color startColor = Color::white();
    float startRotation = 0;  // degrees
    int maxParticles = 1000;
    // Emission and shape.
    bool emissionEnabled = true;
    float emissionRate = 10;  // particles a second
    int burstCount = 0;       // emitted at the start of each cycle
    float shapeRadius = 1;
    // How far in from the rim of the shape particles start, as a share of the radius: 0 emits from
    // the rim only, 1 from the whole volume. Values outside 0..1 count as the nearer end.
    float shapeRadiusThickness = 1;

    // With a constant rate the engine's multiplier is the rate itself.
    float emissionRateMultiplier() const { return emissionRate; }
    void SetEmissionRateMultiplier(float m) { emissionRate = m; }
    // The distance from the shape's centre at which a particle starts, for a uniform draw u in 0..1:
    // the rim at u = 0, and inward from there over the thickness.
    float EmitDistance(float u) const {
        const float thickness = Mathf::Clamp01(shapeRadiusThickness);
        return std::fabs(shapeRadius) * (1 - thickness * Mathf::Clamp01(u));
    }

    // A playing system is left as it is; a paused one resumes.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void StopEmitting(bool withChildren = true) { Stop(withChildren, ParticleStopBehavior::StopEmitting); }
    void Clear(bool withChildren = true);
    void Pause(bool withChildren = true);
    // Runs `t` seconds at once, starting over first with `restart`, and leaves the system paused
    // (the caller drives it from then on, as the engine does).
    void Simulate(float t, bool withChildren = true, bool restart = true);
    void Emit(int count);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isEmitting() const { return isPlaying() && emitting_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_ && count_ == 0; }
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return count_; }
    float time() const { return time_; }
    int playCount() const { return playCount_; }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    static void Register(TypeBuilder<ParticleSystem>& t) {
        t.Field("duration", &ParticleSystem::duration);
        t.Field("loop", &ParticleSystem::loop);
        t.Field("playOnAwake", &ParticleSystem::playOnAwake);
        t.Field("useUnscaledTime", &ParticleSystem::useUnscaledTime);
        t.Field("simulationSpeed", &ParticleSystem::simulationSpeed);
        t.Field("startLifetime", &ParticleSystem::startLifetime);
        t.Field("startSpeed", &ParticleSystem::startSpeed);
        t.Field("startSize", &ParticleSystem::startSize);
        t.Field("startColor", &ParticleSystem::startColor);
        t.Field("startRotation", &ParticleSystem::startRotation);
        t.Field("maxParticles", &ParticleSystem::maxParticles);
        t.Field("emissionEnabled", &ParticleSystem::emissionEnabled);
        t.Field("emissionRate", &ParticleSystem::emissionRate);
        t.Field("burstCount", &ParticleSystem::burstCount);
        t.Field("shapeRadius", &ParticleSystem::shapeRadius);
        t.Field("shapeRadiusThickness", &ParticleSystem::shapeRadiusThickness);
        t.Method("Play", &ParticleSystem::PlayTree);
        t.Method("Stop", &ParticleSystem::StopTree);
        t.Method("Clear", &ParticleSystem::ClearTree);
    }

private:
    void PlayTree() { Play(true); }
    void StopTree() { Stop(true); }
    void ClearTree() { Clear(true); }
    template <class F>
    void ForTree(bool withChildren, F&& f);
    void PlaySelf();
    void Advance(float dt);

    struct Batch {
        double dieAt;
        int count;
    };
    std::deque<Batch> batches_;
    double clock_ = 0;  // the system's own time, for particle lifetimes
    float time_ = 0;    // into the current cycle
    float emitCarry_ = 0;
    int count_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    bool burstDue_ = false;
    int playCount_ = 0;
};

}  // namespace pl
