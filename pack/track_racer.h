#pragma once
// What every racer shares, a pack member's or a wild animal's: it runs a race track's waypoints in
// order, straight at the current one, barking at each checkpoint, a little faster or slower every
// few seconds, and jumping where the course says so. Its controller loads the track, starts the
// race and hears when the racer is done (OnFinishedTrack).
#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody.h"

class TrackRacer : public pl::Component {
public:
    static constexpr float kArrivalDistance = 2;  // metres from a waypoint
    static constexpr float kTurnRate = 2.5f;      // share of the turn per second
    static constexpr float kJumpSpeed = 5;        // upward velocity change

    std::vector<pl::Ref<pl::Transform>> fullTrack;
    pl::Ref<pl::Transform> myTrack_Waypoint;  // the waypoint being run to; none when finished
    int curWaypointIndex = 0;
    int totalRaceWaypoints = 0;
    float normalSpeed = 1;  // metres per second
    float appliedSpeed = 1;
    bool isRacing = false;
    pl::Ref<pl::Transform> myTransform;
    pl::Ref<pl::Rigidbody> myRigidbody;
    pl::Ref<pl::Animator> myAnimator;

    // Switched off by the controller: the race is over for this racer, and its speed rolls stop.
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter(pl::Collider& other) override;

    // Loads a track: the racer stands before its first waypoint.
    void SetRaceValues(const std::vector<pl::Ref<pl::Transform>>& track);
    void StartRace();
    // No waypoint is left to run to.
    bool HasFinished() const { return !myTrack_Waypoint; }
    void Jump();
    pl::Routine RandomizeSpeed();

protected:
    // The body parts, taken from its own object when the scene left them unset.
    void FetchBody();
    // Its controller is steering round an obstacle: the racer leaves the turning to it.
    virtual bool IsAvoidingObstacle() const = 0;
    // The last waypoint is reached; the racer has already stopped.
    virtual void OnFinishedTrack() = 0;

    // Registers the shared fields and by-name methods under a racer type's own name.
    template <class R>
    static void RegisterRacer(pl::TypeBuilder<R>& t) {
        t.Field("fullTrack", &TrackRacer::fullTrack);
        t.Field("myTrack_Waypoint", &TrackRacer::myTrack_Waypoint);
        t.Field("curWaypointIndex", &TrackRacer::curWaypointIndex);
        t.Field("totalRaceWaypoints", &TrackRacer::totalRaceWaypoints);
        t.Field("normalSpeed", &TrackRacer::normalSpeed);
        t.Field("appliedSpeed", &TrackRacer::appliedSpeed);
        t.Field("isRacing", &TrackRacer::isRacing);
        t.Field("myTransform", &TrackRacer::myTransform);
        t.Field("myRigidbody", &TrackRacer::myRigidbody);
        t.Field("myAnimator", &TrackRacer::myAnimator);
        t.Method("StartRace", &TrackRacer::StartRace);
        t.Method("Jump", &TrackRacer::Jump);
        t.Routine("RandomizeSpeed", &TrackRacer::RandomizeSpeed);
    }

private:
    void FinishRace();
};
