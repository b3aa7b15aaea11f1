// Perception and the alert meter: bodies entering the perception trigger, the meter on a borrowed
// floating panel that the player's movement fills, and what the animal does when it is alarmed and
// when the meter is full.
#include "core/save/save_key.h"
#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "player/player_controller.h"
#include "ui/gui_manager.h"
#include "ui/hud_follow_elements.h"
#include "wildlife/alert_ui_controller.h"
#include "wildlife/enemy_aggressive_script.h"
#include "wildlife/enemy_behavior_controller.h"
#include "wildlife/enemy_evasive_behavior.h"
#include "wildlife/enemy_idle_behavior.h"

namespace {
// The half of the player's speed that reaches the animal's ears.
constexpr float kSpeedShare = 0.5f;
// Players with this level of their second ability walk past aggressive animals unchallenged.
constexpr int kUnchallengedAbility2Level = 5;
constexpr const char* kAlarmedTitle = "Animal Alerted!";
constexpr const char* kAlarmedText = "Moving slower will quiet your footsteps and alarm wild animal less!";
}  // namespace

void EnemyBehaviorController::PerimeterBreach(pl::Collider& other) {
    if (isBonding) return;
    pl::GameObject& intruder = other.gameObject();
    if (intruder.CompareTag("Player") || intruder.CompareTag("Mate")) {
        if (!playerScript) playerScript = Player();
        if (myEnemyType == EnemyType::critter) {
            // A critter skips the meter; what touched it is still what it reacts to.
            alarmingObject = &intruder;
            SetAnimalActivated();
        } else {
            ActivateAlertSystem(&intruder);
        }
        return;
    }
    if (!intruder.CompareTag("Enemy")) return;
    EnemyBehaviorController* animal = intruder.GetComponentInParent<EnemyBehaviorController>();
    if (!animal || animal == this || animal->enemyIndex == enemyIndex || !animal->isGrounded) return;
    if (myBehavior == BehaveType::Aggressive) {
        ForEachGroupMember([&](EnemyBehaviorController& member) {
            member.ActivateAgressiveBehavior(false, &animal->gameObject());
        });
    } else if (myBehavior == BehaveType::Evasive && animal->myBehavior == BehaveType::Aggressive) {
        const bool calm = !(myEvasiveBehavior && myEvasiveBehavior->enabled()) &&
                          !(myAgressiveBehavior && myAgressiveBehavior->enabled());
        if (calm && !IsDead())
            ForEachGroupMember([](EnemyBehaviorController& member) { member.Flee(false); });
    }
}

HUDFollowElements* EnemyBehaviorController::TakePanel() {
    if (myFollowElements) return myFollowElements.get();
    SimManager* sim = SimManager::instance.get();
    return sim ? sim->GetFreeEnemyFollowPanel() : nullptr;
}

void EnemyBehaviorController::ActivateAlertSystem(pl::GameObject* alarming) {
    if (alertActive || IsDead()) return;
    HUDFollowElements* panel = TakePanel();
    if (!panel) return;
    myFollowElements = panel;
    panel->curTarget = &gameObject();
    alarmingObject = alarming;
    alertActive = true;
    // The panel must follow something, or the HUD would lend it to another animal.
    pl::Transform* anchor = myAgressiveBehavior ? myAgressiveBehavior->GetDamageTextTransform() : nullptr;
    if (panel->followScript) panel->followScript->SetTarget(anchor ? anchor : &transform());
    panel->gameObject().SetActive(true);
    panel->ShowParts(false, false, true);
    panel->ShowInteractButton(false);
    myAlertController = panel->myAlertSystem;
    if (myAlertController) {
        myAlertController->Reset();
        myAlertController->SetEnemyController(this, int(myBehavior));
    }
    StopRoutine("CheckAlertLevels");  // one meter routine per alert
    StartRoutine("CheckAlertLevels");
}

float EnemyBehaviorController::AlertChange(float playerSpeed, float distance) const {
    // A zero or negative radius hears nothing (and divides by nothing).
    if (maxAlertDistance <= 0) return 0;
    return playerSpeed * kSpeedShare * (maxAlertDistance - distance) / maxAlertDistance;
}

pl::Routine EnemyBehaviorController::CheckAlertLevels() {
    while (alertActive) {
        PlayerController* player = Player();
        if (player && myAlertController) {
            const float d = pl::Vector3::Distance(transform().position(), player->transform().position());
            myAlertController->AffectAlertLevel(AlertChange(player->GetCurrentPlayerSpeed(), d));
        }
        co_await pl::WaitForSeconds{kAlertCheckSeconds};
    }
}

void EnemyBehaviorController::HideAlertSystem() {
    alertActive = false;
    if (!myFollowElements) return;
    myFollowElements->ShowParts(false, false, false);
    myFollowElements->ShowInteractButton(false);
    myFollowElements->gameObject().SetActive(false);
}

void EnemyBehaviorController::ReleasePanel() {
    if (!myFollowElements) return;
    // The HUD may have lent the panel to another animal since; only our own binding is undone.
    if (myFollowElements->curTarget == &gameObject()) myFollowElements->Release();
    myFollowElements = nullptr;
    myAlertController = nullptr;
}

void EnemyBehaviorController::SetAnimalAlarmed(bool isA) {
    (void)isA;  // callers pass true; the animal is alarmed either way
    if (myIdleBehavior) myIdleBehavior->Alarmed(playerTransform.get());
    LookAtPlayer();
    if (myAnimator) myAnimator->SetTrigger("alert");
    if (GUIManager* gui = GUIManager::instance.get())
        gui->ShowTooltipOnce(SaveKey::Global(stems::kToolTipSetAnimalAlarmed), kAlarmedTitle, kAlarmedText);
}

void EnemyBehaviorController::SetAnimalActivated() {
    if (myLookIK) myLookIK->SetEnabled(false);
    const bool hunting = myAgressiveBehavior && myAgressiveBehavior->enabled();
    const bool fleeing = myEvasiveBehavior && myEvasiveBehavior->enabled();
    switch (myBehavior) {
        case BehaveType::Aggressive: {
            PlayerController* player = Player();
            if (player && player->CheckAbility2Equals(kUnchallengedAbility2Level)) return;
            if (hunting || IsDead()) return;
            pl::GameObject* target = alarmingObject.get();
            ActivateAgressiveBehavior(target && target->CompareTag("Player"), target);
            return;
        }
        case BehaveType::Neutral:
            // Only the bondable species offers a bond.
            if (enemyIndex != 0 || myEnemyType != EnemyType::forestAnimal) return;
            if (SimManager* sim = SimManager::instance.get()) sim->SetInteractEnemy(this);
            if (myFollowElements) myFollowElements->ShowInteractButton(true);
            return;
        case BehaveType::Evasive:
            if (!PlayerIsCarnivore() || fleeing || hunting || IsDead()) return;
            ForEachGroupMember([](EnemyBehaviorController& member) { member.Flee(false); });
            return;
    }
}

void EnemyBehaviorController::RegisterAlert(pl::TypeBuilder<EnemyBehaviorController>& t) {
    t.Field("maxAlertDistance", &EnemyBehaviorController::maxAlertDistance);
    t.Field("myFollowElements", &EnemyBehaviorController::myFollowElements);
    t.Field("myAlertController", &EnemyBehaviorController::myAlertController);
    t.Field("alertActive", &EnemyBehaviorController::alertActive);
    t.Field("alarmingObject", &EnemyBehaviorController::alarmingObject);
    t.Field("playerScript", &EnemyBehaviorController::playerScript);
    t.Field("playerTransform", &EnemyBehaviorController::playerTransform);
    t.Method("HideAlertSystem", &EnemyBehaviorController::HideAlertSystem);
    t.Method("SetAnimalAlarmed", &EnemyBehaviorController::SetAnimalAlarmed);
    t.Method("SetAnimalActivated", &EnemyBehaviorController::SetAnimalActivated);
    t.Routine("CheckAlertLevels", &EnemyBehaviorController::CheckAlertLevels);
}
