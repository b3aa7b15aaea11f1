// The bond action panel over a wild animal: the player answers three drawn actions rightly and the
// animal joins. Nothing in the game opens it yet; its operations stay callable by name.
#include <algorithm>

#include "core/sim_manager.h"
#include "pack/sim_bonding.h"
#include "platform/core/world.h"

namespace {
constexpr int kDrawnActions = 2;  // only the first two of possibleBondActions are ever asked for
}  // namespace

void SimBonding::ShowRandomBondAction() {
    SimManager& s = sim();
    bondActionIndex = s.world().random().Range(0, kDrawnActions);
    if (size_t(bondActionIndex) >= s.possibleBondActions.size()) return;
    const SimManager::BondActions& action = s.possibleBondActions[size_t(bondActionIndex)];
    if (bondPanelActionSprite) bondPanelActionSprite->SetSpriteName(action.actionSpriteName);
    if (bondPanelLabel) bondPanelLabel->SetText(action.actionName + " to Bond!");
}

void SimBonding::CheckBondAction(int checkIndex) {
    if (checkIndex != bondActionIndex) return;
    ++bondCompletion;
    ShowRandomBondAction();
    const size_t lit = std::min(size_t(std::max(bondCompletion, 0)), bondPanelCompletionSprites.size());
    for (size_t i = 0; i < lit; ++i)
        if (bondPanelCompletionSprites[i]) bondPanelCompletionSprites[i]->SetSpriteName("toggleLit");
    if (bondCompletion == kBondActionsToJoin) MakeBond();
}

void SimBonding::RegisterActions(pl::TypeBuilder<SimManager>& t) {
    t.Field("bondPanelLabel", &SimBonding::bondPanelLabel);
    t.Field("bondPanelActionSprite", &SimBonding::bondPanelActionSprite);
    t.Field("bondPanelCompletionSprites", &SimBonding::bondPanelCompletionSprites);
    t.Field("bondCompletion", &SimBonding::bondCompletion);
    t.Field("bondActionIndex", &SimBonding::bondActionIndex);
    t.Method("ShowRandomBondAction", &SimBonding::ShowRandomBondAction);
    t.Method("CheckBondAction", &SimBonding::CheckBondAction);
}
