#pragma once
// A wild animal's wandering: changing gaits, drifting turns, flying take-off and landing, and a pause
// when it is alarmed. The controller switches it on when the animal is calm and off when it hunts,
// flees or is carried. Fields are declared whole here; the wandering itself lives in the files of
// the feature that builds it.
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

    // Stands still and drops every pending delayed call (a hunt or a flight takes over).
    void CancelAllInvokes();

    static void Register(pl::TypeBuilder<EnemyIdleBehavior>& t);
};
