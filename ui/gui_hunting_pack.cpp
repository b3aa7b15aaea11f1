/*
 * Edits and displays the hunting spots, whose members are held by SimManager; this facet itself
 * remembers only the highlighted spot. Adding or removing a hunter changes the manager first, then
 * ShowCurrentHunters rebuilds the page from it. That refresh also works out the pack strength and
 * passes the experience boost back to the manager, so it is more than a redraw.
 */
#include "ui/gui_hunting_pack.h"

#include "core/save/save_key.h"
#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "platform/faction/faction_traits.h"
#include "player/player_controller.h"
#include "ui/gui_manager.h"

namespace {

// Compared with GetMateGender to decide whether the player's mane is hidden.
constexpr int kFemale = 1;

// `above` is an exclusive lower bound. The factor and its text share a row so that they change
// together.
struct BoostStep {
    float above;
    float boost;
    const char* text;
};
// Highest first; a strength at a step's figure falls to the step below.
constexpr BoostStep kBoostSteps[] = {{90, 1.2f, "20% experience boost"},
                                     {80, 1.15f, "15% experience boost"},
                                     {70, 1.1f, "10% experience boost"},
                                     {60, 1.05f, "5% experience boost"}};
// A factor of 1 leaves experience unchanged; `above` is not read for this row.
constexpr BoostStep kNoBoost{0, 1, "0% experience boost"};

// The first match wins, so the table must stay in descending order: 85 fails 90, passes 80 and
// gives 1.15. In ascending order it would stop at 60 and give 1.05.
const BoostStep& StepOf(float strength) {
    for (const BoostStep& step : kBoostSteps)
        if (strength > step.above) return step;
    return kNoBoost;
}

void SetShown(const pl::Ref<pl::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Guards the casts to size_t that index the per-spot arrays.
bool IsSpot(int s) {
    return s >= 0 && s < SimGameState::kFollowSlotCount;
}

}  // namespace

float GuiHuntingPack::XPBoost(float strength) {
    return StepOf(strength).boost;
}

std::string GuiHuntingPack::RewardText(float strength) {
    return StepOf(strength).text;
}

// Moves the highlight and its remove button to another spot; a bad index changes nothing.
void GuiHuntingPack::HighlightSpot(int spot) {
    if (!IsSpot(spot)) return;
    // Must come before the assignment below, while the old spot is still known.
    if (IsSpot(curPackSpotIndex)) SetShown(companions_removeButtons[size_t(curPackSpotIndex)], false);
    curPackSpotIndex = spot;
    const pl::Ref<pl::Sprite>& portrait = companions_MateSprites[size_t(spot)];
    // An active portrait stands for a filled spot, a state ShowCurrentHunters sets. An empty spot,
    // or one with no portrait, gets the hint instead.
    if (portrait && portrait->gameObject().activeSelf())
        SetShown(companions_removeButtons[size_t(spot)], true);
    else
        gui().ShowTooltipOnce(SaveKey::Global(stems::kHuntersAddAnimalToPack), "Adding to Hunting Pack",
                              "Tap animal icons on the left or right columns to add them to the highlighted "
                              "spot in your hunting pack!");
    if (companions_HighlightSprite && companions_mateSpotTransforms[size_t(spot)])
        companions_HighlightSprite->transform().SetPosition(
            companions_mateSpotTransforms[size_t(spot)]->position());
}

void GuiHuntingPack::AttemptAddToPack(int packID) {
    SimManager* s = SimManager::instance.get();
    // Refusing members that already follow keeps one animal from taking two spots.
    if (!s || !SimGameState::IsPackId(packID) || s->CheckIfFollowing(packID)) return;
    const int o = s->GetNaturalOrderIndex(packID);
    // Orders count from 1 here, so order 3 looks up spot 2. Order 0 has no spot and is refused, as
    // is an order whose spot has no member.
    if (o == 0 || !s->SpotMember(o - 1)) return;
    // The target is the spot last chosen by HighlightSpot, or 0 by default.
    s->UpdateFollowingIndex(curPackSpotIndex, packID);
    ShowCurrentHunters();
}

void GuiHuntingPack::RemoveHunter(int spot) {
    SimManager* s = SimManager::instance.get();
    if (!s || !IsSpot(spot)) return;
    // The manager goes first because the refresh below reads the slots back from it.
    s->HunterRemoved(spot);
    if (companions_MateSprites[size_t(spot)])
        companions_MateSprites[size_t(spot)]->gameObject().SetActive(false);
    // ShowCurrentHunters does not touch the remove buttons, so this one is hidden here.
    SetShown(companions_removeButtons[size_t(spot)], false);
    ShowCurrentHunters();
}

// Rebuilds everything from the manager, so it can be called after any change. Unset widgets are
// skipped, but the strength and boost are still computed.
void GuiHuntingPack::ShowCurrentHunters() {
    SimManager* s = SimManager::instance.get();
    if (!s) return;
    const int me = s->curPackIndex;
    if (companions_PlayerSprite) companions_PlayerSprite->SetSpriteName(s->GetAnimalPic(me));
    if (companions_PlayerManeSprite) {
        companions_PlayerManeSprite->SetSpriteName(s->GetManePic(me));
        companions_PlayerManeSprite->gameObject().SetActive(s->GetMateGender(me) != kFemale);
    }
    if (companions_PlayerNameLabel) companions_PlayerNameLabel->SetText(s->GetPlayerName());
    // The faction id whose affinity toward each hunter counts; the player's pack index stands in
    // when no faction member is set.
    const int judge = s->playerFactionMember ? s->playerFactionMember->factionId() : me;
    // Each hunter averages the running strength with their affinity, so later slots weigh more.
    // Affinities 100 then 80 give 50, 75, 77.5; in the other order they give 50, 65, 82.5, one
    // reward step higher. Empty slots are skipped, not averaged as zero.
    float strength = kBaseStrength;
    for (int f = 0; f < SimGameState::kFollowSlotCount; ++f) {
        const int p = s->mateFollowingIDs[size_t(f)];
        const bool filled = SimGameState::IsPackId(p);
        if (const pl::Ref<pl::Sprite>& portrait = companions_MateSprites[size_t(f)]) {
            if (filled) portrait->SetSpriteName(s->GetAnimalPic(p));
            portrait->gameObject().SetActive(filled);
        }
        if (const pl::Ref<pl::Label>& name = companions_MateNameLabels[size_t(f)])
            name->SetText(filled ? s->animalNames[size_t(p)] : std::string("--"));
        if (filled)
            strength = AddHunter(
                strength, s->factionModel().GetRelationshipTrait(judge, p, pl::RelationshipTrait::Affinity));
    }
    // The display drops the fraction but the reward does not: 70.5 shows as 70 yet earns the 10%
    // step.
    if (companions_PackStrengthLabel) companions_PackStrengthLabel->SetText(std::to_string(int(strength)));
    if (companions_PackRewardLabel) companions_PackRewardLabel->SetText(RewardText(strength));
    // With no hunters the strength stays 50, which resets the boost to 1.
    s->SetPackXPBoost(XPBoost(strength));
}

// The button names count differently: SelectSpot1 and RemoveHunter0 both address slot 0.
void GuiHuntingPack::RegisterFacet(pl::TypeBuilder<GUIManager>& t) {
    t.Field("companions_PlayerSprite", &GuiHuntingPack::companions_PlayerSprite);
    t.Field("companions_PlayerManeSprite", &GuiHuntingPack::companions_PlayerManeSprite);
    t.Field("companions_PlayerNameLabel", &GuiHuntingPack::companions_PlayerNameLabel);
    t.Field("companions_MateSprites", &GuiHuntingPack::companions_MateSprites);
    t.Field("companions_MateNameLabels", &GuiHuntingPack::companions_MateNameLabels);
    t.Field("companions_removeButtons", &GuiHuntingPack::companions_removeButtons);
    t.Field("companions_mateSpotTransforms", &GuiHuntingPack::companions_mateSpotTransforms);
    t.Field("companions_HighlightSprite", &GuiHuntingPack::companions_HighlightSprite);
    t.Field("companions_PackStrengthLabel", &GuiHuntingPack::companions_PackStrengthLabel);
    t.Field("companions_PackRewardLabel", &GuiHuntingPack::companions_PackRewardLabel);
    t.Field("curPackSpotIndex", &GuiHuntingPack::curPackSpotIndex);
    t.Method("SelectSpot1", &GuiHuntingPack::SelectSpot1);
    t.Method("SelectSpot2", &GuiHuntingPack::SelectSpot2);
    t.Method("SelectSpot3", &GuiHuntingPack::SelectSpot3);
    t.Method("SelectSpot4", &GuiHuntingPack::SelectSpot4);
    t.Method("SelectSpot5", &GuiHuntingPack::SelectSpot5);
    t.Method("HighlightSpot", &GuiHuntingPack::HighlightSpot);
    t.Method("AttemptAddToPack", &GuiHuntingPack::AttemptAddToPack);
    t.Method("RemoveHunter0", &GuiHuntingPack::RemoveHunter0);
    t.Method("RemoveHunter1", &GuiHuntingPack::RemoveHunter1);
    t.Method("RemoveHunter2", &GuiHuntingPack::RemoveHunter2);
    t.Method("RemoveHunter3", &GuiHuntingPack::RemoveHunter3);
    t.Method("RemoveHunter4", &GuiHuntingPack::RemoveHunter4);
    t.Method("RemoveHunter", &GuiHuntingPack::RemoveHunter);
    t.Method("ShowCurrentHunters", &GuiHuntingPack::ShowCurrentHunters);
}
