#pragma once
// A one-shot effect that switches its object off once its particles are over (looked at every
// second). The look starts when the object is made, so it ends with the first switch-off.
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/media/particle_system.h"

class ParticleDisableWhenNotPlaying : public pl::Component {
public:
    PL_COMPONENT(ParticleDisableWhenNotPlaying)

    static constexpr float kCheckSeconds = 1;

    pl::Ref<pl::ParticleSystem> myPS;  // its own when not set

    void Awake() override;
    pl::Routine CheckIfAlive();

    static void Register(pl::TypeBuilder<ParticleDisableWhenNotPlaying>& t) {
        t.Field("myPS", &ParticleDisableWhenNotPlaying::myPS);
        t.Routine("CheckIfAlive", &ParticleDisableWhenNotPlaying::CheckIfAlive);
    }
};
