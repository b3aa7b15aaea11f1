// Bonding with a wild Wolf Spider in the default world: the offer on the animal interaction panel,
// the missions it starts, the animal's words at their end, and the bond that makes it a member.
#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>

#include "pack/faction_member_component.h"
#include "pack/mate_aggressive_script.h"
#include "pack/mate_behavior_controller.h"
#include "platform/core/world.h"
#include "platform/faction/faction_traits.h"
#include "platform/scene/scene_catalog.h"
#include "platform/ui/button.h"
#include "player/player_controller.h"
#include "tests/pack/pack_load_world.h"
#include "ui/gui_manager.h"
#include "ui/hud_follow_elements.h"
#include "wildlife/enemy_aggressive_script.h"
#include "wildlife/enemy_behavior_controller.h"
#include "wildlife/enemy_bond_script.h"

namespace {

using packtest::PackLoadWorld;
namespace RT = pl::RelationshipTrait;

// The default world with the player at `level` and a wild Wolf Spider out of its pool, 3 m ahead.
class BondWorld : public PackLoadWorld {
public:
    // The player's level (pack ID 0) and whatever `save` adds go into the store before
    // StartAndSettle, because the scene reads its roster there as it starts. The wild spider is
    // taken afterwards, and at(0) throws if no animal was handed out. `spiderObject` and `spider`
    // point into the running scene without owning the animal, so they must not be used after a
    // scene reload.
    explicit BondWorld(int level = 5, const std::function<void(BondWorld&)>& save = {}) {
        SaveRoster();
        store().SetInt(MemberKey(0, "WolfLevel"), level);
        if (save) save(*this);
        StartAndSettle();
        sim().curLevel = level;
        spiderObject = sim().GetDinosaurs({0}, false, true).at(0).get();
        spiderObject->transform().SetPosition(sim().curPlayer->transform().position() + pl::Vector3{0, 0, 3});
        spider = spiderObject->GetComponent<EnemyBehaviorController>();
    }
    // The spider's looks and level, as its bond button hands it over.
    void Target(int age = 0, int coat = 1, int mane = 1, int level = 7, int gender = 0) {
        // The values go straight into the animal's fields without a range check, so a test can
        // hand over looks that its kind does not have. The bond target set at the end is what
        // InteractWithEnemy and MakeBond work on.
        spider->ageIndex = age;
        spider->myMatIndex = coat;
        spider->myManeMatIndex = mane;
        spider->genderIndex = gender;
        spider->myAgressiveBehavior->myLevel = level;
        sim().SetCurrentBondTarget(spiderObject);
    }
    void Open(int level = 7) {
        // The opening draws a name and a mission. Tests that need a certain mission set
        // curBondTypeIndex after this call, since a value set before it would be drawn over.
        Target(0, 1, 1, level);
        sim().InteractWithEnemy();
    }
    // Every draw from now on at the middle of its range.
    void MiddleDraws() {
        // Unused draws stay queued, so the caller has to clear the script once the step under test
        // is over, or later draws would take them too.
        for (int i = 0; i < 200; ++i) world.random().ScriptOne(0.5f);
    }
    bool PanelShows(const char* part) { return Shown(std::string("UI/EnemyInteract/") + part); }
    std::string Words() { return sim().enemyInteract_DescriptionLabel->text; }
    bool Seated() { return spider->myAnimator->GetBool("isSitting"); }
    std::string TooltipTitle() { return GUIManager::instance->tooltipTitleText->text; }

    pl::GameObject* spiderObject = nullptr;
    EnemyBehaviorController* spider = nullptr;
};

// A spot is taken by a member or by an egg still waiting, and the player's level must have
// unlocked it. With spots 0 and 1 taken, spot 2 is open at level 15 but not at 14, so the same
// pack gets a place in one case and no room in the other. MakeBond is called even when there is no
// room and has to refuse by itself, saving nothing and leaving the wild animal where it is.
TEST(BondOfferTest, TheLowestFreeUnlockedSpotOrNoRoom) {
    struct Case {
        const char* pack;
        int level;
        bool eggInSpot0;
        int spot;  // -1: no room
    };
    const Case cases[] = {{"member in spot 1", 15, false, 0},
                          {"member in 1, egg in 0", 15, true, 2},
                          {"level 14, member in 1, egg in 0", 14, true, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pack);
        BondWorld w(c.level, [&](BondWorld& b) {
            b.SaveMember(1, 3);
            if (c.eggInSpot0) b.SaveEgg(0, 0, 100);
        });
        SimManager& s = w.sim();
        w.Open();
        EXPECT_TRUE(w.PanelShows(""));
        EXPECT_EQ(w.PanelShows("FullButton"), c.spot < 0);
        EXPECT_EQ(w.PanelShows("StartButtons"), c.spot >= 0);
        EXPECT_FALSE(w.PanelShows("BondButtons"));
        EXPECT_EQ(w.Seated(), c.spot >= 0);
        s.MakeBond();
        if (c.spot < 0) {
            EXPECT_EQ(w.Words(), "Looks like you dont have any room in your brood...");
            EXPECT_TRUE(w.PanelShows("FullButton"));
            EXPECT_FALSE(w.PanelShows("BondButtons"));
            EXPECT_TRUE(w.spiderObject->activeSelf()) << "the animal is left alone";
            EXPECT_FALSE(w.store().HasKey("00HasMate0"));
            EXPECT_FALSE(w.store().HasKey("00HasMate2"));
            continue;
        }
        EXPECT_EQ(s.currentBondIndex, c.spot);
        EXPECT_TRUE(s.mateAnimals[size_t(c.spot)]);
        EXPECT_EQ(w.store().GetInt("00HasMate" + std::to_string(c.spot)), 1);
    }
}

TEST(BondOfferTest, EachOpeningDrawsANameAndAMissionAndSeatsTheAnimal) {
    BondWorld w;
    SimManager& s = w.sim();
    w.Target(1, 3, 2);
    const auto& descriptions = w.spider->GetComponent<EnemyBondScript>()->bondTypeDescriptions;
    // The name is drawn before the mission, so the order in the script matters. With five missions
    // 0.0 gives mission 0, and below 0.99 * 5 = 4.95 gives mission 4.
    w.world.random().Script({0.0f, 0.0f});  // the first name, the fight
    s.InteractWithEnemy();
    EXPECT_EQ(s.enemyInteract_AnimalPic->spriteName, "cat1_3");
    EXPECT_EQ(s.enemyInteract_ManePic->spriteName, "mane1_2");
    EXPECT_EQ(s.tempEnemyInteractName, s.randomNameList.front());
    EXPECT_EQ(s.enemyInteract_NameLabel->text, s.randomNameList.front());
    EXPECT_EQ(s.curBondTypeIndex, 0);
    EXPECT_EQ(w.Words(), descriptions.at(0));
    EXPECT_TRUE(w.Seated());
    EXPECT_TRUE(w.PanelShows("StartButtons"));
    EXPECT_FALSE(w.PanelShows("FullButton"));

    w.world.random().Script({0.99f, 0.99f});  // the last name, the cleaning
    s.InteractWithEnemy();
    EXPECT_EQ(s.tempEnemyInteractName, s.randomNameList.back());
    EXPECT_EQ(s.curBondTypeIndex, 4);
    EXPECT_EQ(w.Words(), descriptions.at(4));

    // Without names the animal is offered by its kind's name.
    s.randomNameList.clear();
    // Nothing is scripted for this opening, so the mission is left to chance and the name alone is
    // checked.
    s.InteractWithEnemy();
    EXPECT_EQ(s.tempEnemyInteractName, "Wolf Spider");
}

TEST(BondOfferTest, NoAnimalOrAParkedOneOpensNothing) {
    BondWorld w;
    SimManager& s = w.sim();
    s.SetCurrentBondTarget(nullptr);
    s.InteractWithEnemy();
    s.MakeBond();
    EXPECT_FALSE(w.PanelShows(""));

    w.Target();
    // The spider is still the bond target when it goes back to its pool. Both the offer and
    // MakeBond have to notice this, since a bond made now would save a member from an animal that
    // is no longer out in the world.
    s.ReturnDinosaur(w.spiderObject);
    s.InteractWithEnemy();
    EXPECT_FALSE(w.PanelShows(""));
    s.MakeBond();
    EXPECT_FALSE(s.mateAnimals[0]);
    EXPECT_FALSE(w.store().HasKey("00HasMate0"));
}

TEST(BondOfferTest, TheFloatingPanelsBondButtonOpensTheOffer) {
    BondWorld w;
    SimManager& s = w.sim();
    HUDFollowElements& panel = *s.GetFreeEnemyFollowPanel();
    panel.curTarget = w.spiderObject;
    // Target is not called here, so the button itself has to set both curInteractEnemy, the
    // behaviour, and curBondTarget, the transform, before the offer opens.
    panel.ShowInteractButton(true);
    ASSERT_TRUE(panel.interactButton->GetComponent<pl::Button>()->Press());
    EXPECT_EQ(s.curInteractEnemy.get(), w.spider);
    EXPECT_EQ(s.curBondTarget.get(), &w.spiderObject->transform());
    EXPECT_TRUE(w.PanelShows("StartButtons"));
}

TEST(BondOfferTest, LeavingHidesThePanelAndTheAnimalGetsUp) {
    BondWorld w;
    SimManager& s = w.sim();
    w.Open();
    // A lost race is a short way to a refusal, which brings up FullButton, the way out of the
    // panel. The animal is still seated then, so the press has to end the sitting as well as hide
    // the panel.
    s.BondRacingLost();
    ASSERT_TRUE(w.Seated());
    ASSERT_TRUE(w.Get<pl::Button>("UI/EnemyInteract/FullButton").Press());
    EXPECT_FALSE(w.PanelShows(""));
    EXPECT_FALSE(w.Seated());
    EXPECT_TRUE(w.spiderObject->activeSelf());
    EXPECT_FALSE(s.mateAnimals[0]);
}

// Three starts follow one another in the same world, and each builds on the last. The treatless
// try closes the panel, so InteractWithEnemy has to open it again; that also draws a new mission,
// which is why curBondTypeIndex is set after it. isFeedingMate stays set through the unknown
// mission and is down once the treats panel opens for the wild animal.
TEST(BondMissionTest, TheMissionStartsByTheOfferedKind) {
    BondWorld w;
    SimManager& s = w.sim();
    w.Open();

    // A treat without treats: only the tooltip; the panel stays closed and the animal seated.
    s.treatCounts = {0, 0, 0};
    s.curBondTypeIndex = 3;
    ASSERT_TRUE(w.Get<pl::Button>("UI/EnemyInteract/StartButtons/Begin").Press());
    EXPECT_EQ(w.TooltipTitle(), "Not Enough Treats");
    EXPECT_EQ(GUIManager::instance->tooltipSubtext->text,
              "Hunt for more prey! Each time you defeat an animal your gain more treats!");
    EXPECT_FALSE(w.PanelShows(""));
    EXPECT_FALSE(w.Shown("UI/Care/Treats"));
    EXPECT_TRUE(s.isFeedingMate);
    EXPECT_TRUE(s.canDoMateAction);
    EXPECT_TRUE(w.Seated());

    // An unknown mission starts nothing and leaves the offer open.
    s.InteractWithEnemy();
    s.curBondTypeIndex = 7;
    s.StartBondMission();
    EXPECT_TRUE(w.PanelShows(""));
    EXPECT_FALSE(s.isCleaning);
    EXPECT_TRUE(s.isFeedingMate);

    // With a treat: the treats panel for the animal, the gate shut, the player held, no HUD.
    s.GainTreat(1);
    s.curBondTypeIndex = 3;
    s.StartBondMission();
    EXPECT_FALSE(w.PanelShows(""));
    EXPECT_FALSE(s.isFeedingMate);
    EXPECT_TRUE(w.Shown("UI/Care/Treats"));
    EXPECT_FALSE(s.canDoMateAction);
    EXPECT_FALSE(s.curPlayer->canMove);
    EXPECT_FALSE(s.allGUIObjects->activeSelf());
    EXPECT_TRUE(w.spider->isFeeding);
}

TEST(BondMissionTest, ACleaningRunsSixtySecondsAndEndsWithTheOffer) {
    BondWorld w;
    SimManager& s = w.sim();
    w.Open();
    s.curBondTypeIndex = 4;
    s.StartBondMission();
    EXPECT_TRUE(s.isCleaning);
    EXPECT_FALSE(s.isCleaningMate);
    EXPECT_TRUE(s.IsInvoking("CleaningFinished"));
    EXPECT_TRUE(s.canDoMateAction) << "the member gate is not the wild animal's";
    EXPECT_TRUE(w.Shown("UI/Care/Cleaning"));
    EXPECT_EQ(w.spider->myRenderer->materialCount(), 2) << "dirty";
    EXPECT_FALSE(s.curPlayer->canMove);
    // Nobody rubs the animal here, so CleaningFinished ends the mission when its 60 s are over,
    // and the checks at 59.9 s and 60.1 s bracket that moment. Running out of time is no failure:
    // the words and the join buttons are those of a successful cleaning.
    w.Advance(59.9f);
    EXPECT_TRUE(s.isCleaning);
    w.Advance(0.2f);
    EXPECT_FALSE(s.isCleaning);
    EXPECT_EQ(w.Words(), "I feel so much better! You are a caring leader and I'd love to join your brood!");
    EXPECT_TRUE(w.PanelShows("BondButtons"));
}

TEST(BondMissionTest, EveryEndTellsItsWordsAndWhetherTheAnimalJoins) {
    struct Case {
        std::function<void(SimManager&)> end;
        const char* words;
        bool agreed;
    };
    const Case cases[] = {
        {[](SimManager& s) { s.ChallengeEnemySuccessful(); },
         "You are truly a strong leader, please let me join your pack!", true},
        {[](SimManager& s) { s.ChallengeEnemyFailed(); },
         "You are too weak to be my leader! This time we fight for REAL...", false},
        {[](SimManager& s) { s.BondRacingWon(); },
         "Your speed is truly incredible! I would be honored to join your pack!", true},
        {[](SimManager& s) { s.BondRacingLost(); }, "I can't follow a wolf who is slower than me!", false},
        {[](SimManager& s) { s.ShowRoarOutcome(true); }, "Wow... that was truly a fearsome roar!", true},
        {[](SimManager& s) { s.ShowRoarOutcome(false); }, "Your roar was far too weak to impress me!", false},
        {[](SimManager& s) { s.SingingWithEnemySucceeded(); },
         "Your song has moved my heart and I want to be a part of your pack!", true},
        {[](SimManager& s) { s.SingingWithEnemyFailed(); },
         "That was out of tune and my ears have been insulted! Prepare to fight!", false},
        {[](SimManager& s) { s.EnemyFinishedEatingTreat(); },
         "Yummm... that was a tasty snack! If you keep me fed I'd love to be a part of your pack!", true},
        {[](SimManager& s) { s.CleanEnemyFinished(); },
         "I feel so much better! You are a caring leader and I'd love to join your brood!", true}};
    BondWorld w;
    SimManager& s = w.sim();
    w.Open();
    // The name comes from the one opening, and every end has to leave it alone, since it becomes
    // the member's name if the bond is made. All ends run in the same world, so each must also put
    // away the buttons of the one before: a refusal after an agreement swaps BondButtons for
    // FullButton.
    const std::string name = s.tempEnemyInteractName;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        // Hidden first, so that each end has to bring the panel up by itself.
        s.enemyInteract_Panel->SetActive(false);
        c.end(s);
        EXPECT_TRUE(w.PanelShows(""));
        EXPECT_EQ(w.Words(), c.words);
        EXPECT_EQ(s.enemyInteract_NameLabel->text, name) << "the name drawn at the opening stays";
        EXPECT_FALSE(w.PanelShows("StartButtons"));
        EXPECT_EQ(w.PanelShows("BondButtons"), c.agreed);
        EXPECT_EQ(w.PanelShows("FullButton"), !c.agreed);
    }
}

// Refusing is not the same as leaving through FullButton, which just lets the animal get up: here
// its aggressive behaviour is switched on, and it stays a wild animal.
TEST(BondMissionTest, RefusingTheOfferTurnsTheAnimalOnThePlayer) {
    BondWorld w;
    SimManager& s = w.sim();
    w.Open();
    ASSERT_TRUE(w.Get<pl::Button>("UI/EnemyInteract/StartButtons/Refuse").Press());
    EXPECT_FALSE(w.PanelShows(""));
    EXPECT_TRUE(w.spider->myAgressiveBehavior->enabled());
    EXPECT_TRUE(w.spider->CheckAggressive());
    EXPECT_FALSE(s.mateAnimals[0]);
}

TEST(MakeBondTest, TheLevelIsKeptWithinFiveToAHundredAndBringsItsPoints) {
    struct Case {
        int wildLevel, level, stat, buff, skill;
    };
    const Case cases[] = {{3, 5, 1, 2, 0}, {12, 12, 4, 4, 2}, {140, 100, 30, 20, 10}};
    // The wild level is clamped before it is saved: 3 becomes 5, 140 becomes 100 and 12 stays as
    // it is. The result is held by the manager, the store and the member's own aggressive
    // behaviour, and the three have to agree.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wildLevel);
        BondWorld w;
        SimManager& s = w.sim();
        w.Open(c.wildLevel);
        // Ending the cleaning directly brings up the join button, so the bond is made through the
        // panel without waiting out a mission.
        s.CleanEnemyFinished();
        ASSERT_TRUE(w.Get<pl::Button>("UI/EnemyInteract/BondButtons/Join").Press());
        EXPECT_FALSE(w.PanelShows(""));
        ASSERT_TRUE(s.mateAnimals[0]);
        EXPECT_EQ(s.mateCurrentLevel[0], c.level);
        auto& st = w.store();
        EXPECT_EQ(st.GetInt("001WolfLevel"), c.level);
        EXPECT_EQ(st.GetInt("001AvailableStatPoints"), c.stat);
        EXPECT_EQ(st.GetInt("001AvailableBuffPoints"), c.buff);
        EXPECT_EQ(st.GetInt("001AvailableSkillPoints"), c.skill);
        EXPECT_EQ(s.mateAnimals[0]->GetComponent<MateBehaviorController>()->myAggressiveBehavior->myLevel,
                  c.level);
    }
}

// Age, coat, mane and gender are copied from the animal, while the pitch and the sizes are drawn
// within limits: 0.8 to 1.2 for the pitch, 0.9 to 1.1 for the five parts and 1 to 1.2 for the
// height. The saved tail size must also be the one on the bone, so that the member looks the same
// now and after a reload.
TEST(MakeBondTest, TheAnimalsLooksAreSavedWithDrawnSizesAndSurviveAReload) {
    BondWorld w;
    SimManager& s = w.sim();
    w.Target(1, 3, 1, 9, 0);
    s.MakeBond();
    auto& st = w.store();
    EXPECT_EQ(st.GetInt("00HasMate0"), 1);
    EXPECT_EQ(st.GetInt("001WolfGender"), 0);
    EXPECT_EQ(st.GetInt("001WolfAge"), 1);
    EXPECT_EQ(st.GetInt("001WolfColor"), 3);
    EXPECT_EQ(st.GetInt("001WolfManeColor"), 1);
    const float pitch = st.GetFloat("001WolfPitch");
    EXPECT_TRUE(pitch >= 0.8f && pitch <= 1.2f) << pitch;
    for (const char* part : {"EarSize", "TailSize", "HeadSize", "SnoutSize", "PawSize"}) {
        const float v = st.GetFloat(std::string("001") + part);
        EXPECT_TRUE(v >= 0.9f && v <= 1.1f) << part << " " << v;
    }
    const float height = st.GetFloat("001HeightSize");
    EXPECT_TRUE(height >= 1 && height <= 1.2f) << height;
    const MateBehaviorController& m = *s.mateAnimals[0]->GetComponent<MateBehaviorController>();
    ASSERT_TRUE(m.animalsSizeBones.tailTransform);
    EXPECT_FLOAT_EQ(m.animalsSizeBones.tailTransform->localScale().x, st.GetFloat("001TailSize"));
    EXPECT_EQ(m.mateColorIndex, 3);
    EXPECT_EQ(m.mateColorManeIndex, 1);
    EXPECT_TRUE(
        std::regex_match(st.GetString("001JoinDate"), std::regex(R"(\d\d/\d\d/\d{4} \d\d:\d\d:\d\d)")))
        << st.GetString("001JoinDate");
    EXPECT_EQ(st.GetString("001JoinDate"), s.myTimeController->DateText());
    // The age is drawn from 12 up to but not including 60; a middle draw gives 12 + 0.5 * 48 = 36,
    // the value expected in MiddleDrawsGiveTheFirstRelationships.
    const int startingAge = st.GetInt("001StartingAge");
    EXPECT_TRUE(startingAge >= 12 && startingAge <= 59) << startingAge;

    // The male's mane is read back at the next start.
    w.world.Service<pl::SceneCatalog>().Load(0);
    w.Frames(1);
    w.Advance(0.2f);
    // The manager is fetched again, because `s` and `m` were taken before the reload and belong to
    // the scene it replaced.
    const MateBehaviorController* reloaded = w.sim().SpotMember(0);
    ASSERT_TRUE(reloaded);
    EXPECT_EQ(reloaded->mateColorManeIndex, 1);
    EXPECT_EQ(reloaded->mateColorIndex, 3);
}

TEST(MakeBondTest, LooksOutsideTheKindsTablesTakeTheFirstEntry) {
    BondWorld w;
    SimManager& s = w.sim();
    // A coat of 42 lies past the end of the table and a mane of -3 before its start, so both sides
    // are tried. Each falls back to entry 0 separately and writes its own log line, hence the
    // count of two below.
    w.Target(0, 42, -3);
    s.MakeBond();
    EXPECT_EQ(w.store().GetInt("001WolfColor"), 0);
    EXPECT_EQ(w.store().GetInt("001WolfManeColor"), 0);
    int said = 0;
    for (const std::string& line : w.world.log().DebugLines())
        said += line.find("bonded animal's") != std::string::npos;
    EXPECT_EQ(said, 2);
}

TEST(MakeBondTest, MiddleDrawsGiveTheFirstRelationships) {
    BondWorld w(15, [](BondWorld& b) { b.SaveMember(1, 8); });
    SimManager& s = w.sim();
    w.Target();
    // The script is filled after the start and cleared right after the bond, so that the middle
    // draws go to MakeBond. Each pair is then read both ways, because the two views of a
    // relationship are separate entries.
    w.MiddleDraws();
    s.MakeBond();
    w.world.random().ClearScript();
    const pl::FactionModel& m = s.factionModel();
    const int me = s.playerFactionMember->factionId();
    EXPECT_EQ(w.store().GetInt("001StartingAge"), 36);
    for (int t = 0; t < 5; ++t) EXPECT_FLOAT_EQ(m.GetPersonalityTrait(1, t), 65) << t;
    for (auto [judge, subject] : {std::pair{1, me}, std::pair{me, 1}}) {
        SCOPED_TRACE(judge);
        EXPECT_FLOAT_EQ(m.GetRelationshipTrait(judge, subject, RT::Affinity), 70);
        EXPECT_FLOAT_EQ(m.GetRelationshipTrait(judge, subject, RT::Trust), 21)
            << "20, then the pack's trust +1";
        EXPECT_FLOAT_EQ(m.GetRelationshipTrait(judge, subject, RT::Maturity), 20);
    }
    // With the member in spot 1 (pack ID 2): 20 each way, trust twice raised by the pack's rise.
    for (auto [judge, subject] : {std::pair{1, 2}, std::pair{2, 1}}) {
        EXPECT_FLOAT_EQ(m.GetRelationshipTrait(judge, subject, RT::Affinity), 20);
        EXPECT_FLOAT_EQ(m.GetRelationshipTrait(judge, subject, RT::Trust), 22);
    }
    // The bond must also stand as a deed in the new member's long-term memory. It is looked for by
    // its tag, so its place among other deeds does not matter.
    bool bondRemembered = false;
    for (const auto& deed : s.mateFactionMembers[0]->member().longTermMemory())
        bondRemembered = bondRemembered || deed->tag == "Bond";
    EXPECT_TRUE(bondRemembered);
}

TEST(MakeBondTest, TheNewMemberTakesTheFirstFreeFollowSlotIfAny) {
    {
        BondWorld w;
        SimManager& s = w.sim();
        // A follow slot holds a pack ID, and 10 marks a free one. The new member in spot 0 has ID
        // 1 and takes slot 1, because ID 3 holds slot 0. In the second world no slot holds a 10,
        // so nobody is pushed out and the animal joins without following.
        s.mateFollowingIDs = {3, 10, 10, 10, 10};
        w.Open();
        s.MakeBond();
        EXPECT_EQ(s.mateFollowingIDs[1], 1);
        EXPECT_EQ(s.animalNames[1], s.tempEnemyInteractName);
    }
    {
        BondWorld w;
        SimManager& s = w.sim();
        s.mateFollowingIDs = {3, 4, 5, 6, 7};
        w.Open();
        s.MakeBond();
        for (int id : s.mateFollowingIDs) EXPECT_NE(id, 1);
        EXPECT_EQ(w.store().GetInt("00HasMate0"), 1) << "saved all the same";
        EXPECT_FALSE(s.animalNames[1].empty());
        EXPECT_EQ(s.animalNames[1], s.tempEnemyInteractName);
    }
}

TEST(MakeBondTest, TheWildAnimalGoesHomeAndThePlayerIsTold) {
    BondWorld w;
    SimManager& s = w.sim();
    w.Open();
    s.curPlayer->lockedOnEnemy = true;
    // Copied before the bond, because MakeBond sends the animal back to its pool. No frame runs in
    // between, so the positions can be compared exactly.
    const pl::Vector3 where = w.spiderObject->transform().position();
    s.MakeBond();
    EXPECT_EQ(s.announcementLabel->text, "Wolf Spider added to family!");
    EXPECT_EQ(s.customShareTitle, "NEW PACK Wolf Spider!");
    EXPECT_EQ(s.customShareDescription, s.tempEnemyInteractName + " joined my brood!");
    EXPECT_EQ(w.TooltipTitle(), "Pack Interactions");
    EXPECT_EQ(GUIManager::instance->tooltipSubtext->text,
              "Tap on any spider in your brood to display all interactions!");
    EXPECT_EQ(w.store().GetInt("0ToolTip_MakeBond"), 1);
    EXPECT_FALSE(w.spiderObject->activeSelf()) << "back in its pool";
    EXPECT_FALSE(s.curBondTarget);
    EXPECT_FALSE(s.curPlayer->lockedOnEnemy);
    EXPECT_EQ(s.mateAnimals[0]->transform().position(), where) << "the member stands where the animal sat";

    // The tip comes once per slot: a second bond leaves it alone.
    s.curLevel = 10;
    GUIManager::instance->tooltipTitleText->SetText("");
    pl::GameObject* second = s.GetDinosaurs({0}, false, true).at(0).get();
    s.SetCurrentBondTarget(second);
    s.MakeBond();
    EXPECT_TRUE(s.mateAnimals[1]);
    EXPECT_EQ(w.TooltipTitle(), "");
}

TEST(BondActionTest, ThreeRightActionsBondAndAWrongOneChangesNothing) {
    BondWorld w;
    SimManager& s = w.sim();
    w.Target();
    w.world.random().Script({0.0f});
    s.ShowRandomBondAction();
    EXPECT_EQ(s.bondActionIndex, 0);
    EXPECT_EQ(s.bondPanelLabel->text, "Drum to Bond!");
    EXPECT_EQ(s.bondPanelActionSprite->spriteName, "bond_drum");

    s.CheckBondAction(1);
    EXPECT_EQ(s.bondCompletion, 0);
    EXPECT_EQ(s.bondPanelCompletionSprites[0]->spriteName, "toggleUnlit");

    // A right action draws the next one inside CheckBondAction, so the draw is scripted before the
    // call. The count and the lit sprites go to 1 and then 2 of 3. The third right action makes
    // the bond and sets the count back to 0, which is why the loop leaves before checking it; the
    // three sprites stay lit.
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        w.world.random().Script({round == 1 ? 0.99f : 0.0f});  // Weave next, then Drum
        s.CheckBondAction(s.bondActionIndex);
        if (round == 3) break;
        EXPECT_EQ(s.bondCompletion, round);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(s.bondPanelCompletionSprites[size_t(i)]->spriteName,
                      i < round ? "toggleLit" : "toggleUnlit");
        EXPECT_FALSE(s.mateAnimals[0]);
    }
    EXPECT_TRUE(s.mateAnimals[0]) << "the third right one bonds";
    EXPECT_EQ(s.bondCompletion, 0);
    for (const auto& sprite : s.bondPanelCompletionSprites) EXPECT_EQ(sprite->spriteName, "toggleLit");
}

}  // namespace
