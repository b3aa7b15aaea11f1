#pragma once
// A family member's racer: it runs the race track's waypoints with a speed that varies. The
// member's controller loads the track, starts it and hears when it is done. Fields are declared
// whole here; the running itself lives in the files of the feature that builds races.
#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/physics/rigidbody.h"

class MateBehaviorController;

class RaceScript : public pl::Component {
public:
    PL_COMPONENT(RaceScript)

    pl::Ref<pl::Transform> myTransform;
    pl::Ref<pl::Rigidbody> myRigidbody;  // taken when the scene starts
    pl::Ref<pl::Animator> myAnimator;
    std::vector<pl::Ref<pl::Transform>> fullTrack;
    pl::Ref<pl::Transform> myTrack_Waypoint;  // the waypoint being run to; none when finished
    int curWaypointIndex = 0;
    int totalRaceWaypoints = 0;
    float normalSpeed = 1;
    bool isRacing = false;
    float appliedSpeed = 1;
    pl::Ref<MateBehaviorController> myBehaviorController;

    void Start() override;
    // Loads a track: the racer stands before its first waypoint.
    void SetRaceValues(const std::vector<pl::Ref<pl::Transform>>& track);
    // No waypoint is left to run to.
    bool HasFinished() const { return !myTrack_Waypoint; }

    static void Register(pl::TypeBuilder<RaceScript>& t);
};
