// The controlled animal's looks: coat and mane from the species' tables, gender, tint and the sizes
// of its body parts, each shown at once and saved under the animal's member keys.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/save/color_codec.h"
#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "player/player_controller.h"
#include "ui/sim_customization.h"

namespace {

constexpr float kLowestTint = 0.1f;  // a tint never darkens a channel to black

// Limits on the resulting scale, not on the slider value.
struct PartBounds {
    float lo, hi;
};
// The square root in PartScale runs from about 0.71 to 1.22, so the tail, ear and height bounds
// never cut it. The head and paw bounds do: slider values below 0.14 all give 0.8 and those above
// 0.94 all give 1.2.
constexpr PartBounds kTail{0.5f, 1.5f}, kEars{0.5f, 1.5f}, kHead{0.8f, 1.2f}, kPaws{0.8f, 1.2f},
    kHeight{0.7f, 1.4f};

}  // namespace

// Sliders give 0..1; a value from a script or a damaged save may not.
float SimCustomization::SliderValue(float sliderValue) {
    // NaN is tested first because every comparison with it is false, so std::clamp would hand it
    // back unchanged.
    return std::isnan(sliderValue) ? 0.0f : std::clamp(sliderValue, 0.0f, 1.0f);
}

float SimCustomization::PartScale(float sliderValue, float lo, float hi) {
    // The added 0.5 makes the middle of the slider the natural size: 0.5 gives the root of 1,
    // which is 1. Slider 0 gives about 0.71, which the head's lower bound raises to 0.8.
    return std::clamp(std::sqrt(SliderValue(sliderValue) + 0.5f), lo, hi);
}

// Looks up the species being played, not the one on the preview stage. The pointer leads into the
// manager's own table, so use it at once and do not keep it.
const std::vector<std::string>* SimCustomization::SpeciesLooks(bool mane) const {
    const SimManager& s = sim();
    if (s.curAnimalIndex < 0 || size_t(s.curAnimalIndex) >= s.animalColorStuff.size()) return nullptr;
    const auto& looks = s.animalColorStuff[size_t(s.curAnimalIndex)];
    return mane ? &looks.alternateManeColors : &looks.alternateAdultColors;
}

// The index is checked before anything changes, so field, body, save and picture move together.
// Without a player the choice is still saved and only the body is left out.
void SimCustomization::SetColor(int newColorIndex) {
    SimManager& s = sim();
    const std::vector<std::string>* coats = SpeciesLooks(false);
    // A swatch the species has no coat for changes nothing.
    if (!coats || newColorIndex < 0 || size_t(newColorIndex) >= coats->size()) return;
    colorIndex = newColorIndex;
    if (s.curPlayer) s.curPlayer->SetColor(newColorIndex, (*coats)[size_t(newColorIndex)]);
    s.store().SetInt(s.MemberKey(s.curPackIndex, stems::kWolfColor), newColorIndex);
    // The picture is chosen by age and coat: age 2 with coat 3 gives "cat2_3". Without a player,
    // age 0 is used.
    const int age = s.curPlayer ? s.curPlayer->curAgeIndex : 0;
    if (playerPictureSprite)
        playerPictureSprite->SetSpriteName("cat" + std::to_string(age) + "_" + std::to_string(newColorIndex));
}

// Follows the same path as SetColor with the mane table, its own save key and its own picture.
// Coats and manes are checked against separate lists, so an index valid for one may be refused for
// the other.
void SimCustomization::SetManeColor(int newColorManeIndex) {
    SimManager& s = sim();
    const std::vector<std::string>* manes = SpeciesLooks(true);
    if (!manes || newColorManeIndex < 0 || size_t(newColorManeIndex) >= manes->size()) return;
    colorManeIndex = newColorManeIndex;
    if (s.curPlayer) s.curPlayer->SetManeColor(newColorManeIndex, (*manes)[size_t(newColorManeIndex)]);
    s.store().SetInt(s.MemberKey(s.curPackIndex, stems::kWolfManeColor), newColorManeIndex);
    const int age = s.curPlayer ? s.curPlayer->curAgeIndex : 0;
    if (playerManePictureSprite)
        playerManePictureSprite->SetSpriteName("mane" + std::to_string(age) + "_" +
                                               std::to_string(newColorManeIndex));
}

// The tint compensates a per-gender colour difference, so it is applied again for the new gender.
void SimCustomization::SaveGender(int gender) {
    SimManager& s = sim();
    // The tint is taken from the preview image, the place where ApplyTint puts it. Without that
    // image the body's tint is left alone, but the gender is still saved.
    if (s.curPlayer && tintPreviewImage) s.curPlayer->SetTinting(tintPreviewImage->color);
    s.store().SetInt(s.MemberKey(s.curPackIndex, stems::kWolfGender), gender);
}

// The body changes first, because SaveGender then applies the tint again for the gender the body
// has by that time. Male is saved as 0, female as 1.
void SimCustomization::SetMale() {
    if (sim().curPlayer) sim().curPlayer->SetMale(sim().curPackIndex);
    SaveGender(0);
}

void SimCustomization::SetFemale() {
    if (sim().curPlayer) sim().curPlayer->SetFemale(sim().curPackIndex);
    SaveGender(1);
}

void SimCustomization::ApplyTint(pl::Color newColor) {
    SimManager& s = sim();
    // A channel that is not a number becomes 1, which leaves that channel undarkened. Red 0, green
    // 0.5 and blue 2 come out as 0.1, 0.5 and 1; the alpha passed in is dropped and always 1.
    auto channel = [](float c) { return std::isnan(c) ? 1.0f : std::clamp(c, kLowestTint, 1.0f); };
    const pl::Color tint{channel(newColor.r), channel(newColor.g), channel(newColor.b), 1};
    if (tintPreviewImage) tintPreviewImage->SetColor(tint);
    if (s.curPlayer) s.curPlayer->SetTinting(tint);
    s.store().SetString(s.MemberKey(s.curPackIndex, stems::kWolfTint), ColorCodec::Encode(tint));
    if (playerPictureSprite) playerPictureSprite->SetColor(tint);
}

namespace {

// Writes the part's scale and slider value and resizes the part on the player's body.
void ScalePart(SimManager& s, float sliderValue, PartBounds bounds, std::string_view sizeStem,
               std::string_view sliderStem, void (PlayerController::*resize)(float)) {
    const float scale = SimCustomization::PartScale(sliderValue, bounds.lo, bounds.hi);
    s.store().SetFloat(s.MemberKey(s.curPackIndex, sizeStem), scale);
    // The slider value is saved beside the scale because it cannot be worked back where the bounds
    // cut: head sliders 0 and 0.1 both give scale 0.8. ShowCustomizationPanel reads it to put the
    // slider back.
    s.store().SetFloat(s.MemberKey(s.curPackIndex, sliderStem), SimCustomization::SliderValue(sliderValue));
    // The member pointer lets one helper serve all five parts. Without a player the two values are
    // saved and nothing is resized.
    if (s.curPlayer) (s.curPlayer.get()->*resize)(scale);
}

}  // namespace

// Despite its name, newSize is the slider's position from 0 to 1 here and in the other four
// methods; ScalePart turns it into a scale.
void SimCustomization::ScaleTail(float newSize) {
    ScalePart(sim(), newSize, kTail, stems::kTailSize, stems::kTailSlider, &PlayerController::SetTailSize);
}
void SimCustomization::ScaleEars(float newSize) {
    ScalePart(sim(), newSize, kEars, stems::kEarSize, stems::kEarSlider, &PlayerController::SetEarSize);
}
void SimCustomization::ScaleHead(float newSize) {
    ScalePart(sim(), newSize, kHead, stems::kHeadSize, stems::kHeadSlider, &PlayerController::SetHeadSize);
}
void SimCustomization::ScalePaws(float newSize) {
    ScalePart(sim(), newSize, kPaws, stems::kPawSize, stems::kPawSlider, &PlayerController::SetPawSize);
}
void SimCustomization::ScaleHeight(float newSize) {
    ScalePart(sim(), newSize, kHeight, stems::kHeightSize, stems::kHeightSlider,
              &PlayerController::SetHeightSize);
}

// Called at the end of RegisterFacet, so these methods join the manager's type together with the
// rest of the facet.
void SimCustomization::RegisterLooks(pl::TypeBuilder<SimManager>& t) {
    t.Method("SetColor", &SimCustomization::SetColor);
    t.Method("SetManeColor", &SimCustomization::SetManeColor);
    t.Method("ChooseColor1", &SimCustomization::ChooseColor1);
    t.Method("ChooseColor2", &SimCustomization::ChooseColor2);
    t.Method("ChooseColor3", &SimCustomization::ChooseColor3);
    t.Method("ChooseColor4", &SimCustomization::ChooseColor4);
    t.Method("ChooseColor5", &SimCustomization::ChooseColor5);
    t.Method("ChooseColor6", &SimCustomization::ChooseColor6);
    t.Method("ChooseColor7", &SimCustomization::ChooseColor7);
    t.Method("ChooseColor8", &SimCustomization::ChooseColor8);
    t.Method("ChooseColor9", &SimCustomization::ChooseColor9);
    t.Method("ChooseColor10", &SimCustomization::ChooseColor10);
    t.Method("ChooseMane1", &SimCustomization::ChooseMane1);
    t.Method("ChooseMane2", &SimCustomization::ChooseMane2);
    t.Method("ChooseMane3", &SimCustomization::ChooseMane3);
    t.Method("ChooseMane4", &SimCustomization::ChooseMane4);
    t.Method("ChooseMane5", &SimCustomization::ChooseMane5);
    t.Method("ChooseMane6", &SimCustomization::ChooseMane6);
    t.Method("ChooseMane7", &SimCustomization::ChooseMane7);
    t.Method("ChooseMane8", &SimCustomization::ChooseMane8);
    t.Method("ChooseMane9", &SimCustomization::ChooseMane9);
    t.Method("ChooseMane10", &SimCustomization::ChooseMane10);
    t.Method("SetMale", &SimCustomization::SetMale);
    t.Method("SetFemale", &SimCustomization::SetFemale);
    t.Method("ApplyTint", &SimCustomization::ApplyTint);
    t.Method("ScaleTail", &SimCustomization::ScaleTail);
    t.Method("ScaleEars", &SimCustomization::ScaleEars);
    t.Method("ScaleHead", &SimCustomization::ScaleHead);
    t.Method("ScalePaws", &SimCustomization::ScalePaws);
    t.Method("ScaleHeight", &SimCustomization::ScaleHeight);
}
