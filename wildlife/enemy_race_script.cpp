/*
 * Links the shared track running to the animal's controller, which supplies the obstacle state and
 * is told of the finish.
 */
#include "wildlife/enemy_race_script.h"

#include "wildlife/enemy_behavior_controller.h"

void EnemyRaceScript::Awake() {
    FetchBody();
    if (!myBehaviorController) myBehaviorController = GetComponent<EnemyBehaviorController>();
}

// Without a controller the answer is no, and a finish goes unreported.
bool EnemyRaceScript::IsAvoidingObstacle() const {
    return myBehaviorController && myBehaviorController->isAvoidingObstacle;
}

void EnemyRaceScript::OnFinishedTrack() {
    if (myBehaviorController) myBehaviorController->FinishedRacing(false);
}

void EnemyRaceScript::Register(pl::TypeBuilder<EnemyRaceScript>& t) {
    RegisterRacer(t);
    t.Field("myBehaviorController", &EnemyRaceScript::myBehaviorController);
}
