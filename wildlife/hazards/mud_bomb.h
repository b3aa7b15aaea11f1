#pragma once
// The swamp boss's homing mud bomb: it flies at the player (aiming a little above its feet) and
// explodes on it (250) or, having reached nobody, 8 s after it was fired, where it is.
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/media/particle_system.h"

class MudBomb : public pl::Component {
public:
    PL_COMPONENT(MudBomb)
    static constexpr int kDamage = 250;
    static constexpr float kFuseSeconds = 8;
    static constexpr float kStepPerFrame = 0.3f;
    static constexpr float kAimHeight = 0.3f;

    pl::Ref<pl::Transform> myTransform;
    pl::Ref<pl::Transform> playerTransform;
    pl::Ref<pl::ParticleSystem> explosionParicle;  // the arena's, moved to where the bomb bursts

    void Start() override;
    void Update() override;
    void OnTriggerEnter(pl::Collider& other) override;
    void DisableBomb();
    static void Register(pl::TypeBuilder<MudBomb>& t);
};
