#pragma once
// The weather of the open world on top of the day-night sky: a roll at irregular intervals between
// normal, foggy, stormy and clear weather; rain with the terrain's puddles, the flood, lightning and
// the darkened background sphere in storms; fog with its wind loop; snow storms (cold in the snow
// zone), heat waves with brush fires; and shelters that muffle it all.
#include <vector>

#include "core/sim_facet.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/transform.h"
#include "platform/media/audio_source.h"
#include "platform/media/lightning.h"
#include "platform/media/particle_system.h"
#include "platform/sky/sky_weather.h"
#include "world/sim_world_state.h"

class SimWeather : public SimFacet<SimWeather> {
public:
    using WeatherType = SimWorldState::WeatherType;

    WeatherType curWeatherType = WeatherType::normal;
    bool isRaining = false;
    bool weatherIsPaused = false;  // inside a shelter
    float puddleAmount = 0;
    bool isFlooded = false;
    bool snowStormActive = false;

    pl::Ref<pl::ParticleSystem> rainParticles;
    pl::Ref<pl::ParticleSystem> snowParticles;
    pl::Ref<pl::ParticleSystem> cloudsParticles;
    pl::Ref<pl::AudioSource> rainAudio;
    pl::Ref<pl::AudioSource> snowAudio;
    pl::Ref<pl::AudioSource> windyLoop;
    pl::Ref<pl::Lightning> lightningControl;
    pl::Ref<pl::SkyWeather> myWeatherController;
    pl::Ref<pl::GameObject> waterPlane;  // the flood's surface: local height 0 down, 0.5 up
    pl::Ref<pl::Transform> heatwaveObject;
    std::vector<pl::Ref<pl::GameObject>> brushFireParticles;

    // --- the roll and its steps (sim_weather.cpp) ---
    void ChangeWeather();
    bool GetIsStorming() const;
    void EndStorm();
    void EndSandstorm();
    void EndFoggy();
    void EndSnowStorm();
    void WeatherNormal();
    void WeatherFoggy();
    void WeatherStormy();
    // Kept for the scene events that call them by name; they have no effect.
    void WeatherClear() {}
    void TurnOffFogObject() {}

    // --- rain, puddles, flood and shelter (sim_weather_rain.cpp) ---
    void StartRain();
    void StopRain();
    void HandlePuddles();
    void ClearPuddles();
    void TurnOffRainObject();
    void SetFloodState(bool setActive);
    void PauseWeather(int blockIndex);
    void ResumeWeather(int blockIndex);
    void FadePlayerAudio(pl::AudioSource* audioToFade);

    // --- scene events: snow storm, heat wave, a chance of rain (sim_weather_events.cpp) ---
    void WeatherSnowStorm();
    void TurnOffSnowObject();
    void StartHeatwave();
    void EndHeatwave();
    pl::Routine StartBrushFires();
    pl::Routine EndBrushFires();
    void ChanceForRain();

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);

private:
    void SetSky(pl::SkyAtmosphere atmosphere, pl::SkyClouds clouds);
    void StartGroundFog();
    void EndGroundFog();
    void SetBackgroundStorming(bool on);
    // Plays a weather loop at its scene volume: a soft stop of an earlier roll may have left it
    // near silence, and a stop at once leaves it there.
    void PlayLoop(pl::AudioSource* loop);
    void ShowParticles(pl::ParticleSystem* particles);
    pl::Routine SetBrushFires(bool on);
};
