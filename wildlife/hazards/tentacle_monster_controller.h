#pragma once
// The swamp arena's tentacle monster: woken, it lashes at a player within 10 m every 3 s; five
// bites of the player kill it.
#include <string>

#include "platform/anim/animator.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/media/audio_source.h"
#include "platform/physics/capsule_collider.h"

class BossBattleManager;

class TentacleMonsterController : public pl::Component {
public:
    PL_COMPONENT(TentacleMonsterController)
    static constexpr float kAttackSeconds = 3;
    static constexpr float kReach = 10;

    pl::Ref<pl::Animator> myAnimator;
    pl::Ref<BossBattleManager> myBattleManager;
    pl::Ref<pl::CapsuleCollider> myCollider;
    pl::Ref<pl::AudioSource> myAudio;
    bool isDead = false;
    int maxHealth = 5;
    int curHealth = 5;
    pl::Ref<pl::Transform> playerTransform;
    std::string sfx_Appear;
    std::string sfx_Hit;
    std::string sfx_Attack;
    std::string sfx_Death;

    void StartFighting();
    void Attack();
    // One bite of the player.
    void GetHit();
    void Death();
    static void Register(pl::TypeBuilder<TentacleMonsterController>& t);

private:
    void Sound(const std::string& clip);
    void Trigger(const char* name);
};
