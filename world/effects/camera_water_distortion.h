#pragma once
// The splash over the camera as it goes under water: a distortion overlay that starts at 0.6 and
// clears by 0.02 a frame, then switches itself off.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/media/material.h"
#include "platform/media/renderer.h"

class CameraWaterDistortion : public pl::Component {
public:
    PL_COMPONENT(CameraWaterDistortion)

    static constexpr float kStartIntensity = 0.6f;
    static constexpr float kFadePerFrame = 0.02f;

    pl::Ref<pl::Renderer> myRenderer;
    pl::Ref<pl::Material> myDistortionMat;
    bool isSplashing = false;
    float splashIntensity = 0;
    pl::Vector2 splashOffset;

    void SplashCamera();
    void Update() override;

    static void Register(pl::TypeBuilder<CameraWaterDistortion>& t);
};
