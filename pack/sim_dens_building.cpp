// Building den objects from materials: the build panel over a site with what it needs, the build
// itself, and the sites built again at start-up from their saved keys.
#include <algorithm>
#include <string>

#include "core/save/save_key.h"
#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "pack/button_status.h"
#include "platform/core/world.h"
#include "ui/gui_manager.h"

namespace {
// Opacity of a need's label while the stock is short of it; a covered need is drawn at 1.
constexpr float kMissingAlpha = 0.3f;
constexpr float kRestoreStepSeconds = 0.01f;
}  // namespace

// Makes b the site that AttemptBuildObject will act on and fills the panel from its needs. A null
// or already built site returns before anything changes, so the panel and the current site stay as
// they were.
void SimDens::DisplayBuildActions(BuildableObject* b) {
    if (!b || b->GetIsBuilt()) return;
    curBuildObject = b;
    if (buildActionPanel) {
        buildActionPanel->SetTarget(b->GetGUITransform());
        buildActionPanel->gameObject().SetActive(true);
    }
    // Kept beside curBuildObject because AttemptBuildObject puts it into the save key; the two
    // must change together.
    curBuildIndex = b->GetBuildIndex();
    if (buildNameLabel) buildNameLabel->SetText(b->GetBuildName());
    // The button starts out usable and any missing material in the loop below turns it off, so
    // this has to come first. One shortage is enough, whichever material it is.
    if (buildButtonSprite) buildButtonSprite->SetButtonActive(buttonUsableColor);
    const auto& needs = b->GetRequiredMaterials();
    // The same k picks the material's panel, label and stock without a bounds check, so the needs
    // may have no more entries than those arrays.
    for (size_t k = 0; k < needs.size(); ++k) {
        const int need = needs[k];
        if (need <= 0) {
            if (buildMaterialPanels[k]) buildMaterialPanels[k]->SetActive(false);
            continue;
        }
        if (buildMaterialPanels[k]) buildMaterialPanels[k]->SetActive(true);
        // With a stock of 3 and a need of 5 the label reads "5" at 0.3 opacity and the button goes
        // unusable; a stock of 5 would leave both at full strength.
        const bool missing = collectableMaterialAmounts[k] < need;
        if (pl::Label* label = buildMaterialLabels[k].get()) {
            label->SetText(std::to_string(need));
            label->SetColor(pl::Color(1, 1, 1, missing ? kMissingAlpha : 1));
        }
        if (missing && buildButtonSprite) buildButtonSprite->SetButtonInactive(buttonUnusableColor);
    }
    // Laid out last, once the loop has settled which panels are shown.
    if (buildMaterialGrid) buildMaterialGrid->Reposition();
}

// Takes down the panel only; curBuildObject and curBuildIndex keep the last site offered.
void SimDens::HideBuildActions() {
    if (buildActionPanel) buildActionPanel->gameObject().SetActive(false);
}

// Compares up to the shorter of the two lists. A need equal to the stock passes: stocks 4, 0, 2, 1
// cover needs 4, 0, 1, 0 but not 5, 0, 1, 0.
bool SimDens::CheckIfBuildable(std::span<const int> needs) const {
    const size_t n = std::min(needs.size(), collectableMaterialAmounts.size());
    for (size_t k = 0; k < n; ++k)
        if (collectableMaterialAmounts[k] < needs[k]) return false;
    return true;
}

// Either builds and pays in full or changes no stock at all: the whole list is checked before
// anything is built, and a shortage leads to the flash, sound and tooltip below.
void SimDens::AttemptBuildObject() {
    SimManager& s = sim();
    BuildableObject* b = curBuildObject.get();
    // No site on offer (or one built meanwhile): nothing to build, and the panel goes.
    if (!b || b->GetIsBuilt()) {
        HideBuildActions();
        return;
    }
    const auto& needs = b->GetRequiredMaterials();
    if (CheckIfBuildable(needs)) {
        b->BuildObject();
        // Written under the home den and the site's own build index. RestoreBuiltObjects reads the
        // key by den and list position, so a site comes back only if its index equals its place in
        // the den's list.
        s.store().SetInt(SaveKey::Species(s.savedGameIndex, s.curAnimalIndex, stems::kBuildObject,
                                          curDenIndex, curBuildIndex),
                         1);
        HideBuildActions();
        for (size_t k = 0; k < needs.size(); ++k) {
            if (needs[k] <= 0) continue;
            // Cannot go below zero, since CheckIfBuildable has just compared these same needs. A
            // stock of 7 less a need of 5 is saved as 2.
            collectableMaterialAmounts[k] -= needs[k];
            s.store().SetInt(s.SlotKey(stems::kMaterial, int(k)), collectableMaterialAmounts[k]);
        }
        return;
    }
    for (size_t k = 0; k < needs.size(); ++k) {
        // Only the materials that fall short flash; those already covered are passed over.
        if (collectableMaterialAmounts[k] >= needs[k]) continue;
        if (pl::TweenColor* flash = buildMaterialSprites[k].get()) {
            // Rewound first, so that a second attempt during a flash starts it over.
            flash->ResetToBeginning();
            flash->PlayForward();
        }
    }
    if (s.twoDimensionAudioSource && !s.outOfEnergySound.empty())
        s.twoDimensionAudioSource->PlayOneShot(s.outOfEnergySound);
    if (GUIManager* gui = GUIManager::instance.get())
        gui->ShowTooltipOnce(s.SlotKey(stems::kToolTipAttemptBuildObject), "Insufficient Build Materials",
                             "Collect more materials to build this. Check your totals in the menu!");
}

// Walks the sites in den order and waits after each one, built or not, so three dens of four sites
// take at least 0.12 s.
pl::Routine SimDens::RestoreBuiltObjects() {
    SimManager& s = sim();
    // The table may be changed from a script meanwhile: its sizes are read at every step.
    for (size_t i = 0; i < denList.size(); ++i) {
        for (size_t j = 0; j < denList[i].allBuildableObjects.size(); ++j) {
            BuildableObject* b = denList[i].allBuildableObjects[j].get();
            // A build is saved under GetBuildIndex but looked up here by position j, so a mismatch
            // is logged with both numbers.
            if (b && b->GetBuildIndex() != int(j))
                s.world().log().Warning("den " + std::to_string(i) + " site " + std::to_string(j) + " '" +
                                        b->gameObject().name() + "' has build index " +
                                        std::to_string(b->GetBuildIndex()) +
                                        ": it saves under another site's key");
            // Must have the same parts in the same order as the key AttemptBuildObject writes.
            const std::string key =
                SaveKey::Species(s.savedGameIndex, s.curAnimalIndex, stems::kBuildObject, int(i), int(j));
            if (b && s.store().GetInt(key) == 1) b->BuildObject();
            co_await pl::WaitForSeconds{kRestoreStepSeconds};
            // The inner loop's test reads denList[i] again, which would be out of range if the
            // table had shrunk during the wait.
            if (i >= denList.size()) co_return;
        }
    }
}

void SimDens::RegisterBuilding(pl::TypeBuilder<SimManager>& t) {
    t.Field("buildMaterialGrid", &SimDens::buildMaterialGrid);
    t.Field("buildActionPanel", &SimDens::buildActionPanel);
    t.Field("buildMaterialPanels", &SimDens::buildMaterialPanels);
    t.Field("buildMaterialLabels", &SimDens::buildMaterialLabels);
    t.Field("buildMaterialSprites", &SimDens::buildMaterialSprites);
    t.Field("buildNameLabel", &SimDens::buildNameLabel);
    t.Field("buildButtonSprite", &SimDens::buildButtonSprite);
    t.Field("buttonUsableColor", &SimDens::buttonUsableColor);
    t.Field("buttonUnusableColor", &SimDens::buttonUnusableColor);
    t.Field("curBuildIndex", &SimDens::curBuildIndex);
    t.Field("curBuildObject", &SimDens::curBuildObject);
    t.Method("HideBuildActions", &SimDens::HideBuildActions);
    t.Method("AttemptBuildObject", &SimDens::AttemptBuildObject);
    t.Routine("RestoreBuiltObjects", &SimDens::RestoreBuiltObjects);
}
