#pragma once
// Runs a wild animal along a race track of waypoints: straight at the current one, barking at each
// checkpoint, a little faster or slower every few seconds, and jumping where the track says so. The
// controller sets the track, starts the race and hears when the animal has finished.
#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody.h"

class EnemyBehaviorController;

class EnemyRaceScript : public pl::Component {
public:
    PL_COMPONENT(EnemyRaceScript)

    static constexpr float kArrivalDistance = 2;  // metres from a waypoint
    static constexpr float kTurnRate = 2.5f;      // share of the turn per second
    static constexpr float kJumpSpeed = 5;        // upward velocity change

    std::vector<pl::Ref<pl::Transform>> fullTrack;
    pl::Ref<pl::Transform> myTrack_Waypoint;  // none when finished
    int curWaypointIndex = 0;
    int totalRaceWaypoints = 0;
    float normalSpeed = 1;  // metres per second
    float appliedSpeed = 1;
    bool isRacing = false;
    pl::Ref<EnemyBehaviorController> myBehaviorController;
    pl::Ref<pl::Transform> myTransform;
    pl::Ref<pl::Rigidbody> myRigidbody;
    pl::Ref<pl::Animator> myAnimator;

    void Awake() override;
    // Switched off by the controller: the race is over for this animal, and its speed rolls stop.
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter(pl::Collider& other) override;

    void SetRaceValues(const std::vector<pl::Ref<pl::Transform>>& newTrack);
    void StartRace();
    bool HasFinished() const { return !myTrack_Waypoint; }
    void Jump();
    pl::Routine RandomizeSpeed();

    static void Register(pl::TypeBuilder<EnemyRaceScript>& t);

private:
    void Finish();
};
