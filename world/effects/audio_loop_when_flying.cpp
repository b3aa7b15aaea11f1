#include "world/effects/audio_loop_when_flying.h"

void AudioLoopWhenFlying::Start() {
    InvokeRepeating("CheckFlying", kCheckSeconds, kCheckSeconds);
}

// A loop already sounding goes on: starting it over every second would cut it to its first second.
void AudioLoopWhenFlying::CheckFlying() {
    if (!myAudio) return;
    if (myAnimator && myAnimator->GetBool("isFlying")) {
        if (!myAudio->isPlaying()) myAudio->Play();
    } else {
        myAudio->Stop();
    }
}
