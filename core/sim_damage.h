#pragma once
// Damage, death and revival: how damage reaches the controlled animal (reduction by stat 1 and skill
// tree 2, the damage-to-healing ability, the hurt flash, regeneration restarting 3 s after the last
// damage) and the pack members; members dying and reviving; the player's death with the choice of a
// member to go on as, and the respawn at the home den or the spawn point.
#include <array>
#include <vector>

#include "core/sim_facet.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

class SimDamage : public SimFacet<SimDamage> {
public:
    // A member below this level cannot take over from a dying player.
    static constexpr int kMinSwapLevel = 5;

    bool ability3_2IsActive = false;
    std::array<bool, 9> mateAliveStatus{true, true, true, true, true, true, true, true, true};
    std::array<pl::Ref<pl::GameObject>, 9> mateDeathTimers{};  // each spot's revival countdown panel
    pl::Ref<pl::GameObject> bossUIPanel;                       // shown while a boss fight is on
    std::vector<pl::Ref<pl::GameObject>> bossFightHiddenPanels;
    pl::Ref<pl::GameObject> allGUIObjects;              // the whole HUD
    pl::Ref<pl::GameObject> toggleablePlayerColliders;  // the player's extra colliders, off in a boss fight

    // --- the controlled animal (sim_damage.cpp) ---
    // The entry of every attack on the player: a hit also ends regeneration and a rest.
    void PlayerHit(int dmgAmount);
    // Ignored once health is at 0 or the animal is dead (it waits for its respawn).
    void DamagePlayer(int dmgAmount, bool canReduce);
    void RemoveHealthPercentage(float dmgPercentage);
    int GetHealthByPercentage(float percentage) const;
    float GetHealthPercentage() const;
    void FlashHurt();
    void UnflashHurt();
    // Ability 3_2: while it is on, damage to the controlled animal heals it instead.
    void ActivateAbility3_2() { ability3_2IsActive = true; }
    void DeactivateAbility3_2() { ability3_2IsActive = false; }

    // --- pack members (sim_damage_mates.cpp) ---
    // True when the member in the mate spot is dead, or dies of this hit (a spot outside 0..8 holds
    // nobody to hurt and answers true too).
    bool MateHit(pl::GameObject* attacker, int dmgAmount, int mateIndex);
    void MateKilled(int mateIndex);
    void ReactivateMate(int mateIndex);
    void FullHealPack();
    // Every spot alive again and its revival countdown hidden (before another pack loads).
    void ResetMateLives();

    // --- death and respawn (sim_death.cpp) ---
    // At zero health (trySwap) the strongest usable follower takes over; a fall (no swap) or a
    // death in a boss fight kills the player, who respawns 5 s later.
    void PlayerKilled(bool trySwap);
    // The respawn: the founder's body again, at the home den or the spawn point, meters refilled.
    void ResetGame();
    void EndBossFight();
    // The mate spot of the highest-level member that follows, lives and has level 5 or more (the
    // lower spot on a tie), or -1.
    int GetSwapCandidate() const;

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);

private:
    void PlaceLivingMembers();
};
