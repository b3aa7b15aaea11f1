#pragma once
// Rain that changes: every 15 s (first after 5 s) its emission becomes a random 0.5 to 1.5 times its
// scene value and it tilts by a random 0 to 40 degrees about its own x axis.
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/media/particle_system.h"

class RandomizeWeatherEffects : public pl::Component {
public:
    PL_COMPONENT(RandomizeWeatherEffects)

    static constexpr float kFirstSeconds = 5;
    static constexpr float kEverySeconds = 15;
    static constexpr float kMinShare = 0.5f;
    static constexpr float kMaxShare = 1.5f;
    static constexpr float kMaxTilt = 40;  // degrees

    pl::Ref<pl::Transform> myTransform;
    pl::Ref<pl::ParticleSystem> myParticles;

    void Start() override;
    void RandomizeEffects();

    static void Register(pl::TypeBuilder<RandomizeWeatherEffects>& t);

private:
    float sceneRate_ = 0;
};
