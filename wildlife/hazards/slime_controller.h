#pragma once
// The slime a goo missile leaves: the player standing in its body burns; told to explode it swells
// for 3 s and bursts, and the player within 5 m of the body then loses 30 % of its health.
#include <string>

#include "platform/anim/animator.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/media/audio_source.h"

class BossController;

class SlimeController : public pl::Component {
public:
    PL_COMPONENT(SlimeController)
    static constexpr float kSwellSeconds = 3;
    static constexpr float kBlastRadius = 5;
    static constexpr float kBlastShare = 0.3f;

    pl::Ref<pl::Animator> myAnimator;  // on the slime's body
    pl::Ref<pl::GameObject> explodeParticles;
    std::string expandingSound;
    std::string explodeSound;
    pl::Ref<BossController> myBoss;
    pl::Ref<pl::AudioSource> myAudio;

    void SetBoss(BossController* boss);
    void Explode();
    void HideBody();
    void OnTriggerEnter(pl::Collider& other) override;
    void OnTriggerExit(pl::Collider& other) override;
    static void Register(pl::TypeBuilder<SlimeController>& t);
};
