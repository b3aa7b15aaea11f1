// The map, minimap and radar in the default world: the minimap follows the player, markers come and
// go with distance and discovery, the map toggles, fast travel takes the player home to another
// den, and the radar shows the animals around.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/save_key.h"
#include "core/save/save_stems.h"
#include "platform/core/world.h"
#include "platform/physics/sphere_collider.h"
#include "platform/ui/button.h"
#include "player/player_controller.h"
#include "tests/ui/menus_test_world.h"
#include "ui/gui_manager.h"
#include "wildlife/enemy_behavior_controller.h"

namespace {

// Checks the map, minimap and radar by changing the simulation or the save store, calling the
// SimManager step that redraws them, and reading the resulting sprites by scene path. Each test
// gets a new fixture, so a started and settled world of its own. The map's markers are placed
// first and the minimap's copies are worked out from them, so a test that moves a den must refresh
// the big map before it reads a marker. The radar tests reuse the same fixture and add their own
// list of animals.
const std::string kMap = "UI/Menu/Map/";
const std::string kMini = "UI/Hud/Minimap/Pivot/";

class MapTest : public ::testing::Test, public menustest::MenusWorld {
protected:
    void SetUp() override { StartAndSettle(); }
    pl::Transform& PlayerBody() { return sim().curPlayer->transform(); }
    pl::Sprite& Marker(const std::string& path) { return Get<pl::Sprite>(path); }
};

// Both cases fit offset = 0.46 + position * 0.00046, with world x going to texture x and world z
// to texture y: 500 gives 0.46 + 0.23 = 0.69, and -500 gives 0.46 - 0.23 = 0.23.
TEST_F(MapTest, MiniMapTextureScrollsWithThePlayer) {
    struct Case {
        pl::Vector3 at;
        pl::Vector2 offset;
    };
    for (const Case& c : {Case{{0, 0, 0}, {0.46f, 0.46f}}, Case{{500, 0, -500}, {0.69f, 0.23f}}}) {
        PlayerBody().SetPosition(c.at);
        sim().ScrollMiniMap();
        const pl::Vector2 offset = Get<pl::Material>(kMini + "MapTexture").mainTextureOffset();
        EXPECT_NEAR(offset.x, c.offset.x, 1e-5f);
        EXPECT_NEAR(offset.y, c.offset.y, 1e-5f);
    }
}

TEST_F(MapTest, DenMarkersFollowSpeciesAndDiscovery) {
    // The den is moved to round numbers so the marker can be worked out by hand: the map takes
    // 0.23 pixels per world unit, with z as its y, so (100, -40) lands at (23, -9.2).
    world.Find("World/Dens/MeadowDen/Center")->transform().SetPosition({100, 0, -40});
    // A den the animal can not use has no marker, and its entrance is shut.
    sim().curPlayer->animal.denIndexes = {true, false};
    pl::GameObject& snowDoor = world.CreateObject("SnowDoor");
    sim().denList[1].denEnterTrigger = &snowDoor.AddComponent<pl::SphereCollider>();
    pl::GameObject& meadowDoor = world.CreateObject("MeadowDoor");
    sim().denList[0].denEnterTrigger = &meadowDoor.AddComponent<pl::SphereCollider>();
    // Shut beforehand, so that finding it enabled afterwards shows that ActivateAnimalTypeDens
    // opens the entrances of usable dens as well as closing the others.
    sim().denList[0].denEnterTrigger->SetEnabled(false);
    sim().ActivateAnimalTypeDens();
    EXPECT_TRUE(sim().denList[0].denEnterTrigger->enabled());
    EXPECT_FALSE(sim().denList[1].denEnterTrigger->enabled());

    sim().UpdateMainMapIcons();
    pl::Sprite& den0 = Marker(kMap + "Dens/Den0");
    EXPECT_FALSE(world.Find(kMap + "Dens/Den1")->activeSelf());
    EXPECT_TRUE(den0.gameObject().activeSelf());
    EXPECT_NEAR(den0.transform().localPosition().x, 23, 1e-4f);
    EXPECT_NEAR(den0.transform().localPosition().y, -9.2f, 1e-4f);
    // An allowed but undiscovered den still has a marker, only with a placeholder sprite and a
    // disabled button.
    EXPECT_EQ(den0.spriteName, "hiddenObject");
    EXPECT_FALSE(Get<pl::Button>(kMap + "Dens/Den0").enabled());

    // Discovery is stored per species and den index. The marker picks it up at the next
    // UpdateMainMapIcons, which also changes the sprite of the minimap's copy.
    store().SetInt(sim().SpeciesKey(stems::kDensDiscovered, 0), 1);
    sim().UpdateMainMapIcons();
    EXPECT_EQ(den0.spriteName, "houseIcon");
    EXPECT_EQ(Marker(kMini + "Dens/Den0").spriteName, "houseIcon");
    EXPECT_TRUE(Get<pl::Button>(kMap + "Dens/Den0").enabled());
    // Boss markers stand where the arenas are.
    const pl::Vector3 arena = world.Find("World/BossArenas/VenomQueen")->transform().position();
    EXPECT_NEAR(Marker(kMap + "Bosses/Boss0").transform().localPosition().x, arena.x * 0.23f, 1e-3f);
}

// A marker within reach of the player's shows on the minimap three times as far off; past it, none.
TEST_F(MapTest, MiniMapMarkersShowNearThePlayerOnly) {
    // With the player at the world origin, a marker's local x is also its distance from the player
    // in map pixels.
    PlayerBody().SetPosition({0, 0, 0});
    struct Case {
        float pixels;
        bool shown;
    };
    for (const Case& c : {Case{20, true}, Case{30, false}}) {
        // The marker is moved by hand, so UpdateMainMapIcons must not run in between: it would put
        // the marker back at its den. The limit lies between 20 and 30 pixels, and 20 shows at 20
        // * 3 = 60.
        Marker(kMap + "Dens/Den0").transform().SetLocalPosition({c.pixels, 0, 0});
        sim().UpdateMiniMapIconsOnce();
        EXPECT_EQ(world.Find(kMini + "Dens/Den0")->activeSelf(), c.shown) << c.pixels;
        if (c.shown) {
            EXPECT_NEAR(Marker(kMini + "Dens/Den0").transform().localPosition().x, 60, 1e-4f);
        }
    }
    // A marker that the map hides never shows.
    Marker(kMap + "Dens/Den0").transform().SetLocalPosition({5, 0, 0});
    // At 5 pixels the marker is well within reach, so only its inactive state on the map can keep
    // the minimap's copy off.
    world.Find(kMap + "Dens/Den0")->SetActive(false);
    sim().UpdateMiniMapIconsOnce();
    EXPECT_FALSE(world.Find(kMini + "Dens/Den0")->activeSelf());
}

TEST_F(MapTest, MapButtonTogglesAndTipsFastTravelOncePerSlot) {
    Press("UI/Hud/MapButton");
    EXPECT_TRUE(Shown("UI/Menu/Map"));
    EXPECT_FALSE(GUIManager::instance->tooltipPanel->activeSelf());  // no home den yet
    Press("UI/Hud/MapButton");
    EXPECT_FALSE(Shown("UI/Menu/Map"));
    EXPECT_EQ(Plays("ui_click"), 2);

    // A discovered den is the condition for the fast-travel tip; the first opening above went
    // without one because this was false.
    sim().denIsDiscovered = true;
    Press("UI/Hud/MapButton");
    EXPECT_EQ(GUIManager::instance->tooltipTitleText->text, "Fast-Travel");
    EXPECT_EQ(SlotInt(std::string(stems::kToolTipShowMapPanel)), 1);
    // Blanking the title makes a repeated tip visible, since a second showing would write the text
    // again.
    GUIManager::instance->tooltipTitleText->SetText("");
    Press("UI/Menu/Map/Close");
    Press("UI/Hud/MapButton");
    EXPECT_EQ(GUIManager::instance->tooltipTitleText->text, "");
}

TEST_F(MapTest, FastTravelMakesTheDenHomeAndMovesThePlayerThere) {
    Press("UI/Hud/MapButton");
    // The new den is saved and the map and HUD are hidden at once; the move itself waits for two
    // timed steps, FlashScreen and then ResetGame.
    sim().TeleportToDen1();
    EXPECT_EQ(store().GetInt("00CurrentDen"), 1);
    EXPECT_FALSE(Shown("UI/Menu/Map"));
    EXPECT_FALSE(Shown("UI/Hud"));
    EXPECT_TRUE(sim().IsInvoking("FlashScreen"));
    // Long enough for FlashScreen to have run and for ResetGame to be the pending step.
    Advance(0.15f);
    EXPECT_FALSE(sim().IsInvoking("FlashScreen"));
    EXPECT_TRUE(sim().IsInvoking("ResetGame"));
    // By now ResetGame has run, which puts the player at the den's centre and brings the HUD back.
    // Index 1 is the snow den.
    Advance(2);
    const pl::Vector3 den = world.Find("World/Dens/SnowDen/Center")->transform().position();
    EXPECT_LT(pl::Vector3::Distance(PlayerBody().position(), den), 0.5f);
    EXPECT_TRUE(Shown("UI/Hud"));
    // A den past the table moves nobody and saves nothing.
    sim().TeleportToDen5();
    EXPECT_EQ(store().GetInt("00CurrentDen"), 1);
    EXPECT_FALSE(sim().IsInvoking("ResetGame"));
}

TEST_F(MapTest, DenMenuShowsTheSpeciesTreats) {
    sim().ShowInsideMenus();
    EXPECT_FALSE(Shown("UI/Hud/Actions"));
    EXPECT_TRUE(Shown("UI/DenPanels/DenActions"));
    // Sprite names are built from the treat type's name, the word Treat and the button's number,
    // as in bug + Treat1.
    EXPECT_EQ(Marker("UI/DenPanels/DenActions/Treat1").spriteName, "bugTreat1");
    EXPECT_EQ(Marker("UI/DenPanels/DenActions/Treat3").spriteName, "bugTreat3");
    // The name is read whenever the den menu is shown, so the change needs a second
    // ShowInsideMenus to reach the sprites.
    sim().treatTypeList[0].treatSpriteName = "meat";
    sim().ShowInsideMenus();
    EXPECT_EQ(Marker("UI/DenPanels/DenActions/Treat2").spriteName, "meatTreat2");
}

// Adds animals around the player and counts lit blips. Only tests declared on this fixture run
// with it; those of MapTest are not repeated.
class RadarTest : public MapTest {
protected:
    // `n` wild animals `offset` from the player, of one behaviour.
    void Surround(int n, pl::Vector3 offset, EnemyBehaviorController::BehaveType type) {
        // Clearing only empties the list. Animals from an earlier call stay in the world under the
        // same names, so the sweep has to go by the list and the pointers, not by a search.
        sim().allEnemiesList.clear();
        for (int i = 0; i < n; ++i) {
            pl::GameObject& animal = world.CreateObject("RadarAnimal" + std::to_string(i));
            animal.transform().SetPosition(PlayerBody().position() + offset);
            animal.AddComponent<EnemyBehaviorController>().myBehavior = type;
            sim().allEnemiesList.push_back(&animal);
        }
    }
    // Reads each blip's own switch, so the count does not depend on whether the radar panel is in
    // sight.
    int BlipsShown() {
        int shown = 0;
        for (int i = 0; i < 12; ++i)
            shown += world.Find("UI/Hud/Radar/Blips/Blip" + std::to_string(i))->activeSelf();
        return shown;
    }
};

TEST_F(RadarTest, BlipsCountPlaceAndColourTheAnimalsInRange) {
    sim().radarPanel->SetActive(true);
    Surround(15, {36, 0, -18}, EnemyBehaviorController::BehaveType::Neutral);
    // The sweep returns how many animals are in range, even past the 12 blips that can show them.
    EXPECT_EQ(sim().SweepRadar(), 15);
    EXPECT_EQ(BlipsShown(), 12);
    const pl::Vector3 at = Marker("UI/Hud/Radar/Blips/Blip4").transform().localPosition();
    // 36 units come out as 20 pixels and -18 as -10, a scale of 5/9, with world z drawn as y.
    EXPECT_NEAR(at.x, 20, 1e-4f);
    EXPECT_NEAR(at.y, -10, 1e-4f);
    // The colour depends on the skill level as well as on behaviour: a neutral animal is green at
    // level 2 and yellow at level 3.
    sim().skillLevel1 = 2;
    sim().SweepRadar();
    EXPECT_EQ(Marker("UI/Hud/Radar/Blips/Blip0").color, pl::Color::green());
    sim().skillLevel1 = 3;
    sim().SweepRadar();
    EXPECT_EQ(Marker("UI/Hud/Radar/Blips/Blip0").color, pl::Color::yellow());
    // Three in range now, one more 150 m out: blips 3 to 11 go.
    Surround(3, {10, 0, 10}, EnemyBehaviorController::BehaveType::Aggressive);
    pl::GameObject& far = world.CreateObject("FarAnimal");
    far.transform().SetPosition(PlayerBody().position() + pl::Vector3{150, 0, 0});
    // Listed like the others but out of range, so it must add neither to the count nor to the
    // blips.
    sim().allEnemiesList.push_back(&far);
    EXPECT_EQ(sim().SweepRadar(), 3);
    EXPECT_EQ(BlipsShown(), 3);
    EXPECT_EQ(Marker("UI/Hud/Radar/Blips/Blip2").color, pl::Color::red());
}

TEST_F(RadarTest, TheAbilityRunsTheRadarUntilItTurnsOff) {
    Surround(2, {5, 0, 5}, EnemyBehaviorController::BehaveType::Evasive);
    // The level is set before the ability is used, and the short wait that follows gives the first
    // sweep time to run.
    sim().skillLevel1 = 2;
    sim().ActivateAbility1();
    Advance(0.1f);
    EXPECT_TRUE(Shown("UI/Hud/Radar"));
    EXPECT_EQ(BlipsShown(), 2);
    sim().TurnRadarOff();
    // Four animals replace two after the radar is off, so a sweep still running would raise the
    // blip count to 4.
    Surround(4, {5, 0, 5}, EnemyBehaviorController::BehaveType::Evasive);
    Advance(0.7f);
    EXPECT_FALSE(Shown("UI/Hud/Radar"));
    EXPECT_EQ(BlipsShown(), 2);  // no sweep runs any more
}

}  // namespace
