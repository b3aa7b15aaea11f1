// The settings panel: opening it, and the Save page's list of the five slots' names.
#include <string>

#include "core/save/save_key.h"
#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "ui/sim_settings.h"

namespace {
const std::string kEmptySlotText = "-------- EMPTY --------";
}  // namespace

// The settings panel toggles, while the map and the HUD are only hidden, also on the call that
// closes the panel.
void SimSettings::ShowSettingsPanel() {
    SimManager& s = sim();
    if (s.mapPanel) s.mapPanel->SetActive(false);
    if (s.hudPanel) s.hudPanel->SetActive(false);
    if (s.settingsPanel) s.settingsPanel->SetActive(!s.settingsPanel->activeSelf());
    if (volumeLabel) volumeLabel->SetText(std::to_string(volumeLevel));
    UpdateSavedGameNames();
    s.PlayMenuClick();
}

void SimSettings::UpdateSavedGameNames() {
    auto& store = sim().store();
    for (size_t slot = 0; slot < savedGameLabels.size(); ++slot) {
        pl::Label* label = savedGameLabels[slot].get();
        if (!label) continue;
        // The key is built from the loop's slot, not the slot in play, so the page can list all
        // five.
        const std::string key = SaveKey::Slot(int(slot), stems::kSavedGameName);
        // HasKey separates a slot without a name from one whose stored name is empty.
        label->SetText(store.HasKey(key) ? store.GetString(key) : kEmptySlotText);
    }
}
