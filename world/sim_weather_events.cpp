// The weather events the scene may call: snow storms, heat waves with brush fires, a chance of rain.
#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "world/sim_weather.h"

namespace {

constexpr int kSnowZone = 1;
constexpr float kBrushFireChance = 0.4f;
constexpr float kBrushFireStepSeconds = 0.1f;
constexpr int kRainOneIn = 6;

}  // namespace

void SimWeather::WeatherSnowStorm() {
    SimManager& s = sim();
    EndStorm();
    SetSky(pl::SkyAtmosphere::Dust, pl::SkyClouds::Overcast);
    PlayLoop(snowAudio.get());
    // A switch-off still pending from an earlier storm would otherwise hide the flakes of this
    // one.
    s.CancelInvoke("TurnOffSnowObject");
    // Set even under a shelter, where the flakes stay hidden: ResumeWeather reads this flag to
    // show them once the player is out.
    snowStormActive = true;
    if (!weatherIsPaused) ShowParticles(snowParticles.get());
    if (s.curZoneIndex == kSnowZone) s.BeginLosingWarmth();
}

void SimWeather::TurnOffSnowObject() {
    if (snowParticles) snowParticles->gameObject().SetActive(false);
}

void SimWeather::StartHeatwave() {
    SimManager& s = sim();
    if (heatwaveObject) heatwaveObject->gameObject().SetActive(true);
    if (s.world().random().value() < kBrushFireChance) s.StartRoutine("StartBrushFires");
}

void SimWeather::EndHeatwave() {
    SimManager& s = sim();
    if (heatwaveObject) heatwaveObject->gameObject().SetActive(false);
    s.StartRoutine("EndBrushFires");
}

pl::Routine SimWeather::StartBrushFires() {
    return SetBrushFires(true);
}

pl::Routine SimWeather::EndBrushFires() {
    return SetBrushFires(false);
}

// Walks the list one entry per 0.1 s, so 20 fires take about 2 s to change. An empty slot is
// skipped but still costs its step.
pl::Routine SimWeather::SetBrushFires(bool on) {
    for (size_t i = 0; i < brushFireParticles.size(); ++i) {
        if (brushFireParticles[i]) brushFireParticles[i]->SetActive(on);
        co_await pl::WaitForSeconds{kBrushFireStepSeconds};
    }
}

// Only a draw of 0 rains. Other draws end rain already falling, and a 0 drawn during rain runs
// StartRain again, which sets the puddles back to 0.
void SimWeather::ChanceForRain() {
    if (sim().world().random().Range(0, kRainOneIn) == 0)
        StartRain();
    else
        StopRain();
}
