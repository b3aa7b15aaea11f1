/*
 * Turns a hit on the controlled animal into a change of the manager's curHealth, then refreshes
 * the sliders and schedules regeneration. PlayerHit leads into DamagePlayer, which reduces the
 * amount, applies it as harm or healing and calls PlayerKilled at zero. The delayed steps run
 * through named timers on the manager.
 */
#include "core/sim_damage.h"

#include <algorithm>

#include "core/sim_manager.h"
#include "platform/core/saturating.h"
#include "player/player_controller.h"

namespace {
constexpr float kRegenerationDelay = 3;  // seconds after the last damage
constexpr float kHurtFlashSeconds = 0.2f;
}  // namespace

void SimDamage::PlayerHit(int dmgAmount) {
    SimManager& s = sim();
    if (s.curHealth > 0) {
        DamagePlayer(dmgAmount, true);
        s.gainHealth = false;
        if (s.isHealing) s.StopHealing();
    }
    s.UpdateStatsPanel();
}

void SimDamage::RemoveHealthPercentage(float dmgPercentage) {
    PlayerHit(GetHealthByPercentage(dmgPercentage));
}

// The percentage is a fraction of maxHealth: 0.25 of 200 gives 50. RemoveHealthPercentage sends
// that through PlayerHit, so the reductions still apply to it.
int SimDamage::GetHealthByPercentage(float percentage) const {
    return pl::SaturatingToInt(float(sim().maxHealth) * percentage);
}

float SimDamage::GetHealthPercentage() const {
    const SimManager& s = sim();
    // The floor of 1 keeps a maxHealth of 0 from dividing by zero.
    return float(s.curHealth) / float(std::max(s.maxHealth, 1));
}

void SimDamage::DamagePlayer(int dmgAmount, bool canReduce) {
    SimManager& s = sim();
    if (s.curHealth <= 0) return;
    // A fall kills with health left: the body still waits for its respawn and takes no more damage.
    if (s.curPlayer && !s.curPlayer->isAlive) return;
    int dmg = dmgAmount;
    if (canReduce) {
        const int p = s.curPackIndex;
        const float stat1 = SimGameState::IsPackId(p) ? float(s.stat_1_EffectIncreaseAmount[size_t(p)]) : 0;
        // Stat 1 divides rather than subtracts, so a larger stat never brings a positive hit below
        // zero. With stat 25, a hit of 50 becomes 50 / 1.25 = 40, and skill level 8 then makes it
        // 36.
        dmg = pl::SaturatingToInt(float(dmg) / (stat1 / 100 + 1));
        if (s.skillLevel2 >= 8) dmg = pl::SaturatingToInt(float(dmg) * 0.9f);
    }
    // Hits arrive by name too (a script's call), so any int may come: the sums hold at the limits.
    if (ability3_2IsActive) {
        s.curHealth =
            pl::SaturatingAdd(s.curHealth, s.skillLevel3 >= 9 ? pl::SaturatingToInt(float(dmg) * 1.2f) : dmg);
        s.UpdateHealthSliders();
        // The healing is already added, so zero makes the shared subtraction below change nothing.
        dmg = 0;
    } else {
        FlashHurt();
    }
    s.curHealth = pl::SaturatingSub(s.curHealth, dmg);
    if (s.curHealth <= 0) PlayerKilled(true);
    s.healthAmount = float(s.curHealth) / float(std::max(s.maxHealth, 1));
    if (s.healthSlider) s.healthSlider->SetValue(s.healthAmount);
    // Dropping the pending call first restarts the wait: hits at 0 s and 2 s bring regeneration at
    // 5 s, not 3 s.
    s.CancelInvoke("GainHealth");
    s.Invoke("GainHealth", kRegenerationDelay);
}

void SimDamage::FlashHurt() {
    SimManager& s = sim();
    if (s.damageSpriteTween) {
        // Rewinding first lets a hit during a running flash show a full one.
        s.damageSpriteTween->ResetToBeginning();
        s.damageSpriteTween->PlayForward();
    }
    s.Invoke("UnflashHurt", kHurtFlashSeconds);
}

void SimDamage::UnflashHurt() {
    if (sim().damageSpriteTween) sim().damageSpriteTween->PlayReverse();
}

// Timers find methods by these texts, so "UnflashHurt" and "ResetGame" must match the names passed
// to Invoke.
void SimDamage::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("ability3_2IsActive", &SimDamage::ability3_2IsActive);
    t.Method("ActivateAbility3_2", &SimDamage::ActivateAbility3_2);
    t.Method("DeactivateAbility3_2", &SimDamage::DeactivateAbility3_2);
    t.Field("mateAliveStatus", &SimDamage::mateAliveStatus);
    t.Field("mateDeathTimers", &SimDamage::mateDeathTimers);
    t.Field("bossUIPanel", &SimDamage::bossUIPanel);
    t.Field("bossFightHiddenPanels", &SimDamage::bossFightHiddenPanels);
    t.Field("allGUIObjects", &SimDamage::allGUIObjects);
    t.Field("toggleablePlayerColliders", &SimDamage::toggleablePlayerColliders);
    t.Method("PlayerHit", &SimDamage::PlayerHit);
    t.Method("RemoveHealthPercentage", &SimDamage::RemoveHealthPercentage);
    t.Method("MateKilled", &SimDamage::MateKilled);
    t.Method("ReactivateMate", &SimDamage::ReactivateMate);
    t.Method("FullHealPack", &SimDamage::FullHealPack);
    t.Method("PlayerKilled", &SimDamage::PlayerKilled);
    t.Method("ResetGame", &SimDamage::ResetGame);
    t.Method("EndBossFight", &SimDamage::EndBossFight);
    t.Method("FlashHurt", &SimDamage::FlashHurt);
    t.Method("UnflashHurt", &SimDamage::UnflashHurt);
}
