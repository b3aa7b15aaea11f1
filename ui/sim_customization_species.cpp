// The customisation sub-panel: opening it, the species preview on its stage, switching the slot to
// another species, and the name keyboard's opening.
#include <algorithm>
#include <string>

#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "platform/anim/legacy_animation.h"
#include "platform/core/world.h"
#include "player/animal_sounds_script.h"
#include "player/player_controller.h"
#include "ui/sim_customization.h"

namespace {

constexpr int kFlyingSpecies = 8;  // previewed in flight, turned a little further
constexpr float kSwitchDelay = 2;  // into the species cut
// Longer than kSwitchDelay, so the species changes while the cut still has a second to run.
constexpr float kSwitchCutSeconds = 3;
constexpr int kPreviewLayer = 5;
// These sprite names double as the button's state: PreviewAnimal writes one of them, and
// SelectButtonShowsSelectable reads it back.
const std::string kSelectable = "button1", kLocked = "button2";

void SetShown(const pl::Ref<pl::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

// Puts a species on the stage without touching the one being played; the index is only remembered
// for SelectPreviewAnimal. When there is no player or no model the stage stays empty, but the lock
// overlay and the select button are still brought up to date.
void SimCustomization::PreviewAnimal(int prevIndex) {
    SimManager& s = sim();
    if (pl::GameObject* old = s.curPreviewAnimal.get()) s.world().Destroy(*old);
    // Cleared at once, so that no reference to the destroyed copy remains if no new model is found
    // below.
    s.curPreviewAnimal = nullptr;
    previewAnimalIndex = prevIndex;
    PlayerController* player = s.curPlayer.get();
    pl::GameObject* model = player ? player->GetAnimalObject(prevIndex) : nullptr;
    if (model && previewSpawnPos) {
        const float yaw = prevIndex == kFlyingSpecies ? 165.0f : 130.0f;
        // The stage gets a copy, so its layer, size and angle can be set without altering the
        // player's own model.
        pl::GameObject& copy =
            s.world().Instantiate(*model, previewSpawnPos->position() + player->GetAnimalOffset(prevIndex),
                                  pl::Quaternion::identity());
        copy.SetLayer(kPreviewLayer);
        const float size = player->GetAnimalSize(prevIndex);
        copy.transform().SetLocalScale({size, size, size});
        copy.transform().SetEulerAngles({0, yaw, 0});
        copy.SetActive(true);
        // The model's sound component holds its renderer: once awake, the preview wears the animal's own
        // look.
        if (auto* sounds = copy.GetComponentInChildren<AnimalSoundsScript>())
            if (pl::Renderer* body = sounds->myRenderer.get()) {
                body->mesh = player->GetAnimalMesh(prevIndex);
                body->SetMaterial(player->GetAnimalMaterial(prevIndex));
            }
        if (auto* clips = copy.GetComponentInChildren<pl::LegacyAnimation>())
            clips->Play(std::string(prevIndex == kFlyingSpecies ? "Fly" : "Walk"));
        s.curPreviewAnimal = &copy;
    }
    if (previewAnimalLabel && player) previewAnimalLabel->SetText(player->GetAnimalName(prevIndex));
    // The species being played gets no overlay and never counts as locked, even if its lock mark
    // is active.
    const bool played = prevIndex == s.curAnimalIndex;
    SetShown(customizeLockOverlay, !played);
    // The marks start at species 1, so species 3 reads entry 2 and species 9 reads the last, entry
    // 8. The clamp keeps the lookup inside the array for other indices.
    const pl::GameObject* lock = animalLockObjects[size_t(std::clamp(prevIndex, 1, kLockMarks) - 1)].get();
    // The mark's own active flag is the lock state, so hiding the mark object unlocks the species.
    // A missing mark counts as unlocked.
    const bool locked = lock && lock->activeSelf() && !played;
    if (selectButtonBG) selectButtonBG->SetSpriteName(locked ? kLocked : kSelectable);
    if (selectButtonLabel) selectButtonLabel->SetText(locked ? "locked" : "select");
}

// Without a background sprite there is no state to read, and the choice is allowed.
bool SimCustomization::SelectButtonShowsSelectable() const {
    return !selectButtonBG || selectButtonBG->spriteName == kSelectable;
}

// Only starts the switch: the flash and the cut come now, the change itself in SetPlayerAnimal two
// seconds later. A locked species, or the one already played, does nothing.
void SimCustomization::SelectPreviewAnimal() {
    SimManager& s = sim();
    if (!SelectButtonShowsSelectable() || previewAnimalIndex == s.curAnimalIndex) return;
    // A species the scene does not have cannot be played.
    if (previewAnimalIndex < 0 || previewAnimalIndex >= s.SpeciesCount()) return;
    s.FlashScreen();
    s.StartCinematicCut(kSwitchCutSeconds);
    // The string must match the name under which RegisterFacet binds the method.
    s.Invoke("SetPlayerAnimal", kSwitchDelay);
}

void SimCustomization::SetPlayerAnimal() {
    SimManager& s = sim();
    // The index is read when the delay has run out, not handed over by the button, so its range is
    // tested again.
    if (previewAnimalIndex < 0 || previewAnimalIndex >= s.SpeciesCount()) return;
    // The new index must be in place before SetupPlayerAnimal, which gets no argument. The panel
    // is opened again last, so its sliders are filled after the switch.
    s.curAnimalIndex = previewAnimalIndex;
    s.store().SetInt(s.SlotKey(stems::kAnimalIndex), previewAnimalIndex);
    s.SetupPlayerAnimal();
    ShowCustomizationPanel();
}

void SimCustomization::ShowCustomizationPanel() {
    SimManager& s = sim();
    s.CheckHighestWolfLevel();
    auto& store = s.store();
    const std::pair<std::string_view, pl::Slider*> sliders[] = {{stems::kHeadSlider, headSlider.get()},
                                                                {stems::kEarSlider, earSlider.get()},
                                                                {stems::kTailSlider, tailSlider.get()},
                                                                {stems::kPawSlider, pawSlider.get()},
                                                                {stems::kHeightSlider, heightSlider.get()}};
    for (const auto& [stem, slider] : sliders) {
        const std::string key = s.MemberKey(s.curPackIndex, stem);
        // A slider with nothing saved keeps its position. The saved number is the slider value
        // ScalePart wrote, not the scale, and it is bounded again in case the save is damaged: 1.7
        // becomes 1.
        if (slider && store.HasKey(key)) slider->SetValue(SliderValue(store.GetFloat(key)));
    }
    SetShown(s.customizationPanel, true);
    SetShown(s.companionsPanel, false);
    SetShown(s.relationshipsPanel, false);
    s.ShowIconColumns(false);
    if (s.playerCameraScript) s.playerCameraScript->SetOrbitMode(true);
    SetShown(s.singleJoystick, false);
    // Opening the panel is enough to mark the species as customised, even if FinishedCustomization
    // is never called.
    store.SetInt(s.SpeciesKey(stems::kCustomizedWolf), 1);
    s.PlayMenuClick();
    SimGameMenu::HandleButtonHighlights(SimPackMenu::kCustomizeSubTab, s.wolfpackMenuButtons);
}

// Has no looks to store, since each was saved when it was changed; it repeats the flag and moves
// on to the info panel.
void SimCustomization::FinishedCustomization() {
    SimManager& s = sim();
    s.store().SetInt(s.SpeciesKey(stems::kCustomizedWolf), 1);
    s.ShowInfoPanel();
}

void SimCustomization::EditPlayerName() {
    SimManager& s = sim();
    // The pack id is checked before it indexes the names. With any other id the display keeps its
    // old text, but the keyboard still opens.
    if (keyboardNameDisplay && SimGameState::IsPackId(s.curPackIndex))
        keyboardNameDisplay->SetText(s.animalNames[size_t(s.curPackIndex)]);
    SetShown(keyboardPanel, true);
}

void SimCustomization::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("previewAnimalIndex", &SimCustomization::previewAnimalIndex);
    t.Field("previewSpawnPos", &SimCustomization::previewSpawnPos);
    t.Field("previewAnimalLabel", &SimCustomization::previewAnimalLabel);
    t.Field("customizeLockOverlay", &SimCustomization::customizeLockOverlay);
    t.Field("animalLockObjects", &SimCustomization::animalLockObjects);
    t.Field("selectButtonBG", &SimCustomization::selectButtonBG);
    t.Field("selectButtonLabel", &SimCustomization::selectButtonLabel);
    t.Field("headSlider", &SimCustomization::headSlider);
    t.Field("earSlider", &SimCustomization::earSlider);
    t.Field("tailSlider", &SimCustomization::tailSlider);
    t.Field("pawSlider", &SimCustomization::pawSlider);
    t.Field("heightSlider", &SimCustomization::heightSlider);
    t.Field("colorIndex", &SimCustomization::colorIndex);
    t.Field("colorManeIndex", &SimCustomization::colorManeIndex);
    t.Field("playerPictureSprite", &SimCustomization::playerPictureSprite);
    t.Field("playerManePictureSprite", &SimCustomization::playerManePictureSprite);
    t.Field("tintPreviewImage", &SimCustomization::tintPreviewImage);
    t.Field("keyboardPanel", &SimCustomization::keyboardPanel);
    t.Field("keyboardNameDisplay", &SimCustomization::keyboardNameDisplay);
    t.Method("PreviewAnimal", &SimCustomization::PreviewAnimal);
    t.Method("PreviewAnimal1", &SimCustomization::PreviewAnimal1);
    t.Method("PreviewAnimal2", &SimCustomization::PreviewAnimal2);
    t.Method("PreviewAnimal3", &SimCustomization::PreviewAnimal3);
    t.Method("PreviewAnimal4", &SimCustomization::PreviewAnimal4);
    t.Method("PreviewAnimal5", &SimCustomization::PreviewAnimal5);
    t.Method("PreviewAnimal6", &SimCustomization::PreviewAnimal6);
    t.Method("PreviewAnimal7", &SimCustomization::PreviewAnimal7);
    t.Method("PreviewAnimal8", &SimCustomization::PreviewAnimal8);
    t.Method("PreviewAnimal9", &SimCustomization::PreviewAnimal9);
    t.Method("PreviewAnimal10", &SimCustomization::PreviewAnimal10);
    t.Method("SelectPreviewAnimal", &SimCustomization::SelectPreviewAnimal);
    t.Method("SetPlayerAnimal", &SimCustomization::SetPlayerAnimal);
    t.Method("ShowCustomizationPanel", &SimCustomization::ShowCustomizationPanel);
    t.Method("FinishedCustomization", &SimCustomization::FinishedCustomization);
    t.Method("EditPlayerName", &SimCustomization::EditPlayerName);
    // The coat, mane, gender, tint and size methods are bound there; without this call they would
    // be missing from the manager's type.
    RegisterLooks(t);
}
