#pragma once
// A flyer's wing loop: looked at every second, sounding while the animator says it flies.
#include "platform/anim/animator.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/media/audio_source.h"

class AudioLoopWhenFlying : public pl::Component {
public:
    PL_COMPONENT(AudioLoopWhenFlying)

    static constexpr float kCheckSeconds = 1;

    pl::Ref<pl::Animator> myAnimator;
    pl::Ref<pl::AudioSource> myAudio;

    void Start() override;
    void CheckFlying();

    static void Register(pl::TypeBuilder<AudioLoopWhenFlying>& t) {
        t.Field("myAnimator", &AudioLoopWhenFlying::myAnimator);
        t.Field("myAudio", &AudioLoopWhenFlying::myAudio);
        t.Method("CheckFlying", &AudioLoopWhenFlying::CheckFlying);
    }
};
