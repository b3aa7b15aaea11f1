#pragma once
// A glowing material that pulses its alpha between 0.1 and 0.2 each second, on real time so that
// slow motion does not slow it.
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/media/material.h"

class MaterialPulseAlpha : public pl::Component {
public:
    PL_COMPONENT(MaterialPulseAlpha)

    static constexpr float kLow = 0.1f;
    static constexpr float kHigh = 0.2f;
    static constexpr float kSeconds = 1;

    pl::Ref<pl::Material> pulseMaterial;

    void Start() override;

    static void Register(pl::TypeBuilder<MaterialPulseAlpha>& t) {
        t.Field("pulseMaterial", &MaterialPulseAlpha::pulseMaterial);
    }
};
