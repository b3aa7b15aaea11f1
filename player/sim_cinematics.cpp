/*
 * Runs timed camera shots by putting the game into a shot state and queuing the calls that undo
 * it. Either shot gives the main camera to a tween, switches the follow camera off, pauses the
 * player and starts the cinematic cut, then queues FinishCameraTween for the shot's length. The
 * boss shot also queues ShiftCamFocus, which reads the boss kept in curBoss. Camera movement is
 * skipped while mainCamera is empty, so it must be filled beforehand.
 */
#include "player/sim_cinematics.h"

#include <cmath>

#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "platform/ui/tween_system.h"
#include "player/look_at_followers.h"
#include "player/player_controller.h"
#include "player/touch_follow_camera.h"

void SimCinematics::TakeCameraLook() {
    SimManager& s = sim();
    if (!mainCamera) mainCamera = pl::Camera::main(s.world());
    if (!cameraTweenLookScript && mainCamera) cameraTweenLookScript = mainCamera->GetComponent<TweenLookAt>();
}

void SimCinematics::FollowCameraOn(bool on) {
    if (TouchFollowCamera* follow = sim().playerCameraScript.get()) follow->SetEnabled(on);
}

void SimCinematics::CameraCinematicsOnPoint(const pl::Vector3& point, float tweenTime, float heightAddition) {
    SimManager& s = sim();
    // Four points a quarter turn apart: for k = 0 to 3 they lie at z + 10, x + 10, z - 10 and x -
    // 10 from the point. The last differs from the first, so the path is not a closed circle.
    pl::Vector3 path[4];
    for (int k = 0; k < 4; ++k) {
        const float a = 90.0f * float(k) * pl::Mathf::Deg2Rad;
        path[k] = {point.x + kFlyAroundRadius * std::sin(a), point.y + heightAddition,
                   point.z + kFlyAroundRadius * std::cos(a)};
    }
    // Stored before the tween starts because FocusCamera reads it at each update to re-aim the
    // moving camera.
    tempCamFocalPoint = point;
    if (mainCamera)
        s.world()
            .Service<pl::TweenSystem>()
            .MoveBezier(mainCamera->gameObject(), path[0], path[1], path[2], path[3], tweenTime)
            .OnUpdate([this](float) { FocusCamera(nullptr); });
    if (s.curPlayer) s.curPlayer->PauseMovement(tweenTime);
    FollowCameraOn(false);
    StartCinematicCut(tweenTime);
    // Queued even without a main camera, so the follow camera and the HUD still come back.
    s.Invoke("FinishCameraTween", tweenTime);
}

void SimCinematics::FocusCamera(pl::GameObject*) {
    if (!mainCamera) return;
    pl::Transform& cam = mainCamera->transform();
    const pl::Vector3 aim = tempCamFocalPoint - cam.position();
    // A camera within about 0.00001 units of the focal point has no direction to look in, so it
    // keeps its rotation.
    if (aim.sqrMagnitude() > 1e-10f) cam.SetRotation(pl::Quaternion::LookRotation(aim));
}

void SimCinematics::CameraBossCinematics(const pl::Ref<pl::SplinePath>& camTween, float tweenTime,
                                         pl::GameObject* newBoss) {
    SimManager& s = sim();
    s.SoftStopAudio(s.BossTrack(SimBossFights::approachTrack), kIntroMusicFadeOut);
    s.SoftStartAudio(s.BossTrack(SimBossFights::introTrack), kIntroMusicVolume, kIntroMusicSpeed);
    // Set before BossIntroAnimations receives it and ShiftCamFocus makes it the look target; with
    // no boss both get null.
    curBoss = newBoss ? &newBoss->transform() : nullptr;
    if (s.curPlayer) {
        s.curPlayer->PauseMovement(tweenTime);
        s.curPlayer->BossIntroAnimations(curBoss.get());
    }
    FollowCameraOn(false);
    if (TweenLookAt* look = cameraTweenLookScript.get()) {
        look->verticalOffset = kBossLookHeight;
        look->target = s.curPlayer ? &s.curPlayer->transform() : nullptr;
        look->SetEnabled(true);
    }
    StartCinematicCut(tweenTime);
    if (mainCamera && camTween)
        s.world()
            .Service<pl::TweenSystem>()
            .MoveSpline(mainCamera->gameObject(), *camTween, tweenTime)
            .SetEase(pl::Ease::InOutSine);
    // In a 10 s shot the look moves from the player to the boss after 1 s.
    s.Invoke("ShiftCamFocus", tweenTime * kBossFocusShare);
    s.Invoke("FinishCameraTween", tweenTime);
}

void SimCinematics::ShiftCamFocus() {
    if (TweenLookAt* look = cameraTweenLookScript.get()) look->target = curBoss;
}

void SimCinematics::FinishCameraTween() {
    SimManager& s = sim();
    // The look script goes off before the follow camera comes on, so the two don't both steer the
    // camera.
    if (TweenLookAt* look = cameraTweenLookScript.get()) look->SetEnabled(false);
    FollowCameraOn(true);
    if (s.curPlayer) s.curPlayer->FinishedCameraTween();
    EndCinematicCut();
}

void SimCinematics::StartCinematicCut(float endTime) {
    SimManager& s = sim();
    if (s.allGUIObjects) s.allGUIObjects->SetActive(false);
    TheaterMode(true);
    // The cut ends on its own timer, so it also works without a shot. Within a shot
    // FinishCameraTween ends it too, and the repeated call asks for the same state.
    s.Invoke("EndCinematicCut", endTime);
    if (s.curPlayer) s.curPlayer->PauseMovement(endTime);
}

void SimCinematics::EndCinematicCut() {
    if (sim().allGUIObjects) sim().allGUIObjects->SetActive(true);
    TheaterMode(false);
}

void SimCinematics::TheaterMode(bool isInTheaterMode) {
    for (const pl::Ref<pl::TweenPosition>& bar : cinematicCutSprites) {
        if (!bar) continue;
        if (isInTheaterMode)
            bar->PlayForward();
        else
            bar->PlayReverse();
    }
}

void SimCinematics::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("mainCamera", &SimCinematics::mainCamera);
    t.Field("tempCamFocalPoint", &SimCinematics::tempCamFocalPoint);
    t.Field("cameraTweenLookScript", &SimCinematics::cameraTweenLookScript);
    t.Field("curBoss", &SimCinematics::curBoss);
    t.Field("cinematicCutSprites", &SimCinematics::cinematicCutSprites);
    // Invoke is given some of these names as strings, so a rename has to be made in both places.
    t.Method("CameraCinematicsOnPoint", &SimCinematics::CameraCinematicsOnPoint);
    t.Method("FocusCamera", &SimCinematics::FocusCamera);
    t.Method("CameraBossCinematics", &SimCinematics::CameraBossCinematics);
    t.Method("ShiftCamFocus", &SimCinematics::ShiftCamFocus);
    t.Method("FinishCameraTween", &SimCinematics::FinishCameraTween);
    t.Method("StartCinematicCut", &SimCinematics::StartCinematicCut);
    t.Method("EndCinematicCut", &SimCinematics::EndCinematicCut);
    t.Method("TheaterMode", &SimCinematics::TheaterMode);
}
