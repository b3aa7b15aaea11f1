/*
 * Lends each floating panel to one animal at a time, using the follow script's target as the mark
 * of use. TakeFree picks a panel without a target and activates it, and Release clears the target,
 * which makes the panel free again. TakeFree sets no target itself, so the caller must set one
 * before the next TakeFree, or the same panel is handed out twice. The bond button passes the
 * object held in curTarget to the sim manager.
 */
#include "ui/hud_follow_elements.h"

#include "core/sim_manager.h"
#include "wildlife/alert_ui_controller.h"

namespace {
void SetShown(const pl::Ref<pl::GameObject>& part, bool on) {
    // A part left unset in the scene is skipped, so a panel may lack some of them.
    if (part) part->SetActive(on);
}
}  // namespace

void HUDFollowElements::SetCurrentBondTarget() {
    SimManager* sim = SimManager::instance.get();
    if (!sim) return;
    // InteractWithEnemy gets no argument, so the target is handed to the manager first.
    sim->SetCurrentBondTarget(curTarget.get());
    // The button opens the offer at once.
    sim->InteractWithEnemy();
}

bool HUDFollowElements::isFree() const {
    return followScript && !followScript->target;
}

HUDFollowElements* HUDFollowElements::TakeFree(std::span<const pl::Ref<HUDFollowElements>> pool) {
    for (const pl::Ref<HUDFollowElements>& ref : pool) {
        HUDFollowElements* panel = ref.get();
        if (!panel || !panel->isFree()) continue;
        panel->gameObject().SetActive(true);
        return panel;
    }
    return nullptr;
}

void HUDFollowElements::Release() {
    if (followScript) followScript->SetTarget(nullptr);
    curTarget = nullptr;
    gameObject().SetActive(false);
}

void HUDFollowElements::ShowParts(bool health, bool eaten, bool alert) {
    SetShown(healthPanel, health);
    SetShown(eatenPanel, eaten);
    SetShown(alertPanel, alert);
}

void HUDFollowElements::ShowInteractButton(bool on) {
    SetShown(interactButton, on);
}

void HUDFollowElements::Register(pl::TypeBuilder<HUDFollowElements>& t) {
    t.Field("levelLabel", &HUDFollowElements::levelLabel);
    t.Field("followScript", &HUDFollowElements::followScript);
    t.Field("levelOutlineSprite", &HUDFollowElements::levelOutlineSprite);
    t.Field("damageLabel", &HUDFollowElements::damageLabel);
    t.Field("healthPanel", &HUDFollowElements::healthPanel);
    t.Field("healthSlider", &HUDFollowElements::healthSlider);
    t.Field("interactButton", &HUDFollowElements::interactButton);
    t.Field("alertPanel", &HUDFollowElements::alertPanel);
    t.Field("myAlertSystem", &HUDFollowElements::myAlertSystem);
    t.Field("eatenPanel", &HUDFollowElements::eatenPanel);
    t.Field("eatenSlider", &HUDFollowElements::eatenSlider);
    t.Field("curTarget", &HUDFollowElements::curTarget);
    t.Method("SetCurrentBondTarget", &HUDFollowElements::SetCurrentBondTarget);
}
