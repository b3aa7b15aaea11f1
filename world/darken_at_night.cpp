/*
 * Picks a target colour from the storm flag and the hour, sets it outright at start, then moves
 * the material a small fraction of the remaining way each frame. The material's own colour is the
 * only record of progress.
 */
#include "world/darken_at_night.h"

#include "core/sim_manager.h"

namespace {
constexpr float kStormBlend = 0.01f;  // per frame
constexpr float kDayNightBlend = 0.001f;
}  // namespace

// A storm wins over the hour. At exactly 6 or 18 o'clock the night colour applies.
pl::Color DarkenAtNight::TargetColor() const {
    if (isStorming) return stormColor;
    const SimManager* sim = SimManager::instance.get();
    const pl::SkyClock* clock = sim ? sim->SkyTime() : nullptr;
    // Without a clock it stays day.
    return !clock || IsDayHour(clock->hourOfDay()) ? startColor : lerpedColor;
}

void DarkenAtNight::Start() {
    if (myMat) myMat->SetColor(TargetColor());
}

// At 0.01 a frame, about 37% of the gap is left after 100 frames. Once the storm flag clears, the
// way back uses the slower 0.001.
void DarkenAtNight::Update() {
    if (!myMat) return;
    myMat->SetColor(
        pl::Color::Lerp(myMat->color(), TargetColor(), isStorming ? kStormBlend : kDayNightBlend));
}

void DarkenAtNight::Register(pl::TypeBuilder<DarkenAtNight>& t) {
    t.Field("startColor", &DarkenAtNight::startColor);
    t.Field("lerpedColor", &DarkenAtNight::lerpedColor);
    t.Field("stormColor", &DarkenAtNight::stormColor);
    t.Field("myMat", &DarkenAtNight::myMat);
    t.Field("isStorming", &DarkenAtNight::isStorming);
    t.Method("SetStorming", &DarkenAtNight::SetStorming);
}
