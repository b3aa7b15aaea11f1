#pragma once
// The manager's camera shots: the fly-around of a point (an opened chest), the boss introduction,
// and the cinematic cut that hides the HUD behind letterbox bars while a shot runs. During a shot
// the player's follow camera is off and the main camera's TweenLookAt or the fly-around aims it.
#include <vector>

#include "core/sim_facet.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/media/camera.h"
#include "platform/ui/spline_path.h"
#include "platform/ui/tween_position.h"

class TweenLookAt;

class SimCinematics : public SimFacet<SimCinematics> {
public:
    static constexpr float kFlyAroundRadius = 10;
    static constexpr float kBossLookHeight = 1;  // above the player, before the boss takes the look
    static constexpr float kIntroMusicFadeOut = 1;
    static constexpr float kIntroMusicVolume = 1;
    static constexpr float kIntroMusicSpeed = 1;
    static constexpr float kBossFocusShare = 0.1f;  // of the shot, looking at the player

    pl::Ref<pl::Camera> mainCamera;
    pl::Vector3 tempCamFocalPoint;
    pl::Ref<TweenLookAt> cameraTweenLookScript;  // on the main camera, found when the scene starts
    pl::Ref<pl::Transform> curBoss;
    std::vector<pl::Ref<pl::TweenPosition>> cinematicCutSprites;  // the letterbox bars

    // The main camera's TweenLookAt, taken when the scene starts (the scene may name the camera).
    void TakeCameraLook();

    // Flies the main camera round `point` over `tweenTime` at `heightAddition` above it.
    void CameraCinematicsOnPoint(const pl::Vector3& point, float tweenTime, float heightAddition);
    // Each step of the fly-around: the camera looks at tempCamFocalPoint (the argument is unused).
    void FocusCamera(pl::GameObject* lookObject);
    // The boss's introduction: the camera travels `camTween` over `tweenTime`, looking at the player
    // for its first tenth, then at `newBoss` (an object: a by-name call passes objects, not transforms).
    void CameraBossCinematics(const pl::Ref<pl::SplinePath>& camTween, float tweenTime,
                              pl::GameObject* newBoss);
    void ShiftCamFocus();
    // The shot is over: the follow camera back, the player told, the HUD back and the bars out.
    void FinishCameraTween();
    // HUD hidden, bars in, and the end after `endTime`.
    void StartCinematicCut(float endTime);
    void EndCinematicCut();
    // Letterbox bars in (true) or out.
    void TheaterMode(bool isInTheaterMode);

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);

private:
    void FollowCameraOn(bool on);
};
