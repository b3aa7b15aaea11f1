/*
 * Fills the two profile sides of the relationships page and runs the breed and release actions on
 * whoever is shown there. An icon press goes through DisplayInfoAnimal, which turns a pack ID into
 * the pack's natural order and hands over to GetPlayerInfo or GetAllMateInfo; both end in
 * ShowInfoGUI, which writes to the side held in curSideToShowIndex. With both sides taken, the
 * relationship rows and the breed button's look follow. Breeding and release later act on what the
 * page has stored: curPackIndexShown, shownFactionMembers and even label texts, so a side has to
 * be filled before either can work on it.
 */
#include "ui/gui_pack_profiles.h"

#include <cmath>

#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "pack/mate_behavior_controller.h"
#include "platform/core/world.h"
#include "platform/faction/faction_traits.h"
#include "player/player_controller.h"
#include "ui/gui_manager.h"

namespace {

// Also a marker: InstaDisplayWolves compares the left name label with this text to tell whether
// that side is still empty.
constexpr const char* kEmptyText = "--";
// BreedAnimals compares the left gender label with this text, so the label must be filled from
// this same constant.
constexpr const char* kFemaleText = "Female";
constexpr const char* kMaleText = "Male";
constexpr int kFemale = 1;
// Lies between kBreedHiddenAlpha (0.2) and kBreedShownAlpha (0.8), so the breed text's alpha can
// be read back as a yes or no.
constexpr float kBreedAlphaThreshold = 0.5f;
// Divides a trait down to a slider value: a trait of 70 becomes 0.7.
constexpr float kTraitScale = 100;
// Where the side highlight sits over the left and the right profile.
constexpr pl::Vector3 kSideHighlight[2] = {{-257, -92, 0}, {257, -92, 0}};

// Like the two helpers below, skips a reference that is not set, so a page lacking some of its
// widgets still fills the rest.
void SetText(const pl::Ref<pl::Label>& label, const std::string& text) {
    if (label) label->SetText(text);
}
void SetValue(const pl::Ref<pl::Slider>& slider, float v) {
    if (slider) slider->SetValue(v);
}
void SetShown(const pl::Ref<pl::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
// Guards the two-element arrays that are indexed by side.
bool ValidSide(int side) {
    return side == GuiPackProfiles::kLeft || side == GuiPackProfiles::kRight;
}

}  // namespace

void GuiPackProfiles::AnimalProfile::Describe(pl::RecordBuilder<AnimalProfile>& r) {
    r.Field("animPic", &AnimalProfile::animPic);
    r.Field("manePic", &AnimalProfile::manePic);
    r.Field("nameLabel", &AnimalProfile::nameLabel);
    r.Field("ageLabel", &AnimalProfile::ageLabel);
    r.Field("genderLabel", &AnimalProfile::genderLabel);
    r.Field("weightLabel", &AnimalProfile::weightLabel);
    r.Field("joinedLabel", &AnimalProfile::joinedLabel);
    r.Field("lineageLabel", &AnimalProfile::lineageLabel);
    r.Field("loyaltySlider", &AnimalProfile::loyaltySlider);
    r.Field("courageSlider", &AnimalProfile::courageSlider);
    r.Field("cunningSlider", &AnimalProfile::cunningSlider);
    r.Field("kindnessSlider", &AnimalProfile::kindnessSlider);
    r.Field("sociabilitySlider", &AnimalProfile::sociabilitySlider);
    r.Field("moodLabel", &AnimalProfile::moodLabel);
    r.Field("curPackIndexShown", &AnimalProfile::curPackIndexShown);
}

void GuiPackProfiles::RelationshipProfile::Describe(pl::RecordBuilder<RelationshipProfile>& r) {
    r.Field("affinitySlider", &RelationshipProfile::affinitySlider);
    r.Field("affinityCountLabel", &RelationshipProfile::affinityCountLabel);
    r.Field("trustSlider", &RelationshipProfile::trustSlider);
    r.Field("trustCountLabel", &RelationshipProfile::trustCountLabel);
    r.Field("maturitySlider", &RelationshipProfile::maturitySlider);
    r.Field("maturityCountLabel", &RelationshipProfile::maturityCountLabel);
    r.Field("recentEventLabel", &RelationshipProfile::recentEventLabel);
}

// Replaces the whole set at once. The mates are indexed by spot, which is the natural order less
// one, because order 0 belongs to the player.
void GuiPackProfiles::SetPackFactionMembers(FactionMemberComponent* player,
                                            const std::array<pl::Ref<FactionMemberComponent>, 9>& mates) {
    playerFactionMember = player;
    mateFactionMembers = mates;
}

// While the companions panel is open, the same icon press offers the animal to AttemptAddToPack
// and leaves the profiles untouched.
void GuiPackProfiles::DisplayInfoAnimal(int packId) {
    SimManager* s = SimManager::instance.get();
    if (!s || !SimGameState::IsPackId(packId)) return;
    if (s->companionsPanel && s->companionsPanel->activeSelf()) {
        gui().AttemptAddToPack(packId);
        return;
    }
    // Members join and are born after start-up: take the pack's members as they are now.
    SetPackFactionMembers(s->playerFactionMember.get(), s->mateFactionMembers);
    // A pack ID names an animal, while the natural order tells who is under control: order 0 is
    // the player, whatever its pack ID, and 1 upwards are the mates.
    const int o = s->GetNaturalOrderIndex(packId);
    if (o == 0)
        GetPlayerInfo();
    else
        GetAllMateInfo(o);
}

// Starts from order 0 and asks for its pack ID, since the controlled animal need not have pack ID
// 0.
void GuiPackProfiles::GetPlayerInfo() {
    SimManager* s = SimManager::instance.get();
    if (!s || !s->curPlayer) return;
    const int p = s->GetPackID(0);
    // Copied before ShowInfoGUI, which may move curSideToShowIndex to the right. Filling the left
    // side of an empty page changes it from 0 to 1, and the release button would then be switched
    // on the wrong side.
    const int side = curSideToShowIndex;
    ShowInfoGUI(p, side, true, playerFactionMember.get(), s->GetAnimalPic(p), s->GetManePic(p),
                s->GetPlayerName(), s->GetAnimalAgeString(p),
                s->curPlayer->genderIndex == kFemale ? kFemaleText : kMaleText,
                std::to_string(s->GetAnimalWeight(p)) + "lbs", s->GetDateJoined(p));
    // The controlled animal cannot be released; this also hides a button left on by a mate shown
    // here before.
    ShowReleaseButton(side, false);
}

// Accepts orders from 1 to kPackSize - 1. Order 3, for example, reads spot 2 for the member but
// still asks GetPackID for order 3. A rejected order or an empty spot leaves the page as it was.
void GuiPackProfiles::GetAllMateInfo(int natIndex) {
    SimManager* s = SimManager::instance.get();
    if (!s || natIndex < 1 || natIndex >= SimGameState::kPackSize) return;
    const int spot = natIndex - 1;
    // An icon of an empty spot has nobody to show.
    if (!s->SpotMember(spot)) return;
    const int p = s->GetPackID(natIndex);
    // Held in a local for the same reason as in GetPlayerInfo: the call below may change the
    // current side.
    const int side = curSideToShowIndex;
    ShowInfoGUI(p, side, false, mateFactionMembers[size_t(spot)].get(), s->GetAnimalPic(p), s->GetManePic(p),
                s->animalNames[size_t(p)], s->GetAnimalAgeString(p),
                s->GetMateGender(p) == kFemale ? kFemaleText : kMaleText,
                std::to_string(s->GetAnimalWeight(p)) + "lbs", s->GetDateJoined(p));
    // Pack ID 0 can turn up among the mates when another animal is under control. It gets no
    // release button, matching the refusal in ReleaseCurrentAnimal.
    ShowReleaseButton(side, p != 0);
}

// Writes one side, then updates whatever depends on both. A null curMember still fills the labels
// passed in, but gives zero traits, the empty mood text and a side that counts as unoccupied.
void GuiPackProfiles::ShowInfoGUI(int curPackID, int indexToShow, bool /*isPlayer*/,
                                  FactionMemberComponent* curMember, const std::string& picName,
                                  const std::string& /*manePicName*/, const std::string& animalName,
                                  const std::string& ageString, const std::string& genderString,
                                  const std::string& weightString, const std::string& dateJoined) {
    if (!ValidSide(indexToShow)) return;
    AnimalProfile& profile = animalProfileElements[size_t(indexToShow)];
    // Comes before the mood label below reads emotionName().
    if (curMember) curMember->RefreshEmotionalState();
    if (profile.animPic) {
        profile.animPic->SetSpriteName(picName);
        profile.animPic->gameObject().SetActive(true);
    }
    // Kept for later: BreedAnimals and ReleaseCurrentAnimal take the animal's pack ID from here,
    // not from the labels.
    profile.curPackIndexShown = curPackID;
    SetText(profile.nameLabel, animalName);
    SetText(profile.ageLabel, ageString);
    SetText(profile.genderLabel, genderString);
    SetText(profile.weightLabel, weightString);
    SetText(profile.joinedLabel, dateJoined);
    // The position in this list is the trait index given to GetPersonalityTrait, from loyalty at 0
    // to sociability at 4, so reordering it would put values on the wrong sliders.
    const pl::Ref<pl::Slider>* traits[] = {&profile.loyaltySlider, &profile.courageSlider,
                                           &profile.cunningSlider, &profile.kindnessSlider,
                                           &profile.sociabilitySlider};
    SimManager* s = SimManager::instance.get();
    for (int t = 0; t < 5; ++t) {
        const float v = s && curMember ? s->factionModel().GetPersonalityTrait(curMember->factionId(), t) : 0;
        SetValue(*traits[t], v / kTraitScale);
    }
    SetText(profile.moodLabel, curMember ? curMember->emotionName() : std::string(kEmptyText));
    // Has to be stored before the tests below, which look at both sides including this one.
    shownFactionMembers[size_t(indexToShow)] = curMember;
    // ShowRelationship uses both members without checking them, so this test is its precondition.
    if (shownFactionMembers[kLeft] && shownFactionMembers[kRight]) {
        ShowRelationship();
        DetermineBeedingAbility();
    }
    // Leads the player through a fresh page: the first pick fills the left, the target moves
    // right, and the second pick fills the right. Once the right is occupied the target stays
    // where it is, so later picks replace the side chosen by hand.
    if (!shownFactionMembers[kRight]) DisplayInfoRightSide();
}

// Needs a member on both sides. The left member is the judge and the right one the subject, so the
// rows show what the model holds for the left about the right.
void GuiPackProfiles::ShowRelationship() {
    SimManager* s = SimManager::instance.get();
    if (!s) return;
    const int judge = shownFactionMembers[kLeft]->factionId();
    const int subject = shownFactionMembers[kRight]->factionId();
    RelationshipProfile& r = animalRelationshipElements;
    // Row order is the relationship trait index: affinity 0, trust 1, maturity 2.
    const std::pair<pl::Ref<pl::Slider>*, pl::Ref<pl::Label>*> rows[] = {
        {&r.affinitySlider, &r.affinityCountLabel},
        {&r.trustSlider, &r.trustCountLabel},
        {&r.maturitySlider, &r.maturityCountLabel}};
    for (int t = 0; t < 3; ++t) {
        const float trait = s->factionModel().GetRelationshipTrait(judge, subject, t);
        // The slider gets the fraction and the label the whole percent cut downwards: 69.8 gives
        // 0.698 and "69%". A value just short of kBreedTraitMin therefore never reads as 70%.
        SetValue(*rows[t].first, trait / kTraitScale);
        // From the trait itself: 53 / 100 * 100 is 52.99994 in single precision.
        SetText(*rows[t].second, std::to_string(int(std::trunc(trait))) + "%");
    }
}

// Leaves its answer only in the alpha of the breed button, where BreedingShownPossible picks it
// up. It checks both members itself, because BreedAnimals calls it even when a side is empty.
void GuiPackProfiles::DetermineBeedingAbility() {
    SimManager* s = SimManager::instance.get();
    const FactionMemberComponent* left = shownFactionMembers[kLeft].get();
    const FactionMemberComponent* right = shownFactionMembers[kRight].get();
    // Both sides can hold the same animal, as nothing stops a second pick of it; the reference and
    // the faction ID are each compared to rule that out.
    bool possible = s && left && right && left != right && left->factionId() != right->factionId();
    // Stops at the first trait that falls short: 70, 85 and 69.9 pass twice and fail on maturity.
    // Exactly 70 is enough.
    for (int t = 0; possible && t < 3; ++t)
        possible = s->factionModel().GetRelationshipTrait(left->factionId(), right->factionId(), t) >=
                   kBreedTraitMin;
    // The short circuit matters here: s is known to be set only if possible is still true.
    possible = possible && s->CheckForOpenSpot();
    SetBreedAlpha(possible ? kBreedShownAlpha : kBreedHiddenAlpha);
}

void GuiPackProfiles::SetBreedAlpha(float alpha) {
    if (breedText) breedText->SetAlpha(alpha);
    if (breedSprite) breedSprite->SetAlpha(alpha);
}

// Reads the text's alpha, not the sprite's, so without a breedText the answer is no.
bool GuiPackProfiles::BreedingShownPossible() const {
    return breedText && breedText->alpha() > kBreedAlphaThreshold;
}

// Refreshes the look first and then decides by it, so the button and the outcome agree. A refusal
// ends in a tooltip and changes nothing in the pack.
void GuiPackProfiles::BreedAnimals() {
    SimManager* s = SimManager::instance.get();
    // The rule again at the press: the pack or the traits may have changed since the look was set.
    DetermineBeedingAbility();
    if (!s || !BreedingShownPossible()) {
        gui().ShowTooltipPanel("BREEDING INCOMPATIBLE",
                               "Relationships must have atleast 70% affinity, trust, and maturity to breed.");
        return;
    }
    const AnimalProfile& left = animalProfileElements[kLeft];
    const AnimalProfile& right = animalProfileElements[kRight];
    // Decides whose pack ID goes to BreedBaby as the expecting one: the left animal if its label
    // reads "Female", otherwise the right one.
    const bool leftExpects = left.genderLabel && left.genderLabel->text == kFemaleText;
    const int expecting = leftExpects ? left.curPackIndexShown : right.curPackIndexShown;
    s->BreedBaby(expecting, left.nameLabel ? left.nameLabel->text : std::string(),
                 right.nameLabel ? right.nameLabel->text : std::string());
    // Whether a spot is open may have changed with the call above, so the button's look is worked
    // out again.
    DetermineBeedingAbility();
}

// Only picks the side that the next profile goes to; what is shown on either side stays.
void GuiPackProfiles::DisplayInfoLeftSide() {
    curSideToShowIndex = kLeft;
    if (sideHighlightSprite) sideHighlightSprite->transform().SetLocalPosition(kSideHighlight[kLeft]);
}

void GuiPackProfiles::DisplayInfoRightSide() {
    curSideToShowIndex = kRight;
    if (sideHighlightSprite) sideHighlightSprite->transform().SetLocalPosition(kSideHighlight[kRight]);
}

// Gives an empty page a first profile, pack ID 0. A left side that already carries a name is kept.
void GuiPackProfiles::InstaDisplayWolves() {
    const AnimalProfile& left = animalProfileElements[kLeft];
    if (left.nameLabel && left.nameLabel->text == kEmptyText) DisplayInfoAnimal0();
}

// Returns one side to its empty look and forgets its member, leaving the other side's profile
// alone.
void GuiPackProfiles::ClearGUIInfo(int sideToClear) {
    if (!ValidSide(sideToClear)) return;
    AnimalProfile& profile = animalProfileElements[size_t(sideToClear)];
    if (profile.animPic) {
        profile.animPic->SetSpriteName(" ");
        // ShowInfoGUI activates the picture again when the side is next filled.
        profile.animPic->gameObject().SetActive(false);
    }
    for (const auto* label : {&profile.nameLabel, &profile.ageLabel, &profile.genderLabel,
                              &profile.weightLabel, &profile.joinedLabel, &profile.moodLabel})
        SetText(*label, kEmptyText);
    for (const auto* slider : {&profile.loyaltySlider, &profile.courageSlider, &profile.cunningSlider,
                               &profile.kindnessSlider, &profile.sociabilitySlider})
        SetValue(*slider, 0);
    // Zero is also the leader's pack ID, which ReleaseCurrentAnimal refuses, so a cleared side
    // never points at an animal that could go.
    profile.curPackIndexShown = 0;
    // With this side empty, the test for two members in ShowInfoGUI fails until it is filled
    // again.
    shownFactionMembers[size_t(sideToClear)] = nullptr;
    // Nobody is shown on this side, so nobody can be released from it.
    ShowReleaseButton(sideToClear, false);
    // A relationship takes two members, so emptying either side drops its sliders to zero.
    RelationshipProfile& r = animalRelationshipElements;
    for (const auto* slider : {&r.affinitySlider, &r.trustSlider, &r.maturitySlider}) SetValue(*slider, 0);
}

void GuiPackProfiles::ShowReleaseButton(int side, bool on) {
    if (ValidSide(side)) SetShown(relaseButtons[size_t(side)], on);
}

void GuiPackProfiles::PromptReleaseLeftAnimal() {
    PromptReleaseSide(kLeft);
}

void GuiPackProfiles::PromptReleaseRightAnimal() {
    PromptReleaseSide(kRight);
}

// Remembers the side because the confirming call, ReleaseCurrentAnimal, takes no argument. The
// index is not checked here; both callers pass a constant.
void GuiPackProfiles::PromptReleaseSide(int side) {
    curReleaseSide = side;
    const AnimalProfile& profile = animalProfileElements[size_t(side)];
    PromptRelease(profile.nameLabel ? profile.nameLabel->text : std::string());
}

// Only sets the question and opens the panel. The name is for display; the animal released is
// found through curReleaseSide.
void GuiPackProfiles::PromptRelease(const std::string& animalName) {
    SetText(releasePromptText,
            "Are you sure you want to release " + animalName + " from your family permenantly?");
    SetShown(releasePromptPanel, true);
}

void GuiPackProfiles::CancelRelease() {
    SetShown(releasePromptPanel, false);
}

// Closes the prompt before any check, so it goes away even when the release is refused.
void GuiPackProfiles::ReleaseCurrentAnimal() {
    SimManager* s = SimManager::instance.get();
    const int side = curReleaseSide;
    SetShown(releasePromptPanel, false);
    if (!s || !ValidSide(side)) return;
    const int p = animalProfileElements[size_t(side)].curPackIndexShown;
    // Only a member shown on that side, never the leader nor the animal under control.
    const int o = SimGameState::IsPackId(p) ? s->GetNaturalOrderIndex(p) : 0;
    if (!shownFactionMembers[size_t(side)] || p == 0 || o == 0) return;
    // ReleaseDog is given the mate spot, one less than the natural order: order 4 is spot 3. The
    // test above has ruled out order 0, which would give -1.
    s->ReleaseDog(o - 1);
    // Comes last, since it resets the stored pack ID and member that the checks above rely on.
    ClearGUIInfo(side);
}

// One effect object serves all buttons, so marking a new button takes the mark off the previous
// one. Asking to show it without a transform hides it.
void GuiPackProfiles::HighlightButton(bool doShow, pl::Transform* buttonTransform) {
    if (!buttonHighlightEffect) return;
    if (doShow && buttonTransform) {
        pl::Transform& t = buttonHighlightEffect->transform();
        t.SetParent(buttonTransform, true);
        // Set after the change of parent, so the effect ends up on the button wherever it was
        // before.
        t.SetPosition(buttonTransform->position());
        buttonHighlightEffect->SetActive(true);
    } else {
        buttonHighlightEffect->SetActive(false);
    }
}

// Called from GUIManager::Register, so these entries join those of the other facets in one
// builder.
void GuiPackProfiles::RegisterFacet(pl::TypeBuilder<GUIManager>& t) {
    t.Field("animalProfileElements", &GuiPackProfiles::animalProfileElements);
    t.Field("curSideToShowIndex", &GuiPackProfiles::curSideToShowIndex);
    t.Field("sideHighlightSprite", &GuiPackProfiles::sideHighlightSprite);
    t.Field("shownFactionMembers", &GuiPackProfiles::shownFactionMembers);
    t.Field("animalRelationshipElements", &GuiPackProfiles::animalRelationshipElements);
    t.Field("breedText", &GuiPackProfiles::breedText);
    t.Field("breedSprite", &GuiPackProfiles::breedSprite);
    t.Field("relaseButtons", &GuiPackProfiles::relaseButtons);
    t.Field("releasePromptPanel", &GuiPackProfiles::releasePromptPanel);
    t.Field("releasePromptText", &GuiPackProfiles::releasePromptText);
    t.Field("curReleaseSide", &GuiPackProfiles::curReleaseSide);
    t.Field("buttonHighlightEffect", &GuiPackProfiles::buttonHighlightEffect);
    t.Field("playerFactionMember", &GuiPackProfiles::playerFactionMember);
    t.Field("mateFactionMembers", &GuiPackProfiles::mateFactionMembers);
    // The ten numbered methods take no argument and carry their pack ID in the call; a further
    // icon needs its own method and its own entry here.
    t.Method("DisplayInfoAnimal0", &GuiPackProfiles::DisplayInfoAnimal0);
    t.Method("DisplayInfoAnimal1", &GuiPackProfiles::DisplayInfoAnimal1);
    t.Method("DisplayInfoAnimal2", &GuiPackProfiles::DisplayInfoAnimal2);
    t.Method("DisplayInfoAnimal3", &GuiPackProfiles::DisplayInfoAnimal3);
    t.Method("DisplayInfoAnimal4", &GuiPackProfiles::DisplayInfoAnimal4);
    t.Method("DisplayInfoAnimal5", &GuiPackProfiles::DisplayInfoAnimal5);
    t.Method("DisplayInfoAnimal6", &GuiPackProfiles::DisplayInfoAnimal6);
    t.Method("DisplayInfoAnimal7", &GuiPackProfiles::DisplayInfoAnimal7);
    t.Method("DisplayInfoAnimal8", &GuiPackProfiles::DisplayInfoAnimal8);
    t.Method("DisplayInfoAnimal9", &GuiPackProfiles::DisplayInfoAnimal9);
    t.Method("GetPlayerInfo", &GuiPackProfiles::GetPlayerInfo);
    t.Method("GetAllMateInfo", &GuiPackProfiles::GetAllMateInfo);
    t.Method("DetermineBeedingAbility", &GuiPackProfiles::DetermineBeedingAbility);
    t.Method("BreedAnimals", &GuiPackProfiles::BreedAnimals);
    t.Method("DisplayInfoLeftSide", &GuiPackProfiles::DisplayInfoLeftSide);
    t.Method("DisplayInfoRightSide", &GuiPackProfiles::DisplayInfoRightSide);
    t.Method("InstaDisplayWolves", &GuiPackProfiles::InstaDisplayWolves);
    t.Method("ClearGUIInfo", &GuiPackProfiles::ClearGUIInfo);
    t.Method("PromptReleaseLeftAnimal", &GuiPackProfiles::PromptReleaseLeftAnimal);
    t.Method("PromptReleaseRightAnimal", &GuiPackProfiles::PromptReleaseRightAnimal);
    t.Method("PromptRelease", &GuiPackProfiles::PromptRelease);
    t.Method("CancelRelease", &GuiPackProfiles::CancelRelease);
    t.Method("ReleaseCurrentAnimal", &GuiPackProfiles::ReleaseCurrentAnimal);
}
