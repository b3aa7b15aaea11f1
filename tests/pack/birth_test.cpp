// A ready egg hatched at home: the pup born in the egg's mate spot with its saved looks, temper and
// first relationships, and the 25 s camera sequence that shows it.
#include <gtest/gtest.h>

#include <cmath>

#include "pack/mate_behavior_controller.h"
#include "pack/sim_birth.h"
#include "pack/sim_breeding.h"
#include "platform/core/world.h"
#include "platform/faction/faction_traits.h"
#include "player/player_controller.h"
#include "tests/pack/breeding_world.h"

namespace {

using packtest::BreedingWorld;
using packtest::PackLoadWorld;

// Members in spots 0 and 1, a ready egg in spot 3 and another in spot 4, the player at home.
class HatchWorld : public PackLoadWorld {
public:
    // Everything is saved before StartAndSettle, because the scene builds its members and eggs
    // from the store as it starts. The last egg argument, 0, leaves no time to wait, so both eggs
    // can hatch straight away; 8 and 7 are the egg places they lie in.
    HatchWorld() {
        SaveMember(0, 10);
        SaveMember(1, 10);
        SaveEgg(3, 8, 0);
        SaveEgg(4, 7, 0);
        store().SetInt(SpeciesKey("CurrentDen"), 0);
        StartAndSettle();
        sim().isInDen = true;
    }
    // Tells whether the button took the press, not whether its action had an effect: a hatch that
    // is held back still gives true, so callers check the outcome themselves.
    bool Press(const std::string& path) { return Get<pl::Button>(path).Press(); }
    pl::Transform& Camera() { return sim().mainCamera->transform(); }
};

// The advances add up to 2.05, 12.05, 16.8, 17.3, 22.05 and 25.05 s after the press. The extra
// 0.05 s puts the checks just past the events at 2, 12, 22 and 25 s instead of on the very frame
// of the change; altering one advance moves all the checks after it.
TEST(BirthTest, TheSequenceRunsOnItsTimeline) {
    HatchWorld w;
    SimManager& s = w.sim();
    ASSERT_TRUE(w.Press(BreedingWorld::SpotPath(3, "Hatch")));
    EXPECT_TRUE(s.isHatching);
    EXPECT_FALSE(w.Shown("UI/Hud")) << "the HUD goes at once";
    EXPECT_FALSE(w.Shown("UI/BlinkingEyes"));
    EXPECT_FALSE(s.mateAnimals[3]);

    w.Advance(2.05f);
    ASSERT_TRUE(s.mateAnimals[3]) << "born at 2 s";
    const MateBehaviorController& pup = *s.mateAnimals[3]->GetComponent<MateBehaviorController>();
    EXPECT_TRUE(w.Shown("UI/BlinkingEyes"));
    EXPECT_EQ(w.Camera().parent(), pup.povTransform.get()) << "the view from the pup's eyes";
    EXPECT_FALSE(s.playerCameraScript->enabled());
    // Another ready egg cannot start during the sequence.
    ASSERT_TRUE(w.Press(BreedingWorld::SpotPath(4, "Hatch")));
    EXPECT_EQ(w.store().GetInt("00HasEgg4"), 1);

    w.Advance(10);  // 12 s
    EXPECT_FALSE(w.Shown("UI/BlinkingEyes"));
    EXPECT_EQ(w.Camera().parent(), nullptr) << "the orbit has begun";
    const pl::Vector3 centre = s.mateAnimals[3]->transform().position();
    EXPECT_FALSE(s.curPlayer->canMove) << "the player stands still while the pup looks round";
    w.Advance(4.75f);  // halfway round the 3 m circle
    const pl::Vector3 cam = w.Camera().position();
    EXPECT_NEAR(std::hypot(cam.x - centre.x, cam.z - centre.z), 3.0f, 0.3f);
    w.Advance(0.5f);  // 17.25 s
    EXPECT_TRUE(s.curPlayer->canMove);

    w.Advance(4.75f);  // 22 s
    EXPECT_TRUE(w.Shown("UI/Hud"));
    EXPECT_TRUE(s.playerCameraScript->enabled());
    EXPECT_TRUE(s.isHatching);
    w.Advance(3);  // 25 s
    EXPECT_FALSE(s.isHatching);
    EXPECT_EQ(s.announcementLabel->text, "You had a baby!");
    EXPECT_EQ(s.customShareTitle, "SPIDERLING BORN!");
    EXPECT_EQ(s.customShareDescription, "Meet " + s.animalNames[4] + ", my new spider!");
    EXPECT_FALSE(s.animalNames[4].empty());
    ASSERT_TRUE(w.Press(BreedingWorld::SpotPath(4, "Hatch")));
    EXPECT_TRUE(s.isHatching) << "the next egg may hatch now";
}

// The timed birth is called off just before its 2 s mark and SpawnKitten is run by hand, so the
// scripted draws go to the birth and no frame passes after the parent's position is read. Keys
// about the spot carry its index, 3, while keys about the member carry the pack ID, one higher:
// 00HasMate3 but 004WolfLevel.
TEST(BirthTest, ThePupIsSavedAsANewBabyMemberBesideItsParent) {
    HatchWorld w;
    SimManager& s = w.sim();
    ASSERT_TRUE(w.Press(BreedingWorld::SpotPath(3, "Hatch")));
    w.Advance(1.9f);
    s.CancelInvoke("GiveBirth");
    const pl::Vector3 parent = s.mateAnimals[0]->transform().position();
    for (int i = 0; i < 40; ++i) w.world.random().ScriptOne(0.5f);
    s.SpawnKitten();
    w.world.random().ClearScript();
    ASSERT_TRUE(s.mateAnimals[3]);
    const pl::Vector3 at = s.mateAnimals[3]->transform().position();
    EXPECT_NEAR(at.x, parent.x + 2, 1e-4f);
    EXPECT_NEAR(at.z, parent.z, 1e-4f);
    auto& st = w.store();
    EXPECT_EQ(st.GetInt("00HasMate3"), 1);
    EXPECT_EQ(st.GetInt("004WolfLevel"), 1);
    EXPECT_EQ(st.GetInt("004StartingAge"), 1);
    EXPECT_EQ(st.GetInt("004WolfGender"), 1);
    EXPECT_EQ(st.GetString("004JoinDate"), s.myTimeController->DateText());
    EXPECT_FALSE(st.HasKey("00HasEgg3"));
    EXPECT_FALSE(st.HasKey("00EggTimer3"));
    EXPECT_EQ(st.GetInt("00EggSpotIndex3"), 8) << "the egg's place stays written";
    // The stored place index outlives the egg, but the den's own record is cleared, so place 8
    // counts as free again.
    EXPECT_FALSE(s.denList[0].allDenEggSpots.eggPositionIsOccupied[8]);
    EXPECT_FALSE(s.eggObjects[3]);
    EXPECT_FALSE(w.Shown(BreedingWorld::SpotPath(3, "Hatch")));
    EXPECT_FALSE(w.Shown(BreedingWorld::SpotPath(3, "Egg")));
    const MateBehaviorController& pup = *s.mateAnimals[3]->GetComponent<MateBehaviorController>();
    EXPECT_EQ(pup.curAgeIndex, MateBehaviorController::kBabyAge);
    EXPECT_FALSE(pup.isHatched) << "a pup cannot fight";
    EXPECT_EQ(s.mateCurrentLevel[3], 1);
    EXPECT_EQ(s.mateFollowingIDs[0], 4) << "the first free follow slot";

    // Middle draws everywhere: the pup's temper and first relationships.
    const pl::FactionModel& m = s.factionModel();
    const int me = s.playerFactionMember->factionId();
    for (int t = 0; t < 5; ++t) EXPECT_FLOAT_EQ(m.GetPersonalityTrait(4, t), 65) << t;
    const float withPlayer[] = {80, 40, 20};
    for (int t = 0; t < 3; ++t) {
        // Both directions are read, since how the pup judges the player and how the player judges
        // the pup are separate entries. The two older members are each checked one way.
        EXPECT_FLOAT_EQ(m.GetRelationshipTrait(4, me, t), withPlayer[t]) << t;
        EXPECT_FLOAT_EQ(m.GetRelationshipTrait(me, 4, t), withPlayer[t]) << t;
        EXPECT_FLOAT_EQ(m.GetRelationshipTrait(4, 1, t), 35) << t;
        EXPECT_FLOAT_EQ(m.GetRelationshipTrait(2, 4, t), 35) << t;
    }
}

// All five follow slots are filled by hand, so none is free when the pup is born. In the second
// world the pack ID becomes 42 after the press but before the birth at 2 s: no pup can be placed
// for it, so the sequence has to end early and give the HUD back.
TEST(BirthTest, NoFollowSlotWhenFiveAreFullAndNoPupForAPackIdOutsideTheRoster) {
    HatchWorld w;
    SimManager& s = w.sim();
    for (int f = 0; f < 5; ++f) s.mateFollowingIDs[size_t(f)] = f == 0 ? 1 : 2;
    ASSERT_TRUE(w.Press(BreedingWorld::SpotPath(3, "Hatch")));
    w.Advance(2.1f);
    ASSERT_TRUE(s.mateAnimals[3]);
    for (int f = 0; f < 5; ++f) EXPECT_NE(s.mateFollowingIDs[size_t(f)], 4) << f;

    HatchWorld v;
    SimManager& t = v.sim();
    ASSERT_TRUE(v.Press(BreedingWorld::SpotPath(4, "Hatch")));
    t.tempEggHatchID = 42;
    v.Advance(2.1f);
    EXPECT_FALSE(t.isHatching) << "hatching ends";
    EXPECT_FALSE(t.mateAnimals[4]);
    EXPECT_TRUE(v.Shown("UI/Hud"));
    EXPECT_FALSE(v.Shown("UI/BlinkingEyes"));
}

TEST(BirthTest, ALiveBearerIsTheLowestGrownLivingFemaleElseThePupLiesByThePlayer) {
    const struct {
        bool grownFemaleInSpot2;
        int parent;
    } cases[] = {{true, 2}, {false, SimBreeding::kNoParentSpot}};
    for (const auto& c : cases) {
        PackLoadWorld w;
        w.SaveMember(0, 3);   // a female too young to bear
        w.SaveMember(1, 10);  // a male
        w.SaveMember(2, 6);
        // Gender keys go by pack ID, so 1 and 3 mean spots 0 and 2, and the value 1 is female.
        // Spot 0 fails on its age of 3 and spot 1 is male. Spot 2 is old enough at 6, so its
        // gender alone decides the case.
        w.store().SetInt(PackLoadWorld::MemberKey(1, "WolfGender"), 1);
        w.store().SetInt(PackLoadWorld::MemberKey(3, "WolfGender"), c.grownFemaleInSpot2 ? 1 : 0);
        w.SaveEgg(4, 0, 0);
        w.StartAndSettle();
        SimManager& s = w.sim();
        s.curPlayer->animal.doesLayEggs = false;
        s.isInDen = true;
        ASSERT_TRUE(w.Get<pl::Button>(BreedingWorld::SpotPath(4, "Hatch")).Press());
        EXPECT_EQ(s.tempPregnantAnimalIndex, c.parent);
        EXPECT_FALSE(s.eggObjects[4]->activeSelf()) << "a live birth shows no egg";
        w.Advance(1.9f);
        // The 9 tells a real spot from kNoParentSpot, which must not be used as an index; the pup
        // then lies 2 m from the player instead.
        const pl::Vector3 beside = c.parent < 9 ? s.mateAnimals[size_t(c.parent)]->transform().position()
                                                : s.curPlayer->transform().position();
        s.CancelInvoke("GiveBirth");
        s.SpawnKitten();
        ASSERT_TRUE(s.mateAnimals[4]);
        EXPECT_NEAR(s.mateAnimals[4]->transform().position().x, beside.x + 2, 1e-4f) << c.parent;
        EXPECT_NEAR(s.mateAnimals[4]->transform().position().z, beside.z, 1e-4f) << c.parent;
    }
}

// The first draw picks among all coats; for a rare one a second draw decides whether it stands,
// and if not a third picks among the first five. With ten coats 0.55 gives coat 5; 0.85 sends it
// back and 0.5 * 5 = 2.5 gives coat 2, while 0.95 lets the 5 stand. With no coats nothing is drawn
// and the answer is 0.
TEST(BirthTest, RareCoatsAreMostlyDrawnAgain) {
    const struct {
        int coats;
        std::vector<float> draws;
        int coat;
    } cases[] = {
        {10, {0.25f}, 2},               // 0..3 always stand
        {10, {0.55f, 0.85f, 0.5f}, 2},  // 5 drawn again in 0..4
        {10, {0.55f, 0.95f}, 5},
        {10, {0.85f, 0.94f, 0.99f}, 4},  // 8 drawn again on 0.94
        {10, {0.85f, 0.96f}, 8},
        {0, {}, 0},
        {1, {0.5f}, 0},
    };
    for (const auto& c : cases) {
        pl::Random random;
        for (float d : c.draws) random.ScriptOne(d);
        EXPECT_EQ(SimBirth::DrawPupCoat(random, c.coats), c.coat) << c.coats << " " << c.draws.size();
        EXPECT_EQ(random.scriptedLeft(), 0u) << "every scripted draw is used";
    }
}

}  // namespace
