#pragma once
// The survival fixture scene (the manager, the player's animal and every HUD meter, message line and
// attributes label), started and settled, with helpers that step physics one step per frame.
#include "tests/core/sim_test_world.h"

namespace simtest {

class SurvivalWorld : public SimWorld {
public:
    SurvivalWorld() : SimWorld(Fixture("sim_survival.json")) { StartAndSettle(); }
    // `n` frames of exactly one physics step each (timers and updates run as in play).
    void Steps(int n) { Frames(n, kStep); }
    // Scaled seconds in frames of one physics step.
    void Seconds(float s) { Steps(int(s / kStep + 0.5f)); }
    // Full health at a given maximum.
    void SetHealth(int current, int maximum) {
        sim().maxHealth = maximum;
        sim().curHealth = current;
        sim().UpdateHealthSliders();
    }
    static constexpr float kStep = 0.02f;
};

}  // namespace simtest
