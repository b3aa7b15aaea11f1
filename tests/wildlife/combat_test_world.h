#pragma once
// The wild-animal fixture set up for fights: the lone grey wolf with the base stats of the level
// examples (health 100, attack 5, experience 150, attack distance 3), and helpers that script the
// generator's draws and place the player.
#include <string>

#include "core/save/save_stems.h"
#include "tests/wildlife/wildlife_test_world.h"

namespace wildtest {

// The unit draw that makes Range(lo, hi) give k.
inline float DrawFor(int k, int lo, int hi) {
    return (float(k - lo) + 0.5f) / float(hi - lo);
}

class CombatWorld : public WildWorld {
public:
    CombatWorld() {
        EnemyAggressiveScript& w = wolf();
        w.maxHealth = w.curHealth = w.initHealth = 100;
        w.attackDamage = w.curAttackDamage = w.initAttack = 5;
        w.myExperience = w.initExperience = 150;
        w.attackDistance = 3;
    }
    EnemyAggressiveScript& wolf() { return *Animal("Wolf").myAgressiveBehavior; }
    // The wolf hunts the player (as a full alert meter makes it). The player is far off: tests that
    // keep it hunting bring the player near or suspend its reactions.
    EnemyAggressiveScript& HuntingWolf() {
        Animal("Wolf").ActivateAgressiveBehavior(true, &player().gameObject());
        return wolf();
    }
    // The player `d` m from the wolf, along its forward axis.
    void PlayerAt(float d) {
        const pl::Vector3 at = Animal("Wolf").transform().position();
        player().transform().SetPosition({at.x, at.y, at.z + d});
    }
    void SetBossPower0(int v) { store().SetInt(sim().SlotKey(stems::kBossPowers, 0), v); }
    // A hit with every flag off.
    bool Hit(EnemyAggressiveScript& a, int damage, bool isNPC = false) {
        return a.Bitten(damage, false, false, false, false, false, false, false, false, isNPC, nullptr);
    }
    int NumbersShown() { return int(Panel(0).damageLabel ? Panel(0).damageLabel->entries().size() : 0); }
};

}  // namespace wildtest
