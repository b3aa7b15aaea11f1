/*
 * Routes trigger contacts to the actions they allow the player or a mate. One component serves
 * several detectors: the tag of its own object chooses the role, and the tag of the other collider
 * chooses the reaction. Bites, swipes and roars act at once on entry, while the eat, dig, drink
 * and mate detectors mostly show a prompt that OnTriggerExit takes down again. No contact is
 * remembered between events, so a new prompt on entry needs its partner on exit.
 */
#include "player/player_attack_detect_script.h"

#include "core/sim_manager.h"
#include "pack/mate_behavior_controller.h"
#include "platform/core/game_object.h"
#include "platform/physics/collider.h"
#include "player/player_controller.h"
#include "wildlife/boss_controller.h"
#include "wildlife/enemy_aggressive_script.h"
#include "wildlife/hazards/obelisk_controller.h"
#include "wildlife/hazards/tentacle_monster_controller.h"
#include "world/buildable_object.h"

namespace {

// The materials a piece of wood and a stone count as.
constexpr int kWood = 2;
constexpr int kStone = 3;

// True at the first tag that matches, false for an empty list.
bool TagIn(const pl::Collider& c, std::initializer_list<const char*> tags) {
    for (const char* t : tags)
        if (c.CompareTag(t)) return true;
    return false;
}

}  // namespace

void PlayerAttackDetectScript::Start() {
    // A reference set beforehand is kept; otherwise the player is looked up from this object
    // through its parents.
    if (!playerScript) playerScript = gameObject().GetComponentInParent<PlayerController>();
}

void PlayerAttackDetectScript::OnTriggerEnter(pl::Collider& other) {
    PlayerController* player = playerScript.get();
    if (CompareTag("MateBiteDetector")) {
        // A mate's detector works through mateScript, so it is handled before a player is
        // required, and it reacts to fish alone.
        if (other.CompareTag("Fish") && mateScript) mateScript->EatFish(&other.gameObject());
        return;
    }
    // Without a player the roles below stay idle, even those that only talk to SimManager.
    if (!player) return;
    if (CompareTag("BiteDetector")) {
        EnterBite(*player, other);
    } else if (CompareTag("SwipeDetector")) {
        if (other.CompareTag("Enemy"))
            if (auto* enemy = other.gameObject().GetComponentInParent<EnemyAggressiveScript>())
                player->SwipeEnemy(enemy);
    } else if (CompareTag("RoarDetector")) {
        if (other.CompareTag("Enemy"))
            if (auto* enemy = other.gameObject().GetComponentInParent<EnemyAggressiveScript>())
                player->StunEnemy(enemy);
    } else if (CompareTag("DrinkDetector")) {
        // The button follows the water: shown here, hidden by OnTriggerExit.
        if (other.CompareTag("Water") && SimManager::instance) SimManager::instance->ShowDrinkButton(true);
    } else if (CompareTag("EatDetector")) {
        EnterEat(*player, other);
    } else if (CompareTag("DigCollider")) {
        EnterDig(*player, other);
    } else if (CompareTag("MateDetector")) {
        if (other.CompareTag("BuildObject") && SimManager::instance)
            SimManager::instance->DisplayBuildActions(
                other.gameObject().GetComponentInParent<BuildableObject>());
    }
}

// One contact has one outcome, chosen by the first tag that matches. Only enemies, puppies and
// mates are treated differently during a challenge; the other tags react the same either way.
void PlayerAttackDetectScript::EnterBite(PlayerController& player, pl::Collider& other) {
    SimManager* sim = SimManager::instance.get();
    // True only when sim is not null, so the branches that test it can use sim without another
    // check.
    const bool challenging = sim && sim->GetIsChallenging();
    pl::GameObject& go = other.gameObject();
    if (other.CompareTag("Enemy")) {
        // In a challenge, touching an enemy scores a hit and deals no bite, whether or not an
        // EnemyAggressiveScript is found for the collider.
        if (challenging) {
            sim->PlayerChallengeHitSuccessful();
            return;
        }
        // The tag alone is not enough: if no script is found from the collider upward, the contact
        // is dropped. The tentacle, boss and obelisk branches work the same way.
        if (auto* enemy = go.GetComponentInParent<EnemyAggressiveScript>()) player.BiteEnemy(enemy);
    } else if (other.CompareTag("TentacleMonster")) {
        if (auto* tentacle = go.GetComponentInParent<TentacleMonsterController>()) tentacle->GetHit();
    } else if (other.CompareTag("Boss")) {
        if (auto* boss = go.GetComponentInParent<BossController>()) player.AttackBoss(boss);
    } else if (other.CompareTag("Puppy")) {
        // A puppy can't be picked up during a challenge.
        if (!challenging) player.GrabBaby(&go);
    } else if (other.CompareTag("Mate")) {
        // Outside a fight challenge a bite on a member does nothing.
        if (challenging) sim->PlayerChallengeHitSuccessful();
    } else if (other.CompareTag("Snack")) {
        player.GrabPhysicsObject(&go);
    } else if (other.CompareTag("Torch")) {
        // TODO(world interactables): only a lit torch (FireInteractScript::isActivated) is grabbed
        // (GrabPhysicsObject); an unlit one does nothing.
    } else if (other.CompareTag("Obelisk")) {
        if (auto* obelisk = go.GetComponentInParent<ObeliskController>()) obelisk->CheckForActivation();
    } else if (other.CompareTag("Fish")) {
        player.EatFish(&go);
    } else if (other.CompareTag("QuestCatchItem")) {
        if (SimManager::instance) SimManager::instance->CaughtQuestItem(&go);
    }
}

// Offers food by diet: where a food has a diet test, failing it shows nothing. The prompt gets the
// collider's own object, except for a carcass, where it gets the animal's.
void PlayerAttackDetectScript::EnterEat(PlayerController& player, pl::Collider& other) {
    pl::GameObject& go = other.gameObject();
    if (other.CompareTag("Enemy")) {
        // Only a carcass with bites left, and only to a meat eater.
        const auto* enemy = go.GetComponentInParent<EnemyAggressiveScript>();
        // The prompt takes the object that holds the script, and OnTriggerExit looks it up the
        // same way, so that both name the same one.
        if (enemy && enemy->dead && enemy->eatenLevel >= 1 && player.GetIsCarnivore())
            player.ShowEatAction(&enemy->gameObject());
    } else if (other.CompareTag("Nut")) {
        if (player.GetIsNutEater()) player.ShowEatAction(&go);
    } else if (TagIn(other, {"Fruit", "Snack"})) {
        // No diet test here: fruit and snacks are offered to every player, while a crop needs a
        // fruit eater.
        player.ShowEatAction(&go);
    } else if (other.CompareTag("Crop")) {
        if (player.GetIsFruitEater()) player.ShowEatAction(&go);
    } else if (other.CompareTag("Egg")) {
        if (player.GetIsCarnivore()) player.ShowEatAction(&go);
    } else if (other.CompareTag("GrassEdible")) {
        if (player.GetIsPlantEater()) player.ShowEatAction(&go);
    } else if (other.CompareTag("QuestItem")) {
        // Quest items are prompted through SimManager rather than the player, and hidden through
        // it too.
        if (SimManager::instance) SimManager::instance->ShowCollectAction(&go);
    }
}

// Picks the prompt for things worked on where they stand. Dig spots, rocks to flip, ice holes,
// shake spots and beehives share ShowDigAction and differ only in the verb and object passed,
// which is why one HideDigAction serves them all on exit.
void PlayerAttackDetectScript::EnterDig(PlayerController& player, pl::Collider& other) {
    pl::GameObject& go = other.gameObject();
    if (TagIn(other, {"Dig Spot", "Flip Rock"})) {
        player.ShowDigAction(&go, "Dig");
    } else if (other.CompareTag("IceHole")) {
        player.ShowDigAction(&go, "Break");
    } else if (other.CompareTag("Breakable Rock")) {
        player.ShowBreakAction(&go);
    } else if (other.CompareTag("Geyser")) {
        player.ShowGeyserAction(&go);
    } else if (TagIn(other, {"Torch", "Campfire"})) {
        player.ShowFireAction(&go);
    } else if (other.CompareTag("Sniff Spot")) {
        // TODO(flora and fauna ring): when its GrassMover::IsSniffable(),
        // SimManager::ShowCollectAction(other).
    } else if (other.CompareTag("ShakeSpot")) {
        player.ShowDigAction(&go, "Shake");
    } else if (other.CompareTag("Beehive")) {
        // Offered only to a player able to knock things down; the exit hides the prompt without
        // asking again.
        if (player.GetCanKnockThingsDown()) player.ShowDigAction(&go, "Shake");
    } else if (TagIn(other, {"Wood", "Stone"})) {
        // Collected on touch, without a prompt.
        if (SimManager::instance)
            SimManager::instance->CollectMaterial(other.CompareTag("Wood") ? kWood : kStone, 1);
        // TODO(flora and fauna ring): its GrassMover::Reposition() moves the prop elsewhere.
    }
}

// Withdraws the prompts that entry showed. Conditions tested on entry, such as diet or the bites
// left on a carcass, are not tested again, since they may have changed while the prompt was up.
// The bite, swipe and roar detectors have no branch because their work is done on entry.
void PlayerAttackDetectScript::OnTriggerExit(pl::Collider& other) {
    PlayerController* player = playerScript.get();
    if (!player) return;
    if (CompareTag("EatDetector")) {
        if (TagIn(other, {"Snack", "Egg", "Crop", "GrassEdible", "Nut", "Fruit"})) {
            player->HideEatAction(&other.gameObject());
        } else if (other.CompareTag("Enemy")) {
            // The prompt names the animal's root, which the collider may sit under.
            auto* enemy = other.gameObject().GetComponentInParent<EnemyAggressiveScript>();
            // Falls back to the collider's object when no script is found above it.
            player->HideEatAction(enemy ? &enemy->gameObject() : &other.gameObject());
        } else if (other.CompareTag("QuestItem")) {
            if (SimManager::instance) SimManager::instance->HideCollectAction(&other.gameObject());
        }
    } else if (CompareTag("MateDetector")) {
        if (other.CompareTag("BuildObject") && SimManager::instance) SimManager::instance->HideBuildActions();
    } else if (CompareTag("DrinkDetector")) {
        if (other.CompareTag("Water") && SimManager::instance) SimManager::instance->ShowDrinkButton(false);
    } else if (CompareTag("DigCollider")) {
        // These are the five tags that EnterDig sends to ShowDigAction; a tag added there belongs
        // here as well.
        if (TagIn(other, {"Dig Spot", "ShakeSpot", "Beehive", "Flip Rock", "IceHole"}))
            player->HideDigAction();
        else if (other.CompareTag("Breakable Rock"))
            player->HideBreakAction();
        else if (other.CompareTag("Geyser"))
            player->HideGeyserAction();
        else if (TagIn(other, {"Torch", "Campfire"}))
            player->HideFireAction();
    }
}

void PlayerAttackDetectScript::Register(pl::TypeBuilder<PlayerAttackDetectScript>& t) {
    t.Field("playerScript", &PlayerAttackDetectScript::playerScript);
    t.Field("mateScript", &PlayerAttackDetectScript::mateScript);
}
