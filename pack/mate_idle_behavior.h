#pragma once
// A family member's idle component: wandering with random gaits, turns and poses and, for a
// follower, the hand-over to the follow component when the player moves away. The member's
// controller switches it on and off. Fields are declared whole here; the wandering itself lives in
// the files of the feature that builds it.
#include "platform/anim/animator.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/media/audio_source.h"
#include "platform/physics/rigidbody.h"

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

    static void Register(pl::TypeBuilder<MateIdleBehavior>& t);
};
