// The weather roll and the steps that end one weather and begin the next.
#include "world/sim_weather.h"

#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "world/darken_at_night.h"
#include "world/fog_controller.h"

namespace {

// Seconds until the next roll, so the weather is rolled again after 15 to 45 minutes.
constexpr float kNextRollMin = 900;
constexpr float kNextRollMax = 2700;
constexpr float kSkyFadeSeconds = 10;
// Upper bounds for one roll between 0 and 1, tested in order: half the rolls are normal, a tenth
// foggy, and three tenths may become a storm if a second draw falls below the rain chance. With a
// rain chance of 0.3, that makes 9% storms and leaves 31% clear.
constexpr float kNormalBelow = 0.5f;
constexpr float kFoggyBelow = 0.6f;
constexpr float kStormBelow = 0.9f;
constexpr float kDarkStormChance = 0.95f;
constexpr float kLightningChance = 0.7f;
constexpr float kFloodChance = 0.75f;
// SoftStopAudio turns this into a step per frame, 0.01 / 5 = 0.002, so a fade from full volume
// takes about 495 frames.
constexpr float kSnowLoopFadeSeconds = 5;
constexpr float kWindLoopFadeSeconds = 0.3f;
constexpr float kSnowObjectOffDelay = 5;  // the last flakes fall before the object goes

// The return after the switch covers a value that matches no enumerator.
const char* WeatherName(SimWorldState::WeatherType t) {
    switch (t) {
        case SimWorldState::WeatherType::normal:
            return "normal";
        case SimWorldState::WeatherType::clear:
            return "clear";
        case SimWorldState::WeatherType::storm:
            return "storm";
        case SimWorldState::WeatherType::foggy:
            return "foggy";
        case SimWorldState::WeatherType::sandstorm:
            return "sandstorm";
    }
    return "normal";
}

}  // namespace

// Picks the next weather and books the roll after it. A branch sets the type, ends the other
// weathers and then starts its own. It does not ask which weather was running, so the End methods
// must cope with being called when theirs was not.
void SimWeather::ChangeWeather() {
    SimManager& s = sim();
    pl::Random& random = s.world().random();
    // Cancelling first means a call made outside the timer replaces the pending roll and does not
    // start a second chain of them.
    s.CancelInvoke("ChangeWeather");
    s.Invoke("ChangeWeather", random.Range(kNextRollMin, kNextRollMax));
    // Set before the roll, because the weather methods below change the sky through this
    // controller.
    if (myWeatherController) myWeatherController->fadeTime = kSkyFadeSeconds;

    const float r = random.value();
    if (r < kNormalBelow) {
        curWeatherType = WeatherType::normal;
        EndStorm();
        EndSandstorm();
        EndFoggy();
        EndSnowStorm();
        WeatherNormal();
    } else if (r < kFoggyBelow) {
        curWeatherType = WeatherType::foggy;
        EndStorm();
        // Has to precede WeatherFoggy: both tween the fog alpha, and the tween started later has
        // the last word each frame.
        EndSandstorm();
        EndSnowStorm();
        WeatherFoggy();
    } else if (r < kStormBelow && random.value() < s.rainChance) {
        // A storm after a storm does not end the first; its rain starts anew.
        curWeatherType = WeatherType::storm;
        EndSandstorm();
        EndSnowStorm();
        EndFoggy();
        WeatherStormy();
    } else {
        // The clear weather leaves the sky as the weather before it left it.
        curWeatherType = WeatherType::clear;
        EndStorm();
        EndSandstorm();
        EndFoggy();
        EndSnowStorm();
    }
    s.world().log().Notice("weather", WeatherName(curWeatherType));
}

// Tested by exclusion, so foggy weather counts as storming, and so would a type added to the enum
// later.
bool SimWeather::GetIsStorming() const {
    return curWeatherType != WeatherType::normal && curWeatherType != WeatherType::clear;
}

void SimWeather::SetSky(pl::SkyAtmosphere atmosphere, pl::SkyClouds clouds) {
    if (!myWeatherController) return;
    myWeatherController->SetAtmosphere(atmosphere);
    myWeatherController->SetClouds(clouds);
}

// The flag is kept by the DarkenAtNight component on the background sphere; without the sphere or
// the component nothing happens.
void SimWeather::SetBackgroundStorming(bool on) {
    const SimManager& s = sim();
    if (!s.backgroundSphereTransform) return;
    if (auto* sphere = s.backgroundSphereTransform->gameObject().GetComponent<DarkenAtNight>())
        sphere->SetStorming(on);
}

void SimWeather::PlayLoop(pl::AudioSource* loop) {
    if (!loop) return;
    // Must come before Play: it ends a soft stop still running on the loop, which would otherwise
    // go on to stop it again.
    sim().RestoreAudioVolume(loop);
    loop->Play();
}

void SimWeather::StartGroundFog() {
    if (FogController::instance) FogController::instance->StartGroundFog();
}

void SimWeather::EndGroundFog() {
    if (FogController::instance) FogController::instance->EndGroundFog();
}

void SimWeather::WeatherNormal() {
    SetSky(pl::SkyAtmosphere::Clear, pl::SkyClouds::Scattered);
}

void SimWeather::WeatherFoggy() {
    // The loop is also what EndFoggy checks to tell whether there is a fog to end.
    PlayLoop(windyLoop.get());
    SetSky(pl::SkyAtmosphere::Fog, pl::SkyClouds::Overcast);
    // The lowest quality leaves the ground fog out.
    if (sim().qualityIndex != 0) StartGroundFog();
}

void SimWeather::WeatherStormy() {
    pl::Random& random = sim().world().random();
    StartRain();
    if (random.value() >= kDarkStormChance) return;  // only rain
    SetBackgroundStorming(true);
    SetSky(pl::SkyAtmosphere::Storm, pl::SkyClouds::Overcast);
    if (cloudsParticles) cloudsParticles->Play();
    // The draw stands first in the test, so it is used up even when there is no lightning control.
    if (random.value() < kLightningChance && lightningControl) lightningControl->SetAutomaticStrikes(true);
    if (random.value() < kFloodChance) SetFloodState(true);
}

// Undoes each part a storm may have drawn, without knowing which ones it did.
void SimWeather::EndStorm() {
    SetBackgroundStorming(false);
    if (cloudsParticles) cloudsParticles->Stop();
    if (lightningControl) lightningControl->SetAutomaticStrikes(false);
    StopRain();
    // Unlike the steps above, this one runs only when there is a flood to end.
    if (isFlooded) SetFloodState(false);
}

// Clears both the fog and the sky alpha, and fades the same snow loop that EndSnowStorm stops
// outright.
void SimWeather::EndSandstorm() {
    if (FogController::instance) FogController::instance->EndSandstorm();
    sim().SoftStopAudio(snowAudio.get(), kSnowLoopFadeSeconds);
}

void SimWeather::EndFoggy() {
    // A wind loop that is not playing means no fog weather to end, so a ground fog started by
    // other means is left alone.
    if (!windyLoop || !windyLoop->isPlaying()) return;
    EndGroundFog();
    // A fade time of 0.3 gives steps of about 0.033, so the wind is gone from full volume in some
    // 30 frames.
    sim().SoftStopAudio(windyLoop.get(), kWindLoopFadeSeconds);
}

void SimWeather::EndSnowStorm() {
    SimManager& s = sim();
    snowStormActive = false;
    if (snowAudio) snowAudio->Stop();
    if (snowParticles) snowParticles->Stop();
    // Replaces a call still pending from an earlier end, so the 5 s count from the latest one.
    s.CancelInvoke("TurnOffSnowObject");
    s.Invoke("TurnOffSnowObject", kSnowObjectOffDelay);
}

// Invoke is given methods by name, so the strings for ChangeWeather and TurnOffSnowObject must
// stay the same here and in the calls above.
void SimWeather::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("curWeatherType", &SimWeather::curWeatherType);
    t.Field("isRaining", &SimWeather::isRaining);
    t.Field("weatherIsPaused", &SimWeather::weatherIsPaused);
    t.Field("puddleAmount", &SimWeather::puddleAmount);
    t.Field("isFlooded", &SimWeather::isFlooded);
    t.Field("snowStormActive", &SimWeather::snowStormActive);
    t.Field("rainParticles", &SimWeather::rainParticles);
    t.Field("snowParticles", &SimWeather::snowParticles);
    t.Field("cloudsParticles", &SimWeather::cloudsParticles);
    t.Field("rainAudio", &SimWeather::rainAudio);
    t.Field("snowAudio", &SimWeather::snowAudio);
    t.Field("windyLoop", &SimWeather::windyLoop);
    t.Field("lightningControl", &SimWeather::lightningControl);
    t.Field("myWeatherController", &SimWeather::myWeatherController);
    t.Field("waterPlane", &SimWeather::waterPlane);
    t.Field("heatwaveObject", &SimWeather::heatwaveObject);
    t.Field("brushFireParticles", &SimWeather::brushFireParticles);
    t.Method("ChangeWeather", &SimWeather::ChangeWeather);
    t.Method("EndStorm", &SimWeather::EndStorm);
    t.Method("EndSandstorm", &SimWeather::EndSandstorm);
    t.Method("EndFoggy", &SimWeather::EndFoggy);
    t.Method("EndSnowStorm", &SimWeather::EndSnowStorm);
    t.Method("WeatherNormal", &SimWeather::WeatherNormal);
    t.Method("WeatherFoggy", &SimWeather::WeatherFoggy);
    t.Method("WeatherStormy", &SimWeather::WeatherStormy);
    t.Method("WeatherClear", &SimWeather::WeatherClear);
    t.Method("TurnOffFogObject", &SimWeather::TurnOffFogObject);
    t.Method("StartRain", &SimWeather::StartRain);
    t.Method("StopRain", &SimWeather::StopRain);
    t.Method("HandlePuddles", &SimWeather::HandlePuddles);
    t.Method("ClearPuddles", &SimWeather::ClearPuddles);
    t.Method("TurnOffRainObject", &SimWeather::TurnOffRainObject);
    t.Method("SetFloodState", &SimWeather::SetFloodState);
    t.Method("PauseWeather", &SimWeather::PauseWeather);
    t.Method("ResumeWeather", &SimWeather::ResumeWeather);
    t.Method("WeatherSnowStorm", &SimWeather::WeatherSnowStorm);
    t.Method("TurnOffSnowObject", &SimWeather::TurnOffSnowObject);
    t.Method("StartHeatwave", &SimWeather::StartHeatwave);
    t.Method("EndHeatwave", &SimWeather::EndHeatwave);
    t.Method("ChanceForRain", &SimWeather::ChanceForRain);
    t.Routine("StartBrushFires", &SimWeather::StartBrushFires);
    t.Routine("EndBrushFires", &SimWeather::EndBrushFires);
}
