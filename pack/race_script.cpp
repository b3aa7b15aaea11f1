#include "pack/race_script.h"

#include "pack/mate_behavior_controller.h"

void RaceScript::Start() {
    myTransform = &transform();
    if (!myRigidbody) myRigidbody = GetComponent<pl::Rigidbody>();
}

void RaceScript::SetRaceValues(const std::vector<pl::Ref<pl::Transform>>& track) {
    fullTrack = track;
    totalRaceWaypoints = int(track.size());
    curWaypointIndex = 0;
    myTrack_Waypoint = track.empty() ? nullptr : track.front().get();
}

void RaceScript::Register(pl::TypeBuilder<RaceScript>& t) {
    t.Field("myTransform", &RaceScript::myTransform);
    t.Field("myRigidbody", &RaceScript::myRigidbody);
    t.Field("myAnimator", &RaceScript::myAnimator);
    t.Field("fullTrack", &RaceScript::fullTrack);
    t.Field("myTrack_Waypoint", &RaceScript::myTrack_Waypoint);
    t.Field("curWaypointIndex", &RaceScript::curWaypointIndex);
    t.Field("totalRaceWaypoints", &RaceScript::totalRaceWaypoints);
    t.Field("normalSpeed", &RaceScript::normalSpeed);
    t.Field("isRacing", &RaceScript::isRacing);
    t.Field("appliedSpeed", &RaceScript::appliedSpeed);
    t.Field("myBehaviorController", &RaceScript::myBehaviorController);
}
