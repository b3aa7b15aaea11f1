#pragma once
// The background sphere's colour: it drifts towards its day or night colour each frame, and ten
// times faster towards its storm colour while a storm is on.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/media/material.h"

class DarkenAtNight : public pl::Component {
public:
    PL_COMPONENT(DarkenAtNight)

    pl::Color startColor = pl::Color::white();   // by day
    pl::Color lerpedColor = pl::Color::black();  // by night
    pl::Color stormColor{0.3f, 0.3f, 0.35f, 1};
    pl::Ref<pl::Material> myMat;
    bool isStorming = false;

    void Start() override;
    void Update() override;
    void SetStorming(bool stormStatus) { isStorming = stormStatus; }

    // Day for the sphere is strictly between 6 and 18 o'clock, whatever the clock's own sunset.
    static bool IsDayHour(float hour) { return hour > 6 && hour < 18; }

    static void Register(pl::TypeBuilder<DarkenAtNight>& t);

private:
    pl::Color TargetColor() const;
};
