#pragma once
// The manager's customisation sub-panel: the species preview and switch, coat, mane, gender, tint,
// body-part sizes and the name keyboard. Every change is written to the save at once.
#include <array>
#include <vector>

#include "core/sim_facet.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"

class SimCustomization : public SimFacet<SimCustomization> {
public:
    static constexpr int kLockMarks = 9;

    int previewAnimalIndex = 0;
    pl::Ref<pl::Transform> previewSpawnPos;
    pl::Ref<pl::Label> previewAnimalLabel;
    pl::Ref<pl::GameObject> customizeLockOverlay;
    std::array<pl::Ref<pl::GameObject>, kLockMarks> animalLockObjects{};  // by species index - 1
    pl::Ref<pl::Sprite> selectButtonBG;
    pl::Ref<pl::Label> selectButtonLabel;
    pl::Ref<pl::Slider> headSlider;
    pl::Ref<pl::Slider> earSlider;
    pl::Ref<pl::Slider> tailSlider;
    pl::Ref<pl::Slider> pawSlider;
    pl::Ref<pl::Slider> heightSlider;
    int colorIndex = 0;
    int colorManeIndex = 0;
    pl::Ref<pl::Sprite> playerPictureSprite;
    pl::Ref<pl::Sprite> playerManePictureSprite;
    pl::Ref<pl::Sprite> tintPreviewImage;
    pl::Ref<pl::GameObject> keyboardPanel;
    pl::Ref<pl::Label> keyboardNameDisplay;

    // Species preview and switch (sim_customization_species.cpp).
    void PreviewAnimal(int prevIndex);
    void PreviewAnimal1() { PreviewAnimal(0); }
    void PreviewAnimal2() { PreviewAnimal(1); }
    void PreviewAnimal3() { PreviewAnimal(2); }
    void PreviewAnimal4() { PreviewAnimal(3); }
    void PreviewAnimal5() { PreviewAnimal(4); }
    void PreviewAnimal6() { PreviewAnimal(5); }
    void PreviewAnimal7() { PreviewAnimal(6); }
    void PreviewAnimal8() { PreviewAnimal(7); }
    void PreviewAnimal9() { PreviewAnimal(8); }
    void PreviewAnimal10() { PreviewAnimal(9); }
    void SelectPreviewAnimal();
    void SetPlayerAnimal();
    void ShowCustomizationPanel();
    void FinishedCustomization();
    void EditPlayerName();

    // Looks (sim_customization_looks.cpp).
    void SetColor(int newColorIndex);
    void SetManeColor(int newColorManeIndex);
    void ChooseColor1() { SetColor(0); }
    void ChooseColor2() { SetColor(1); }
    void ChooseColor3() { SetColor(2); }
    void ChooseColor4() { SetColor(3); }
    void ChooseColor5() { SetColor(4); }
    void ChooseColor6() { SetColor(5); }
    void ChooseColor7() { SetColor(6); }
    void ChooseColor8() { SetColor(7); }
    void ChooseColor9() { SetColor(8); }
    void ChooseColor10() { SetColor(9); }
    void ChooseMane1() { SetManeColor(0); }
    void ChooseMane2() { SetManeColor(1); }
    void ChooseMane3() { SetManeColor(2); }
    void ChooseMane4() { SetManeColor(3); }
    void ChooseMane5() { SetManeColor(4); }
    void ChooseMane6() { SetManeColor(5); }
    void ChooseMane7() { SetManeColor(6); }
    void ChooseMane8() { SetManeColor(7); }
    void ChooseMane9() { SetManeColor(8); }
    void ChooseMane10() { SetManeColor(9); }
    void SetMale();
    void SetFemale();
    void ApplyTint(pl::Color newColor);
    void ScaleTail(float newSize);
    void ScaleEars(float newSize);
    void ScaleHead(float newSize);
    void ScalePaws(float newSize);
    void ScaleHeight(float newSize);

    // A body part's scale from its slider value 0..1: the square root of value + 0.5, within the
    // part's bounds (a value outside 0..1, or not a number, is taken as the nearest end).
    static float PartScale(float sliderValue, float lo, float hi);
    static float SliderValue(float sliderValue);

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);

private:
    bool SelectButtonShowsSelectable() const;
    // The played species' coat and mane tables, or none.
    const std::vector<std::string>* SpeciesLooks(bool mane) const;
    void SaveGender(int gender);
    static void RegisterLooks(pl::TypeBuilder<SimManager>& t);
};
