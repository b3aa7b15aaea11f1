#pragma once
// The manager's part of the game menu: its root and panels, the HUD controls it hides, the menu
// click and the share popup's last texts; the tabs, the rank on the attributes tab, the info pages,
// the reset prompt, the share popup, the external links, the first-run instruction pages and the
// floating panels the HUD lends to animals.
#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/sim_facet.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/media/audio_source.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween_position.h"
#include "player/touch_follow_camera.h"
#include "ui/hud_follow_elements.h"

class SimGameMenu : public SimFacet<SimGameMenu> {
public:
    pl::Ref<pl::GameObject> hudPanel;
    pl::Ref<pl::GameObject> toggleGUIObjects;
    pl::Ref<pl::GameObject> attributesPanel;
    pl::Ref<pl::GameObject> achievementPanel;
    pl::Ref<pl::GameObject> infoPanel;
    pl::Ref<pl::GameObject> resetPromptPanel;
    std::vector<pl::Ref<pl::GameObject>> info_subPanels;
    pl::Ref<pl::GameObject> mapPanel;
    pl::Ref<pl::GameObject> settingsPanel;
    pl::Ref<pl::GameObject> skillPanel;
    pl::Ref<pl::GameObject> customizationPanel;
    pl::Ref<pl::GameObject> packPanel;
    pl::Ref<pl::GameObject> companionsPanel;
    pl::Ref<pl::GameObject> relationshipsPanel;
    pl::Ref<pl::GameObject> singleJoystick;
    pl::Ref<pl::AudioSource> twoDimensionAudioSource;
    std::string uiClickSound;
    std::string customShareTitle;
    std::string customShareDescription;

    pl::Ref<pl::GameObject> curPreviewAnimal;          // the customisation screen's species preview, if any
    pl::Ref<TouchFollowCamera> playerCameraScript;     // the open menu moves the animal to one side
    std::vector<pl::Ref<pl::Sprite>> gameMenuButtons;  // tabs: 0 Attributes, 1 Pack, 2 Skills
    pl::Ref<pl::Label> rankLabel;
    std::vector<pl::Ref<pl::Sprite>> rankDisplaySprites;
    pl::Ref<pl::TweenPosition> share_PopupPositionTween;  // forwards slides the popup in
    pl::Ref<pl::Label> share_TitleLabel;
    pl::Ref<pl::Label> share_DescriptionLabel;

    // Link targets. Names and package identifiers are written into the links URL-encoded.
    std::string facebookPageUrl;
    std::string twitterPageUrl;
    std::string storeSearchUrl;  // followed by the maker's name
    std::string makerName;
    std::string storeDetailsUrl;                     // followed by a package identifier
    std::string storeHomeUrl;                        // the store's start (VisitGame2)
    std::array<std::string, 6> otherGamePackages{};  // by game number - 1; the second is unused

    std::vector<pl::Ref<HUDFollowElements>> allHUDElements;  // the fixed set for wild animals
    pl::Ref<HUDFollowElements> bossHUDElements;

    // The game menu (sim_game_menu_panels.cpp).
    void ToggleHUDPanel();
    void ShowAttributesPanel();
    void DeactivateAllPanels();
    // Alpha 0.6 on the sprite at `index`, 0.39 on every other (an index outside leaves none lit).
    static void HandleButtonHighlights(int index, std::span<const pl::Ref<pl::Sprite>> buttonSprites);
    void ShowAchievementPanel();
    void ShowInfoPanel();
    void ShowInfo1() { ShowInfoSubPanel(0); }
    void ShowInfo2() { ShowInfoSubPanel(1); }
    void ShowInfo3() { ShowInfoSubPanel(2); }
    void ShowInfo4() { ShowInfoSubPanel(3); }
    void ShowInfo5() { ShowInfoSubPanel(4); }
    void ShowInfo6() { ShowInfoSubPanel(5); }
    // A page the scene does not have is ignored.
    void ShowInfoSubPanel(int subIndex);
    void PromptForReset();
    void CancelReset();
    // The menu click, at the interface volume.
    void PlayMenuClick();

    // The share popup and the external links (sim_game_menu_share.cpp).
    void ShowSharePopup(const std::string& newShareTitle, const std::string& newShareDescription);
    void HideSharePopup();
    void VisitFacebook();
    void VisitTwitter();
    void MoreGames();
    void VisitGame1() { VisitGame(1); }
    void VisitGame2() { VisitGame(2); }
    void VisitGame3() { VisitGame(3); }
    void VisitGame4() { VisitGame(4); }
    void VisitGame5() { VisitGame(5); }
    void VisitGame6() { VisitGame(6); }
    // Bound to menu buttons that this game leaves without an effect.
    void RateThisGame() {}
    void ShareTwitterCustom() {}
    void ShareFacebookCustom() {}
    void ShowLeaderboards() {}

    // The first-run instruction pages after the first (sim_game_menu_instructions.cpp).
    void NextInstruction();
    void EndInstructions();

    // The first free floating panel, activated; none when every one is in use.
    HUDFollowElements* GetFreeEnemyFollowPanel();

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);

protected:
    // Shows page `index` only. False, and nothing changes, for a page the array does not have.
    static bool ShowOnlyPage(std::span<const pl::Ref<pl::GameObject>> pages, int index);

private:
    void VisitGame(int gameNumber);
    void OpenLink(const std::string& url);
};
