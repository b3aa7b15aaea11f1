#pragma once
// The relationships page of the pack menu: two member profiles side by side (personality, mood,
// age, weight, join date), their mutual relationship, the breed button and its rule, the release of
// a member, and the shared highlight that marks a button to press.
#include <array>
#include <string>

#include "pack/faction_member_component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"
#include "ui/gui_facet.h"

class GuiPackProfiles : public GuiFacet<GuiPackProfiles> {
public:
    struct AnimalProfile {
        pl::Ref<pl::Sprite> animPic;
        pl::Ref<pl::Sprite> manePic;
        pl::Ref<pl::Label> nameLabel;
        pl::Ref<pl::Label> ageLabel;
        pl::Ref<pl::Label> genderLabel;
        pl::Ref<pl::Label> weightLabel;
        pl::Ref<pl::Label> joinedLabel;
        pl::Ref<pl::Label> lineageLabel;
        pl::Ref<pl::Slider> loyaltySlider;
        pl::Ref<pl::Slider> courageSlider;
        pl::Ref<pl::Slider> cunningSlider;
        pl::Ref<pl::Slider> kindnessSlider;
        pl::Ref<pl::Slider> sociabilitySlider;
        pl::Ref<pl::Label> moodLabel;
        int curPackIndexShown = 0;
        static void Describe(pl::RecordBuilder<AnimalProfile>& r);
    };

    struct RelationshipProfile {
        pl::Ref<pl::Slider> affinitySlider;
        pl::Ref<pl::Label> affinityCountLabel;
        pl::Ref<pl::Slider> trustSlider;
        pl::Ref<pl::Label> trustCountLabel;
        pl::Ref<pl::Slider> maturitySlider;
        pl::Ref<pl::Label> maturityCountLabel;
        pl::Ref<pl::Label> recentEventLabel;
        static void Describe(pl::RecordBuilder<RelationshipProfile>& r);
    };

    static constexpr int kLeft = 0, kRight = 1;
    static constexpr float kBreedTraitMin = 70;  // each of affinity, trust and maturity
    static constexpr float kBreedShownAlpha = 0.8f, kBreedHiddenAlpha = 0.2f;

    std::array<AnimalProfile, 2> animalProfileElements{};  // 0 left, 1 right
    int curSideToShowIndex = kLeft;
    pl::Ref<pl::Sprite> sideHighlightSprite;
    std::array<pl::Ref<FactionMemberComponent>, 2> shownFactionMembers{};  // by side
    RelationshipProfile animalRelationshipElements;
    pl::Ref<pl::Label> breedText;
    pl::Ref<pl::Sprite> breedSprite;
    std::array<pl::Ref<pl::GameObject>, 2> relaseButtons{};  // by side
    pl::Ref<pl::GameObject> releasePromptPanel;
    pl::Ref<pl::Label> releasePromptText;
    int curReleaseSide = kLeft;
    pl::Ref<pl::GameObject> buttonHighlightEffect;
    // The pack's members in the relationship model, handed over by the game manager.
    pl::Ref<FactionMemberComponent> playerFactionMember;
    std::array<pl::Ref<FactionMemberComponent>, 9> mateFactionMembers{};  // by mate spot

    // The member icons, by pack ID.
    void DisplayInfoAnimal0() { DisplayInfoAnimal(0); }
    void DisplayInfoAnimal1() { DisplayInfoAnimal(1); }
    void DisplayInfoAnimal2() { DisplayInfoAnimal(2); }
    void DisplayInfoAnimal3() { DisplayInfoAnimal(3); }
    void DisplayInfoAnimal4() { DisplayInfoAnimal(4); }
    void DisplayInfoAnimal5() { DisplayInfoAnimal(5); }
    void DisplayInfoAnimal6() { DisplayInfoAnimal(6); }
    void DisplayInfoAnimal7() { DisplayInfoAnimal(7); }
    void DisplayInfoAnimal8() { DisplayInfoAnimal(8); }
    void DisplayInfoAnimal9() { DisplayInfoAnimal(9); }
    void DisplayInfoAnimal(int packId);
    void GetPlayerInfo();
    void GetAllMateInfo(int natIndex);
    void ShowInfoGUI(int curPackID, int indexToShow, bool isPlayer, FactionMemberComponent* curMember,
                     const std::string& picName, const std::string& manePicName,
                     const std::string& animalName, const std::string& ageString,
                     const std::string& genderString, const std::string& weightString,
                     const std::string& dateJoined);
    // Two different members whose traits about each other are all 70 or more, and room for a pup.
    void DetermineBeedingAbility();
    void BreedAnimals();
    void DisplayInfoLeftSide();
    void DisplayInfoRightSide();
    void InstaDisplayWolves();
    void ClearGUIInfo(int sideToClear);
    void PromptReleaseLeftAnimal();
    void PromptReleaseRightAnimal();
    void PromptRelease(const std::string& animalName);
    void CancelRelease();
    void ReleaseCurrentAnimal();
    // The shared highlight on the button at `buttonTransform`, or hidden.
    void HighlightButton(bool doShow, pl::Transform* buttonTransform);
    // Start-up: the player's member and one per mate spot.
    void SetPackFactionMembers(FactionMemberComponent* player,
                               const std::array<pl::Ref<FactionMemberComponent>, 9>& mates);

    static void RegisterFacet(pl::TypeBuilder<GUIManager>& t);

private:
    // Whether the breed button's look says breeding may go ahead.
    bool BreedingShownPossible() const;
    void SetBreedAlpha(float alpha);
    void ShowRelationship();
    void ShowReleaseButton(int side, bool on);
    void PromptReleaseSide(int side);
};
