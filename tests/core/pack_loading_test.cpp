// The saved pack coming back at start in the default world: members with their levels, growth
// stages and follow slots, eggs, the den's prey, and a species change rebuilding the pack.
#include <gtest/gtest.h>

#include <cmath>

#include "pack/mate_behavior_controller.h"
#include "pack/mate_follow_behavior.h"
#include "pack/mate_idle_behavior.h"
#include "platform/core/world.h"
#include "player/player_controller.h"
#include "tests/pack/pack_load_world.h"

namespace {

using packtest::PackLoadWorld;

// Calls f on the object itself first and then on its descendants, so a parent is seen before its
// children. No filter is applied here: a caller that wants objects in play checks
// activeInHierarchy itself, as CountNamed and the den prey test do.
template <class F>
void ForEachObject(pl::Transform& t, F&& f) {
    f(t.gameObject());
    // f goes down by reference and is not forwarded, because the same callable serves the whole
    // walk; a counter it captures adds up over every level.
    for (pl::Transform* c : t.children()) ForEachObject(*c, f);
}
template <class F>
void ForEachObject(pl::World& world, F&& f) {
    // The roots share no parent, so the walk starts anew at each one; together the walks reach the
    // whole scene.
    for (pl::GameObject* root : world.roots()) ForEachObject(root->transform(), f);
}
// Objects of that name still in play (not marked for destruction: those are inactive).
int CountNamed(pl::World& world, const std::string& name) {
    int n = 0;
    // The conditional binds more loosely than == and &&, so an object adds 1 when both its name
    // and its active state match, and 0 otherwise.
    ForEachObject(world,
                  [&](pl::GameObject& go) { n += go.name() == name && go.activeInHierarchy() ? 1 : 0; });
    return n;
}

// With nothing saved the start must leave all nine mate spots empty and still write a roster, so
// that later loads have rows to read.
TEST(PackLoadingTest, ASlotWithoutKeysFoundsAPackWithoutMembers) {
    PackLoadWorld w;
    w.StartAndSettle();
    SimManager& s = w.sim();
    for (int k = 0; k < 9; ++k) {
        EXPECT_FALSE(s.mateAnimals[size_t(k)]) << k;
        EXPECT_FALSE(s.eggObjects[size_t(k)]) << k;
        EXPECT_FALSE(w.Shown("UI/PackSpots/Spot" + std::to_string(k) + "/Egg")) << k;
    }
    // The store began without keys, so the 9 can only come from the start itself: the last of the
    // ten roster rows holds pack ID 9.
    EXPECT_EQ(w.store().GetInt("009WolfPackIndex"), 9);
}

// Members go in by spot through SaveMember, while MemberKey takes a pack ID, which is the spot
// plus one in the default roster. The level is clamped first; health and the experience threshold
// then follow from the clamped level, not from the saved one.
TEST(PackLoadingTest, MembersTakeTheirLevelHealthExperienceAndSpot) {
    struct Case {
        int savedLevel, level, health, threshold;
    };
    // Levels are kept within 1 to 200. Health is 200 plus a fifth of that per level above the
    // first: level 6 gives 200 + 5 x 40 = 400 and level 200 gives 200 + 199 x 40 = 8160. The
    // threshold is 500 + 500 x level, so 3500 at level 6 and 100500 at level 200.
    const Case cases[] = {{250, 200, 8160, 100500}, {6, 6, 400, 3500}, {-3, 1, 200, 1000}};
    PackLoadWorld w;
    w.store().SetInt("00CurrentDen", 0);
    for (int k = 0; k < 3; ++k) w.SaveMember(k, cases[k].savedLevel);
    w.store().SetInt(PackLoadWorld::MemberKey(1, "WolfExperience"), 1200);
    // Pack ID 3 is spot 2, whose saved level of -3 becomes 1 with a threshold of 1000; the
    // experience is cut to that 1000 further down.
    w.store().SetInt(PackLoadWorld::MemberKey(3, "WolfExperience"), 999999);  // past its level
    w.StartAndSettle();
    SimManager& s = w.sim();
    const auto& land = s.denList[0].allDenEggSpots.denLandSpots;
    for (int k = 0; k < 3; ++k) {
        const auto spot = size_t(k);
        // A fatal check, because the lines after it dereference the member.
        ASSERT_TRUE(w.Member(k)) << k;
        EXPECT_EQ(s.mateCurrentLevel[spot], cases[k].level) << k;
        EXPECT_EQ(s.mateMaxHealth[spot], cases[k].health) << k;
        // No health was set up for these members, and they come back with current health equal to
        // their maximum.
        EXPECT_EQ(s.mateCurrentHealth[spot], cases[k].health) << k;
        EXPECT_EQ(s.mateExperienceToNextLevel[spot], cases[k].threshold) << k;
        EXPECT_EQ(w.Member(k)->mateOrderIndex, k);
        EXPECT_TRUE(w.Member(k)->isBonded);
        // Member k lands on land spot k of the home den. Only x and z are compared, so the height
        // at which a member comes to rest does not matter here.
        const pl::Vector3 at = s.mateAnimals[spot]->transform().position();
        EXPECT_NEAR(at.x, land[spot]->position().x, 1e-3f) << k;
        EXPECT_NEAR(at.z, land[spot]->position().z, 1e-3f) << k;
        EXPECT_EQ(s.mateAnimals[spot]->name(), "WolfSpiderMate" + std::to_string(k));
    }
    EXPECT_EQ(s.mateCurExperience[0], 1200);
    EXPECT_EQ(s.mateCurExperience[2], 1000) << "experience is kept within the level";
    EXPECT_FALSE(s.mateAnimals[3]);
}

// The months decide the age index: 12 or more give 0, 6 to 11 give 1, fewer than 6 give 2. The
// rows sit on both sides of each border (12 and 11, 6 and 5). Index 2 is also the one that is not
// hatched and carries the tag "Puppy" instead of "Mate".
TEST(PackLoadingTest, TheAgeIndexGoesByMonthsWhateverTheSavedAge) {
    struct Case {
        int months;
        int age;
        bool hatched;
        const char* tag;
    };
    const Case cases[] = {{25, 0, true, "Mate"}, {12, 0, true, "Mate"},  {11, 1, true, "Mate"},
                          {6, 1, true, "Mate"},  {5, 2, false, "Puppy"}, {2, 2, false, "Puppy"}};
    PackLoadWorld w;
    for (int k = 0; k < 6; ++k) {
        w.SaveMember(k, 10, cases[k].months);
        // 2 - age swaps 0 and 2, so a start that trusted the saved index would fail for 25, 12, 5
        // and 2 months. Index 1 maps to itself.
        w.store().SetInt(PackLoadWorld::MemberKey(k + 1, "WolfAge"), 2 - cases[k].age);  // never read here
    }
    w.Start();
    for (int k = 0; k < 6; ++k) {
        ASSERT_TRUE(w.Member(k)) << k;
        EXPECT_EQ(w.Member(k)->curAgeIndex, cases[k].age) << cases[k].months;
        EXPECT_EQ(w.Member(k)->isHatched, cases[k].hatched) << cases[k].months;
        EXPECT_EQ(w.Member(k)->gameObject().tag(), cases[k].tag) << cases[k].months;
        // The portrait must follow the months as well, not the index saved above. Its name is the
        // age index, an underscore and the coat colour.
        EXPECT_EQ(w.sim().GetAnimalPic(k + 1), "cat" + std::to_string(cases[k].age) + "_0");
    }
}

// A follow slot stores a pack ID, and 10 means empty, because 0 already stands for the founder and
// 1 to 9 for the members. A slot that names a member the save does not have must be emptied at
// load, or it would point at an empty spot.
TEST(PackLoadingTest, FollowSlotsKeepOnlyMembersThatExist) {
    PackLoadWorld w;
    w.SaveRoster();
    w.SaveMember(0, 5);
    w.SaveMember(1, 5);
    w.store().SetInt("000WolfFollowIndex", 2);  // spot 1: a member
    w.store().SetInt("001WolfFollowIndex", 5);  // spot 4: no "HasMate"
    w.store().SetInt("002WolfFollowIndex", 0);  // the founder needs no key
    w.Start();
    SimManager& s = w.sim();
    // Slot 0 keeps pack ID 2, which is spot 1. Slot 1 named pack ID 5, whose spot 4 is empty, and
    // falls back to 10. Slot 2 keeps the founder's 0, which has to survive even though it has no
    // "HasMate" key.
    EXPECT_EQ(s.mateFollowingIDs, (std::array<int, 5>{2, 10, 0, 10, 10}));
    EXPECT_TRUE(w.Member(1)->isFollowing);
    // Spot 0 holds a living member too, but its pack ID 1 is in no slot.
    EXPECT_FALSE(w.Member(0)->isFollowing);
    // A follower rests beside the player; the other walks after it until it is told otherwise.
    EXPECT_TRUE(w.Member(1)->myIdleBehavior->enabled());
    EXPECT_TRUE(w.Member(1)->myIdleBehavior->following);
    EXPECT_FALSE(w.Member(1)->myFollowBehavior->enabled());
    // The two behaviours exclude each other: a member has either the idle or the follow behaviour
    // enabled, and here the two members show one case each.
    EXPECT_TRUE(w.Member(0)->myFollowBehavior->enabled());
    EXPECT_FALSE(w.Member(0)->myIdleBehavior->enabled());
}

// Three members cover a member without saved looks, one with valid looks and one whose saved
// indexes lie outside the tables. The last must load with usable looks instead of indexing past a
// table.
TEST(PackLoadingTest, MembersWearTheirSavedLooks) {
    PackLoadWorld w;
    // The levels matter here too: level 36 gives the root a scale of 1.2, level 1 leaves it at
    // 1.0.
    w.SaveMember(0, 36);
    w.SaveMember(1, 1);
    w.SaveMember(2, 1);
    auto& st = w.store();
    st.SetInt(PackLoadWorld::MemberKey(2, "WolfColor"), 2);
    st.SetInt(PackLoadWorld::MemberKey(2, "WolfManeColor"), 1);
    st.SetInt(PackLoadWorld::MemberKey(2, "WolfGender"), 1);
    st.SetFloat(PackLoadWorld::MemberKey(2, "WolfPitch"), 1.05f);
    st.SetFloat(PackLoadWorld::MemberKey(2, "EarSize"), 1.1f);
    st.SetFloat(PackLoadWorld::MemberKey(2, "HeightSize"), 1.15f);
    st.SetInt(PackLoadWorld::MemberKey(3, "WolfColor"), 40);      // outside the coat table
    st.SetInt(PackLoadWorld::MemberKey(3, "WolfManeColor"), -1);  // and the mane table
    st.SetInt(PackLoadWorld::MemberKey(3, "WolfGender"), 9);
    w.Start();
    MateBehaviorController& a = *w.Member(0);
    MateBehaviorController& b = *w.Member(1);
    EXPECT_NEAR(a.transform().localScale().x, 1.2f, 1e-5f);
    EXPECT_NEAR(b.transform().localScale().x, 1.0f, 1e-6f);
    // The material belongs to the spot (spider_mate1 for spot 1) and the saved colour picks only
    // the texture on it, so two members of the same colour still do not share a material.
    EXPECT_EQ(b.myRenderer->material(), w.world.Find("PackCoats/spider_mate1")->GetComponent<pl::Material>());
    EXPECT_EQ(b.myRenderer->material()->GetTexture("_MainTex"), "spider_coat2");
    EXPECT_EQ(b.myRenderer->mesh, "spider_mane1");
    EXPECT_EQ(b.genderIndex, 1);
    // The gender scale sits on the model below the root, apart from the scale by level on the
    // root, so the two multiply instead of overwriting each other.
    EXPECT_NEAR(b.myModel->localScale().x, 1.1f, 1e-6f) << "the adult female's scale";
    EXPECT_NEAR(b.myAnimator->GetComponent<pl::AudioSource>()->pitch(), 1.05f, 1e-6f);
    EXPECT_NEAR(b.animalsSizeBones.earTransforms[0]->localScale().x, 1.1f, 1e-6f);
    // The saved height stretches the legs along y, while the ear size above is read from the ears'
    // x scale.
    EXPECT_NEAR(b.animalsSizeBones.legTransforms[1]->localScale().y, 1.15f, 1e-6f);
    EXPECT_NEAR(a.animalsSizeBones.earTransforms[0]->localScale().x, 1.0f, 1e-6f)
        << "no size saved: template size";
    // Each spot has its own coat: a tint of one member leaves the others as they are.
    EXPECT_NE(a.myRenderer->material(), b.myRenderer->material());
    // Indexes outside the tables show the first coat and mane; the keys stay as saved.
    ASSERT_TRUE(w.Member(2));
    MateBehaviorController& c = *w.Member(2);
    EXPECT_EQ(c.myRenderer->material()->GetTexture("_MainTex"), "spider_coat0");
    EXPECT_EQ(c.myRenderer->mesh, "spider_mane0");
    // The saved gender 9 comes out as 1, a value the rest of the code can use.
    EXPECT_EQ(c.genderIndex, 1);
    // Falling back to coat 0 changes what is shown, not what is saved; writing it back would lose
    // the saved choice.
    EXPECT_EQ(st.GetInt(PackLoadWorld::MemberKey(3, "WolfColor")), 40);
}

// SaveEgg takes the spot, the egg position in the den and the time left. Spot and position are
// independent: the egg of spot 2 stands at position 1 and that of spot 4 at position 0, so mixing
// up the two indexes would fail here.
TEST(PackLoadingTest, AnEggWinsItsSpotAndStandsAtItsEggPosition) {
    PackLoadWorld w;
    w.store().SetInt("00CurrentDen", 1);
    w.SaveMember(2, 10);
    w.SaveEgg(2, 1, 0);      // hatches now
    w.SaveEgg(4, 0, 90.5f);  // still counting
    w.Start();
    SimManager& s = w.sim();
    const auto& spots = s.denList[1].allDenEggSpots;
    // Spot 2 has both a member and an egg saved. Only one of them can own the spot, so the member
    // object must not be made at all.
    EXPECT_FALSE(s.mateAnimals[2]) << "an egg key wins over a member key";
    ASSERT_TRUE(s.eggObjects[2]);
    EXPECT_EQ(s.eggObjects[2]->transform().position(), spots.denEggPositions[1]->position());
    ASSERT_TRUE(s.eggObjects[4]);
    EXPECT_EQ(s.eggObjects[4]->transform().position(), spots.denEggPositions[0]->position());
    // The den has nine egg positions; the two eggs take positions 1 and 0.
    EXPECT_EQ(spots.eggPositionIsOccupied,
              (std::vector<bool>{true, true, false, false, false, false, false, false, false}));
    // The HUD rows go by pack ID - 1 (pack ID 3 in spot 2, 5 in spot 4).
    EXPECT_TRUE(w.Shown("UI/PackSpots/Spot2/Egg"));
    // No time is left for this egg, so its hatch control shows at once; the egg in spot 4 still
    // has 90.5 to go and shows only its egg mark.
    EXPECT_TRUE(w.Shown("UI/PackSpots/Spot2/Hatch"));
    EXPECT_TRUE(w.Shown("UI/PackSpots/Spot4/Egg"));
    EXPECT_FALSE(w.Shown("UI/PackSpots/Spot4/Hatch"));
}

// An egg without a home den goes to den 0. With a den, a position outside 0 to 8 yields no object,
// since there is no transform to stand it on, yet the spot still counts as holding an egg.
TEST(PackLoadingTest, EggsOutsideTheirDenOrWithoutOne) {
    struct Case {
        int den;  // -1: no home den
        int eggPosition;
        bool egg;
        int wantDen;
    };
    const Case cases[] = {{-1, 1, true, 0}, {1, 9, false, 1}, {1, -1, false, 1}};
    for (const Case& c : cases) {
        // A fresh world for each row, so that no key or occupied position carries over from the
        // row before.
        PackLoadWorld w;
        if (c.den >= 0) w.store().SetInt("00CurrentDen", c.den);
        w.SaveEgg(0, c.eggPosition, 5);
        w.Start();
        SimManager& s = w.sim();
        ASSERT_EQ(bool(s.eggObjects[0]), c.egg) << c.eggPosition;
        if (c.egg) {
            EXPECT_EQ(s.eggObjects[0]->transform().position(),
                      s.denList[size_t(c.wantDen)]
                          .allDenEggSpots.denEggPositions[size_t(c.eggPosition)]
                          ->position());
        }
        EXPECT_TRUE(w.Shown("UI/PackSpots/Spot0/Egg")) << "the egg is still the spot's";
        // The unusable position stays in the save as it was; loading does not repair or delete it.
        EXPECT_EQ(w.store().GetInt(PackLoadWorld::SpeciesKey("EggSpotIndex", 0)), c.eggPosition);
    }
}

// Roster row 0 is the controlled animal and row k + 1 belongs to spot k. Swapping the first two
// rows puts pack ID 0 into spot 0, and pack ID - 1 is then no valid HUD row.
TEST(PackLoadingTest, AnEggWhosePackIdHasNoRowShowsNothing) {
    PackLoadWorld w;
    w.SaveRoster();
    // Pack ID 0 stands in spot 0 (the player is pack ID 1): its egg row would be -1.
    w.store().SetInt("000WolfPackIndex", 1);
    w.store().SetInt("001WolfPackIndex", 0);
    // No time is left, so both the egg and the hatch control would be due if the row existed.
    w.SaveEgg(0, 0, 0);
    w.Start();
    // The missing HUD row must not keep the egg itself from being placed.
    EXPECT_TRUE(w.sim().eggObjects[0]);
    for (int i = 0; i < 9; ++i) {
        EXPECT_FALSE(w.Shown("UI/PackSpots/Spot" + std::to_string(i) + "/Egg")) << i;
        EXPECT_FALSE(w.Shown("UI/PackSpots/Spot" + std::to_string(i) + "/Hatch")) << i;
    }
}

// Loading uses the prey up: the key is deleted and the counter is back at 0, so another load would
// not place the same prey again. Of the 3 saved only one carcass appears.
TEST(PackLoadingTest, DenPreyLiesNearTheDenCentreAndTheKeyGoes) {
    PackLoadWorld w;
    w.store().SetInt("00CurrentDen", 0);
    w.store().SetInt("00DenPrey", 3);
    w.Start();
    EXPECT_FALSE(w.store().HasKey("00DenPrey"));
    EXPECT_EQ(w.sim().denPreyCount, 0);
    const pl::Vector3 centre = w.sim().denList[0].denCenterTransform->position();
    int carcasses = 0;
    ForEachObject(w.world, [&](pl::GameObject& go) {
        if (go.name() != "DeerCarcass(Clone)" || !go.activeInHierarchy()) return;
        ++carcasses;
        // The distance is checked per axis, so the carcass may lie anywhere in a square reaching 5
        // to each side of the centre.
        EXPECT_LE(std::abs(go.transform().position().x - centre.x), 5.0f);
        EXPECT_LE(std::abs(go.transform().position().z - centre.z), 5.0f);
    });
    EXPECT_EQ(carcasses, 1) << "a den holds one prey at most";
}

// Without a home den there is nowhere to put the prey, so the key has to keep its value instead of
// being used up as in the test before.
TEST(PackLoadingTest, DenPreyWaitsForAHomeDen) {
    PackLoadWorld w;
    w.store().SetInt("00DenPrey", 1);
    w.Start();
    EXPECT_EQ(w.store().GetInt("00DenPrey"), 1);
    EXPECT_EQ(CountNamed(w.world, "DeerCarcass(Clone)"), 0);
}

// The old pack is given one of everything that could leak into the new one: two members, an egg, a
// filled follow slot and a dead spot. The new species must start from its own save with all of
// that cleared.
TEST(PackLoadingTest, ASpeciesChangeRebuildsThePack) {
    PackLoadWorld w;
    w.SaveRoster();
    w.store().SetInt("00CurrentDen", 0);
    w.SaveMember(0, 10);
    w.SaveMember(1, 10);
    w.SaveEgg(3, 0, 30);
    w.store().SetInt("000WolfFollowIndex", 1);
    // The wolves (species 1): one member, no home den.
    w.SaveMember(0, 20, 24, 1);
    w.StartAndSettle();
    SimManager& s = w.sim();
    pl::GameObject* oldMember = s.mateAnimals[0].get();
    ASSERT_TRUE(oldMember);
    // Spot 1 stays empty for the new species, so its dead mark could only be a leftover; it has to
    // read alive again below.
    s.mateAliveStatus[1] = false;
    // The index is set first because SetupPlayerAnimal builds the player and the pack for whatever
    // species it names.
    s.curAnimalIndex = 1;
    s.SetupPlayerAnimal();
    // Where the change put them, before the physics lets a member landing close by nudge the player.
    const pl::Vector3 at = s.curPlayer->transform().position();
    ASSERT_TRUE(s.mateAnimals[0]);
    const pl::Vector3 mate = s.mateAnimals[0]->transform().position();
    w.Frames(1);

    EXPECT_EQ(CountNamed(w.world, "WolfSpiderMate0"), 0);
    EXPECT_EQ(CountNamed(w.world, "WolfSpiderMate1"), 0);
    // Laid eggs stand at the root; the dens' egg positions share their names.
    int eggs = 0;
    for (pl::GameObject* root : w.world.roots())
        eggs += root->name() == "Egg3" && root->activeInHierarchy() ? 1 : 0;
    EXPECT_EQ(eggs, 0);
    EXPECT_FALSE(s.eggObjects[3]);
    EXPECT_FALSE(s.mateAnimals[1]);
    ASSERT_TRUE(s.mateAnimals[0]);
    // Spot 0 is filled in both packs, so the name and level 20 show that the member was replaced
    // and not kept.
    EXPECT_EQ(s.mateAnimals[0]->name(), "GreyWolfMate0");
    EXPECT_EQ(s.mateCurrentLevel[0], 20);
    EXPECT_EQ(s.mateIsFollowing, (std::array<bool, 9>{}));
    EXPECT_EQ(s.mateFollowingIDs, (std::array<int, 5>{10, 10, 10, 10, 10}));
    EXPECT_TRUE(s.mateAliveStatus[1]);
    // The old egg held position 0 of den 0. If it stayed marked, that position would be lost to
    // later eggs.
    EXPECT_EQ(s.denList[0].allDenEggSpots.eggPositionIsOccupied, std::vector<bool>(9, false));
    EXPECT_FALSE(w.Shown("UI/PackSpots/Spot3/Egg"));
    // No wolf den: the player stands at the spawn point and the member lands within 2 m of it.
    const pl::Vector3 spawn = w.world.Find("World/SpawnPoint")->transform().position();
    EXPECT_NEAR(at.x, spawn.x, 1e-3f);
    EXPECT_NEAR(at.z, spawn.z, 1e-3f);
    EXPECT_LE(std::abs(mate.x - at.x), 2.001f);
    EXPECT_LE(std::abs(mate.z - at.z), 2.001f);
    // The first pack's drains were called off: hunger starts falling loseDelay after the change.
    w.Advance(s.loseDelay - 0.5f);
    EXPECT_FALSE(s.loseHunger);
    EXPECT_FALSE(s.loseThirst);
    w.Advance(1);
    EXPECT_TRUE(s.loseHunger);
}

}  // namespace
