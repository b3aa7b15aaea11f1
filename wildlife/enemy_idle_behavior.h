#pragma once
// A wild animal's wandering: changing gaits, drifting turns, flying take-off and landing, and a pause
// when it is alarmed. The controller switches it on when the animal is calm and off when it hunts,
// flees or is carried.
#include "platform/anim/animator.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/media/audio_source.h"
#include "platform/physics/rigidbody.h"

class AnimalSoundsScript;  // the species' voice and steps

class EnemyIdleBehavior : public pl::Component {
public:
    PL_COMPONENT(EnemyIdleBehavior)

    // The current gait.
    enum class Speed { still = 0, slow = 1, normal = 2, fast = 3 };

    Speed swimSpeed = Speed::normal;

    // Speeds, in units of `speedCoefficient` metres per second.
    float moveSpeed = 0;  // current, tweened toward the gait's speed
    float runSpeed = 1;
    float trotSpeed = 0.6f;
    float walkSpeed = 0.3f;
    float speedCoefficient = 1;

    // Seconds between gait changes and turns.
    float minRotateTime = 4;
    float maxRotateTime = 7;

    // Gait choice.
    float runningChance = 0.2f;
    float walkingChance = 0.6f;
    bool alwayRun = false;

    // Turning.
    bool doRotation = true;
    float newYRotation = 0;  // current turn rate, tweened
    bool tweenRotation = false;
    float turnCoefficient = 1;

    // Abilities and state.
    bool canSwim = false;
    bool canFly = false;
    bool isGrounded = true;
    bool isInWater = false;
    bool canMove = true;
    pl::Vector3 initPosition;  // the home point, set at spawn

    // References.
    pl::Ref<pl::Transform> myTransform;
    pl::Ref<pl::Rigidbody> myRigidbody;
    pl::Ref<pl::AudioSource> myAudio;
    pl::Ref<pl::Animator> myAnimator;
    pl::Ref<AnimalSoundsScript> mySoundScript;

    // A flyer's take-off and landing push, metres per second.
    static constexpr float kFlightPush = 10;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // Forward at the gait's speed, and the drifting turn.
    void Update() override;

    // A new gait now, and the next change in 4 to 7 s (the designer's turn timing).
    void ChangeSpeed();
    void RotateAnimal();
    void StopRotateAnimal();
    void FlipAnimal();
    // Stops and stares for 10 s; the argument has no effect.
    void Alarmed(pl::Transform* playerTransform);
    void EndAlarmed();
    void StopMoving();
    void StartIdling();
    void TakeFlight();
    void AttemptLanding();
    void SetGrounded(bool isTrue);
    // Back to the home point (the respawn puts every animal back).
    void ResetState();
    // Back to its pool.
    void DestroySelf();
    // Stands still and drops every pending delayed call (a hunt or a flight takes over).
    void CancelAllInvokes();
    // The speed tween's update: the value, or 0 while the gait is still.
    void SetMoveSpeed(float value);
    void TweenTurnSpeed(float value) { newYRotation = value; }
    void SetCanMove(bool value) { canMove = value; }
    void SetWaterState(bool value) { isInWater = value; }
    float GetRunSpeed() const { return runSpeed; }

    static void Register(pl::TypeBuilder<EnemyIdleBehavior>& t);

private:
    // Uniform minRotateTime..maxRotateTime seconds, scaled by `share`.
    float RotateDelay(float share = 1) const;
    // An airborne flyer flies; any other moving animal swims when it is in water.
    void FlyingSetUp();
    void TweenSpeedTo(float target);
    void TweenTurnTo(float target);
    // The body's horizontal velocity dropped, when physics moves it.
    void StopHorizontally();

    bool hasStarted_ = false;
};
