#pragma once
// The day-night sky: a day and a night colour set whose gradients are read at the clock's time of
// day and blended by its day weight, with the weather settings' brightness, fog and cloud tint on
// top. It refreshes its celestials (sky, cloud and sun colours), ambient light and fog every
// `lightUpdateInterval` seconds, and whenever the game asks (after swapping gradients for the
// underwater tint). Each refresh is counted and writes its values into the scene's render settings
// (fog colour and density, ambient light, skybox tint) and the sun light.
#include "platform/core/component.h"
#include "platform/media/light.h"
#include "platform/sky/sky_clock.h"
#include "platform/sky/sky_lighting.h"
#include "platform/sky/sky_weather.h"

namespace pl {

class Sky : public Component {
public:
    PL_COMPONENT(Sky)

    Ref<SkyClock> clock;      // none: the clock on this object
    Ref<SkyWeather> weather;  // none: the weather settings on this object, if it has them
    Ref<Light> sun;           // takes the light colour and intensity; none: no light is driven
    SkyColorSet day;
    SkyColorSet night;
    float lightUpdateInterval = 4;  // seconds of game time between refreshes; 0 or less: every frame
    float fogDensity = 0.002f;      // used when there are no weather settings

    // Recomputed from the gradients at the clock's time (the time of the last refresh when the sky
    // has no clock).
    void RefreshCelestials();
    void RefreshAmbient();
    void RefreshFog();
    void RefreshAll();

    const SkyLighting& lighting() const { return lighting_; }
    int celestialRefreshCount() const { return celestialRefreshes_; }
    int ambientRefreshCount() const { return ambientRefreshes_; }
    int fogRefreshCount() const { return fogRefreshes_; }

    // The calendar and night test the game reads through the sky.
    SkyClock* timeController() const { return clock.get(); }
    bool IsNight() const { return clock ? clock->IsNight() : false; }

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Register(TypeBuilder<Sky>& t);

private:
    Color Blend(Gradient SkyColorSet::*which) const;

    SkyLighting lighting_;
    int celestialRefreshes_ = 0;
    int ambientRefreshes_ = 0;
    int fogRefreshes_ = 0;
    float sinceRefresh_ = 0;
};

}  // namespace pl
