// The sky's start gradients, the underwater tint over them, the oxygen panel on diving and
// surfacing, and the sun colour blend of the zones.
#include <array>

#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "world/audio_manager.h"
#include "world/sim_seasons.h"

namespace {

constexpr float kSurfaceHealDelay = 3;
constexpr float kBlendShare = 0.1f;
// The length of this array also sets how many keys a blended gradient has.
constexpr std::array<float, 3> kBlendKeyTimes{0, 0.5f, 1};

// Key k of a blend: the gradient's own key when it has three, else the gradient read at key k's time.
pl::Color BlendKey(const pl::Gradient& g, size_t k) {
    // A gradient with more than three keys gives its first three, and their own times are not
    // read; one with two keys is sampled at 0, 0.5 and 1 instead.
    if (g.colorKeys.size() >= kBlendKeyTimes.size()) return g.colorKeys[k].color;
    return g.Evaluate(kBlendKeyTimes[k]);
}

}  // namespace

// Must run before the first SetUnderwaterFog: it copies whatever the sky holds at that moment, so
// a later call would record the tint as the normal look.
void SimSeasons::GetInitialSkyColors() {
    const pl::Sky* sky = sim().mySkyController.get();
    if (!sky) return;
    daySkyColor = sky->day.skyColor;
    dayAmbientColor = sky->day.ambientColor;
    dayCloudColor = sky->day.cloudColor;
    initDayFogGradient = sky->day.fogColor;
    nightSkyColor = sky->night.skyColor;
    nightAmbientColor = sky->night.ambientColor;
    nightCloudColor = sky->night.cloudColor;
    initNightFogGradient = sky->night.fogColor;
}

// Tints the day and night sets alike, so the look holds at any hour. The light colour is left out,
// which lets a running sun blend carry on under water.
void SimSeasons::SetUnderwaterFog() {
    SimManager& s = sim();
    if (s.twoDimensionAudioSource && !enterWaterSound.empty())
        s.twoDimensionAudioSource->PlayOneShot(enterWaterSound);
    if (pl::Sky* sky = s.mySkyController.get()) {
        for (pl::SkyColorSet* set : {&sky->day, &sky->night}) {
            set->skyColor = underwaterFogGradient;
            set->cloudColor = underwaterFogGradient;
            set->fogColor = underwaterFogGradient;
            set->ambientColor = underwaterAmbientLightGradient;
        }
    }
    // Comes after the writes, so the refresh works from the new gradients.
    RefreshSky();
    if (myAudioManager) myAudioManager->SetUnderWaterAudio(true);
}

// Puts back the copies made by GetInitialSkyColors, which must have run first, or the sky would
// receive gradients never filled from it.
void SimSeasons::SetNormalFog() {
    SimManager& s = sim();
    if (pl::Sky* sky = s.mySkyController.get()) {
        sky->day.skyColor = daySkyColor;
        sky->day.ambientColor = dayAmbientColor;
        sky->day.cloudColor = dayCloudColor;
        sky->day.fogColor = initDayFogGradient;
        sky->night.skyColor = nightSkyColor;
        sky->night.ambientColor = nightAmbientColor;
        sky->night.cloudColor = nightCloudColor;
        sky->night.fogColor = initNightFogGradient;
    }
    if (s.twoDimensionAudioSource && !exitWaterSound.empty())
        s.twoDimensionAudioSource->PlayOneShot(exitWaterSound);
    RefreshSky();
    if (myAudioManager) myAudioManager->SetUnderWaterAudio(false);
}

void SimSeasons::RefreshSky() {
    pl::Sky* sky = sim().mySkyController.get();
    if (!sky) return;
    sky->RefreshCelestials();
    sky->RefreshAmbient();
    sky->RefreshFog();
}

void SimSeasons::SetAnimalUnderwater(bool isUnderwater) {
    SimManager& s = sim();
    s.SetLosingOxygen(isUnderwater);
    if (isUnderwater) {
        if (oxygenPanel) oxygenPanel->SetActive(true);
        return;
    }
    s.RefillOxygen();
    if (oxygenPanel) oxygenPanel->SetActive(false);
    // Cancelling first leaves one pending call: surfacing at 0 s and again at 2 s heals at 5 s,
    // not at 3 s as well.
    s.CancelInvoke("GainHealth");
    s.Invoke("GainHealth", kSurfaceHealDelay);
}

// Moves each key a tenth of the way: a channel at 0.2 heading for 1.0 becomes 0.28.
pl::Gradient SimSeasons::FetchNewGradient(const pl::Gradient& fromG, const pl::Gradient& toG) {
    pl::Gradient g;
    // The result must hold just the three keys pushed below, so any that a new gradient starts
    // with are removed.
    g.colorKeys.clear();
    for (size_t k = 0; k < kBlendKeyTimes.size(); ++k)
        g.colorKeys.push_back(
            {pl::Color::Lerp(BlendKey(fromG, k), BlendKey(toG, k), kBlendShare), kBlendKeyTimes[k]});
    return g;
}

void SimSeasons::ChangeSunColor(const pl::Gradient& newSunsColor, float waitTime) {
    // Each zone change blends on its own; an earlier blend still running is left to run.
    sim().StartRoutine(BlendSunColor(newSunsColor, waitTime));
}

// Each step starts from the sky's current colour and closes a tenth of the remaining gap, so after
// 30 steps about 4% of it (0.9 to the power 30) is left. The target is taken by value because the
// routine outlives the call that started it.
pl::Routine SimSeasons::BlendSunColor(pl::Gradient target, float waitTime) {
    for (int step = 0; step < kSunBlendSteps; ++step) {
        // Looked up again on each step, since the sky may have gone during the wait; the blend
        // then ends.
        pl::Sky* sky = sim().mySkyController.get();
        if (!sky) co_return;
        sky->day.lightColor = FetchNewGradient(sky->day.lightColor, target);
        co_await pl::WaitForSeconds{waitTime};
    }
}
