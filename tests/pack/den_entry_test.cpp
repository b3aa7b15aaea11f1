// Going into dens in the default world: the first den found becomes home, another den entered
// becomes home at once, prey carried across the den's edge is counted, the rain stays out of a
// den, and leaving a den in a snow storm in the snowfields brings the cold back.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ui/sprite.h"
#include "tests/pack/den_world.h"

namespace {

using dentest::DenWorld;
using dentest::kMeadowDen;
using dentest::kOpenMeadow;
using dentest::kSnowDen;

// Walks the player's body in and out of the two dens and checks what the manager's state, the HUD
// and the save store say afterwards. MoveTo sets the body down and runs a tenth of a second, so a
// den's trigger answers before the checks. Den 0 is the meadow den and den 1 the snow den, and the
// same index appears in curDenIndex, the denList entries and the store keys. Tests that set
// manager fields by hand do so after StartAndSettle, and just before the move or call whose effect
// they check.
TEST(DenEntryTest, TheFirstDenIsFoundAndEveryOtherEnteredBecomesHome) {
    DenWorld w;
    w.StartAndSettle();
    SimManager& s = w.sim();
    ASSERT_FALSE(s.gameAchievements.empty());
    // Both icon lists are replaced by lists of one, so index 0 is the meadow den's icon. The snow
    // den, index 1, has no entry in either list when it is entered further down.
    pl::Sprite& icon = w.world.CreateObject("MeadowIcon").AddComponent<pl::Sprite>();
    pl::Sprite& miniIcon = w.world.CreateObject("MeadowMiniIcon").AddComponent<pl::Sprite>();
    s.denMapIcons = {pl::Ref<pl::Sprite>(&icon)};
    s.mini_denMapIcons = {pl::Ref<pl::Sprite>(&miniIcon)};

    w.MoveTo(kMeadowDen);
    EXPECT_TRUE(s.isInDen);
    EXPECT_EQ(w.Announcement(), "Nest Web Discovered!");
    EXPECT_TRUE(s.gameAchievements[7].isCompleted);
    // The expected value is 0, so the key's presence is checked as well, to tell a real write from
    // a default.
    EXPECT_TRUE(w.store().HasKey("00CurrentDen"));
    EXPECT_EQ(w.Store("00CurrentDen"), 0);
    EXPECT_EQ(w.Store("00DensDiscovered0"), 1);
    EXPECT_EQ(icon.spriteName, "houseIcon");
    EXPECT_EQ(miniIcon.spriteName, "houseIcon");
    EXPECT_EQ(s.rainParticles->shapeRadiusThickness, 0) << "rain only from the rim round the den";
    EXPECT_EQ(s.GetDenCenter(), s.denList[0].denCenterTransform.get());

    w.MoveTo(kOpenMeadow);
    EXPECT_FALSE(s.isInDen);
    EXPECT_EQ(s.rainParticles->shapeRadiusThickness, 1);

    w.MoveTo(kSnowDen);
    EXPECT_EQ(w.Announcement(), "Nest Web Activated!");
    EXPECT_EQ(w.Store("00CurrentDen"), 1);
    EXPECT_EQ(w.Store("00DensDiscovered1"), 1);
    EXPECT_EQ(s.curDenIndex, 1);
    EXPECT_EQ(s.GetDenCenter(), s.denList[1].denCenterTransform.get());

    // Back into the home den: nothing is announced.
    w.MoveTo(kOpenMeadow);
    // Emptied by hand, since the text of the earlier activation could still stand there and hide
    // whether a new one was announced.
    s.announcementLabel->SetText("");
    w.MoveTo(kSnowDen);
    EXPECT_EQ(w.Announcement(), "");
    EXPECT_EQ(w.Store("00CurrentDen"), 1);
}

TEST(DenEntryTest, TheMarkButtonShowsAtTheMarkerAndMakesTheDenHome) {
    DenWorld w;
    w.StartAndSettle();
    SimManager& s = w.sim();
    // Five units from the centre is still inside the den but out of the marker's reach, so being
    // in the den is not enough to show the button.
    w.MoveTo(kMeadowDen + pl::Vector3{0, 0, 5});  // in the den, away from its marker
    EXPECT_FALSE(w.Shown("UI/Hud/AltActions/MarkDen"));
    w.MoveTo(kMeadowDen);
    ASSERT_TRUE(w.Shown("UI/Hud/AltActions/MarkDen"));
    s.announcementLabel->SetText("");
    ASSERT_TRUE(w.Press("UI/Hud/AltActions/MarkDen"));
    EXPECT_EQ(w.Announcement(), "Nest Web Activated!");
    EXPECT_FALSE(w.player().canPee) << "the animal marks the den";
    EXPECT_FALSE(w.Shown("UI/Hud/AltActions/MarkDen"));
    EXPECT_EQ(w.Store("00CurrentDen"), 0);
    // Away from the marker, and out of the den: the button stays hidden.
    w.MoveTo(kOpenMeadow);
    EXPECT_FALSE(w.Shown("UI/Hud/AltActions/MarkDen"));
}

TEST(DenEntryTest, PreyCarriedAcrossTheDenEdgeIsCounted) {
    DenWorld w;
    w.StartAndSettle();
    SimManager& s = w.sim();
    pl::GameObject& prey = w.world.CreateObject("Prey");
    prey.SetTag("Enemy");
    // The carried state is set by hand, so no hunt is needed before the body crosses the edge.
    w.player().curPrey = &prey;
    w.player().carryingPrey = true;
    w.MoveTo(kMeadowDen);
    EXPECT_EQ(s.denPreyCount, 1);
    EXPECT_EQ(w.Store("00DenPrey"), 1);
    w.MoveTo(kOpenMeadow);
    EXPECT_EQ(s.denPreyCount, 0);
    EXPECT_EQ(w.Store("00DenPrey"), 0);
    // Carried out of a den it was never brought into, the count stays at none.
    w.player().carryingPrey = false;
    // Entering with empty jaws adds nothing, so the count is 0 when the prey goes out. Taking one
    // off would give -1, and the count must stop at 0.
    w.MoveTo(kMeadowDen);
    w.player().carryingPrey = true;
    w.MoveTo(kOpenMeadow);
    EXPECT_EQ(s.denPreyCount, 0);
    EXPECT_EQ(w.Store("00DenPrey"), 0);
}

TEST(DenEntryTest, LeavingADenInASnowStormInTheSnowfieldsRestartsTheCold) {
    // The cold returns only with the storm on and boss power 0 at 0. The first row has both, and
    // each of the others changes one of them and expects no cold.
    struct Case {
        bool storm;
        int bossPower0;
        bool cold;
    } cases[] = {{true, 0, true}, {false, 0, false}, {true, 1, false}};
    for (const Case& c : cases) {
        DenWorld w;
        w.StartAndSettle();
        SimManager& s = w.sim();
        // Stored after start-up, so the power has to be read from the store during play and not
        // just once at load.
        w.store().SetInt("0BossPowers0", c.bossPower0);
        w.MoveTo(kSnowDen);
        ASSERT_EQ(s.curZoneIndex, 1) << "the snow den lies in the snowfields";
        s.snowStormActive = c.storm;
        // Turned off while still inside, so a true value afterwards can only come from the way
        // out.
        s.loseWarmth = false;
        // Twelve units from the centre lies outside the den, whereas the five units used at the
        // meadow den stay inside.
        w.MoveTo(kSnowDen + pl::Vector3{0, 0, 12});
        EXPECT_FALSE(s.isInDen);
        EXPECT_EQ(s.loseWarmth, c.cold) << c.storm << " " << c.bossPower0;
    }
}

TEST(DenEntryTest, TheOutsideActionsComeBackUnlessAYoungMemberIsPlayed) {
    // For pack index 3 the change comes between level 4, where the den actions stay, and level 5,
    // where the menus swap. Pack index 0 swaps even at level 1.
    struct Case {
        int packIndex, level;
        bool swapped;
    } cases[] = {{3, 4, false}, {3, 5, true}, {0, 1, true}};
    DenWorld w;
    w.StartAndSettle();
    SimManager& s = w.sim();
    for (const Case& c : cases) {
        // The cases share one world, so both menus go back to the den state each time. Otherwise a
        // swap from an earlier case would pass for this one's.
        s.outsideActions->SetActive(false);
        s.denActions->SetActive(true);
        s.curPackIndex = c.packIndex;
        s.curLevel = c.level;
        s.ShowOutsideMenus();
        EXPECT_EQ(s.outsideActions->activeSelf(), c.swapped) << c.packIndex << " " << c.level;
        EXPECT_EQ(s.denActions->activeSelf(), !c.swapped) << c.packIndex << " " << c.level;
    }
}

TEST(DenEntryTest, LeavingADenSwapsTheHudBackALittleLater) {
    DenWorld w;
    w.StartAndSettle();
    SimManager& s = w.sim();
    w.MoveTo(kMeadowDen);
    s.outsideActions->SetActive(false);
    s.denActions->SetActive(true);
    // The same steps as MoveTo. The 0.1 s has to cover both the trigger noticing the exit and the
    // delayed swap of the menus.
    w.player().transform().SetPosition(kOpenMeadow);
    w.Advance(0.1f);
    EXPECT_TRUE(s.outsideActions->activeSelf());
    EXPECT_FALSE(s.denActions->activeSelf());
}

TEST(DenEntryTest, ADenIndexOutsideTheTableIsIgnored) {
    DenWorld w;
    w.StartAndSettle();
    SimManager& s = w.sim();
    // The table holds dens 0 and 1, so 2 is the first index past its end and -1 the first before
    // it.
    for (int bad : {-1, 2, 99}) {
        s.EnteredDen(bad);
        EXPECT_FALSE(s.isInDen) << bad;
        EXPECT_FALSE(s.denIsDiscovered) << bad;
        EXPECT_FALSE(w.store().HasKey("00CurrentDen")) << bad;
    }
    // An ignored index still leaves a line in the debug log, and the last one tried, 99, is looked
    // for there.
    const auto lines = w.world.log().DebugLines();
    EXPECT_NE(
        std::find_if(lines.begin(), lines.end(),
                     [](const std::string& l) { return l.find("den 99 entered") != std::string::npos; }),
        lines.end());
}

}  // namespace
