/*
 * Shows the shared tooltip box and takes it away again after a delay. Fixed tips and one-time tips
 * both pass through ShowTooltipPanel, which fills the box, plays its tween forward and restarts
 * the HideToolTip routine that later closes it.
 */
#include "ui/gui_tooltips.h"

#include <array>

#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "ui/gui_manager.h"

namespace {

// One ready-made tip; both strings are literals, so the table owns nothing.
struct FixedTip {
    const char* title;
    const char* text;
};

// By the index ShowFixedTip takes: the four boss powers, the four materials, affinity, trust, maturity.
constexpr std::array<FixedTip, 11> kFixedTips{{
    {"Piercing Poison", "Adds a strong poison effect to your attacks!"},
    {"Lava Walker", "Gain the ability to pass through lava flows!"},
    {"Gaia's Blessing", "Doubles all material collection amounts!"},
    {"Shock Shield", "Add a chance to paralyze enemies when attacked!"},
    {"Chitin Collected", "Defeating a insects will collect their exoskeleton's chitin!"},
    {"Wing Collected", "Defeating winged bugs will collect their shiny wings!"},
    {"Wood Collected", "Collecting feathers or defeating birds grants you material used for building!"},
    {"Leaf Collected", "Collecting fallen leaves grants you material used for building!"},
    {"Improving Affinity", "Mate interactions like cleaning and feeding will increase spider affinity!"},
    {"Improving Trust", "Defeating animals in battle will increase the trust between you and your pack!"},
    {"Improving Maturity", "Maturity improves over time as your spider get to know each other!"},
}};

// Starting, stopping and registering the routine all use this one name, which keeps them on the
// same routine.
constexpr const char* kHideRoutine = "HideToolTip";

}  // namespace

// Does nothing while tooltips are switched off. A call during an open tip replaces its texts and
// starts the waiting time afresh, so tips do not queue.
void GuiTooltips::ShowTooltipPanel(const std::string& newTitle, const std::string& newSubtext) {
    // Without a game manager the setting's default (on) holds.
    if (SimManager* sim = SimManager::instance.get(); sim && !sim->isTooltipsOn) return;
    GUIManager& g = gui();
    if (tooltipTitleText) tooltipTitleText->SetText(newTitle);
    if (tooltipSubtext) tooltipSubtext->SetText(newSubtext);
    if (tooltipPanel) tooltipPanel->SetActive(true);
    if (tooltipTween) tooltipTween->PlayForward();
    // The latest call decides when the box goes.
    g.StopRoutine(kHideRoutine);
    g.StartRoutine(kHideRoutine, kTooltipStaySeconds);
}

// A non-zero value under flagKey means the tip has had its turn, so each tip needs a key of its
// own.
void GuiTooltips::ShowTooltipOnce(const std::string& flagKey, const std::string& newTitle,
                                  const std::string& newSubtext) {
    pl::KeyValueStore& store = gui().world().store();
    if (store.GetInt(flagKey) != 0) return;
    ShowTooltipPanel(newTitle, newSubtext);
    store.SetInt(flagKey, 1);
}

// Runs in two waits: the first keeps the box up for the given delay, the second lets the reversed
// tween finish. Deactivating the panel straight away would cut the shrinking short.
pl::Routine GuiTooltips::HideToolTip(float delay) {
    co_await pl::WaitForSeconds{delay};
    if (tooltipTween) tooltipTween->PlayReverse();
    co_await pl::WaitForSeconds{kTooltipShrinkSeconds};
    if (tooltipPanel) tooltipPanel->SetActive(false);
}

// The index is not checked and must be 0 to 10. Index 8, after four powers and four materials,
// gives "Improving Affinity".
void GuiTooltips::ShowFixedTip(int index) {
    const FixedTip& tip = kFixedTips[size_t(index)];
    ShowTooltipPanel(tip.title, tip.text);
}

void GuiTooltips::RegisterFacet(pl::TypeBuilder<GUIManager>& t) {
    t.Field("tooltipPanel", &GuiTooltips::tooltipPanel);
    t.Field("tooltipTween", &GuiTooltips::tooltipTween);
    t.Field("tooltipTitleText", &GuiTooltips::tooltipTitleText);
    t.Field("tooltipSubtext", &GuiTooltips::tooltipSubtext);
    // ShowTooltipPanel starts the routine by name, so it depends on this entry.
    t.Routine(kHideRoutine, &GuiTooltips::HideToolTip);
    t.Method("ShowTooltipPanel", &GuiTooltips::ShowTooltipPanel);
    t.Method("BossPowerTip0", &GuiTooltips::BossPowerTip0);
    t.Method("BossPowerTip1", &GuiTooltips::BossPowerTip1);
    t.Method("BossPowerTip2", &GuiTooltips::BossPowerTip2);
    t.Method("BossPowerTip3", &GuiTooltips::BossPowerTip3);
    t.Method("ShowMaterialTooltip0", &GuiTooltips::ShowMaterialTooltip0);
    t.Method("ShowMaterialTooltip1", &GuiTooltips::ShowMaterialTooltip1);
    t.Method("ShowMaterialTooltip2", &GuiTooltips::ShowMaterialTooltip2);
    t.Method("ShowMaterialTooltip3", &GuiTooltips::ShowMaterialTooltip3);
    t.Method("ShowAffinityTooltip", &GuiTooltips::ShowAffinityTooltip);
    t.Method("ShowTrustTooltip", &GuiTooltips::ShowTrustTooltip);
    t.Method("ShowMaturityTooltip", &GuiTooltips::ShowMaturityTooltip);
}
