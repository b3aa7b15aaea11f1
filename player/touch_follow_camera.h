#pragma once
// The player's third-person camera (SimManager::playerCameraScript, PlayerController::myCamController).
// After every frame's updates it places the camera behind and above a followed pivot at a smoothed
// distance and rotation: one finger dragged over the world (never one that pressed a HUD widget) turns
// it around the pivot, two fingers pinch the distance, a line cast pulls it in front of walls, and the
// modes decide how the yaw returns behind the animal: stay-behind, lock-on, free flight, the slow orbit
// of the customisation screen, and first-person view (the camera parented to the animal's head, only
// turned). It also switches the underwater look when the camera dips below the water surface and keeps
// the water-surface effects on the surface. Angles in degrees; rotations hold (yaw, pitch).
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/transform.h"
#include "platform/media/audio_source.h"
#include "platform/media/renderer.h"

class PlayerController;

class TouchFollowCamera : public pl::Component {
public:
    PL_COMPONENT(TouchFollowCamera)

    // --- what is followed ---
    pl::Ref<pl::Transform> target;
    std::string targetTag;  // with no target, the first object with this tag becomes it
    pl::Ref<PlayerController> myPlayer;
    pl::Ref<pl::Transform> t;                // the camera's own transform, taken when the scene starts
    pl::Ref<pl::Transform> invisibleTarget;  // made on the first frame with a target; the pivot when panning
    bool allowPanning = false;

    // --- input ---
    bool controllable = true;
    bool allowRotation = true;  // off while locked on
    bool invertX = false;
    bool invertY = false;
    bool zoomInvert = false;
    bool stayBehindTarget = false;  // the locked-camera setting
    float touchRotSpeedModifier = 1;

    // --- rotation ---
    pl::Vector2 originRotation;  // wanted (yaw, pitch)
    pl::Vector2 input_rotation;  // smoothed (yaw, pitch)
    pl::Quaternion rotation;
    float returnSmoothing = 3;  // kept within 1..9999
    float minAngle = -90;
    float maxAngle = 90;
    bool isExternallyRotating = false;

    // --- distance ---
    float distance = 5;
    float wanted_distance = 0;
    float previous_distance = 0;  // pixels between the pinching fingers
    float minDistance = 0;
    float maxDistance = 10;
    float zoomSpeed = 0.01f;  // distance per pixel of pinch
    float zoomSmoothing = 16;
    bool zooming = false;
    int collisionLayers = 0;

    // --- look point ---
    pl::Vector2 targetOffset;  // sideways and height offset in the pivot's frame
    float curYOffset = 1;      // the height targetOffset.y moves toward
    bool fadeObjects = false;
    float fadeDistance = 1.5f;
    std::vector<pl::Ref<pl::Renderer>> objectsToFade;

    // --- modes ---
    bool lockedCamera = true;  // false once the scene starts; first-person view sets it
    bool isLockedOnEnemy = false;
    bool isPOV = false;
    bool isFreeFlight = false;
    bool isOrbiting = false;
    bool isHunting = false;
    bool isGrounded = false;
    bool passiveCamera = false;  // the camera was left alone while the player stood still

    // --- water ---
    bool isInWater = false;
    float curWaterLevel = 0;
    bool isUnderwater = false;
    bool isCausticsOn = false;
    pl::Ref<pl::Transform> waterSurfaceEffects;
    pl::Ref<pl::GameObject> causticEffects;  // the caustic projector
    pl::Ref<pl::AudioSource> lightningAudio;
    pl::Ref<pl::GameObject> oceanBGObject;
    pl::Ref<pl::GameObject> underwaterBubbles;
    pl::Ref<pl::GameObject> camEnterWaterParticles;
    float normFogStart = 1;  // the scene fog saved on diving
    float normFogEnd = 1;
    // TODO(flora and fauna ring): flippableWaterFlora, the GrassMovers told when the camera dives.
    std::string volumeUpSoundClip;
    std::string volumeDownSoundClip;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void SetNewRotationY(float y) { originRotation.x = y; }
    void SetNewRotationX(float x) { originRotation.y = x; }
    void ExternallyEditRotation(float addY, float addX);
    // Yaw into -180..180, and the smoothed yaw kept within half a turn of it.
    void ClampRotation();
    // Eases the look point's height to v over about 120 frames.
    void SetYOffset(float v);
    void SetOrbitMode(bool on);
    void SetFreeFlight(bool on);
    void SetIsLockedOn(bool on);
    void SetPOV(bool on) { isPOV = on; }
    void SetHuntingMode(bool on) { isHunting = on; }
    void SetGrounded(bool on) { isGrounded = on; }
    void LockCamera();
    void FreeCamera();
    void SetRotationModifier(int levels);
    void SetWaterState(bool inWater, float level);
    // Acts only on a change: diving saves the scene fog and sets the underwater look; surfacing
    // restores both.
    void SetUnderwater(bool state);
    void DisableEnterWaterParticles();
    void SetCaustics(bool on);
    void TurnCausticsOn();
    void TurnCausticsOff();
    // atan2 of (from - to) in degrees, + 180.
    static float GetAngle(pl::Vector2 from, pl::Vector2 to);

    pl::Vector2 InputRotation() const { return input_rotation; }
    bool Zooming() const { return zooming; }
    bool Controllable() const { return controllable; }
    void SetControllable(bool on) { controllable = on; }
    // Whether the last placement counted as turning the camera by touch.
    bool touchRotating() const { return touchRotating_; }

    static void Register(pl::TypeBuilder<TouchFollowCamera>& t);

private:
    pl::Transform* Pivot() const;
    void ReadPinch();
    void ReadDrag();
    void ReturnYaw();
    // The camera's distance after a wall between the look point and the wanted place.
    void PullInFromWalls(const pl::Transform& pivot);
    pl::Routine LerpYOffset();
    pl::Routine KeepEffectsOnSurface();
    void SetEffectsHeight(float y);
    // Yaw of a transform, in degrees.
    static float YawOf(const pl::Transform& tr) { return tr.eulerAngles().y; }

    bool touchRotating_ = false;
    pl::RoutineHandle heightRoutine_;
    pl::RoutineHandle surfaceRoutine_;
};
