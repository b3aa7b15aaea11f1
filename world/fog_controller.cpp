/*
 * Fades the height fog's two alphas with five-second eased tweens. Starting the ground fog enables
 * the fog at zero and raises only the fog alpha, while the two end methods lower whatever alpha
 * they find. The tweens call back into this object on each step, and each method does nothing when
 * no fog is set.
 */
#include "world/fog_controller.h"

#include "platform/core/world.h"
#include "platform/ui/tween_system.h"

pl::Ref<FogController> FogController::instance;

namespace {
constexpr float kFogFadeSeconds = 5;
}  // namespace

void FogController::Awake() {
    instance = this;
}

void FogController::Start() {
    // Repeats Awake's assignment, so with two controllers in a scene the last one to start is the
    // one found.
    instance = this;
}

// Tweens of one value run side by side; the one started later applies after the earlier one each
// frame, so a ground fog begun in the same roll as a sandstorm's clearing prevails.
void FogController::StartGroundFog() {
    if (!myFogScript) return;
    myFogScript->SetProfile(groundFogProfile);
    myFogScript->SetEnabled(true);
    // Both alphas start from zero, but only the fog alpha is raised below; the sky alpha stays
    // where this puts it.
    myFogScript->SetAlpha(0);
    myFogScript->SetSkyAlpha(0);
    world()
        .Service<pl::TweenSystem>()
        .Value(*this, 0.0f, 1.0f, kFogFadeSeconds, [this](float v) { TweenFogAlpha(v); })
        .SetEase(pl::Ease::InOutSine);
}

void FogController::EndGroundFog() {
    if (!myFogScript) return;
    // The fall begins at the current alpha, so a fog that stands at 0.4 goes from 0.4 to 0 without
    // jumping to 1 first.
    world()
        .Service<pl::TweenSystem>()
        .Value(*this, myFogScript->alpha(), 0.0f, kFogFadeSeconds, [this](float v) { TweenFogAlpha(v); })
        .SetEase(pl::Ease::InOutSine);
}

void FogController::EndSandstorm() {
    if (!myFogScript) return;
    auto& tweens = world().Service<pl::TweenSystem>();
    tweens.Value(*this, myFogScript->alpha(), 0.0f, kFogFadeSeconds, [this](float v) { TweenFogAlpha(v); })
        .SetEase(pl::Ease::InOutSine);
    tweens.Value(*this, myFogScript->skyAlpha(), 0.0f, kFogFadeSeconds, [this](float v) { TweenSkyAlpha(v); })
        .SetEase(pl::Ease::InOutSine);
}

void FogController::TweenFogAlpha(float newVal) {
    if (myFogScript && myFogScript->alpha() != newVal) myFogScript->SetAlpha(newVal);
}

void FogController::TweenSkyAlpha(float newVal) {
    if (myFogScript && myFogScript->skyAlpha() != newVal) myFogScript->SetSkyAlpha(newVal);
}

void FogController::Register(pl::TypeBuilder<FogController>& t) {
    t.Field("myFogScript", &FogController::myFogScript);
    t.Field("groundFogProfile", &FogController::groundFogProfile);
    t.Method("StartGroundFog", &FogController::StartGroundFog);
    t.Method("EndGroundFog", &FogController::EndGroundFog);
    t.Method("EndSandstorm", &FogController::EndSandstorm);
    t.Method("TweenFogAlpha", &FogController::TweenFogAlpha);
    t.Method("TweenSkyAlpha", &FogController::TweenSkyAlpha);
}
