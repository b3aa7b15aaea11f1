#pragma once
// The tooltip box that every hint of the game goes through, the one-time tips that remember
// themselves in the save, and the fixed tips bound to HUD icons (boss powers, materials, the three
// relationship traits).
#include <string>
#include <string_view>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/ui/label.h"
#include "platform/ui/tween_scale.h"
#include "ui/gui_facet.h"

class GuiTooltips : public GuiFacet<GuiTooltips> {
public:
    // The box stays this long after the latest call, then shrinks for kTooltipShrinkSeconds.
    static constexpr float kTooltipStaySeconds = 5;
    static constexpr float kTooltipShrinkSeconds = 0.5f;

    pl::Ref<pl::GameObject> tooltipPanel;
    pl::Ref<pl::TweenScale> tooltipTween;  // forwards pops the box in, backwards shrinks it
    pl::Ref<pl::Label> tooltipTitleText;
    pl::Ref<pl::Label> tooltipSubtext;

    // Shows the box with these texts unless the player turned tooltips off; the box hides 5.5 s
    // after the latest call, whatever was shown before.
    void ShowTooltipPanel(const std::string& newTitle, const std::string& newSubtext);
    // A tip shown once per flag: nothing when the int under `flagKey` is set; otherwise the tip is
    // offered and the flag written, also when tooltips are off (the tip is used up all the same).
    // `flagKey` comes from SaveKey.
    void ShowTooltipOnce(const std::string& flagKey, const std::string& newTitle,
                         const std::string& newSubtext);
    // Started only by ShowTooltipPanel, by name, so a later call can stop it.
    pl::Routine HideToolTip(float delay);

    // The fixed tips bound to HUD icons.
    void BossPowerTip0() { ShowFixedTip(0); }
    void BossPowerTip1() { ShowFixedTip(1); }
    void BossPowerTip2() { ShowFixedTip(2); }
    void BossPowerTip3() { ShowFixedTip(3); }
    void ShowMaterialTooltip0() { ShowFixedTip(4); }
    void ShowMaterialTooltip1() { ShowFixedTip(5); }
    void ShowMaterialTooltip2() { ShowFixedTip(6); }
    void ShowMaterialTooltip3() { ShowFixedTip(7); }
    void ShowAffinityTooltip() { ShowFixedTip(8); }
    void ShowTrustTooltip() { ShowFixedTip(9); }
    void ShowMaturityTooltip() { ShowFixedTip(10); }

    static void RegisterFacet(pl::TypeBuilder<GUIManager>& t);

private:
    void ShowFixedTip(int index);
};
