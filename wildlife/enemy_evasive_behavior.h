#pragma once
// A wild animal's flight from the player. The controller switches it on (Flee) and the animal goes
// back to wandering once the player is far enough.
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/transform.h"

class AnimalSoundsScript;  // the species' voice and steps
class EnemyAggressiveScript;
class EnemyIdleBehavior;

class EnemyEvasiveBehavior : public pl::Component {
public:
    PL_COMPONENT(EnemyEvasiveBehavior)

    float moveSpeed = 5;  // the idle component's run speed once fleeing starts
    float moveMultiplier = 1;
    float targetRotation = 0;  // heading, degrees
    bool isInWater = false;
    pl::Ref<pl::Transform> playerTransform;
    pl::Ref<EnemyAggressiveScript> myAggresiveScript;
    pl::Ref<EnemyIdleBehavior> myIdleScript;
    pl::Ref<AnimalSoundsScript> mySoundScript;

    // The player must be this far for the animal to calm down, metres; checked this often, seconds.
    static constexpr float kSafeDistance = 30;
    static constexpr float kReturnSeconds = 15;

    void OnEnable() override;
    void OnDisable() override;
    // Forward, turning toward the heading it runs on.
    void Update() override;
    // Every 15 s: back to wandering once the player is far enough.
    void ReturnToIdle();
    void Injured();
    void SetWaterState(bool isTrue);
    // Now and every 2 s, half the time: a new heading near the player's and a new pace.
    pl::Routine ChangeAngleRandomly();

    static void Register(pl::TypeBuilder<EnemyEvasiveBehavior>& t);

private:
    // The player's yaw with up to 20 degrees either way.
    float HeadingNearPlayers() const;
    bool IsAlive() const;
};
