// Rain and the terrain's puddles, the flood, and the shelters that muffle the weather.
#include <algorithm>

#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "platform/ui/tween_system.h"
#include "world/sim_weather.h"

namespace {

constexpr const char* kRainIntensity = "_RainIntensityScale";
constexpr const char* kPuddleParams = "_PuddleParams";
constexpr float kRainScale = 150;
constexpr float kPuddleScale = 3;
constexpr float kPuddleSeconds = 0.5f;  // the puddle update's period
constexpr float kPuddleRise = 0.01f;    // per update while it rains: full after 50 s
constexpr float kPuddleDry = 0.001f;    // per update once it stops: dry after 500 s
constexpr float kRainObjectOffDelay = 5;
constexpr float kRainFadeSpeed = 1;
constexpr float kRainFadeOutSeconds = 1;
constexpr float kPlayerAudioFadeSeconds = 0.3f;
constexpr float kFloodHeight = 0.5f;
constexpr float kFloodSeconds = 5;
constexpr float kShelteredVolume = 0.2f;
constexpr float kUnshelteredVolume = 0.6f;

}  // namespace

void SimWeather::ShowParticles(pl::ParticleSystem* particles) {
    if (!particles) return;
    particles->gameObject().SetActive(true);
    particles->Play();
}

void SimWeather::StartRain() {
    SimManager& s = sim();
    puddleAmount = 0;
    isRaining = true;
    // Under a shelter the drops start only when the player leaves it.
    if (!weatherIsPaused) ShowParticles(rainParticles.get());
    if (rainAudio) s.SoftStartAudio(rainAudio.get(), 1, kRainFadeSpeed);
    s.SetTerrainVector(kRainIntensity, {1, kRainScale, 0, 0});
    s.CancelInvoke("TurnOffRainObject");
    // One puddle update at most, however many storms follow each other.
    s.CancelInvoke("HandlePuddles");
    s.InvokeRepeating("HandlePuddles", kPuddleSeconds, kPuddleSeconds);
}

void SimWeather::StopRain() {
    SimManager& s = sim();
    isRaining = false;
    if (rainParticles) rainParticles->Stop();
    s.SoftStopAudio(rainAudio.get(), kRainFadeOutSeconds);
    s.CancelInvoke("TurnOffRainObject");
    s.Invoke("TurnOffRainObject", kRainObjectOffDelay);
}

void SimWeather::TurnOffRainObject() {
    if (rainParticles) rainParticles->gameObject().SetActive(false);
}

void SimWeather::HandlePuddles() {
    SimManager& s = sim();
    if (isRaining) {
        if (puddleAmount >= 1) return;
        puddleAmount = std::min(puddleAmount + kPuddleRise, 1.0f);
        s.SetTerrainVector(kPuddleParams, {kPuddleScale, puddleAmount, 0, 0});
        return;
    }
    if (puddleAmount <= 0) return;
    puddleAmount -= kPuddleDry;
    if (puddleAmount < 0) {
        puddleAmount = 0;
        s.CancelInvoke("HandlePuddles");  // dry: the update stops by itself
    }
    for (const auto& m : s.terrainMaterials)
        if (m) m->SetVector(kRainIntensity, {puddleAmount, kRainScale, 0, 0});
    s.SetTerrainVector(kPuddleParams, {kPuddleScale, puddleAmount, 0, 0});
}

void SimWeather::ClearPuddles() {
    sim().SetTerrainVector(kPuddleParams, {kPuddleScale, 0, 0, 0});
}

void SimWeather::SetFloodState(bool setActive) {
    isFlooded = setActive;
    if (!waterPlane) return;
    sim().world().Service<pl::TweenSystem>().MoveLocal(*waterPlane, {0, setActive ? kFloodHeight : 0.0f, 0},
                                                       kFloodSeconds);
}

// The shelter's index tells shelters apart for the callers; one shelter muffles as any other.
void SimWeather::PauseWeather(int) {
    SimManager& s = sim();
    if (isRaining) s.LerpAudioVolume(rainAudio.get(), kShelteredVolume);
    if (snowAudio && snowAudio->isPlaying()) s.LerpAudioVolume(snowAudio.get(), kShelteredVolume);
    if (windyLoop && windyLoop->isPlaying()) s.LerpAudioVolume(windyLoop.get(), kShelteredVolume);
    weatherIsPaused = true;
}

void SimWeather::ResumeWeather(int) {
    SimManager& s = sim();
    if (isRaining) {
        ShowParticles(rainParticles.get());
        s.LerpAudioVolume(rainAudio.get(), kUnshelteredVolume);
    }
    // A snow storm begun under the shelter shows its flakes once the player is out, as the rain does.
    if (snowStormActive) ShowParticles(snowParticles.get());
    if (snowAudio && snowAudio->isPlaying()) s.LerpAudioVolume(snowAudio.get(), kUnshelteredVolume);
    if (windyLoop && windyLoop->isPlaying()) s.LerpAudioVolume(windyLoop.get(), kUnshelteredVolume);
    weatherIsPaused = false;
}

void SimWeather::FadePlayerAudio(pl::AudioSource* audioToFade) {
    sim().SoftStopAudio(audioToFade, kPlayerAudioFadeSeconds);
}
