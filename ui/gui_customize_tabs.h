/*
 * Holds three lists that share one tab index, with a public method for each tab leading to a
 * common private switch.
 */
#pragma once
// The customisation sub-panel's two colour tabs: 0 the coat options, 1 the mane options.
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "ui/gui_facet.h"

class GuiCustomizeTabs : public GuiFacet<GuiCustomizeTabs> {
public:
    // Entry 0 must be the coat panel and entry 1 the mane panel, because the two Show methods pass
    // those indices.
    std::vector<pl::Ref<pl::GameObject>> customize_ColorsPanels;
    std::vector<pl::Ref<pl::Sprite>> customize_ButtonBackgrounds;
    std::vector<pl::Ref<pl::Label>> customize_ButtonLabels;

    void ShowBodyColorOptions() { ShowColorOptions(0); }
    void ShowManeColorOptions() { ShowColorOptions(1); }

    static void RegisterFacet(pl::TypeBuilder<GUIManager>& t);

private:
    void ShowColorOptions(size_t tab);
};
