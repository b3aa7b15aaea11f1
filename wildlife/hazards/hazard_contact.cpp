/*
 * Gives the hazards one shared way to recognise what touched them, to deal damage and to move
 * things. The player is recognised by the collider's tag, but the damage goes to the controller
 * that SimManager currently names.
 */
#include "wildlife/hazards/hazard_contact.h"

#include <memory>

#include "core/sim_manager.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/ui/tween_system.h"
#include "player/player_controller.h"
#include "wildlife/enemy_aggressive_script.h"

namespace hazard {

PlayerController* CurrentPlayer() {
    SimManager* sim = SimManager::instance.get();
    return sim ? sim->curPlayer.get() : nullptr;
}

bool IsPlayer(const pl::Collider& other) {
    return other.CompareTag("Player");
}

bool HurtEnteringPlayer(const pl::Collider& other, int dmgAmount, bool isDodgeable) {
    if (!IsPlayer(other)) return false;
    // With no current player nobody is hurt, yet the result stays true, so callers still end their
    // projectile.
    if (PlayerController* player = CurrentPlayer()) player->HurtPlayer(dmgAmount, isDodgeable);
    return true;
}

EnemyAggressiveScript* LivingAnimal(const pl::Collider& other) {
    if (!other.CompareTag("Enemy")) return nullptr;
    // The collider may sit on a child part of the animal, so the script is looked for up the
    // hierarchy.
    EnemyAggressiveScript* animal = other.gameObject().GetComponentInParent<EnemyAggressiveScript>();
    return animal && !animal->dead ? animal : nullptr;
}

void BiteAnimal(EnemyAggressiveScript& animal, int dmgAmount) {
    animal.Bitten(dmgAmount, false, false, false, false, false, false, false, false, false, nullptr);
}

void MoveBy(pl::Component& owner, pl::Transform& what, const pl::Vector3& offset, float seconds) {
    // Each step adds the share of the offset since the last one, so moves running side by side sum.
    auto done = std::make_shared<float>(0.0f);
    pl::Ref<pl::Transform> target = &what;
    owner.world().Service<pl::TweenSystem>().Value(
        owner, 0.0f, 1.0f, seconds, [target, offset, done](float f) {
            if (!target) return;
            // Adds only the new share: with an offset of 10, progress 0.25 and then 0.6 adds 2.5
            // and then 3.5, 6 in all.
            target->SetPosition(target->position() + offset * (f - *done));
            *done = f;
        });
}

}  // namespace hazard
