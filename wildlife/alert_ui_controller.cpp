/*
 * Keeps a level that AffectAlertLevel raises and FixedUpdate drains, mirrors it on a slider, and
 * tells the bound EnemyBehaviorController once when the level passes the alarm mark and once when
 * it passes the activation mark.
 */
#include "wildlife/alert_ui_controller.h"

#include "wildlife/enemy_behavior_controller.h"

void AlertUIController::FixedUpdate() {
    if (alertLevel > 0) alertLevel -= kDrainPerStep;
    ShowLevel();
}

void AlertUIController::Reset() {
    // The bound animal and the ramp's colour are kept; the slider catches up at the next
    // FixedUpdate.
    alertLevel = 0;
    animalAlarmed = false;
    animalActivated = false;
    if (!myAlertSliderColors && myAlertSlider)
        myAlertSliderColors = myAlertSlider->GetComponent<pl::SliderColors>();
}

void AlertUIController::AffectAlertLevel(float change) {
    alertLevel += change;
    ShowLevel();
    // The higher mark is tested first, so one big change skips the alarm: 0.3 + 0.9 = 1.2
    // activates at once, while 0.3 + 0.3 = 0.6 only alarms.
    if (alertLevel > kActivateLevel)
        ActivateAnimal();
    else if (alertLevel > kAlarmLevel)
        AlarmAnimal();
    else if (alertLevel < 0)
        alertLevel = 0;
}

void AlertUIController::SetEnemyController(EnemyBehaviorController* controller, int alertColorIndex) {
    myEnemyBehavior = controller;
    // A behaviour type without a colour, or a ramp without a top colour, keeps the ramp as it is.
    if (alertColorIndex < 0 || size_t(alertColorIndex) >= alertColors.size()) return;
    // SliderColors is fetched in Reset, so unless the scene sets the reference, Reset has to run
    // before this for the colour to change.
    if (!myAlertSliderColors || myAlertSliderColors->colors.size() < 2) return;
    myAlertSliderColors->colors[1] = alertColors[size_t(alertColorIndex)];
}

void AlertUIController::ActivateAnimal() {
    if (animalActivated) return;
    animalActivated = true;
    if (myEnemyBehavior) myEnemyBehavior->SetAnimalActivated();
}

void AlertUIController::AlarmAnimal() {
    if (animalAlarmed) return;
    animalAlarmed = true;
    if (myEnemyBehavior) myEnemyBehavior->SetAnimalAlarmed(true);
}

void AlertUIController::ShowLevel() {
    if (myAlertSlider) myAlertSlider->SetValue(alertLevel);
}

void AlertUIController::Register(pl::TypeBuilder<AlertUIController>& t) {
    t.Field("myAlertSlider", &AlertUIController::myAlertSlider);
    t.Field("myAlertSliderColors", &AlertUIController::myAlertSliderColors);
    t.Field("alertColors", &AlertUIController::alertColors);
    t.Field("alertLevel", &AlertUIController::alertLevel);
    t.Field("animalAlarmed", &AlertUIController::animalAlarmed);
    t.Field("animalActivated", &AlertUIController::animalActivated);
    t.Field("myEnemyBehavior", &AlertUIController::myEnemyBehavior);
    t.Method("Reset", &AlertUIController::Reset);
    t.Method("ActivateAnimal", &AlertUIController::ActivateAnimal);
    t.Method("AlarmAnimal", &AlertUIController::AlarmAnimal);
}
