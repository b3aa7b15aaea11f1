#pragma once
// The world's clocks. Scaled time drives the game, timers and most routines; unscaled time is real
// frame time. While a physics step runs, deltaTime() reads the fixed step as the engine's does.
#include <cstdint>

namespace pl {

class Time {
public:
    // Settable at run time (the pounce slows time to 0.02 with a step of 0.0004 s).
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    // A frame longer than this (real seconds) is shortened, so a hitch never floods physics.
    float maximumDeltaTime = 1.0f / 3.0f;
    // At most this many physics steps run in one frame; time beyond them is dropped.
    int maxStepsPerFrame = 200;

    float time() const { return static_cast<float>(inFixedStep_ ? fixedTime_ : time_); }
    double timeAsDouble() const { return time_; }
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime : deltaTime_; }
    float unscaledTime() const { return static_cast<float>(unscaledTime_); }
    double unscaledTimeAsDouble() const { return unscaledTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedTime() const { return static_cast<float>(fixedTime_); }
    float realtimeSinceStartup() const { return static_cast<float>(unscaledTime_); }
    std::int64_t frameCount() const { return frameCount_; }
    std::int64_t fixedStepCount() const { return fixedStepCount_; }
    bool inFixedStep() const { return inFixedStep_; }

private:
    friend class World;
    double time_ = 0;
    double unscaledTime_ = 0;
    double fixedTime_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    std::int64_t frameCount_ = 0;
    std::int64_t fixedStepCount_ = 0;
    bool inFixedStep_ = false;
};

}  // namespace pl
