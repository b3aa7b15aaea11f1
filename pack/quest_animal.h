#pragma once
// The animal of a Catch quest: it stands until the player touches it, then flees roughly the way
// the player faces, keeping to the ground and turning away from walls, and idles once it is far
// enough away. A bite on its catch trigger catches it (SimManager::CaughtQuestItem).
#include <string>

#include "pack/quest_collectible.h"
#include "platform/anim/animator.h"
#include "platform/core/routine.h"
#include "platform/core/transform.h"
#include "platform/media/audio_source.h"
#include "platform/physics/raycast_hit.h"
#include "platform/physics/rigidbody.h"

class QuestAnimal : public QuestCollectible {
public:
    PL_COMPONENT(QuestAnimal)

    static constexpr float kIdleCheckSeconds = 15;  // how often it looks whether it got away
    static constexpr float kEscapeDistance = 30;    // farther than this from the player it rests
    static constexpr float kAngleChangeSeconds = 2;
    static constexpr float kHeadingSpread = 20;  // degrees either side of the player's yaw
    static constexpr float kAvoidanceSeconds = 1;
    static constexpr float kRunningRayLength = 1.5f;  // after the first frame

    pl::Ref<pl::Animator> myAnimator;
    pl::Ref<pl::Rigidbody> myRigidbody;
    pl::Ref<pl::Transform> playerTransform;
    pl::Ref<pl::Transform> myTransform;
    float moveSpeed = 5;
    float moveMultiplier = 1;
    bool lockedOn = false;
    pl::Ref<pl::AudioSource> myAudio;
    std::string startFollowSound;  // clip
    float targetRotation = 0;      // yaw it heads for, degrees
    bool isRunning = false;
    int rayLayerMask = -1;
    float rayLength = 1;
    bool isAvoidingObstacle = false;
    float avoidanceRotateSpeed = 0;

    // Replaces the item's mesh pick: the animal wakes up and starts its checks.
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(pl::Collider& other) override;
    void Update() override;

    void Run();
    void ReturnToIdle();
    void StopAvoidance() { isAvoidingObstacle = false; }
    pl::Routine ChangeAngleRandomly();
    // -1 when the hit point lies counterclockwise of the animal about the world's up, else +1.
    float DecidedAvoidanceDirection(const pl::RaycastHit& hit) const;

    static void Register(pl::TypeBuilder<QuestAnimal>& t);

private:
    float PlayerYaw() const;
    // A new heading near the player's and a new pace.
    void PickHeading();
    void SetMoveSpeed(float speed);
};
