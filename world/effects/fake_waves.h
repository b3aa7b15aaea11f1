#pragma once
// The lake's surface: its shore foam swells and ebbs between its designer value and 0.5, and while
// reflections are on their strength fades as the player climbs (none from 40 m up).
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/media/material.h"

class FakeWaves : public pl::Component {
public:
    PL_COMPONENT(FakeWaves)

    static constexpr float kFoamLow = 0.5f;
    static constexpr float kFoamSeconds = 2;
    static constexpr float kReflectionHeight = 40;  // metres; no reflection from here up
    static constexpr float kReflectionMax = 0.45f;

    pl::Ref<pl::Material> waterMaterial;
    pl::Ref<pl::Transform> playerTransform;
    float shoreIntensityValue = 1;
    bool isReflectionOn = false;  // the reflections setting writes it

    void Start() override;
    void Update() override;
    void OscilateWaveValue(float newValue) { shoreIntensityValue = newValue; }
    void SetReflection(bool isOn) { isReflectionOn = isOn; }

    static void Register(pl::TypeBuilder<FakeWaves>& t);
};
