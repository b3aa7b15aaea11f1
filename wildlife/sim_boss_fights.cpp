/*
 * Switches music, HUD and rewards as the player goes through a boss encounter. Nearing an arena
 * fades the zone music for the approach track and pauses the mates, and leaving it reverses both.
 * BossFightStarted then swaps panels and tracks, and EndBossFightUI undoes the swap, either alone
 * or as a step of DefeatedBoss. The panels, the player and the save store belong to the SimManager
 * reached through sim().
 */
#include "wildlife/sim_boss_fights.h"

#include <algorithm>
#include <cctype>

#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "player/player_controller.h"
#include "ui/gui_manager.h"
#include "wildlife/hazards/effect_pool.h"

namespace {
constexpr float kApproachRiseSpeed = 1;
constexpr float kFightRiseSpeed = 10;
constexpr float kZoneMusicFadeSeconds = 0.5f;
constexpr float kApproachFadeSeconds = 2;
constexpr float kTrackFadeSeconds = 1;
constexpr float kVictoryPackTrust = 2;

// An unassigned reference is skipped, so one missing panel does not stop the rest of a switch.
void SetShown(const pl::Ref<pl::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

std::string Upper(std::string text) {
    // The lambda takes unsigned char because std::toupper is undefined for negative values other
    // than EOF, which non-ASCII bytes become where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}
}  // namespace

bool SimBossFights::MusicIsOn() {
    const SimManager& s = sim();
    // The setting is read from the current slot's key on every call, and only a stored 1 counts as
    // on.
    return s.store().GetInt(s.SlotKey(stems::kActivateMusic)) == 1;
}

void SimBossFights::EnteredBossArea() {
    SimManager& s = sim();
    if (pl::AudioSource* approach = BossTrack(approachTrack))
        s.SoftStartAudio(approach, 1, kApproachRiseSpeed);
    s.PauseMateFollowing();
    if (MusicIsOn()) StopMusic();
    if (GUIManager* gui = GUIManager::instance.get())
        gui->ShowTooltipOnce(s.SlotKey(stems::kToolTipEnteredBossArea), "Prove Yourself!",
                             "You're mates won't help you with this challenge, prove your strength 1v1!");
}

void SimBossFights::ExitedBossArea() {
    SimManager& s = sim();
    if (pl::AudioSource* approach = BossTrack(approachTrack)) s.SoftStopAudio(approach, kApproachFadeSeconds);
    s.ResumeMateFollowing();
    if (MusicIsOn()) s.PlayZoneMusic();
}

void SimBossFights::StopMusic() {
    SimManager& s = sim();
    if (s.zoneMusicSource) s.SoftStopAudio(s.zoneMusicSource.get(), kZoneMusicFadeSeconds);
}

void SimBossFights::BossFightStarted() {
    SimManager& s = sim();
    SetShown(s.bossUIPanel, true);
    for (const auto& panel : s.bossFightHiddenPanels) SetShown(panel, false);
    if (pl::AudioSource* intro = BossTrack(introTrack)) s.SoftStopAudio(intro, kTrackFadeSeconds);
    if (pl::AudioSource* fight = BossTrack(fightTrack)) s.SoftStartAudio(fight, 1, kFightRiseSpeed);
    SetShown(s.toggleablePlayerColliders, false);
}

void SimBossFights::UpdateBossHealth(float curHealthPercent) {
    // The value reaches the slider unscaled, so the caller's figure has to fit the range the
    // slider is set up with.
    if (bossHealthSlider) bossHealthSlider->SetValue(curHealthPercent);
}

// This mirrors BossFightStarted: whatever is shown, hidden or disabled there needs its counterpart
// here, or it outlasts the fight.
void SimBossFights::EndBossFightUI() {
    SimManager& s = sim();
    if (pl::AudioSource* fight = BossTrack(fightTrack)) s.SoftStopAudio(fight, kTrackFadeSeconds);
    SetShown(s.bossUIPanel, false);
    for (const auto& panel : s.bossFightHiddenPanels) SetShown(panel, true);
    SetShown(s.toggleablePlayerColliders, true);
}

void SimBossFights::DefeatedBoss(const std::string& bossName, int bossIndex) {
    SimManager& s = sim();
    if (s.curPlayer) s.curPlayer->UnlockFromEnemy(nullptr, true);
    EndBossFightUI();
    if (s.twoDimensionAudioSource && !bossDefeatSound.empty())
        s.twoDimensionAudioSource->PlayOneShot(bossDefeatSound);
    // A boss named "Rex" is announced as "Rex Defeated!", while the popup's title reads "REX
    // DEFEATED!".
    s.MakeAnnouncement(bossName + " Defeated!");
    s.ShowSharePopup(Upper(bossName) + " DEFEATED!", bossName + " was no match for my brood!");
    // A boss set up with an index past the four powers grants none rather than a stray key.
    if (bossIndex >= 0 && bossIndex < kBossCount) {
        // The index is part of the key, so each of the four bosses has its own flag in the slot,
        // and beating one again just writes the same 1.
        s.store().SetInt(s.SlotKey(stems::kBossPowers, bossIndex), 1);
        if (GUIManager* gui = GUIManager::instance.get()) gui->ActivateBossPowerIcon(bossIndex);
    }
    // Trust and quests sit outside the range check: a boss with index 4 unlocks no power, yet
    // still brings 2 trust and is passed to the quest check.
    s.IncreasePackTrust(kVictoryPackTrust);
    s.CheckQuestBosses(bossIndex);
}

pl::GameObject* SimBossFights::GetIceSpike() {
    return hazard::TakeFromPool(sim().world(), iceSpikeObjects, iceSpikePrefab.get());
}

void SimBossFights::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("bossFightAudioSources", &SimBossFights::bossFightAudioSources);
    t.Field("bossHealthSlider", &SimBossFights::bossHealthSlider);
    t.Field("bossDefeatSound", &SimBossFights::bossDefeatSound);
    t.Field("bossSpawnTransforms", &SimBossFights::bossSpawnTransforms);
    t.Field("iceSpikePrefab", &SimBossFights::iceSpikePrefab);
    t.Field("iceSpikeObjects", &SimBossFights::iceSpikeObjects);
    t.Method("EnteredBossArea", &SimBossFights::EnteredBossArea);
    t.Method("ExitedBossArea", &SimBossFights::ExitedBossArea);
    t.Method("BossFightStarted", &SimBossFights::BossFightStarted);
    t.Method("UpdateBossHealth", &SimBossFights::UpdateBossHealth);
    t.Method("DefeatedBoss", &SimBossFights::DefeatedBoss);
    t.Method("StopMusic", &SimBossFights::StopMusic);
}
