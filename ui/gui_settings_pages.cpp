/*
 * Switches between the settings pages and recolours their tabs. The page buttons store an index
 * through ShowPage, and ShowCurrentPage then brings panels, tabs and click sound in line with that
 * one field.
 */
#include "ui/gui_settings_pages.h"

#include "core/sim_manager.h"
#include "ui/gui_manager.h"

// The index is stored first because ShowCurrentPage takes its page from the field alone.
void GuiSettingsPages::ShowPage(int index) {
    settings_CurPageIndex = index;
    ShowCurrentPage();
}

void GuiSettingsPages::ShowCurrentPage() {
    // Every panel is set on each call, so the page shown before is switched off; an index with no
    // panel hides them all.
    for (size_t i = 0; i < settingsPanels.size(); ++i)
        if (settingsPanels[i]) settingsPanels[i]->SetActive(int(i) == settings_CurPageIndex);
    ColourTabs(size_t(settings_CurPageIndex), settings_PageButtons, settings_PageButtonsTexts);
    GUIManager& g = gui();
    // Full volume stands in when there is no game manager to ask.
    const float volume = SimManager::instance ? SimManager::instance->GetUIVolume() : 1.0f;
    if (g.myAudioSource && !g.buttonPressSound.empty())
        g.myAudioSource->PlayOneShot(g.buttonPressSound, volume);
}

// Changes colours only and keeps no record of the active tab, so callers pass it each time.
void GuiSettingsPages::ColourTabs(size_t active, std::span<const pl::Ref<pl::Sprite>> backgrounds,
                                  std::span<const pl::Ref<pl::Label>> labels) const {
    auto colourOf = [active](const std::vector<pl::Color>& colours, size_t i) -> const pl::Color* {
        if (colours.size() < 2) return nullptr;
        // With tab 2 of four active, index 2 takes colour 0 and indices 0, 1 and 3 take colour 1.
        return &colours[i == active ? 0 : 1];
    };
    for (size_t i = 0; i < backgrounds.size(); ++i)
        if (const pl::Color* c = colourOf(settings_buttonActivityColors, i); c && backgrounds[i])
            backgrounds[i]->SetColor(*c);
    // A separate loop, as there may be more or fewer labels than backgrounds.
    for (size_t i = 0; i < labels.size(); ++i)
        if (const pl::Color* c = colourOf(settings_textActivityColors, i); c && labels[i])
            labels[i]->SetColor(*c);
}

void GuiSettingsPages::RegisterFacet(pl::TypeBuilder<GUIManager>& t) {
    t.Field("settingsPanels", &GuiSettingsPages::settingsPanels);
    t.Field("settings_PageButtons", &GuiSettingsPages::settings_PageButtons);
    t.Field("settings_PageButtonsTexts", &GuiSettingsPages::settings_PageButtonsTexts);
    t.Field("settings_buttonActivityColors", &GuiSettingsPages::settings_buttonActivityColors);
    t.Field("settings_textActivityColors", &GuiSettingsPages::settings_textActivityColors);
    t.Field("settings_CurPageIndex", &GuiSettingsPages::settings_CurPageIndex);
    t.Method("ShowGameplayOptions", &GuiSettingsPages::ShowGameplayOptions);
    t.Method("ShowGraphicsOptions", &GuiSettingsPages::ShowGraphicsOptions);
    t.Method("ShowAudioOptions", &GuiSettingsPages::ShowAudioOptions);
    t.Method("ShowSaveOptions", &GuiSettingsPages::ShowSaveOptions);
    t.Method("ShowCurrentPage", &GuiSettingsPages::ShowCurrentPage);
}
