/*
 * Turns boss icons white, either one by index or, at scene start, each one the save slot records
 * as won. Both ways go through ActivateBossPowerIcon, which skips bad indices and unset sprites.
 */
#include "ui/gui_boss_powers.h"

#include "core/save/save_key.h"
#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "ui/gui_manager.h"

void GuiBossPowers::ActivateBossPowerIcon(int bossIndex) {
    if (bossIndex < 0 || size_t(bossIndex) >= bossPowerSprites.size()) return;
    if (pl::Sprite* icon = bossPowerSprites[size_t(bossIndex)].get()) icon->SetColor(pl::Color::white());
}

pl::Routine GuiBossPowers::LateStart() {
    // The game manager has started first and knows the slot.
    const SimManager* sim = SimManager::instance.get();
    // Without the manager the slot is unknown, so the icons keep their colours.
    if (!sim) co_return;
    // Copied before the first wait, so the whole pass reads one slot.
    const int slot = sim->savedGameIndex;
    pl::KeyValueStore& store = gui().world().store();
    for (size_t i = 0; i < bossPowerSprites.size(); ++i) {
        if (store.GetInt(SaveKey::Slot(slot, stems::kBossPowers, int(i))) == 1) ActivateBossPowerIcon(int(i));
        // Waits after every icon, won or not: index 3 is reached after about 0.3 s.
        co_await pl::WaitForSeconds{kIconStepSeconds};
    }
}

void GuiBossPowers::RegisterFacet(pl::TypeBuilder<GUIManager>& t) {
    t.Field("bossPowerSprites", &GuiBossPowers::bossPowerSprites);
    t.Method("ActivateBossPowerIcon", &GuiBossPowers::ActivateBossPowerIcon);
    t.Routine("LateStart", &GuiBossPowers::LateStart);
}
