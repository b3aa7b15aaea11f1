/*
 * A looping tween writes the foam strength into `shoreIntensityValue`, and Update copies it to the
 * water material each frame. With reflections on, Update also sets their strength from the
 * player's height.
 */
#include "world/effects/fake_waves.h"

#include "platform/core/world.h"
#include "platform/ui/tween_system.h"

// The designer value is read once, here, as the tween's starting point; after that the tween
// overwrites the field.
void FakeWaves::Start() {
    world()
        .Service<pl::TweenSystem>()
        .Value(*this, shoreIntensityValue, kFoamLow, kFoamSeconds, [this](float v) { OscilateWaveValue(v); })
        .SetEase(pl::Ease::InOutSine)
        .SetLoop(pl::LoopStyle::PingPong);
}

void FakeWaves::Update() {
    if (!waterMaterial) return;
    waterMaterial->SetFloat("_FoamIntensity", shoreIntensityValue);
    if (!isReflectionOn || !playerTransform) return;
    const float height = playerTransform->position().y;
    // At a height of 10 this gives (40 - 10) / 40 = 0.75, times 0.45, or about 0.34. The clamp
    // holds it at 0.45 below height 0 and at 0 above 40.
    waterMaterial->SetFloat(
        "_ReflectionIntensity",
        pl::Mathf::Clamp((kReflectionHeight - height) / kReflectionHeight, 0.0f, 1.0f) * kReflectionMax);
}

void FakeWaves::Register(pl::TypeBuilder<FakeWaves>& t) {
    t.Field("waterMaterial", &FakeWaves::waterMaterial);
    t.Field("playerTransform", &FakeWaves::playerTransform);
    t.Field("shoreIntensityValue", &FakeWaves::shoreIntensityValue);
    t.Field("isReflectionOn", &FakeWaves::isReflectionOn);
    t.Method("OscilateWaveValue", &FakeWaves::OscilateWaveValue);
    t.Method("SetReflection", &FakeWaves::SetReflection);
}
