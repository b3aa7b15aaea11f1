#pragma once
// The alert meter on a floating HUD panel: a slider with a colour ramp whose top colour tells the
// animal's behaviour type. The animal's checks fill it; it drains by itself every physics step. Past
// half it alarms the animal, past full it activates it, each once until the next Reset.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/ui/slider.h"
#include "platform/ui/slider_colors.h"

class EnemyBehaviorController;

class AlertUIController : public pl::Component {
public:
    PL_COMPONENT(AlertUIController)

    // Drained every physics step while above zero (0.5 per second at the normal step).
    static constexpr float kDrainPerStep = 0.01f;
    static constexpr float kAlarmLevel = 0.5f;
    static constexpr float kActivateLevel = 1;

    pl::Ref<pl::Slider> myAlertSlider;
    pl::Ref<pl::SliderColors> myAlertSliderColors;  // fetched from the slider once
    std::vector<pl::Color> alertColors;             // by behaviour type
    float alertLevel = 0;
    bool animalAlarmed = false;
    bool animalActivated = false;
    pl::Ref<EnemyBehaviorController> myEnemyBehavior;

    void FixedUpdate() override;

    void Reset();
    void AffectAlertLevel(float change);
    // Binds the animal; the ramp's top colour becomes the behaviour type's.
    void SetEnemyController(EnemyBehaviorController* controller, int alertColorIndex);
    void ActivateAnimal();
    void AlarmAnimal();

    static void Register(pl::TypeBuilder<AlertUIController>& t);

private:
    void ShowLevel();
};
