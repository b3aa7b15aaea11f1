/*
 * Passes each trigger entry on unfiltered, leaving the controller to judge what came in; with no
 * controller set, entries are ignored.
 */
#include "wildlife/perimeter_detection_script.h"

#include "wildlife/enemy_behavior_controller.h"

void PerimeterDetectionScript::OnTriggerEnter(pl::Collider& other) {
    if (myBehaviorController) myBehaviorController->PerimeterBreach(other);
}

void PerimeterDetectionScript::Register(pl::TypeBuilder<PerimeterDetectionScript>& t) {
    t.Field("myBehaviorController", &PerimeterDetectionScript::myBehaviorController);
}
