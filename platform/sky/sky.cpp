/*
 * Works out the sky's colours, light and fog from the time of day and the weather, and hands them
 * to the renderer. Awake finds the clock and weather, Start does a first full refresh, and Update
 * repeats it at an interval. Each refresh blends the day and night sets, keeps the result in
 * lighting_ and copies what the renderer needs into the MediaWorld render settings; the celestial
 * one also drives the sun.
 */
#include "platform/sky/sky.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/media/media_world.h"

namespace pl {

namespace {
// Alpha is left alone, so dimming does not change opacity.
Color Scaled(const Color& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}
}  // namespace

void Sky::Register(TypeBuilder<Sky>& t) {
    t.Field("clock", &Sky::clock);
    t.Field("weather", &Sky::weather);
    t.Field("sun", &Sky::sun);
    t.Field("day", &Sky::day);
    t.Field("night", &Sky::night);
    t.Field("lightUpdateInterval", &Sky::lightUpdateInterval);
    t.Field("fogDensity", &Sky::fogDensity);
    t.Method("RefreshCelestials", &Sky::RefreshCelestials);
    t.Method("RefreshAmbient", &Sky::RefreshAmbient);
    t.Method("RefreshFog", &Sky::RefreshFog);
    t.Method("RefreshAll", &Sky::RefreshAll);
}

void Sky::Awake() {
    // A reference that is already set wins over the component found on this object.
    if (!clock) clock = Ref<SkyClock>(GetComponent<SkyClock>());
    if (!weather) weather = Ref<SkyWeather>(GetComponent<SkyWeather>());
}

void Sky::Start() {
    RefreshAll();
}

void Sky::Update() {
    sinceRefresh_ += world().time().deltaTime();
    // An interval of 0 or less refreshes on each update. With an interval of 1 and frames of 0.4,
    // the third frame refreshes at 1.2 and the extra 0.2 is dropped.
    if (lightUpdateInterval > 0 && sinceRefresh_ < lightUpdateInterval) return;
    RefreshAll();
}

// The member pointer picks the same gradient from both sets. Weight 0 gives the night colour and 1
// the day colour; without a clock it reads full day at 0.5.
Color Sky::Blend(Gradient SkyColorSet::*which) const {
    const float t = clock ? clock->dayFraction() : 0.5f;
    const float w = clock ? clock->dayWeight() : 1.0f;
    return Color::Lerp((night.*which).Evaluate(t), (day.*which).Evaluate(t), w);
}

void Sky::RefreshCelestials() {
    const float brightness = weather ? weather->values().brightness : 1.0f;
    const float w = clock ? clock->dayWeight() : 1.0f;
    lighting_.skyColor = Blend(&SkyColorSet::skyColor);
    lighting_.equatorColor = Blend(&SkyColorSet::equatorColor);
    lighting_.groundColor = Blend(&SkyColorSet::groundColor);
    lighting_.cloudColor = Blend(&SkyColorSet::cloudColor);
    if (weather) lighting_.cloudColor = lighting_.cloudColor * weather->values().cloudTint;
    lighting_.lightColor = Blend(&SkyColorSet::lightColor);
    // Brightness dims the intensity and leaves lightColor as it is: night 0.2, day 1.0, w 0.5 and
    // brightness 0.5 give 0.3.
    lighting_.lightIntensity = Mathf::Lerp(night.lightIntensity, day.lightIntensity, w) * brightness;
    ++celestialRefreshes_;
    world().Service<MediaWorld>().render.skyboxTint = lighting_.skyColor;
    if (sun) {
        sun->color = lighting_.lightColor;
        sun->intensity = lighting_.lightIntensity;
    }
}

void Sky::RefreshAmbient() {
    const float brightness = weather ? weather->values().brightness : 1.0f;
    lighting_.ambientColor = Scaled(Blend(&SkyColorSet::ambientColor), brightness);
    ++ambientRefreshes_;
    world().Service<MediaWorld>().render.ambientLight = lighting_.ambientColor;
}

void Sky::RefreshFog() {
    lighting_.fogColor = Blend(&SkyColorSet::fogColor);
    // The weather's density replaces the sky's own fogDensity, which counts only when there is no
    // weather.
    lighting_.fogDensity = weather ? weather->values().fogDensity : fogDensity;
    ++fogRefreshes_;
    RenderSettings& render = world().Service<MediaWorld>().render;
    render.fogColor = lighting_.fogColor;
    render.fogDensity = lighting_.fogDensity;
}

void Sky::RefreshAll() {
    // A direct call also restarts the wait in Update; the three partial refreshes do not.
    sinceRefresh_ = 0;
    RefreshCelestials();
    RefreshAmbient();
    RefreshFog();
}

}  // namespace pl
