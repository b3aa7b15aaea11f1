/*
 * Connects the track runner to its member's controller, found on the same object unless already
 * assigned: the controller says whether an obstacle is being avoided and is told when the track is
 * finished.
 */
#include "pack/race_script.h"

#include "pack/mate_behavior_controller.h"

void RaceScript::Start() {
    FetchBody();
    if (!myBehaviorController) myBehaviorController = GetComponent<MateBehaviorController>();
}

bool RaceScript::IsAvoidingObstacle() const {
    return myBehaviorController && myBehaviorController->isAvoidingObstacle;
}

void RaceScript::OnFinishedTrack() {
    if (myBehaviorController) myBehaviorController->FinishedRacing(false);
}

void RaceScript::Register(pl::TypeBuilder<RaceScript>& t) {
    RegisterRacer(t);
    t.Field("myBehaviorController", &RaceScript::myBehaviorController);
}
