/*
 * Shows one colour panel, hides the rest, and has the manager colour the tab buttons to match.
 */
#include "ui/gui_customize_tabs.h"

#include "ui/gui_manager.h"

// Unset panels are skipped but keep their place in the numbering. A tab past the end of the list
// would hide every panel.
void GuiCustomizeTabs::ShowColorOptions(size_t tab) {
    for (size_t i = 0; i < customize_ColorsPanels.size(); ++i)
        if (customize_ColorsPanels[i]) customize_ColorsPanels[i]->SetActive(i == tab);
    gui().ColourTabs(tab, customize_ButtonBackgrounds, customize_ButtonLabels);
}

void GuiCustomizeTabs::RegisterFacet(pl::TypeBuilder<GUIManager>& t) {
    t.Field("customize_ColorsPanels", &GuiCustomizeTabs::customize_ColorsPanels);
    t.Field("customize_ButtonBackgrounds", &GuiCustomizeTabs::customize_ButtonBackgrounds);
    t.Field("customize_ButtonLabels", &GuiCustomizeTabs::customize_ButtonLabels);
    t.Method("ShowBodyColorOptions", &GuiCustomizeTabs::ShowBodyColorOptions);
    t.Method("ShowManeColorOptions", &GuiCustomizeTabs::ShowManeColorOptions);
}
