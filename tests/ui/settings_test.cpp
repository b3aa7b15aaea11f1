// The settings panel in the default world: its pages, steps and switches pressed as a player does,
// what they change, the keys they write, their clicks, and the silent restore at the next start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/save_key.h"
#include "core/save/save_stems.h"
#include "platform/core/world.h"
#include "platform/media/audio_listener.h"
#include "platform/media/media_world.h"
#include "tests/ui/menus_test_world.h"
#include "ui/gui_manager.h"

namespace {

// Drives the settings panel through its buttons, or sets an index and calls its applier, and
// checks four results: the engine object changed, the label, the slot's saved key and the click
// played. A step button moves an index within its limits and the applier turns that index into
// engine values. The fixture's tests begin with a started world, while the restore test fills the
// store first because settings are read during the start. Click counts run from the start of the
// world, so each expected number covers all presses made so far in its test.
const std::string kSettings = "UI/Menu/Settings/";
const std::string kGameplay = kSettings + "GameplayPage/";
const std::string kGraphics = kSettings + "GraphicsPage/";
const std::string kAudio = kSettings + "AudioPage/";

class SettingsTest : public ::testing::Test, public menustest::MenusWorld {
protected:
    void SetUp() override { StartAndSettle(); }
    // The settings panel open on the page whose tab is `tab`.
    void OpenPage(const std::string& tab) {
        // The settings button toggles the panel, so pressing it while the panel is open would
        // close it; this check lets a test change pages freely.
        if (!Shown("UI/Menu/Settings")) Press("UI/Hud/SettingsButton");
        Press(kSettings + "Tabs/" + tab);
    }
    int Ups() { return Plays("ui_volume_up"); }
    int Downs() { return Plays("ui_volume_down"); }
    // A reference to the world's shared quality settings, so tests can swap the level list that
    // the simulation then works with.
    pl::QualitySettings& Quality() { return world.Service<pl::MediaWorld>().quality; }
};

TEST_F(SettingsTest, PagesShowOneAtATimeWithTheirTabLit) {
    OpenPage("Graphics");
    GUIManager& g = *GUIManager::instance;
    // Pages are indexed from 0 with Graphics at 1. In both colour tables entry 0 is the lit look
    // and entry 1 the unlit one.
    EXPECT_EQ(g.settings_CurPageIndex, 1);
    // The page constants end in a slash and Shown throws when nothing is found, so the path lookup
    // has to accept a trailing slash.
    EXPECT_FALSE(Shown(kGameplay));
    EXPECT_TRUE(Shown(kGraphics));
    EXPECT_FALSE(Shown(kAudio));
    EXPECT_EQ(Get<pl::Sprite>(kSettings + "Tabs/Graphics").color, g.settings_buttonActivityColors[0]);
    EXPECT_EQ(Get<pl::Sprite>(kSettings + "Tabs/Save").color, g.settings_buttonActivityColors[1]);
    EXPECT_EQ(Get<pl::Label>(kSettings + "Tabs/Audio/Text").color, g.settings_textActivityColors[1]);
    // One tab press, one page sound; opening the panel with the settings button adds none.
    EXPECT_EQ(Plays("ui_page"), 1);
    // The settings button closes the panel again.
    Press("UI/Hud/SettingsButton");
    EXPECT_FALSE(Shown("UI/Menu/Settings"));
}

TEST_F(SettingsTest, GraphicsStepsClickTheOtherWayAndStayAtTheirLimits) {
    OpenPage("Graphics");
    // Quality starts at 2, so two presses reach the top index of 4.
    Press(kGraphics + "Quality/Raise");
    Press(kGraphics + "Quality/Raise");
    EXPECT_EQ(sim().qualityIndex, 4);
    EXPECT_EQ(Text(kGraphics + "Quality/Value"), "Very High");
    // Kept to tell a press that applies nothing from one that applies the same level again, which
    // the index alone can't show.
    const int changes = Quality().changeCount();
    Press(kGraphics + "Quality/Raise");  // at the top: nothing applies, the down click still plays
    EXPECT_EQ(sim().qualityIndex, 4);
    EXPECT_EQ(Quality().changeCount(), changes);
    // On this page Raise plays the down click, and the press at the limit counts too: three
    // presses, three clicks.
    EXPECT_EQ(Downs(), 3);
    EXPECT_EQ(Ups(), 0);
    EXPECT_EQ(SlotInt(std::string(stems::kQualitySettings)), 4);
}

// The five steps are spread over the engine's own list of levels. With six levels the middle step
// takes 6 / 2 - 1 = 2 and the top step the last one, 5; Low and Medium share level 2. Blur is off
// only at the lowest step.
TEST_F(SettingsTest, StockQualityLevelsByStep) {
    struct Case {
        int index;
        int level;
        bool blur;
        const char* label;
    };
    const std::vector<Case> cases{{0, 1, false, "Very Low"},
                                  {1, 2, true, "Low"},
                                  {2, 2, true, "Medium"},
                                  {3, 4, true, "High"},
                                  {4, 5, true, "Very High"}};
    ASSERT_EQ(Quality().levelCount(), 6);
    for (const Case& c : cases) {
        // The index is set directly so that each row tests the applier alone, without the step
        // buttons or their limits.
        sim().qualityIndex = c.index;
        sim().ManageQualitySetting();
        EXPECT_EQ(Quality().GetQualityLevel(), c.level) << c.index;
        // Each change must be made without the engine's expensive adjustments, which could stall
        // the game while it is running.
        EXPECT_FALSE(Quality().lastChangeWasExpensive()) << c.index;
        EXPECT_EQ(sim().myBlurScript->enabled(), c.blur) << c.index;
        EXPECT_EQ(Text(kGraphics + "Quality/Value"), c.label) << c.index;
    }
}

TEST_F(SettingsTest, QualityOnAOneLevelDeviceTakesItsOnlyLevel) {
    // With one level the middle step works out as 1 / 2 - 1 = -1 in whole numbers, which has to be
    // brought up to 0 before it is used as a level.
    Quality().SetLevels({{"Only"}});
    sim().qualityIndex = 2;  // asks for level 6 / 2 - 1 of a six-level list: -1 here
    sim().ManageQualitySetting();
    EXPECT_EQ(Quality().GetQualityLevel(), 0);
    // An empty list leaves no level to choose. The call must still finish and write a label, here
    // the lowest one although the index was set to 2 above.
    Quality().SetLevels({});
    sim().ManageQualitySetting();
    EXPECT_EQ(Text(kGraphics + "Quality/Value"), "Very Low");
}

TEST_F(SettingsTest, HighViewDistanceSetsEveryRangeAndHalfTheExtraSpawns) {
    // Five extra spawners and a flora mover, as a larger scene has them.
    pl::GameObject& mover = world.CreateObject("FloraMover");
    sim().faunaMoveCollider = &mover.AddComponent<pl::CapsuleCollider>();
    std::vector<pl::GameObject*> extras;
    // The scene's own spawners are dropped from the list so that only these five are counted and
    // switched.
    sim().extraAnimalSpawns.clear();
    for (int i = 0; i < 5; ++i) {
        extras.push_back(&world.CreateObject("Extra" + std::to_string(i)));
        sim().extraAnimalSpawns.push_back(extras.back());
    }
    OpenPage("Graphics");
    // One step up from Medium, index 2, to High, index 3.
    Press(kGraphics + "ViewDistance/Raise");
    EXPECT_EQ(sim().viewDistanceIndex, 3);
    // The other ranges go with the camera's 120: fog end and trees reach 5 further, the spawn
    // trigger 15 and the flora mover 25, so things are switched on before they come into view.
    EXPECT_FLOAT_EQ(Get<pl::Camera>("MainCamera").farClipPlane, 120);
    EXPECT_FLOAT_EQ(Get<pl::SphereCollider>("Player/SpawnEnabler").radius, 135);
    EXPECT_FLOAT_EQ(world.Service<pl::MediaWorld>().render.fogEndDistance, 125);
    EXPECT_FLOAT_EQ(world.Service<pl::MediaWorld>().render.fogDensity, 0.004f);
    EXPECT_FLOAT_EQ(sim().faunaMoveCollider->radius, 145);
    EXPECT_FLOAT_EQ(Get<pl::Terrain>("World/Terrain").treeDistance, 125);
    // Half of five in whole numbers is 2, so the first two spawners are on and the last three off.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(extras[size_t(i)]->activeSelf(), i < 2) << i;
    EXPECT_EQ(Text(kGraphics + "ViewDistance/Value"), "High");
    // Down to Medium every extra spawner is off; Low leaves them so.
    Press(kGraphics + "ViewDistance/Lower");
    // The second press goes from Medium, index 2, to Low, index 1, where the camera's range is 75.
    Press(kGraphics + "ViewDistance/Lower");
    for (pl::GameObject* extra : extras) EXPECT_FALSE(extra->activeSelf());
    EXPECT_FLOAT_EQ(Get<pl::Camera>("MainCamera").farClipPlane, 75);
}

TEST_F(SettingsTest, FloraStepsSetEveryTerrain) {
    OpenPage("Graphics");
    Press(kGraphics + "FloraDistance/Raise");
    // Flora quality starts at 2, so two presses reach 0 and the third finds it at its limit.
    Press(kGraphics + "FloraQuality/Lower");
    Press(kGraphics + "FloraQuality/Lower");
    Press(kGraphics + "FloraQuality/Lower");  // at 0 already
    const auto& terrain = Get<pl::Terrain>("World/Terrain");
    // The distance step sets both the detail and the billboard distance, and the quality step sets
    // the density, which stays above zero even at its lowest.
    EXPECT_FLOAT_EQ(terrain.detailObjectDistance, 50);
    EXPECT_FLOAT_EQ(terrain.treeBillboardDistance, 90);
    EXPECT_FLOAT_EQ(terrain.detailObjectDensity, 0.1f);
    EXPECT_EQ(Text(kGraphics + "FloraQuality/Value"), "Very Low");
    // Lower plays the up click on this page. The three come from the quality presses, including
    // the one at the limit; the raise of the distance plays a down click.
    EXPECT_EQ(Ups(), 3);
}

TEST_F(SettingsTest, RotationSpeedAndTransparencyApplyAgainAtTheirLimits) {
    OpenPage("Gameplay");
    // Enough presses to reach the lowest speed, 1.
    for (int i = 0; i < 5; ++i) Press(kGameplay + "RotationSpeed/Lower");
    EXPECT_EQ(sim().touchRotationSpeed, 1);
    auto& camera = Get<TouchFollowCamera>("MainCamera");
    // Cleared by hand, so that the value 0.6 after a press at the limit can only come from the
    // setting being applied again.
    camera.touchRotSpeedModifier = 0;
    Press(kGameplay + "RotationSpeed/Lower");
    EXPECT_EQ(sim().touchRotationSpeed, 1);
    EXPECT_FLOAT_EQ(camera.touchRotSpeedModifier, 0.6f);
    // Five presses plus the one at the limit. Here Lower plays the down click, the reverse of the
    // graphics page.
    EXPECT_EQ(Downs(), 6);

    for (int i = 0; i < 6; ++i) Press(kGameplay + "UITransparency/Raise");
    EXPECT_EQ(sim().uiTransparencyIndex, 10);
    // Alpha is the index divided by 13, so the top index of 10 leaves the HUD at about 0.77, not
    // fully opaque.
    EXPECT_FLOAT_EQ(Get<pl::Sprite>("UI/Hud/MenuButton").alpha(), 10.0f / 13);
    EXPECT_FLOAT_EQ(Get<pl::Label>("UI/Hud/Clock").alpha(), 0.7692308f);
    // Set directly to check the bottom of the scale, where 0 / 13 makes the HUD fully transparent.
    sim().uiTransparencyIndex = 0;
    sim().ManageUITransparency();
    EXPECT_FLOAT_EQ(Get<pl::Sprite>("UI/Hud/Actions/Attack").alpha(), 0);
}

TEST_F(SettingsTest, VolumesMoveWithinRangeAndClickOnlyWhenTheyMove) {
    OpenPage("Audio");
    EXPECT_FLOAT_EQ(sim().volume_UI, 1);  // the first start's click volume, though the level is 5
    Press(kAudio + "Volume/Raise");       // at 10: silent, nothing written
    EXPECT_EQ(Ups(), 0);
    // At the limit the press does not write the slot's key either, so the setting still counts as
    // unsaved at the next start.
    EXPECT_FALSE(store().HasKey(sim().SlotKey(stems::kGameVolume)));
    Press(kAudio + "UIVolume/Raise");
    // The level goes from 5 to 6 and the volume becomes a tenth of it. An up press thus lowers the
    // first start's volume of 1 to 0.6.
    EXPECT_FLOAT_EQ(sim().volume_UI, 0.6f);
    EXPECT_EQ(Ups(), 1);
    Press(kAudio + "Volume/Lower");
    EXPECT_FLOAT_EQ(pl::AudioListener::volume(world), 0.9f);
    EXPECT_EQ(Text(kAudio + "Volume/Value"), "9");
    Press(kAudio + "MusicVolume/Lower");
    // Music starts at level 5, so one step down gives 4 in the key and 0.4 on the source.
    EXPECT_FLOAT_EQ(Get<pl::AudioSource>("Zones/Music").volume(), 0.4f);
    EXPECT_EQ(SlotInt(std::string(stems::kMusicVolume)), 4);
    EXPECT_EQ(Downs(), 2);
}

TEST_F(SettingsTest, SwitchesSetTheirTargetKeyAndLabel) {
    struct Case {
        // `page` is both the tab's name and the start of the page object's name: Gameplay opens
        // GameplayPage. `row` and `button` complete the path.
        std::string page, row, button;
        std::string_view stem;
        int keyValue;
        const char* label;
    };
    // A key's value does not say on or off by itself. The Deactivate keys hold 1 for off, the
    // water key holds 1 for low quality, and the music key holds 0 for off.
    const std::vector<Case> cases{
        {"Gameplay", "Blood", "On", stems::kActivateBlood, 1, "On"},
        {"Gameplay", "LockedCamera", "On", stems::kActivateLockedCamera, 1, "On"},
        {"Gameplay", "Tooltips", "Off", stems::kDeactivateTooltips, 1, "Off"},
        {"Graphics", "Shadows", "On", stems::kActivateShadows, 1, "On"},
        {"Graphics", "WaterQuality", "Off", stems::kWaterQuality, 1, "Low"},
        {"Graphics", "Reflections", "On", stems::kActivateReflections, 1, "On"},
        {"Graphics", "PostProcessing", "Off", stems::kDeactivatePostProcessing, 1, "Off"},
        {"Audio", "Music", "Off", stems::kActivateMusic, 0, "Off"},
    };
    for (const Case& c : cases) {
        // The panel stays open between cases, so only the first one presses the settings button;
        // the rest just change tabs.
        OpenPage(c.page);
        Press(kSettings + c.page + "Page/" + c.row + "/" + c.button);
        EXPECT_EQ(SlotInt(std::string(c.stem)), c.keyValue) << c.row;
        EXPECT_EQ(Text(kSettings + c.page + "Page/" + c.row + "/Value"), c.label) << c.row;
    }
    // Checked after the whole loop, so each switch must also have survived the presses that came
    // after it.
    EXPECT_TRUE(sim().IsBloodOn());
    EXPECT_TRUE(Get<TouchFollowCamera>("MainCamera").stayBehindTarget);
    EXPECT_FALSE(sim().IsTooltipsOn());
    EXPECT_EQ(Get<pl::Light>("Sun").shadows, pl::LightShadows::Soft);
    EXPECT_EQ(Get<pl::Renderer>("GraphicsSettings/LakeSurface").sharedMaterial(),
              sim().lowQualityWaterMat.get());
    // Reflections are written to the high-quality material even while the lake is using the low
    // one, so they are in place when the water is switched back.
    EXPECT_FLOAT_EQ(sim().highQualityWaterMat->GetFloat("_ReflectionIntensity"), 0.45f);
    EXPECT_TRUE(Get<pl::WaterReflection>("GraphicsSettings/LakeSurface").enabled());
    EXPECT_FALSE(Get<pl::PostProcessing>("MainCamera").enabled());
    // Each on clicked up and each off down; low water counts as on.
    EXPECT_EQ(Ups(), 5);
    EXPECT_EQ(Downs(), 3);
}

TEST_F(SettingsTest, SavePageListsEachSlotsLeaderOrEmpty) {
    // Slots count from 0 in keys and from 1 on the page, so slot 2 is shown as Slot3. Writing
    // after the start is enough, because the page reads the names when it opens.
    store().SetString(SaveKey::Slot(2, stems::kSavedGameName), "Rex");
    OpenPage("Save");
    EXPECT_EQ(Text(kSettings + "SavePage/Slot3/Label"), "Rex");
    EXPECT_EQ(Text(kSettings + "SavePage/Slot2/Label"), "-------- EMPTY --------");
}

// The next start of the slot restores every saved setting through its applier, silently; stored
// values out of range are brought into range rather than read past a table.
TEST(SettingsRestoreTest, NextStartRestoresSilentlyAndClamps) {
    menustest::MenusWorld w;
    auto& store = w.store();
    // Builds keys for slot 0, the slot that this world starts.
    auto slotKey = [](std::string_view stem) { return SaveKey::Slot(0, stem); };
    // All values must be stored before StartAndSettle, the only point at which they are read here.
    store.SetInt(slotKey(stems::kViewDistanceSettings), 4);
    // 99 is past the last quality step and must come back as 4, -3 as flora quality 0, and
    // rotation speed 0 as its minimum of 1.
    store.SetInt(slotKey(stems::kQualitySettings), 99);
    store.SetInt(slotKey(stems::kFloraQualitySettings), -3);
    store.SetInt(slotKey(stems::kRotationSpeedSettings), 0);
    store.SetInt(slotKey(stems::kUIVolume), 7);
    store.SetInt(slotKey(stems::kActivateBlood), 1);
    store.SetInt(slotKey(stems::kDeactivateTooltips), 1);
    store.SetInt(slotKey(stems::kWaterQuality), 1);
    store.SetInt(slotKey(stems::kDeactivatePostProcessing), 1);
    w.StartAndSettle();
    SimManager& s = w.sim();
    // The restored values can be relied on only once the late part of the start has finished.
    EXPECT_TRUE(s.hasDoneLateStart);
    EXPECT_FLOAT_EQ(w.Get<pl::Camera>("MainCamera").farClipPlane, 160);
    EXPECT_EQ(w.Text("UI/Menu/Settings/GraphicsPage/ViewDistance/Value"), "Very High");
    EXPECT_EQ(s.qualityIndex, 4);
    EXPECT_EQ(s.floraQualityIndex, 0);
    EXPECT_EQ(s.touchRotationSpeed, 1);
    // A saved UI volume replaces the first start's full click volume: level 7 gives 0.7.
    EXPECT_FLOAT_EQ(s.volume_UI, 0.7f);
    EXPECT_TRUE(s.isBloodOn);
    EXPECT_FALSE(s.isTooltipsOn);
    EXPECT_EQ(w.Get<pl::Renderer>("GraphicsSettings/LakeSurface").sharedMaterial(),
              s.lowQualityWaterMat.get());
    EXPECT_FALSE(w.Get<pl::PostProcessing>("MainCamera").enabled());
    // The appliers run here without the buttons' clicks, so both counts stay at zero.
    EXPECT_EQ(w.Plays("ui_volume_up") + w.Plays("ui_volume_down"), 0);
    // A setting never saved is not applied: its key stays unwritten and its label as designed.
    EXPECT_FALSE(store.HasKey(slotKey(stems::kFloraDistanceSettings)));
    EXPECT_EQ(w.Text("UI/Menu/Settings/GraphicsPage/FloraDistance/Value"), "Medium");
}

}  // namespace
