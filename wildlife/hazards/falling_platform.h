#pragma once
// A platform of an arena that shakes for 2 s when the boss calls on it, then drops (its collider
// off, left to gravity) and is back where the scene placed it 240 s later or at the arena's reset.
#include <string>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/media/audio_source.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/tween.h"

class FallingPlatform : public pl::Component {
public:
    PL_COMPONENT(FallingPlatform)
    static constexpr float kShakeDelay = 0.1f;
    static constexpr float kShakeSeconds = 0.5f;
    static constexpr float kShakeDegrees = 1;
    static constexpr float kFallDelay = 2;
    static constexpr float kRestoreDelay = 240;

    pl::Ref<pl::Transform> myTransform;
    pl::Ref<pl::Rigidbody> myRigidbody;
    pl::Vector3 initPos;
    pl::Vector3 initRot;  // Euler degrees
    pl::Ref<pl::AudioSource> myAudio;
    std::string fallAudioClip;
    bool isShaking = false;
    bool hasFallen = false;

    void Start() override;
    // Only a resting platform starts shaking.
    void StartShaking();
    void Fall();
    void Reposition();
    void StopShaking();
    static void Register(pl::TypeBuilder<FallingPlatform>& t);

private:
    pl::Tween shake_;
    bool started_ = false;
};
