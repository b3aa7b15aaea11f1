/*
 * Runs the monster's fight from waking to death. StartFighting sets the health and starts a
 * repeating timer for Attack, which only plays the lash and its sound and deals no damage itself.
 * GetHit counts the health down and hands over to Death, which stops the timer. Sound and Trigger
 * skip absent parts, so the fight runs without audio or an animator.
 */
#include "wildlife/hazards/tentacle_monster_controller.h"

#include "player/player_controller.h"
#include "wildlife/boss_battle_manager.h"
#include "wildlife/hazards/hazard_contact.h"

void TentacleMonsterController::StartFighting() {
    curHealth = 5;
    // The first delay equals the interval, so the first lash can come 3 s after waking.
    InvokeRepeating("Attack", kAttackSeconds, kAttackSeconds);
    // The player is looked up only here; if there is none at waking and none was set before, every
    // Attack returns early.
    if (PlayerController* player = hazard::CurrentPlayer()) playerTransform = &player->transform();
    if (myCollider) myCollider->SetEnabled(true);
    Trigger("spawn");
    Sound(sfx_Appear);
}

void TentacleMonsterController::Attack() {
    if (isDead || !playerTransform) return;
    // A beat out of reach is skipped, not postponed: the next chance is 3 s later. At exactly 10 m
    // it still lashes.
    if (pl::Vector3::Distance(playerTransform->position(), transform().position()) > kReach) return;
    Trigger("attack");
    Sound(sfx_Attack);
}

void TentacleMonsterController::GetHit() {
    --curHealth;
    // From 5, four bites play the hit reaction and the fifth goes straight to Death without it.
    if (curHealth <= 0) {
        Death();
        return;
    }
    Trigger("getHit");
    Sound(sfx_Hit);
}

void TentacleMonsterController::Death() {
    CancelInvoke("Attack");
    isDead = true;
    Trigger("die");
    // With its collider off, the dead body no longer takes part in contacts.
    if (myCollider) myCollider->SetEnabled(false);
    Sound(sfx_Death);
}

void TentacleMonsterController::Sound(const std::string& clip) {
    if (myAudio && !clip.empty()) myAudio->PlayOneShot(clip);
}

void TentacleMonsterController::Trigger(const char* name) {
    if (myAnimator) myAnimator->SetTrigger(name);
}

void TentacleMonsterController::Register(pl::TypeBuilder<TentacleMonsterController>& t) {
    t.Field("myAnimator", &TentacleMonsterController::myAnimator);
    t.Field("myBattleManager", &TentacleMonsterController::myBattleManager);
    t.Field("myCollider", &TentacleMonsterController::myCollider);
    t.Field("myAudio", &TentacleMonsterController::myAudio);
    t.Field("isDead", &TentacleMonsterController::isDead);
    t.Field("maxHealth", &TentacleMonsterController::maxHealth);
    t.Field("curHealth", &TentacleMonsterController::curHealth);
    t.Field("playerTransform", &TentacleMonsterController::playerTransform);
    t.Field("sfx_Appear", &TentacleMonsterController::sfx_Appear);
    t.Field("sfx_Hit", &TentacleMonsterController::sfx_Hit);
    t.Field("sfx_Attack", &TentacleMonsterController::sfx_Attack);
    t.Field("sfx_Death", &TentacleMonsterController::sfx_Death);
    t.Method("StartFighting", &TentacleMonsterController::StartFighting);
    t.Method("Attack", &TentacleMonsterController::Attack);
    t.Method("GetHit", &TentacleMonsterController::GetHit);
    t.Method("Death", &TentacleMonsterController::Death);
}
