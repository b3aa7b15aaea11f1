#pragma once
// The companions page of the pack menu: the five hunting spots (which members follow the player),
// the pack's strength from the player's affinity toward each hunter, and the experience boost it
// gives.
#include <array>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "ui/gui_facet.h"

class GuiHuntingPack : public GuiFacet<GuiHuntingPack> {
public:
    static constexpr float kBaseStrength = 50;

    pl::Ref<pl::Sprite> companions_PlayerSprite;
    pl::Ref<pl::Sprite> companions_PlayerManeSprite;
    pl::Ref<pl::Label> companions_PlayerNameLabel;
    std::array<pl::Ref<pl::Sprite>, 5> companions_MateSprites{};  // by follow slot
    std::array<pl::Ref<pl::Label>, 5> companions_MateNameLabels{};
    std::array<pl::Ref<pl::GameObject>, 5> companions_removeButtons{};
    std::array<pl::Ref<pl::Transform>, 5> companions_mateSpotTransforms{};
    pl::Ref<pl::Sprite> companions_HighlightSprite;
    pl::Ref<pl::Label> companions_PackStrengthLabel;
    pl::Ref<pl::Label> companions_PackRewardLabel;
    int curPackSpotIndex = 0;

    void SelectSpot1() { HighlightSpot(0); }
    void SelectSpot2() { HighlightSpot(1); }
    void SelectSpot3() { HighlightSpot(2); }
    void SelectSpot4() { HighlightSpot(3); }
    void SelectSpot5() { HighlightSpot(4); }
    void HighlightSpot(int spot);
    void AttemptAddToPack(int packID);
    void RemoveHunter0() { RemoveHunter(0); }
    void RemoveHunter1() { RemoveHunter(1); }
    void RemoveHunter2() { RemoveHunter(2); }
    void RemoveHunter3() { RemoveHunter(3); }
    void RemoveHunter4() { RemoveHunter(4); }
    void RemoveHunter(int spot);
    void ShowCurrentHunters();

    // The pack's strength after a hunter of `affinity` joins the ones before it.
    static float AddHunter(float strength, float affinity) { return (strength + affinity) * 0.5f; }
    // The experience factor of a pack strength, and its reward text.
    static float XPBoost(float strength);
    static std::string RewardText(float strength);

    static void RegisterFacet(pl::TypeBuilder<GUIManager>& t);
};
