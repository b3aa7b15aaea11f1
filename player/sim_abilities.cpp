#include "player/sim_abilities.h"

#include "core/sim_manager.h"
#include "player/curve_manager.h"
#include "player/player_controller.h"

namespace {
constexpr int kRadarTree1Level = 2;
}  // namespace

void SimAbilities::ActivateAbility1() {
    SimManager& s = sim();
    ActivateTrackingArrow();
    if (s.skillLevel1 < kRadarTree1Level) return;
    // Restarted, so a second use while the radar runs keeps one sweep going.
    s.StopRoutine("UpdateRadar");
    s.StopRoutine("RotateTheRadar");
    s.StartRoutine("UpdateRadar");
    s.StartRoutine("RotateTheRadar");
    s.Invoke("TurnRadarOff", kRadarSeconds);
}

void SimAbilities::ActivateTrackingArrow() {
    SimManager& s = sim();
    pl::GameObject* target = s.curPlayer ? s.GetClosestEnemy(&s.curPlayer->gameObject()) : nullptr;
    if (target) {
        if (closestEnemyArrow) closestEnemyArrow->SetActive(true);
        if (arrowFollowScript) {
            arrowFollowScript->target = &target->transform();
            arrowFollowScript->SetEnabled(true);
        }
    }
    s.CancelInvoke("DisableArrowScript");
    s.Invoke("DisableArrowScript", kArrowSeconds);
}

void SimAbilities::DisableArrowScript() {
    if (closestEnemyArrow) closestEnemyArrow->SetActive(false);
    if (arrowFollowScript) {
        arrowFollowScript->SetEnabled(false);
        arrowFollowScript->target = nullptr;
    }
}

void SimAbilities::TurnRadarOff() {
    if (radarPanel) radarPanel->SetActive(false);
    sim().StopRoutine("UpdateRadar");
    sim().StopRoutine("RotateTheRadar");
}

void SimAbilities::TurnOffScentTrail() {
    if (scentParticle) scentParticle->Stop();
}

void SimAbilities::ShowNightVisionButton() {
    if (nightVisionButton) nightVisionButton->SetActive(true);
    if (alternatActionsGrid) alternatActionsGrid->Reposition();
}

void SimAbilities::HideNightVisionButton() {
    if (nightVisionButton) nightVisionButton->SetActive(false);
    if (nightVisionMesh) nightVisionMesh->SetEnabled(false);
    if (alternatActionsGrid) alternatActionsGrid->Reposition();
}

void SimAbilities::ToggleNightVision() {
    if (nightVisionMesh) nightVisionMesh->SetEnabled(!nightVisionMesh->enabled());
}

void SimAbilities::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("closestEnemyArrow", &SimAbilities::closestEnemyArrow);
    t.Field("arrowFollowScript", &SimAbilities::arrowFollowScript);
    t.Field("radarPanel", &SimAbilities::radarPanel);
    t.Field("nightVisionButton", &SimAbilities::nightVisionButton);
    t.Field("nightVisionMesh", &SimAbilities::nightVisionMesh);
    t.Field("alternatActionsGrid", &SimAbilities::alternatActionsGrid);
    t.Field("scentParticle", &SimAbilities::scentParticle);
    t.Field("myCurveManager", &SimAbilities::myCurveManager);
    t.Method("ActivateAbility1", &SimAbilities::ActivateAbility1);
    t.Method("ActivateTrackingArrow", &SimAbilities::ActivateTrackingArrow);
    t.Method("DisableArrowScript", &SimAbilities::DisableArrowScript);
    t.Method("TurnRadarOff", &SimAbilities::TurnRadarOff);
    t.Method("TurnOffScentTrail", &SimAbilities::TurnOffScentTrail);
    t.Method("ShowNightVisionButton", &SimAbilities::ShowNightVisionButton);
    t.Method("HideNightVisionButton", &SimAbilities::HideNightVisionButton);
    t.Method("ToggleNightVision", &SimAbilities::ToggleNightVision);
}
