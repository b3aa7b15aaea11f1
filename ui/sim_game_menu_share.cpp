// The share popup and the external links of the game menu.
#include <string>
#include <string_view>

#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "platform/resources/url_opener.h"
#include "ui/sim_game_menu.h"

namespace {

constexpr float kShareShownSeconds = 3;
constexpr const char* kShareDescription = "Brag to your friends!";

// A name or identifier from the scene, made safe to stand as one value inside a link: everything
// but letters, digits and - _ . ~ is percent-encoded, so no setting can add parameters or parts.
std::string EncodeLinkValue(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : value) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            out += char(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace

void SimGameMenu::ShowSharePopup(const std::string& newShareTitle, const std::string& newShareDescription) {
    pl::TweenPosition* slide = share_PopupPositionTween.get();
    // A popup sliding in or out keeps its texts; this request is dropped.
    if (slide && slide->isRunning()) return;
    customShareTitle = newShareTitle;
    customShareDescription = newShareDescription;
    SimManager& s = sim();
    if (share_TitleLabel) share_TitleLabel->SetText(newShareTitle);
    if (share_DescriptionLabel) share_DescriptionLabel->SetText(kShareDescription);
    if (slide) {
        slide->PlayForward();
        slide->ResetToBeginning();
    }
    s.CancelInvoke("HideSharePopup");
    s.Invoke("HideSharePopup", kShareShownSeconds);
}

void SimGameMenu::HideSharePopup() {
    if (share_PopupPositionTween) share_PopupPositionTween->PlayReverse();
}

void SimGameMenu::OpenLink(const std::string& url) {
    // An empty setting is a link the designers left out.
    if (url.empty()) return;
    sim().world().Service<pl::UrlOpener>().Open(url);
}

void SimGameMenu::VisitFacebook() {
    OpenLink(facebookPageUrl);
}

void SimGameMenu::VisitTwitter() {
    OpenLink(twitterPageUrl);
}

void SimGameMenu::MoreGames() {
    if (storeSearchUrl.empty()) return;
    OpenLink(storeSearchUrl + EncodeLinkValue(makerName));
}

void SimGameMenu::VisitGame(int gameNumber) {
    if (gameNumber == 2) {
        OpenLink(storeHomeUrl);
        return;
    }
    const std::string& package = otherGamePackages[size_t(gameNumber - 1)];
    if (storeDetailsUrl.empty() || package.empty()) return;
    OpenLink(storeDetailsUrl + EncodeLinkValue(package));
}
