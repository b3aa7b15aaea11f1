#include "platform/sky/sky_weather.h"

#include <algorithm>
#include <cmath>

#include "platform/core/world.h"

namespace pl {

void SkyWeather::Register(TypeBuilder<SkyWeather>& t) {
    t.Field("fadeTime", &SkyWeather::fadeTime);
    t.Field("atmosphere", &SkyWeather::atmosphere);
    t.Field("clouds", &SkyWeather::clouds);
    t.Field("atmospheres", &SkyWeather::atmospheres);
    t.Field("cloudLevels", &SkyWeather::cloudLevels);
}

SkyWeatherValues SkyWeather::TargetValues() const {
    // Enum values come from scene files and scripts; an unknown one reads as the nearest entry.
    const auto a = std::clamp<size_t>(static_cast<size_t>(atmosphere), 0, atmospheres.size() - 1);
    const auto c = std::clamp<size_t>(static_cast<size_t>(clouds), 0, cloudLevels.size() - 1);
    const SkyAtmosphereProfile& ap = atmospheres[a];
    const SkyCloudProfile& cp = cloudLevels[c];
    return {ap.brightness, ap.fogDensity, cp.coverage, cp.density, ap.cloudTint};
}

void SkyWeather::Awake() {
    // The scene's weather is in place from the first frame; only later changes fade.
    current_ = from_ = to_ = TargetValues();
    shownAtmosphere_ = atmosphere;
    shownClouds_ = clouds;
}

void SkyWeather::SetAtmosphere(SkyAtmosphere a) {
    atmosphere = a;
    Retarget();
}

void SkyWeather::SetClouds(SkyClouds c) {
    clouds = c;
    Retarget();
}

void SkyWeather::Retarget() {
    if (atmosphere == shownAtmosphere_ && clouds == shownClouds_) return;
    shownAtmosphere_ = atmosphere;
    shownClouds_ = clouds;
    from_ = current_;  // a change during a fade fades on from where the values are
    to_ = TargetValues();
    elapsed_ = 0;
    fading_ = true;
    Step(0);
}

void SkyWeather::Step(float dt) {
    if (!fading_) return;
    elapsed_ += dt;
    const float t = std::isfinite(fadeTime) && fadeTime > 0 ? Mathf::Clamp01(elapsed_ / fadeTime) : 1.0f;
    current_.brightness = Mathf::Lerp(from_.brightness, to_.brightness, t);
    current_.fogDensity = Mathf::Lerp(from_.fogDensity, to_.fogDensity, t);
    current_.cloudCoverage = Mathf::Lerp(from_.cloudCoverage, to_.cloudCoverage, t);
    current_.cloudDensity = Mathf::Lerp(from_.cloudDensity, to_.cloudDensity, t);
    current_.cloudTint = Color::Lerp(from_.cloudTint, to_.cloudTint, t);
    if (t >= 1) {
        current_ = to_;
        fading_ = false;
    }
}

void SkyWeather::Update() {
    Retarget();
    Step(world().time().deltaTime());
}

}  // namespace pl
