// Pack members' health: hits from wild animals, death with the revival countdown, revival and the
// full pack heal. A member's health lives in the two per-spot tables, never on its object.
#include <algorithm>

#include "core/sim_damage.h"
#include "core/sim_manager.h"
#include "pack/mate_behavior_controller.h"
#include "platform/core/saturating.h"

namespace {
bool IsMateSpot(int k) {
    return k >= 0 && k < SimGameState::kMateSpotCount;
}

void SetShown(const pl::Ref<pl::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

bool SimDamage::MateHit(pl::GameObject* attacker, int dmgAmount, int mateIndex) {
    SimManager& s = sim();
    if (!IsMateSpot(mateIndex)) return true;
    const auto k = size_t(mateIndex);
    if (s.mateCurrentHealth[k] <= 0) return true;
    const int p = s.packIndexOrganization[k + 1];
    const float stat1 = SimGameState::IsPackId(p) ? float(s.stat_1_EffectIncreaseAmount[size_t(p)]) : 0;
    // Subtracted as one step: negating a hit held at INT_MIN would overflow.
    s.mateCurrentHealth[k] =
        pl::SaturatingSub(s.mateCurrentHealth[k], pl::SaturatingToInt(float(dmgAmount) / (stat1 / 100 + 1)));
    s.UpdateHealthSliders();
    if (s.mateCurrentHealth[k] > 0) {
        if (attacker) s.PackAttack(&attacker->transform(), false);
        return false;
    }
    MateKilled(mateIndex);
    return true;
}

void SimDamage::MateKilled(int mateIndex) {
    SimManager& s = sim();
    if (!IsMateSpot(mateIndex)) return;
    const auto k = size_t(mateIndex);
    if (MateBehaviorController* member = s.SpotMember(mateIndex)) member->Killed();
    // Shown, the panel's countdown runs and revives the member when it ends.
    SetShown(mateDeathTimers[k], true);
    mateAliveStatus[k] = false;
}

void SimDamage::ReactivateMate(int mateIndex) {
    SimManager& s = sim();
    if (!IsMateSpot(mateIndex)) return;
    const auto k = size_t(mateIndex);
    // A member banished while dead has no object left; its spot still counts as alive again.
    if (const pl::Ref<pl::GameObject>& mate = s.mateAnimals[k]) {
        mate->SetActive(true);
        if (MateBehaviorController* member = s.SpotMember(mateIndex)) member->Reactivate();
    }
    SetShown(mateDeathTimers[k], false);
    mateAliveStatus[k] = true;
    s.mateCurrentHealth[k] = s.mateMaxHealth[k];
    s.UpdateHealthSliders();
}

void SimDamage::FullHealPack() {
    SimManager& s = sim();
    s.curHealth = s.maxHealth;
    s.mateCurrentHealth = s.mateMaxHealth;
    s.UpdateHealthSliders();
}
