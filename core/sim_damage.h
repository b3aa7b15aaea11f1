#pragma once
// Damage and revival state: the damage-to-healing ability and whether each mate spot's member is
// alive, with its revival countdown; how damage reaches the controlled animal (reduction by stat 1
// and skill tree 2, the hurt flash, regeneration restarting 3 s after the last damage).
#include <array>

#include "core/sim_facet.h"

class SimDamage : public SimFacet<SimDamage> {
public:
    bool ability3_2IsActive = false;
    std::array<bool, 9> mateAliveStatus{true, true, true, true, true, true, true, true, true};
    std::array<float, 9> mateDeathTimers{};

    // The entry of every attack on the player: a hit also ends regeneration and a rest.
    void PlayerHit(int dmgAmount);
    // Ignored once health is at 0 (the animal is dead until it respawns).
    void DamagePlayer(int dmgAmount, bool canReduce);
    void FlashHurt();
    void UnflashHurt();

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);
};
