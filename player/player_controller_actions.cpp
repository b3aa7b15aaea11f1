// The hold actions: the eat, dig and drink buttons held down put the animal into the action, a
// progress bar fills every physics step while held and drains slowly once released, and a full bar
// completes the action. The rock smash holds a bar too; geysers and fires complete through the GUI
// manager's hold-to-interact meter.
#include <algorithm>

#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "player/player_controller.h"
#include "ui/gui_manager.h"
#include "wildlife/enemy_aggressive_script.h"

namespace {
// Bar steps per physics step: a held eat or drink bar fills in 200 steps (4 s), a dig or break bar
// in 100 (2 s); a released bar drains by 0.001 a step.
constexpr float kEatFill = 0.005f;
constexpr float kDigFill = 0.01f;
constexpr float kDrinkFill = 0.005f;
constexpr float kBreakFill = 0.01f;
constexpr float kDrain = 0.001f;
constexpr float kEatColliderOffSeconds = 0.05f;
constexpr int kGrassHeal = 200;
constexpr float kEatenPlantSink = 6;  // metres along the plant's own up axis
constexpr int kRockSmashPower = 2;
constexpr int kGeyserPower = 1;

bool Present(const pl::GameObject* go) {
    return go && go->activeInHierarchy();
}

void ShowTooltip(const char* title, const char* text) {
    if (GUIManager* gui = GUIManager::instance.get()) gui->ShowTooltipPanel(title, text);
}
}  // namespace

bool PlayerController::HasBossPower(int n) const {
    const SimManager* sim = SimManager::instance.get();
    return sim && sim->store().GetInt(sim->SlotKey(stems::kBossPowers, n)) == 1;
}

// --- holding ---

void PlayerController::ClearHold(bool& flag, const char* animatorBool) {
    flag = false;
    if (myAnimator) myAnimator->SetBool(animatorBool, false);
}

void PlayerController::EmptyBar(float& fill, pl::Slider* slider) {
    fill = 0;
    if (slider) slider->SetValue(0);
}

void PlayerController::BeginHoldPose() {
    canAct = canMove = false;
    StopRunning();
    if (myRigidbody) myRigidbody->SetVelocity(pl::Vector3::zero());
    ReleasePrey();
}

void PlayerController::EndHoldPose() {
    canAct = canMove = true;
    PlayIdle();
}

void PlayerController::StartEating() {
    pl::GameObject* food = curObjectToEat.get();
    if (!food || !isAlive) return;
    isEating = true;
    BeginHoldPose();
    if (myAnimator) myAnimator->SetBool("isEating", true);
    if (SimManager* sim = SimManager::instance.get()) sim->MakeFamilyEat(food);
    if (food->CompareTag("Enemy")) {
        if (auto* enemy = food->GetComponent<EnemyAggressiveScript>()) enemy->GetHealthPanel();
    } else if (food->CompareTag("GrassEdible")) {
        // TODO(flora and fauna ring): the parent plant's GrassMover::ShakePlant() rustles it.
    }
}

void PlayerController::StopEating() {
    ClearHold(isEating, "isEating");
    EndHoldPose();
}

void PlayerController::CancelEating() {
    curObjectToEat = nullptr;
    ClearHold(isEating, "isEating");
    EmptyBar(eatCompletionAmount, eatSlider.get());
    if (eatButton) eatButton->SetActive(false);
    canAct = canMove = true;
}

void PlayerController::StartDigging() {
    pl::GameObject* spot = curDigObject.get();
    if (!spot || !isAlive) return;
    isDigging = true;
    BeginHoldPose();
    if (spot->CompareTag("ShakeSpot")) {
        // TODO(flora and fauna ring): the prop's GrassMover::ShakePlant().
    } else if (spot->CompareTag("IceHole") || spot->CompareTag("Dig Spot")) {
        if (myAnimator) {
            myAnimator->SetTrigger("dig");
            myAnimator->SetBool("isDigging", true);
        }
        if (diggingLoop) diggingLoop->Play();
        if (digParticleObject) digParticleObject->SetActive(true);
    }
}

void PlayerController::StopDigging() {
    ClearHold(isDigging, "isDigging");
    if (diggingLoop) diggingLoop->Stop();
    EndHoldPose();
}

void PlayerController::CancelDigging() {
    ClearHold(isDigging, "isDigging");
    EmptyBar(digCompletionAmount, digSlider.get());
    if (diggingLoop) diggingLoop->Stop();
    if (digButton) digButton->SetActive(false);
    curDigObject = nullptr;
    canAct = canMove = true;
}

void PlayerController::StartDrinking() {
    if (!isAlive) return;
    isDrinking = true;
    BeginHoldPose();
    if (myAnimator) {
        myAnimator->Play("Drinking");
        myAnimator->SetBool("isDrinking", true);
    }
}

void PlayerController::StopDrinking() {
    ClearHold(isDrinking, "isDrinking");
    EndHoldPose();
}

void PlayerController::CancelDrinking() {
    ClearHold(isDrinking, "isDrinking");
    EmptyBar(drinkCompletionAmount, drinkSlider.get());
    if (SimManager* sim = SimManager::instance.get()) sim->ShowDrinkButton(false);
    canAct = canMove = true;
}

void PlayerController::StartBreakingRock() {
    if (curBreakObject) isBreaking = true;
}

void PlayerController::StopBreakingRock() {
    isBreaking = false;
}

// --- the bars, every physics step ---

void PlayerController::StepActionBar(bool held, float& fill, float rate, pl::Slider* slider,
                                     void (PlayerController::*complete)()) {
    if (held) {
        if (myRigidbody) myRigidbody->SetVelocity(pl::Vector3::zero());
        fill += rate;
        if (slider) slider->SetValue(fill);
        if (fill >= 1) (this->*complete)();
    } else if (fill > 0) {
        // Never below empty: a bar left a hair under zero would need an extra step next time.
        fill = std::max(0.0f, fill - kDrain);
        if (slider) slider->SetValue(fill);
    }
}

void PlayerController::StepActionBars() {
    StepActionBar(isEating, eatCompletionAmount, kEatFill, eatSlider.get(),
                  &PlayerController::EatingComplete);
    StepActionBar(isDigging, digCompletionAmount, kDigFill, digSlider.get(),
                  &PlayerController::DiggingComplete);
    StepActionBar(isDrinking, drinkCompletionAmount, kDrinkFill, drinkSlider.get(),
                  &PlayerController::DrinkingComplete);
    StepActionBar(isBreaking, breakCompletionAmount, kBreakFill, rockSmashSlider.get(),
                  &PlayerController::RockSmashingComplete);
}

// --- completions ---

void PlayerController::EatingComplete() {
    ClearHold(isEating, "isEating");
    eatCompletionAmount = 0;
    pl::GameObject* food = curObjectToEat.get();
    SimManager* sim = SimManager::instance.get();
    if (!Present(food)) {
        // Gone while the bar filled (eaten by another, parked in a pool): nothing is granted.
        curObjectToEat = nullptr;
    } else if (food->CompareTag("Enemy")) {
        auto* enemy = food->GetComponent<EnemyAggressiveScript>();
        if (enemy && enemy->eatenLevel > 0) {
            enemy->LoseEatLevel();
            if (sim) sim->EatEnemy(food, false);
        }
    } else if (food->CompareTag("Crop")) {
        EatCrop(food);
    } else if (food->CompareTag("Egg") || food->CompareTag("Snack")) {
        EatFoodObject(food);
    } else if (food->CompareTag("Nut") || food->CompareTag("Fruit")) {
        FinishedFruit(food);
    } else if (food->CompareTag("GrassEdible")) {
        if (sim) sim->InstantHealthGain(kGrassHeal);
        if (pl::Transform* plant = food->transform().parent())
            plant->SetPosition(plant->position() - plant->up() * kEatenPlantSink);
        if (sim) sim->EatGrass();
        // TODO(flora and fauna ring): SimManager::RepositionGrass recycles the plant's mover
        // ("FaunaMoverFar").
    }
    PlayIdle();
    if (eatSlider) eatSlider->SetValue(0);
    if (eatButton) eatButton->SetActive(false);
    ToggleEatCollider();
    canAct = canMove = true;
}

void PlayerController::EatFoodObject(pl::GameObject* eatObject) {
    SimManager* sim = SimManager::instance.get();
    if (!eatObject || !sim) return;
    sim->EatTreat();
    if (eatObject->CompareTag("Egg")) {
        eatObject->SetActive(false);
        sim->GainTreat(world().random().Range(0, SimGameState::kTreatKindCount));
    } else if (eatObject->CompareTag("Snack")) {
        eatObject->SetActive(false);
    }
}

void PlayerController::EatCrop(pl::GameObject* eatObject) {
    if (!eatObject) return;
    if (SimManager* sim = SimManager::instance.get()) sim->EatCrop();
    // TODO(world food and ambient wildlife): the crop's CropScript::CropEaten().
}

void PlayerController::FinishedFruit(pl::GameObject* eatObject) {
    if (!eatObject) return;
    eatObject->SetActive(false);
    if (SimManager* sim = SimManager::instance.get()) sim->EatTreat();
}

void PlayerController::ToggleEatCollider() {
    // Off and on again, so food still inside is reported afresh and offered again.
    if (eatCollider) eatCollider->SetEnabled(false);
    CancelInvoke("EatColliderOn");
    Invoke("EatColliderOn", kEatColliderOffSeconds);
}

void PlayerController::EatColliderOn() {
    if (eatCollider) eatCollider->SetEnabled(true);
}

void PlayerController::DiggingComplete() {
    ClearHold(isDigging, "isDigging");
    digCompletionAmount = 0;
    if (diggingLoop) diggingLoop->Stop();
    pl::GameObject* spot = curDigObject.get();
    if (Present(spot)) {
        if (spot->CompareTag("ShakeSpot")) {
            // TODO(flora and fauna ring): GrassMover::SpawnFruit() drops the bush's fruit.
        } else if (spot->CompareTag("Dig Spot")) {
            // TODO(flora and fauna ring): GrassMover::ActivateCritterSpawner() lets out what lived there.
        } else if (spot->CompareTag("Flip Rock") || spot->CompareTag("IceHole")) {
            if (myAnimator) myAnimator->SetTrigger("fliprock");
            // TODO(flora and fauna ring): GrassMover::FlipRock(), or IceBroken() for an ice hole.
        } else if (spot->CompareTag("Beehive")) {
            // TODO(flora and fauna ring): the parent's GrassMover::DropBeehive().
        }
    }
    if (digParticleObject) digParticleObject->SetActive(false);
    PlayIdle();
    if (digSlider) digSlider->SetValue(0);
    if (digButton) digButton->SetActive(false);
    curDigObject = nullptr;
    canAct = canMove = true;
}

void PlayerController::DrinkingComplete() {
    ClearHold(isDrinking, "isDrinking");
    EmptyBar(drinkCompletionAmount, drinkSlider.get());
    // The drink button stays while the animal stands at the water.
    if (SimManager* sim = SimManager::instance.get()) sim->DrinkWater(1);
    EndHoldPose();
}

void PlayerController::RockSmashingComplete() {
    if (HasBossPower(kRockSmashPower)) {
        if (myAnimator) myAnimator->SetTrigger("Power1");
        // TODO(world interactables): the rock's BreakableRock::BreakRock().
        // TODO(boss hazards): SimManager::DestroyedRockEffects(rock position).
    } else {
        ShowTooltip("LOCKED: Rock Smash",
                    "Defeat the Rock Spirit to unlock this power and destroy this rock!");
    }
    HideBreakAction();
}

void PlayerController::ActivateGeyser() {
    if (HasBossPower(kGeyserPower)) {
        // TODO(world interactables): the geyser's GeyserInteractScript::ActivateGeyser().
    } else {
        ShowTooltip("LOCKED: GEYSER BLAST",
                    "Defeat the Water Spirit to unlock this power and activate this geyser!");
    }
    HideGeyserAction();
}

void PlayerController::ActivateFire() {
    // TODO(world interactables): the fire's FireInteractScript::ActivateFire() lights it.
    HideFireAction();
}

void PlayerController::RegisterActions(pl::TypeBuilder<PlayerController>& t) {
    t.Method("StartEating", &PlayerController::StartEating);
    t.Method("StopEating", &PlayerController::StopEating);
    t.Method("CancelEating", &PlayerController::CancelEating);
    t.Method("StartDigging", &PlayerController::StartDigging);
    t.Method("StopDigging", &PlayerController::StopDigging);
    t.Method("CancelDigging", &PlayerController::CancelDigging);
    t.Method("StartDrinking", &PlayerController::StartDrinking);
    t.Method("StopDrinking", &PlayerController::StopDrinking);
    t.Method("CancelDrinking", &PlayerController::CancelDrinking);
    t.Method("StartBreakingRock", &PlayerController::StartBreakingRock);
    t.Method("StopBreakingRock", &PlayerController::StopBreakingRock);
    t.Method("EatingComplete", &PlayerController::EatingComplete);
    t.Method("DiggingComplete", &PlayerController::DiggingComplete);
    t.Method("DrinkingComplete", &PlayerController::DrinkingComplete);
    t.Method("RockSmashingComplete", &PlayerController::RockSmashingComplete);
    t.Method("ActivateGeyser", &PlayerController::ActivateGeyser);
    t.Method("ActivateFire", &PlayerController::ActivateFire);
    t.Method("EatFoodObject", &PlayerController::EatFoodObject);
    t.Method("EatCrop", &PlayerController::EatCrop);
    t.Method("FinishedFruit", &PlayerController::FinishedFruit);
    t.Method("ToggleEatCollider", &PlayerController::ToggleEatCollider);
    t.Method("EatColliderOn", &PlayerController::EatColliderOn);
}
