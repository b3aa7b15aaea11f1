// The carcass: eaten bite by bite, leaving once the player is away (never from a den), and parked
// in its pool; the floating panel the animal shows itself on; the small accessors.
#include <string>

#include "core/sim_manager.h"
#include "platform/core/saturating.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/ui/tween_system.h"
#include "player/player_controller.h"
#include "ui/hud_follow_elements.h"
#include "wildlife/enemy_aggressive_script.h"
#include "wildlife/enemy_behavior_controller.h"

namespace {
constexpr float kLastBiteSeconds = 0.5f;
constexpr float kRetrySeconds = 30;
constexpr float kParkDelaySeconds = 2.1f;  // just after the sink ends
}  // namespace

float EnemyAggressiveScript::GetCurHealthPercentage() const {
    return maxHealth > 0 ? float(curHealth) / float(maxHealth) : 0.0f;
}

void EnemyAggressiveScript::LoseEatLevel() {
    eatenLevel = pl::SaturatingAdd(eatenLevel, -1);
    if (myFollowElements) {
        if (myFollowElements->eatenSlider)
            myFollowElements->eatenSlider->SetValue(maxEatLevel > 0 ? float(eatenLevel) / float(maxEatLevel)
                                                                    : 0.0f);
        SimManager* sim = SimManager::instance.get();
        if (sim && myBehaviorController)
            sim->CollectMaterial(myBehaviorController->collectableMaterialIndex, 1);
    }
    if (eatenLevel <= 0) Invoke("Dissappear", kLastBiteSeconds);
}

void EnemyAggressiveScript::Dissappear() {
    // A stale call never sinks a living animal (the pool may have handed it out again).
    if (!dead || isBoss) return;
    const EnemyBehaviorController* c = myBehaviorController.get();
    const bool carried = c && c->isGrabbed;
    const bool inDen = c && c->isInDen;
    const PlayerController* player = Player();
    const bool playerAway = !player || pl::Vector3::Distance(player->transform().position(),
                                                             transform().position()) > kCarcassKeepDistance;
    if ((!carried && !inDen && playerAway) || eatenLevel == 0) {
        LoseHealthPanel();
        // The carcass sinks out of sight as one piece: its bodies stop answering the ground.
        if (myRigidbody) myRigidbody->isKinematic = true;
        SetRagdoll(false);
        world().Service<pl::TweenSystem>().Move(
            gameObject(), transform().position() - pl::Vector3{0, kCarcassSinkDepth, 0}, kCarcassSinkSeconds);
        Invoke("ReturnToPool", kParkDelaySeconds);
    } else if (!inDen) {
        Invoke("Dissappear", kRetrySeconds);
    }
}

void EnemyAggressiveScript::DelayedDissapear() {
    Invoke("Dissappear", kRetrySeconds);
}

void EnemyAggressiveScript::ReturnToPool() {
    if (!dead) return;  // a stale call never parks a living animal
    if (SimManager* sim = SimManager::instance.get()) sim->ReturnDinosaur(&gameObject());
}

void EnemyAggressiveScript::GetHealthPanel() {
    if (!myFollowElements && myBehaviorController && myBehaviorController->myFollowElements) {
        myFollowElements = myBehaviorController->myFollowElements;
        if (myFollowElements->eatenSlider) myFollowElements->eatenSlider->SetValue(1);
        myFollowElements->curTarget = &gameObject();
    }
    if (!myFollowElements) return;
    if (myFollowElements->levelLabel) myFollowElements->levelLabel->SetText(std::to_string(myLevel));
    if (myFollowElements->healthSlider) myFollowElements->healthSlider->SetValue(GetCurHealthPercentage());
    if (dead)
        myFollowElements->ShowParts(false, true, false);
    else
        myFollowElements->ShowParts(true, false, false);
}

void EnemyAggressiveScript::LoseHealthPanel() {
    if (!myFollowElements) return;
    // The panel may have been lent on since; only our own binding is undone.
    if (myFollowElements->curTarget == &gameObject()) myFollowElements->Release();
    myFollowElements = nullptr;
}

void EnemyAggressiveScript::ToggleCollidersForCleaning(bool isActive) {
    for (const pl::Ref<pl::Rigidbody>& body : ragdollRigidbodies)
        if (body)
            if (pl::Collider* c = body->GetComponent<pl::Collider>()) c->SetEnabled(isActive);
}

void EnemyAggressiveScript::RegisterCarcass(pl::TypeBuilder<EnemyAggressiveScript>& t) {
    t.Method("LoseEatLevel", &EnemyAggressiveScript::LoseEatLevel);
    t.Method("Dissappear", &EnemyAggressiveScript::Dissappear);
    t.Method("DelayedDissapear", &EnemyAggressiveScript::DelayedDissapear);
    t.Method("ReturnToPool", &EnemyAggressiveScript::ReturnToPool);
    t.Method("GetHealthPanel", &EnemyAggressiveScript::GetHealthPanel);
    t.Method("LoseHealthPanel", &EnemyAggressiveScript::LoseHealthPanel);
    t.Method("SetCurHealth", &EnemyAggressiveScript::SetCurHealth);
    t.Method("ToggleCollidersForCleaning", &EnemyAggressiveScript::ToggleCollidersForCleaning);
    t.Method("RangedAttack", &EnemyAggressiveScript::RangedAttack);
    t.Method("PlayIdle", &EnemyAggressiveScript::PlayIdle);
}
