#pragma once
// The countdown of one egg, on the egg panel of its mate spot: it shows the time left as minutes and
// seconds and on a slider, saves it every second, and tells the game manager when the egg is ready.
#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

class EggTimer : public pl::Component {
public:
    PL_COMPONENT(EggTimer)

    // Every egg takes this long from laying to hatching; the slider shows the share left of it.
    static constexpr float kHatchSeconds = 900;
    static constexpr float kSaveEverySeconds = 1;

    int mateIndex = 0;
    pl::Ref<pl::Slider> timerSlider;
    pl::Ref<pl::Label> timerLabel;
    float timeLeft = 0;
    bool isActive = false;
    int curAnimalIndex = 0;  // species and save slot the egg was laid in, for its saved time
    int curSaveIndex = 0;
    float startTime = 30;  // designers' field; the countdown starts from what StartClock is given
    int eggSpotIndex = 0;

    // Switches the countdown on for the egg of mate spot `newEggIndex` with this many seconds left.
    void StartClock(int newEggIndex, float newTimeRemaining);
    void SaveTimeLeft();
    void Update() override;

    // "14:05": whole minutes, then the remaining whole seconds in two digits.
    static std::string ClockText(float seconds);

    static void Register(pl::TypeBuilder<EggTimer>& t);

private:
    void ShowTimeLeft();
    std::string TimerKey() const;
};
