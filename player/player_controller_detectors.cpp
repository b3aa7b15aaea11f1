// The action prompts the detectors raise (eat, dig, shake, break ice, smash rock, geyser, fire):
// each is anchored over its object in the world, its HUD button follows the anchor on screen.
#include "player/player_controller.h"

namespace {
// An object at (2, 0, 5) puts its prompt at (2, 1, 5), so the button floats above the anchor
// instead of inside it.
const pl::Vector3 kPromptLift{0, 1, 0};
constexpr const char* kShakeIcon = "bushIcon";
constexpr const char* kDigIcon = "digIcon";
}  // namespace

// Moves the one transform that every kind of prompt shares, so the position set last wins when two
// prompts are offered at the same time.
void PlayerController::PositionInteractGUI(pl::Vector3 position) {
    if (dig_GUITransform) dig_GUITransform->SetPosition(position);
}

// Here x is a distance, not a fraction: from (0, 0, 0) towards (0, 0, 10) with x = 3 the result is
// (0, 0, 3). Nothing clamps it, so an x longer than the gap lands beyond B.
pl::Vector3 PlayerController::LerpByDistance(pl::Vector3 A, pl::Vector3 B, float x) {
    return A + (B - A).normalized() * x;
}

// The common tail of the Show methods. `current` is a reference to the caller's own field, so the
// assignment below records the target for that one action. Callers have already ruled out a null
// object. Progress amounts and the canAct and canMove flags are left alone.
void PlayerController::OfferPrompt(pl::Ref<pl::GameObject>& current, pl::GameObject* object,
                                   pl::GameObject* button, pl::Vector3 at) {
    PositionInteractGUI(at + kPromptLift);
    current = object;
    // Without a button the target is still recorded and the shared transform still moved; only the
    // button is skipped.
    if (button) button->SetActive(true);
    // TODO(dens and building): SimManager::RepositionCollectGrid() re-lays the grid of hold buttons.
}

// The common tail of the Hide methods. canAct and canMove are shared by all the actions, so
// withdrawing any one prompt hands back control. The target field is not known here, so each
// caller clears its own.
void PlayerController::WithdrawPrompt(pl::GameObject* button) {
    canAct = canMove = true;
    if (button) button->SetActive(false);
    // TODO(dens and building): SimManager::RepositionCollectGrid() re-lays the grid of hold buttons.
}

// A null object is ignored and leaves the present offer standing; taking an offer back is the work
// of HideEatAction.
void PlayerController::ShowEatAction(pl::GameObject* objectToEat) {
    if (!objectToEat) return;
    // A newer meal replaces the one offered before.
    OfferPrompt(curObjectToEat, objectToEat, eatButton.get(), objectToEat->transform().position());
}

// The label text also picks the icon: "Shake" reads "Hold to Shake" with the bush icon, while any
// other text gets the dig icon. The comparison is exact, so "shake" in lower case would show the
// dig icon.
void PlayerController::ShowDigAction(pl::GameObject* newDigObject, const std::string& actionLabelText) {
    if (!newDigObject) return;
    OfferPrompt(curDigObject, newDigObject, digButton.get(), newDigObject->transform().position());
    if (digLabel) digLabel->SetText("Hold to " + actionLabelText);
    if (digIcon) digIcon->spriteName = actionLabelText == "Shake" ? kShakeIcon : kDigIcon;
}

// The anchor is the player's own transform, so without it nothing is offered and curBreakObject
// keeps its value.
void PlayerController::ShowBreakAction(pl::GameObject* newBreakObject) {
    if (!newBreakObject || !myTransform) return;
    // The smash prompt sits over the animal, not the rock.
    OfferPrompt(curBreakObject, newBreakObject, rockSmashButton.get(), myTransform->position());
}

void PlayerController::ShowGeyserAction(pl::GameObject* newGeyserObject) {
    if (!newGeyserObject) return;
    // TODO(world interactables): nothing is shown while its GeyserInteractScript::isActive.
    OfferPrompt(curGeyserObject, newGeyserObject, geyserInteractButton.get(),
                newGeyserObject->transform().position());
}

void PlayerController::ShowFireAction(pl::GameObject* newFireObject) {
    if (!newFireObject) return;
    // TODO(world interactables): nothing is shown while its FireInteractScript::isActivated (lit).
    OfferPrompt(curFireObject, newFireObject, fireInteractButton.get(),
                newFireObject->transform().position());
}

void PlayerController::HideEatAction(pl::GameObject* objectToEat) {
    // Food other than the offered meal leaving the sphere changes nothing; no object clears the
    // eat state only when no food is offered.
    if (objectToEat != curObjectToEat.get()) return;
    // Progress goes back to zero together with the flag, so a later meal does not begin with part
    // of this one already counted.
    eatCompletionAmount = 0;
    isEating = false;
    curObjectToEat = nullptr;
    WithdrawPrompt(eatButton.get());
}

// Takes no object, so unlike HideEatAction it drops whatever is offered at the moment, along with
// any progress made on it.
void PlayerController::HideDigAction() {
    curDigObject = nullptr;
    digCompletionAmount = 0;
    isDigging = false;
    WithdrawPrompt(digButton.get());
}

void PlayerController::HideBreakAction() {
    curBreakObject = nullptr;
    breakCompletionAmount = 0;
    isBreaking = false;
    WithdrawPrompt(rockSmashButton.get());
}

// This action has no progress amount or busy flag to reset here; the target and the button are all
// there is to undo. HideFireAction works the same way.
void PlayerController::HideGeyserAction() {
    curGeyserObject = nullptr;
    WithdrawPrompt(geyserInteractButton.get());
}

void PlayerController::HideFireAction() {
    curFireObject = nullptr;
    WithdrawPrompt(fireInteractButton.get());
}

// Binds each member to a string name. The strings are separate from the C++ identifiers, so
// renaming a member does not change the name it is registered under.
void PlayerController::RegisterDetectors(pl::TypeBuilder<PlayerController>& t) {
    t.Field("dig_GUITransform", &PlayerController::dig_GUITransform);
    t.Field("eatButton", &PlayerController::eatButton);
    t.Field("digButton", &PlayerController::digButton);
    t.Field("rockSmashButton", &PlayerController::rockSmashButton);
    t.Field("geyserInteractButton", &PlayerController::geyserInteractButton);
    t.Field("fireInteractButton", &PlayerController::fireInteractButton);
    t.Field("eatSlider", &PlayerController::eatSlider);
    t.Field("digSlider", &PlayerController::digSlider);
    t.Field("drinkSlider", &PlayerController::drinkSlider);
    t.Field("rockSmashSlider", &PlayerController::rockSmashSlider);
    t.Field("digLabel", &PlayerController::digLabel);
    t.Field("digIcon", &PlayerController::digIcon);
    t.Field("eatCollider", &PlayerController::eatCollider);
    t.Field("digParticleObject", &PlayerController::digParticleObject);
    t.Field("diggingLoop", &PlayerController::diggingLoop);
    t.Field("curObjectToEat", &PlayerController::curObjectToEat);
    t.Field("curDigObject", &PlayerController::curDigObject);
    t.Field("curBreakObject", &PlayerController::curBreakObject);
    t.Field("curGeyserObject", &PlayerController::curGeyserObject);
    t.Field("curFireObject", &PlayerController::curFireObject);
    t.Field("eatCompletionAmount", &PlayerController::eatCompletionAmount);
    t.Field("digCompletionAmount", &PlayerController::digCompletionAmount);
    t.Field("drinkCompletionAmount", &PlayerController::drinkCompletionAmount);
    t.Field("breakCompletionAmount", &PlayerController::breakCompletionAmount);
    t.Field("isEating", &PlayerController::isEating);
    t.Field("isDigging", &PlayerController::isDigging);
    t.Field("isDrinking", &PlayerController::isDrinking);
    t.Field("isBreaking", &PlayerController::isBreaking);
    t.Method("ShowEatAction", &PlayerController::ShowEatAction);
    t.Method("ShowDigAction", &PlayerController::ShowDigAction);
    t.Method("ShowBreakAction", &PlayerController::ShowBreakAction);
    t.Method("ShowGeyserAction", &PlayerController::ShowGeyserAction);
    t.Method("ShowFireAction", &PlayerController::ShowFireAction);
    t.Method("HideEatAction", &PlayerController::HideEatAction);
    t.Method("HideDigAction", &PlayerController::HideDigAction);
    t.Method("HideBreakAction", &PlayerController::HideBreakAction);
    t.Method("HideGeyserAction", &PlayerController::HideGeyserAction);
    t.Method("HideFireAction", &PlayerController::HideFireAction);
    t.Method("PositionInteractGUI", &PlayerController::PositionInteractGUI);
}
