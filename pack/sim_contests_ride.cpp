// The ride: the player clings to a large wild animal for 10 s behind the letterbox bars and mashes
// the ride meter up against its steady leak; the meter sets the final bite's damage.
#include "core/sim_manager.h"
#include "pack/sim_contests.h"
#include "platform/core/world.h"
#include "player/player_controller.h"

void SimContests::BeginRiding() {
    if (rideRunning_) return;
    SimManager& s = sim();
    rideRunning_ = true;
    if (s.allGUIObjects) s.allGUIObjects->SetActive(false);
    if (ridingPanel) ridingPanel->SetActive(true);
    s.StartCinematicCut(kRideSeconds);
    SetMeter(prideDamageAmount, ridingMeter_Slider.get(), 0);
    s.InvokeRepeating("DepleteRideMeters", kDepleteSeconds, kDepleteSeconds);
    s.StartTimerTween(kRideSeconds);
    s.Invoke("EndRiding", kRideSeconds);
    if (ridingLoopAudio) ridingLoopAudio->Play();
}

void SimContests::AddToRideMeter() {
    // The mash button lies on the ride panel; a press outside a ride adds nothing to the next one.
    if (!rideRunning_) return;
    SimManager& s = sim();
    // No upper bound: a fast thumb bites harder.
    SetMeter(prideDamageAmount, ridingMeter_Slider.get(), prideDamageAmount + kMashAmount);
    PlayMashSound(prideDamageAmount);
    if (s.world().random().value() < kRideBiteChance && s.curPlayer) s.curPlayer->PlayBiteAnimation();
}

void SimContests::DepleteRideMeters() {
    SetMeter(prideDamageAmount, ridingMeter_Slider.get(),
             prideDamageAmount - prideDamageAmount * kDepleteShare);
}

void SimContests::EndRiding() {
    if (!rideRunning_) return;
    SimManager& s = sim();
    rideRunning_ = false;
    s.CancelInvoke("DepleteRideMeters");
    if (s.curPlayer) s.curPlayer->EndRiding(prideDamageAmount);
    if (ridingPanel) ridingPanel->SetActive(false);
    if (s.allGUIObjects) s.allGUIObjects->SetActive(true);
    if (ridingLoopAudio) ridingLoopAudio->Stop();
}

void SimContests::RegisterRide(pl::TypeBuilder<SimManager>& t) {
    t.Field("ridingPanel", &SimContests::ridingPanel);
    t.Field("ridingTiming_Slider", &SimContests::ridingTiming_Slider);
    t.Field("ridingMeter_Slider", &SimContests::ridingMeter_Slider);
    t.Field("ridingLoopAudio", &SimContests::ridingLoopAudio);
    t.Field("prideDamageAmount", &SimContests::prideDamageAmount);
    t.Method("BeginRiding", &SimContests::BeginRiding);
    t.Method("AddToRideMeter", &SimContests::AddToRideMeter);
    t.Method("DepleteRideMeters", &SimContests::DepleteRideMeters);
    t.Method("EndRiding", &SimContests::EndRiding);
}
