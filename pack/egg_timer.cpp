/*
 * Runs an egg's countdown on frame time and keeps its remaining seconds in the save store.
 * StartClock comes first: it fixes the slot, species and mate spot that TimerKey builds the save
 * key from, and starts the repeating save. When time runs out, Update ends that repeat, stores
 * zero and reports the egg, then the component switches itself off.
 */
#include "pack/egg_timer.h"

#include <algorithm>
#include <cmath>

#include "core/save/save_key.h"
#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "platform/core/world.h"

void EggTimer::StartClock(int newEggIndex, float newTimeRemaining) {
    SetEnabled(true);
    timeLeft = newTimeRemaining;
    mateIndex = newEggIndex;
    isActive = true;
    // The egg belongs to the slot and species it was laid in, whichever is in play when it saves.
    if (SimManager* s = SimManager::instance.get()) {
        curAnimalIndex = s->curAnimalIndex;
        curSaveIndex = s->savedGameIndex;
    }
    // Dropping any earlier repeat first keeps a restarted clock to one save schedule.
    CancelInvoke("SaveTimeLeft");
    InvokeRepeating("SaveTimeLeft", kSaveEverySeconds, kSaveEverySeconds);
    ShowTimeLeft();
}

void EggTimer::SaveTimeLeft() {
    if (SimManager* s = SimManager::instance.get()) s->store().SetFloat(TimerKey(), timeLeft);
}

void EggTimer::Update() {
    if (!isActive) return;
    timeLeft -= world().time().deltaTime();
    if (timeLeft > 0) {
        ShowTimeLeft();
        return;
    }
    isActive = false;
    timeLeft = 0;
    CancelInvoke("SaveTimeLeft");
    SaveTimeLeft();
    ShowTimeLeft();
    if (SimManager* s = SimManager::instance.get()) s->EggReadyToHatch(mateIndex);
    SetEnabled(false);
}

std::string EggTimer::ClockText(float seconds) {
    // A saved time is outside input: nothing below zero or past a day reaches the text.
    const int whole = std::isfinite(seconds) ? int(std::clamp(seconds, 0.0f, 86400.0f)) : 0;
    // The fraction is already cut off: 65.9 seconds gives 65, so 1 minute and 5 seconds, padded to
    // "1:05".
    const int s = whole % 60;
    return std::to_string(whole / 60) + ":" + (s < 10 ? "0" : "") + std::to_string(s);
}

void EggTimer::ShowTimeLeft() {
    if (timerLabel) timerLabel->SetText(ClockText(timeLeft));
    // The slider takes a share, not seconds: 450 of 900 seconds left sets it to 0.5.
    if (timerSlider) timerSlider->SetValue(timeLeft / kHatchSeconds);
}

std::string EggTimer::TimerKey() const {
    return SaveKey::Species(curSaveIndex, curAnimalIndex, stems::kEggTimer, mateIndex);
}

void EggTimer::Register(pl::TypeBuilder<EggTimer>& t) {
    t.Field("mateIndex", &EggTimer::mateIndex);
    t.Field("timerSlider", &EggTimer::timerSlider);
    t.Field("timerLabel", &EggTimer::timerLabel);
    t.Field("timeLeft", &EggTimer::timeLeft);
    t.Field("isActive", &EggTimer::isActive);
    t.Field("curAnimalIndex", &EggTimer::curAnimalIndex);
    t.Field("curSaveIndex", &EggTimer::curSaveIndex);
    t.Field("startTime", &EggTimer::startTime);
    t.Field("eggSpotIndex", &EggTimer::eggSpotIndex);
    t.Method("StartClock", &EggTimer::StartClock);
    t.Method("SaveTimeLeft", &EggTimer::SaveTimeLeft);
}
