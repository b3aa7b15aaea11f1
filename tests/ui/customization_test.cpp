// The customisation sub-panel in the default world: sizes by slider, coat, mane and gender, the
// tint, the name keyboard, the colour tabs and the species preview and switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/save_stems.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/media/texture_library.h"
#include "platform/ui/slider.h"
#include "player/animal_sounds_script.h"
#include "player/player_controller.h"
#include "tests/ui/menus_test_world.h"
#include "ui/custom_keyboard_script.h"
#include "ui/gui_manager.h"
#include "ui/ui_color_picker.h"

namespace {

// Drives the real default scene through its buttons, sliders and touches, then checks what the
// player sees against what the store holds. The fixture opens the panel before each test body
// runs, so a test starts with the customised flag already written and the HUD hidden behind the
// menu. Most checks pair a press with a saved key and a sprite, label or material, because a
// change has to reach both. Switching species and dragging on the picker also depend on time, so
// those tests step frames or seconds between the action and the check.
const std::string kPanel = "UI/Menu/Customization/";
const std::string kKeys = kPanel + "Keyboard/";

class CustomizationTest : public ::testing::Test, public menustest::MenusWorld {
protected:
    // The order matters: the Customize button sits inside the game menu, so the menu has to be
    // opened first.
    void SetUp() override {
        StartAndSettle();
        Press("UI/Hud/MenuButton");
        Press("UI/Menu/GameMenu/Buttons/Customize");
    }
    // Fixed to index 0, the member whose name is animalNames[0]. Some tests spell the same keys
    // out, such as 000TailSize, so a change in the key layout fails here instead of passing
    // unnoticed through the helper.
    std::string MemberKey(std::string_view stem) { return sim().MemberKey(0, stem); }
    // Presses one key object per character, so the text must consist of names found under the
    // keyboard. The tests pass capitals and leave the lower-casing to the keyboard.
    void Type(const std::string& keys) {
        for (char c : keys) Press(kKeys + std::string(1, c));
    }
    CustomKeyboardScript& Keyboard() { return Get<CustomKeyboardScript>(kPanel + "Keyboard"); }
};

// Presses nothing itself: the checks are on what SetUp caused.
TEST_F(CustomizationTest, OpeningThePanelCountsAsCustomising) {
    EXPECT_TRUE(Shown(kPanel));
    EXPECT_FALSE(Shown("UI/Hud/Joystick"));
    EXPECT_EQ(store().GetInt(sim().SpeciesKey(stems::kCustomizedWolf)), 1);
    EXPECT_TRUE(Get<TouchFollowCamera>("MainCamera").isOrbiting);
}

TEST_F(CustomizationTest, SlidersSizeTheBodyParts) {
    struct Case {
        float value;
        float tailEarHeight;
        float headPaw;
    };
    // The expected sizes follow two curves. Tail, ear and height match the square root of 0.5 +
    // value, so 0 gives 0.7071068 and 1 gives 1.2247449; head and paw match 0.8 + 0.4 * value. The
    // middle case comes last, leaving the tail at size 1 and slider 0.5, so the out-of-range call
    // below has to change both.
    const std::vector<Case> cases{{0, 0.7071068f, 0.8f}, {1, 1.2247449f, 1.2f}, {0.5f, 1, 1}};
    for (const Case& c : cases) {
        for (const char* part : {"Head", "Ear", "Tail", "Paw", "Height"})
            Get<pl::Slider>(kPanel + "Sizes/" + part).SetValue(c.value);
        EXPECT_FLOAT_EQ(store().GetFloat(MemberKey(stems::kTailSize)), c.tailEarHeight) << c.value;
        EXPECT_FLOAT_EQ(store().GetFloat(MemberKey(stems::kEarSize)), c.tailEarHeight) << c.value;
        EXPECT_FLOAT_EQ(store().GetFloat(MemberKey(stems::kHeightSize)), c.tailEarHeight) << c.value;
        EXPECT_FLOAT_EQ(store().GetFloat(MemberKey(stems::kHeadSize)), c.headPaw) << c.value;
        EXPECT_FLOAT_EQ(store().GetFloat(MemberKey(stems::kPawSize)), c.headPaw) << c.value;
        EXPECT_FLOAT_EQ(store().GetFloat("000TailSlider"), c.value) << c.value;
    }
    // A value from outside the slider's range is taken as its nearest end.
    sim().ScaleTail(7);
    EXPECT_FLOAT_EQ(store().GetFloat("000TailSize"), 1.2247449f);
    EXPECT_FLOAT_EQ(store().GetFloat("000TailSlider"), 1);
}

TEST_F(CustomizationTest, StoredSlidersComeBackWhenThePanelOpens) {
    // Writes the slider's key alone while the panel is already open. Showing the panel again must
    // read it back and also work out the tail size from it, since no size was stored here.
    store().SetFloat(MemberKey(stems::kTailSlider), 1);
    sim().ShowCustomizationPanel();
    EXPECT_FLOAT_EQ(Get<pl::Slider>(kPanel + "Sizes/Tail").value(), 1);
    EXPECT_FLOAT_EQ(store().GetFloat(MemberKey(stems::kTailSize)), 1.2247449f);
}

TEST_F(CustomizationTest, KeyboardTypesACapitalisedNameOfAtMostElevenLetters) {
    Press(kPanel + "Name");
    EXPECT_TRUE(Shown(kPanel + "Keyboard"));
    // Taken before any typing, to show that the keyboard opens with the current name in it.
    const std::string old = sim().animalNames[0];
    EXPECT_EQ(Keyboard().curAnimalName, old);
    Press(kKeys + "Clear");
    Type("REX");
    EXPECT_EQ(Text(kKeys + "NameDisplay"), "Rex");
    // Checked before Enter: the text being typed is already in the store under this key, while the
    // slot's and the member's names are checked after Enter.
    EXPECT_EQ(store().GetString("animalname"), "Rex");
    Press(kKeys + "Enter");
    EXPECT_FALSE(Shown(kPanel + "Keyboard"));
    EXPECT_EQ(sim().animalNames[0], "Rex");
    EXPECT_EQ(store().GetString("0SavedGameName"), "Rex");
    EXPECT_EQ(store().GetString(MemberKey(stems::kAnimalName)), "Rex");

    Press(kPanel + "Name");
    Press(kKeys + "Clear");
    // Typed apart from the rest so that the one-letter name is checked too. With the eleven
    // letters that follow, twelve are pressed: L is dropped, and Backspace then takes the name
    // from eleven letters to ten.
    Type("A");
    EXPECT_EQ(Keyboard().curAnimalName, "A");
    Type("BCDEFGHIJKL");  // the twelfth letter is one too many
    EXPECT_EQ(Keyboard().curAnimalName, "Abcdefghijk");
    Press(kKeys + "Backspace");
    EXPECT_EQ(Text(kKeys + "NameDisplay"), "Abcdefghij");
    Press(kKeys + "Exit");  // leaves the name as it was
    EXPECT_EQ(sim().animalNames[0], "Rex");

    Press(kPanel + "Name");
    Press(kKeys + "Clear");
    Press(kKeys + "Backspace");  // nothing left to erase
    Press(kKeys + "Enter");      // an empty name keeps the old one
    EXPECT_EQ(sim().animalNames[0], "Rex");
    EXPECT_EQ(store().GetString("0SavedGameName"), "Rex");
}

TEST_F(CustomizationTest, TintIsClampedShownSavedAndKeptAcrossGender) {
    sim().ApplyTint({0, 0.5f, 1, 0.3f});
    // Red 0 is raised to the floor of 0.1 and alpha 0.3 becomes 1; green and blue are already in
    // range and stay as given.
    const pl::Color tint{0.1f, 0.5f, 1, 1};
    EXPECT_EQ(Get<pl::Sprite>(kPanel + "TintPreview").color, tint);
    EXPECT_EQ(store().GetString("000WolfTint"), "AM3MzD0AAAA/AACAPwAAgD8=");
    EXPECT_EQ(Get<pl::Sprite>("UI/Hud/HuntersStrip/Player/Portrait").color, tint);
    Press(kPanel + "Gender/Female");
    EXPECT_EQ(store().GetInt(MemberKey(stems::kWolfGender)), 1);
    const pl::Color body = Get<pl::Material>("Player/ModelHolder/WolfSpider/Body").color();
    EXPECT_NEAR(body.r, 0.1f - 0.06f, 1e-5f);  // the female's colour difference taken off again
    EXPECT_NEAR(body.g, 0.5f - 0.02f, 1e-5f);
    // Going back must give exactly 0.1 red again, so the female's difference has to be taken from
    // the kept tint and must not build up with each switch.
    Press(kPanel + "Gender/Male");
    EXPECT_EQ(store().GetInt(MemberKey(stems::kWolfGender)), 0);
    EXPECT_NEAR(Get<pl::Material>("Player/ModelHolder/WolfSpider/Body").color().r, 0.1f, 1e-5f);
}

TEST_F(CustomizationTest, CoatAndManeSwatchesWithinTheSpeciesList) {
    // Swatch names count from 1 and stored indexes from 0, so Swatch2 saves 1 and shows coat 1.
    // The mane buttons below follow the same rule.
    Press(kPanel + "CoatOptions/Swatch2");
    EXPECT_EQ(store().GetInt("000WolfColor"), 1);
    EXPECT_EQ(Get<pl::Sprite>("UI/Hud/HuntersStrip/Player/Portrait").spriteName, "cat0_1");
    EXPECT_EQ(Get<pl::Material>("Player/ModelHolder/WolfSpider/Body").mainTexture(), "spider_coat1");
    sim().ChooseColor10();  // the spider has four coats: nothing changes
    EXPECT_EQ(store().GetInt("000WolfColor"), 1);
    EXPECT_EQ(sim().colorIndex, 1);

    Press(kPanel + "ColorTabs/Mane");
    EXPECT_TRUE(Shown(kPanel + "ManeOptions"));
    EXPECT_FALSE(Shown(kPanel + "CoatOptions"));
    EXPECT_EQ(Get<pl::Sprite>(kPanel + "ColorTabs/Mane").color,
              GUIManager::instance->settings_buttonActivityColors[0]);
    Press(kPanel + "ManeOptions/Mane2");
    EXPECT_EQ(store().GetInt(MemberKey(stems::kWolfManeColor)), 1);
    EXPECT_EQ(Get<pl::Sprite>("UI/Hud/HuntersStrip/Player/Mane").spriteName, "mane0_1");
    sim().ChooseMane3();  // past the spider's two manes
    EXPECT_EQ(store().GetInt(MemberKey(stems::kWolfManeColor)), 1);
}

TEST_F(CustomizationTest, TheSpeciesPlayedOrALockedOneCannotBeSelected) {
    Press(kPanel + "Species/Species1");  // the one played
    EXPECT_FALSE(Shown(kPanel + "LockOverlay"));
    EXPECT_EQ(Text(kPanel + "PreviewLabel"), sim().curPlayer->GetAnimalName(0));
    ASSERT_TRUE(sim().curPreviewAnimal);
    Press(kPanel + "Select");
    // The switch is a delayed call, so the stored index would still be 0 right after a wrong
    // press. Asking whether the call is pending catches it at once.
    EXPECT_FALSE(sim().IsInvoking("SetPlayerAnimal"));

    // Has to come before the press, which is what shows the overlay and the locked button. Locks
    // count from 0 and buttons from 1, so Lock1 belongs to Species2.
    world.Find(kPanel + "Species/Locks/Lock1")->SetActive(true);  // the scene locks species 1
    Press(kPanel + "Species/Species2");
    EXPECT_TRUE(Shown(kPanel + "LockOverlay"));
    {
        // The preview wears the other animal's own mesh and coat.
        auto* sounds = sim().curPreviewAnimal->GetComponentInChildren<AnimalSoundsScript>();
        ASSERT_TRUE(sounds && sounds->myRenderer);
        EXPECT_EQ(sounds->myRenderer->mesh, sim().curPlayer->GetAnimalMesh(1));
        EXPECT_EQ(sounds->myRenderer->material(), sim().curPlayer->GetAnimalMaterial(1));
    }
    EXPECT_EQ(Get<pl::Sprite>(kPanel + "Select").spriteName, "button2");
    EXPECT_EQ(Text(kPanel + "Select/Text"), "locked");
    Press(kPanel + "Select");
    EXPECT_FALSE(sim().IsInvoking("SetPlayerAnimal"));
    EXPECT_EQ(store().GetInt("0AnimalIndex"), 0);
}

TEST_F(CustomizationTest, SelectingAnotherSpeciesSwitchesTheSlotTwoSecondsLater) {
    Press(kPanel + "Species/Species2");
    EXPECT_EQ(Get<pl::Sprite>(kPanel + "Select").spriteName, "button1");
    EXPECT_EQ(Text(kPanel + "Select/Text"), "select");
    Press(kPanel + "Select");
    // The two waits bracket the delay: nothing has changed at 1.9 s, and the switch is done by 2.1
    // s.
    Advance(1.9f);
    EXPECT_EQ(store().GetInt("0AnimalIndex"), 0);
    Advance(0.2f);
    EXPECT_EQ(store().GetInt("0AnimalIndex"), 1);
    EXPECT_EQ(sim().curAnimalIndex, 1);
    EXPECT_TRUE(Shown(kPanel));
    // The panel is still open after the switch, so the new species counts as customised as well,
    // under its own key.
    EXPECT_EQ(store().GetInt("01CustomizedWolf"), 1);
}

TEST_F(CustomizationTest, PickerSamplesUnderTheThumbAndADragTintsWithItsLastPlace) {
    Frames(1);  // the picker starts once its panel shows
    auto& picker = Get<UIColorPicker>(kPanel + "Picker");
    const pl::Texture2D* spectrum = world.Service<pl::TextureLibrary>().Load("hue_value");
    ASSERT_NE(spectrum, nullptr);
    EXPECT_EQ(picker.GetColor(), spectrum->GetPixelBilinear(0.5f, 0.5f));  // the thumb starts at the centre
    EXPECT_EQ(picker.value(), picker.GetColor());

    const pl::Vector2 centre = picker.colorSpectrum->screenPosition();
    const float width = picker.colorSpectrum->screenRect().size().x;
    auto& in = world.Service<pl::Input>();
    // The touch is placed relative to the spectrum's centre in screen units, so the test does not
    // depend on where the panel lies.
    in.TouchDown(0, centre + pl::Vector2{40, 0});
    Frames(1);
    // The picker samples first and moves the thumb afterwards, so its value runs one frame behind
    // the finger.
    EXPECT_EQ(picker.value(), spectrum->GetPixelBilinear(0.5f, 0.5f));  // taken before the thumb moved
    EXPECT_NEAR(picker.thumb->screenPosition().x, centre.x + 40, 1e-3f);
    in.TouchMove(0, centre + pl::Vector2{-40, 30});
    Frames(1);
    // The finger is now at (-40, 30), but the colour still comes from the previous place, 40 to
    // the right of the centre. Dividing by the width turns that distance into a texture
    // coordinate.
    const pl::Color before = spectrum->GetPixelBilinear(0.5f + 40 / width, 0.5f);
    EXPECT_EQ(picker.value(), before);
    const pl::Color shown = Get<pl::Sprite>(kPanel + "TintPreview").color;
    // The preview goes through the same 0.1 floor as a tint applied directly, so a dark sample is
    // not shown exactly as picked.
    EXPECT_NEAR(shown.r, std::max(before.r, 0.1f), 1e-6f);
    EXPECT_NEAR(shown.g, std::max(before.g, 0.1f), 1e-6f);
    // Checked with the finger still down: the tint is saved during the drag, without waiting for
    // the release.
    EXPECT_TRUE(store().HasKey(MemberKey(stems::kWolfTint)));
    // A finger far off the spectrum keeps the thumb on it.
    in.TouchMove(0, centre + pl::Vector2{900, 0});
    Frames(1);
    // The thumb stops 72 local units from the centre, although the finger is 900 screen units
    // away.
    EXPECT_FLOAT_EQ(picker.thumb->transform().localPosition().x, (160 - 16) / 2.0f);
    in.TouchUp(0, centre);
    Frames(1);
    // A spectrum shrunk to nothing keeps the colour held.
    const pl::Color held = picker.value();
    // With no width or height there is no place to sample, so the last colour has to be returned.
    picker.colorSpectrum->size = {0, 0};
    EXPECT_EQ(picker.GetColor(), held);
}

}  // namespace
