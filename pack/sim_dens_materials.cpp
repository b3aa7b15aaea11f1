// The four building materials: collected from kills, carcass bites and pieces of wood and stone,
// shown as a "+n" notification and on the attributes page, and explained once each.
#include <algorithm>
#include <array>
#include <string>

#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "platform/core/saturating.h"
#include "platform/core/world.h"
#include "ui/gui_manager.h"

namespace {
constexpr int kWing = 1;
// Multiplies the amount passed in for wings only; other materials are added as given.
constexpr int kWingsPerUnit = 5;
// Boss power 2 doubles the wings collected.
constexpr int kDoublingPower = 2;

struct MaterialTip {
    const char* title;
    const char* text;
};
// Indexed by material, so the order must follow the material numbers. An entry left out would
// still compile and give null texts.
constexpr std::array<MaterialTip, SimDens::kMaterialKinds> kMaterialTips{{
    {"Chitin Collected", "Defeating a insects will collect their exoskeleton's chitin!"},
    {"Wing Collected", "Defeating winged bugs will collect their shiny wings!"},
    {"Feather Collected", "Collecting feathers or defeating birds grants you material used for building!"},
    {"Leaf Collected", "Collecting fallen leaves grants you material used for building!"},
}};

// Rewinds before playing, so that a collection made while the last notification still runs shows
// it from the start.
void Restart(pl::Tweener* tween) {
    if (!tween) return;
    tween->ResetToBeginning();
    tween->PlayForward();
}
}  // namespace

// Turns the amount into stock, saves it and shows it. Three wings count as 15, or 30 with the boss
// power, so a stock of 10 becomes 40 and the notification reads "+30".
void SimDens::CollectMaterial(int materialIndex, int amountCollected) {
    SimManager& s = sim();
    if (materialIndex < 0 || materialIndex >= kMaterialKinds) {
        s.world().log().Debug("material " + std::to_string(materialIndex) +
                              " collected, but there is no such material");
        return;
    }
    const auto m = size_t(materialIndex);
    int amount = amountCollected;
    if (materialIndex == kWing) {
        // Multiplied as double and then clamped, because a large amount times five could overflow
        // an int.
        amount = pl::SaturatingToInt(double(amount) * kWingsPerUnit);
        if (s.store().GetInt(s.SlotKey(stems::kBossPowers, kDoublingPower)) == 1)
            amount = pl::SaturatingToInt(double(amount) * 2);
    }
    // A reference, so the addition below changes the member array itself.
    int& stock = collectableMaterialAmounts[m];
    // A stock is never lowered, and a full one takes nothing.
    if (stock < kFullMaterialStock && amount > 0) {
        // Fullness is tested only before adding, so a stock can end above 99: 98 plus 30 gives
        // 128, and after that nothing more is taken. The saturating add guards the int range, not
        // the 99.
        stock = pl::SaturatingAdd(stock, amount);
        s.store().SetInt(s.SlotKey(stems::kMaterial, materialIndex), stock);
        // Switched on before the tweens restart, as DisableMaterialNotification may have switched
        // the object off.
        if (collectedNotificationPositionTween)
            collectedNotificationPositionTween->gameObject().SetActive(true);
        Restart(collectedNotificationColorTween.get());
        Restart(collectedNotificationPositionTween.get());
        if (collectedNotificationIcon)
            collectedNotificationIcon->SetSpriteName("collectableMat" + std::to_string(m));
        // Shows the amount after the wing factors, not the one passed in.
        if (collectedAmount) collectedAmount->SetText("+" + std::to_string(amount));
        // The sound list may be shorter than the materials or hold empty names; such a material is
        // collected silently.
        if (m < collectMaterialSounds.size() && s.twoDimensionAudioSource &&
            !collectMaterialSounds[m].empty())
            s.twoDimensionAudioSource->PlayOneShot(collectMaterialSounds[m]);
    }
    // Outside the stock test, so even a collection that a full stock refuses can bring up the tip.
    // The key holds the material index, which gives each material its own single showing.
    if (GUIManager* gui = GUIManager::instance.get())
        gui->ShowTooltipOnce(s.SlotKey(stems::kToolTipCollectMaterial, materialIndex), kMaterialTips[m].title,
                             kMaterialTips[m].text);
}

// Writes only as many labels as both lists have, so a page with fewer labels than materials is
// fine.
void SimDens::UpdateMaterialLabels() {
    const size_t n = std::min(collectedMaterialLabels.size(), collectableMaterialAmounts.size());
    for (size_t i = 0; i < n; ++i)
        if (collectedMaterialLabels[i])
            collectedMaterialLabels[i]->SetText("x" + std::to_string(collectableMaterialAmounts[i]));
}

// Switches off the object that CollectMaterial switches on; the stock and the texts are not
// touched.
void SimDens::DisableMaterialNotification() {
    if (collectedNotificationPositionTween) collectedNotificationPositionTween->gameObject().SetActive(false);
}

void SimDens::RegisterMaterials(pl::TypeBuilder<SimManager>& t) {
    t.Field("collectedNotificationColorTween", &SimDens::collectedNotificationColorTween);
    t.Field("collectedNotificationPositionTween", &SimDens::collectedNotificationPositionTween);
    t.Field("collectedAmount", &SimDens::collectedAmount);
    t.Field("collectedNotificationIcon", &SimDens::collectedNotificationIcon);
    t.Field("collectMaterialSounds", &SimDens::collectMaterialSounds);
    t.Method("CollectMaterial", &SimDens::CollectMaterial);
    t.Method("UpdateMaterialLabels", &SimDens::UpdateMaterialLabels);
    t.Method("DisableMaterialNotification", &SimDens::DisableMaterialNotification);
}
