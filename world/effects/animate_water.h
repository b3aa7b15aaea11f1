#pragma once
// Scrolls the water material's six textures, each at its own speed (the designers' speeds are ten
// times the scroll per second).
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/media/material.h"

class AnimateWater : public pl::Component {
public:
    PL_COMPONENT(AnimateWater)

    static constexpr float kSpeedDivider = 10;

    pl::Ref<pl::Material> myWaterMat;
    pl::Vector2 texture1Speed, texture2Speed, bumpMap1Speed, bumpMap2Speed, distort1Speed, distort2Speed;

    void Start() override;
    void Update() override;

    static void Register(pl::TypeBuilder<AnimateWater>& t);

private:
    float startTime_ = 0;
};
