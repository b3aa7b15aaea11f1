#pragma once
// A family member's idle component: wandering with random gaits, turns and poses and, for a
// follower, the hand-over to the follow component when the player moves away. The member's
// controller switches it on and off. Its gait, turn and pose changes are delayed calls by name;
// only a follower's chains run, a non-follower drifts with the gait it had.
#include "platform/anim/animator.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/media/audio_source.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/tween.h"

class PlayerController;

class MateIdleBehavior : public pl::Component {
public:
    PL_COMPONENT(MateIdleBehavior)

    enum class Speed { still = 0, slow = 1, normal = 2, fast = 3 };

    Speed speedLevel = Speed::normal;
    float moveSpeed = 0;  // current gait speed, tweened
    float walkSpeed = 0.3f;
    float trotSpeed = 0.6f;
    float runSpeed = 1;
    float speedCoefficient = 1;  // the age level's run speed
    float turnCoefficient = 1;
    float minRotateTime = 4;  // seconds between gait and turn changes
    float maxRotateTime = 7;
    float minActionTime = 6;  // seconds between pose changes
    float maxActionTime = 15;
    float swapToFollowDistance = 15;  // a follower farther from the player than this follows
    float newYRotation = 0;           // current turn rate, tweened
    bool tweenRotation = false;       // turning allowed
    bool isStanding = true;
    bool following = false;
    bool bonded = false;
    bool inWater = false;
    bool canFly = false;
    bool isGrounded = true;

    pl::Ref<pl::Transform> myTransform;
    pl::Ref<pl::Rigidbody> myRigidbody;
    pl::Ref<pl::AudioSource> myAudio;
    pl::Ref<pl::Animator> myAnimator;
    pl::Ref<pl::Transform> playerTransform;
    pl::Ref<PlayerController> myPlayer;

    // Gaits a ChangeSpeed draw of 0..19 gives: 0 fast, 1..6 normal, 7..12 slow, 13..19 still.
    static Speed GaitForDraw(int n, bool inWater);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // The gait's velocity and the drifting turn.
    void Update() override;

    void RandomAction();
    void ChangeSpeed();
    void RotateAnimalCaller();
    void RotateAnimal();
    void StopRotateAnimal();
    void TurnAround();
    void CheckForSwapToFollow();
    // A killed member runs off at full speed, turning away.
    void Flee();
    void FlipAnimal();
    // Obstacle avoidance slows the member to a walk.
    void Walk();
    void SetStandingState(bool isTrue) { isStanding = isTrue; }
    // The speed tween's update: the value, or 0 while the gait is still.
    void SetMoveSpeed(float newVal);
    void TweenTurnSpeed(float newVal) { newYRotation = newVal; }
    void StopMoving();
    void SetGrounded(bool isG) { isGrounded = isG; }
    void TakeFlight();
    void AttemptLanding();
    void CancelAllInvokes();
    void ResetState();

    static void Register(pl::TypeBuilder<MateIdleBehavior>& t);

private:
    void LayDown();
    void SitDown();
    void StandUp();
    void TweenSpeedTo(float target);
    void TweenTurnTo(float target);
    float RotateDelay(float share = 1) const;
    // The player's movement intensity, 0 without a player.
    float PlayerSpeed() const;
    void FetchPlayer();

    bool hasStarted_ = false;
    pl::Vector3 startPosition_;
    // One speed and one turn tween at a time: a new one replaces the running one.
    pl::Tween speedTween_;
    pl::Tween turnTween_;
};
