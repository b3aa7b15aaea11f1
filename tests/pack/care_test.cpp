// Caring for a pack member in the default world: cleaning it by rubbing, feeding it a treat, pawing,
// snuggling and wrestling it, the gate that keeps them apart, and the close-up camera's way back.
#include <gtest/gtest.h>

#include <string>

#include "pack/faction_member_component.h"
#include "pack/mate_behavior_controller.h"
#include "platform/core/world.h"
#include "platform/faction/faction_traits.h"
#include "platform/media/audio_source.h"
#include "platform/media/camera.h"
#include "platform/physics/rigidbody.h"
#include "player/player_controller.h"
#include "player/touch_manager.h"
#include "tests/pack/pack_load_world.h"
#include "ui/gui_manager.h"
#include "wildlife/enemy_behavior_controller.h"

namespace {

using packtest::PackLoadWorld;
namespace RT = pl::RelationshipTrait;

// One grown member, Fern (pack ID 1), in mate spot 0, tapped by the player.
class CareWorld : public PackLoadWorld {
public:
    // The roster, member and name must be in the store before StartAndSettle, which loads the pack
    // from it. The touched spot is set on the running manager afterwards, and it decides which
    // member the care actions apply to.
    CareWorld() {
        SaveRoster();
        SaveMember(0, 10);
        store().SetString(MemberKey(1, "AnimalName"), "Fern");
        StartAndSettle();
        sim().mateTouchIndex = 0;
    }
    MateBehaviorController& fern() { return *Member(0); }
    FactionMemberComponent& fernMember() { return *sim().mateFactionMembers[0]; }
    // The traits are directed: what judge feels about subject is stored apart from the reverse, so
    // tests read both orders.
    float Trait(int judge, int subject, int trait) {
        return sim().factionModel().GetRelationshipTrait(judge, subject, trait);
    }
    std::string ExperienceText() { return sim().experienceGainLabel->text; }
    // Looks through Fern's long-term memory for a deed with this tag. It tells that the deed was
    // remembered at least once, not how often.
    bool Remembers(const std::string& tag) {
        for (const auto& deed : fernMember().member().longTermMemory())
            if (deed->tag == tag) return true;
        return false;
    }
    // The dirt is drawn by a second material whose cutoff rises as cleaning goes on, so this reads
    // how much of it still shows.
    float DirtCutoff() { return fern().dirtyMaterial->GetFloat("_Cutoff"); }
    // Calls the rub handler directly with no world time between calls, so the cleaning timer does
    // not move while rubbing. Each call adds 0.004 to the clean amount.
    void Rub(int times) {
        for (int i = 0; i < times; ++i) sim().AddToCleanAmount(fern().transform().position());
    }
};

// The traits between the player (0) and Fern (1), both ways, to compare before and after.
struct PairTraits {
    float affinity01, affinity10, trust01, trust10;
    // Copies the four values, so a snapshot taken before a deed stays as it was while the live
    // traits change.
    static PairTraits Of(CareWorld& w) {
        return {w.Trait(0, 1, RT::Affinity), w.Trait(1, 0, RT::Affinity), w.Trait(0, 1, RT::Trust),
                w.Trait(1, 0, RT::Trust)};
    }
};

TEST(CareCleaningTest, TwoHundredFiftyRubsFinishAtOnceAndFollowTheDirt) {
    CareWorld w;
    SimManager& s = w.sim();
    // Starting the scene adds the dirt as a second material, which the end takes off again. The
    // cutoff starts at 0.4, the value for a clean amount of 0.
    s.CleanMate();
    ASSERT_TRUE(s.isCleaning);
    EXPECT_EQ(s.curCleaningMate.get(), &w.fern());
    EXPECT_TRUE(s.cleaningPanel->activeSelf());
    EXPECT_FALSE(s.allGUIObjects->activeSelf());
    EXPECT_EQ(w.fern().myRenderer->materialCount(), 2);
    EXPECT_FLOAT_EQ(w.DirtCutoff(), 0.4f);

    // 249 * 0.004 = 0.996, one rub short of the end. The cutoff is then 0.996 / 5 + 0.4 = 0.5992.
    w.Rub(249);
    EXPECT_TRUE(s.isCleaning);
    EXPECT_NEAR(s.curCleanAmount, 0.996f, 1e-4f);
    EXPECT_LT(s.curCleanAmount, 1.0f);
    EXPECT_FLOAT_EQ(s.cleaningSlider->value(), s.curCleanAmount);
    EXPECT_FLOAT_EQ(w.DirtCutoff(), s.curCleanAmount / 5 + 0.4f);

    w.Rub(1);
    // Compared exactly on purpose: 250 additions in float end slightly above 1, where a single
    // multiplication would not give this value. Changing how the amount is summed changes the
    // result.
    EXPECT_EQ(s.curCleanAmount, 1.0000013f);  // single-precision sums of 0.004
    EXPECT_FALSE(s.isCleaning);
    EXPECT_FALSE(s.cleaningPanel->activeSelf());
    EXPECT_EQ(w.fern().myRenderer->materialCount(), 1);
    EXPECT_FALSE(s.IsInvoking("CleaningFinished"));
    // The timed end that was cancelled pays nothing more.
    const int experience = s.curExperience;
    // 61 s is beyond the 60 s limit, so a timed end still pending would have fired and paid a
    // second reward.
    w.Advance(61);
    EXPECT_EQ(s.curExperience, experience);
}

TEST(CareCleaningTest, DoneOrTimedOutTheRewardsAreTheSame) {
    struct Case {
        const char* how;
        int rubs;
        float wait;
    };
    // Waiting 60.05 s goes just past the time limit. The middle case stops at 100 * 0.004 = 0.4
    // clean, so neither partial nor absent rubbing lowers the reward.
    const Case cases[] = {
        {"rubbed clean", 250, 0}, {"time ran out", 100, 60.05f}, {"never rubbed", 0, 60.05f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        CareWorld w;
        SimManager& s = w.sim();
        // Taken before CleanMate, so the differences below cover the whole scene, from its start
        // to its end.
        const PairTraits before = PairTraits::Of(w);
        s.CleanMate();
        w.Rub(c.rubs);
        w.Advance(c.wait);
        EXPECT_FALSE(s.isCleaning);
        const PairTraits after = PairTraits::Of(w);
        EXPECT_EQ(after.affinity01, before.affinity01 + 2);
        EXPECT_EQ(after.affinity10, before.affinity10 + 2);
        EXPECT_EQ(after.trust01, before.trust01 + 1);
        EXPECT_EQ(after.trust10, before.trust10 + 1);
        EXPECT_TRUE(w.Remembers("Clean"));
        // The experience is 50 times the pack boost, cut to a whole number as the label shows it.
        EXPECT_EQ(w.ExperienceText(), "+" + std::to_string(int(50 * s.packXPBoost)) + " EXP Fern Cleaned!");
        EXPECT_EQ(w.fern().myRenderer->materialCount(), 1);
    }
}

TEST(CareCleaningTest, TheTimeSliderRunsDownAndTheRubSoundStopsAfterTheLastRub) {
    CareWorld w;
    SimManager& s = w.sim();
    s.CleanMate();
    w.Advance(15);
    // The slider holds the share of time left: after 15 of 60 s that is 45 / 60 = 0.75.
    EXPECT_NEAR(s.timerTweenFloat, 0.75f, 0.01f);
    EXPECT_FLOAT_EQ(s.cleaningTimeSlider->value(), s.timerTweenFloat);

    pl::GameObject& fx = s.cleaningParticles->gameObject();
    pl::AudioSource& rubSound = *fx.GetComponent<pl::AudioSource>();
    // Raised 0.4 above the member's own position, so the check below fails if the particles are
    // put at the member and not at the rubbed point.
    const pl::Vector3 at = w.fern().transform().position() + pl::Vector3{0, 0.4f, 0};
    s.AddToCleanAmount(at);
    EXPECT_TRUE(fx.activeSelf());
    EXPECT_EQ(fx.transform().position(), at);
    EXPECT_TRUE(s.cleaningParticles->isPlaying());
    EXPECT_TRUE(rubSound.isPlaying());
    w.Advance(0.1f);
    // Each rub restarts the pause after which the sound stops. At the next check 0.27 s have
    // passed since the first rub but 0.17 s since this one, and the sound still plays. At 0.22 s
    // after this one it has stopped.
    s.AddToCleanAmount(at);  // a rub within the pause keeps the sound going
    w.Advance(0.17f);
    EXPECT_TRUE(rubSound.isPlaying());
    w.Advance(0.05f);
    EXPECT_FALSE(rubSound.isPlaying());
}

TEST(CareGateTest, CleaningHoldsTheGateUntilTheCameraIsBack) {
    CareWorld w;
    SimManager& s = w.sim();
    pl::Camera& cam = *pl::Camera::main(w.world);
    // Kept as a copy, because the spot moves with the member once the scene is running.
    const pl::Vector3 before = w.fern().myCameraSpot->position();
    s.CleanMate();
    EXPECT_FALSE(s.canDoMateAction);
    EXPECT_FALSE(s.playerCameraScript->enabled());
    EXPECT_FALSE(s.curPlayer->canMove);
    EXPECT_FALSE(s.curPlayer->canAct);
    // The camera takes 3 s to arrive, and the extra 0.05 s makes sure that the move has ended.
    w.Advance(3.05f);
    // The close-up reached the member's camera spot as it was when the scene began (the seated
    // member then turns to look at the player, carrying the spot along).
    EXPECT_LT(pl::Vector3::Distance(cam.transform().position(), before), 1e-3f);
    const int experience = s.curExperience;
    s.PawMate();  // the gate is shut: nothing
    EXPECT_EQ(s.curExperience, experience);
    EXPECT_FALSE(w.Remembers("Play"));

    w.Rub(250);
    // The place behind the player is 1 up and 3.5 back in the camera's own directions. It is
    // worked out here, right after the last rub, because it depends on how the camera is turned as
    // the way back begins.
    const pl::Vector3 home =
        s.curPlayer->transform().position() + cam.transform().TransformDirection({0, 1, -3.5f});
    // Stops 0.05 s short of the 3 s way back, and the next step crosses it. The pair pins the
    // moment at which the gate opens, which is the camera's return and not the end of cleaning.
    w.Advance(2.95f);
    EXPECT_FALSE(s.canDoMateAction);
    EXPECT_FALSE(s.allGUIObjects->activeSelf());
    w.Advance(0.1f);
    EXPECT_TRUE(s.canDoMateAction);
    EXPECT_TRUE(s.allGUIObjects->activeSelf());
    EXPECT_TRUE(s.playerCameraScript->enabled());
    EXPECT_TRUE(s.curPlayer->canMove);
    EXPECT_TRUE(s.curPlayer->canAct);
    // Anchor 1 is where the camera's tween ends, so the target is compared and not the moving
    // camera.
    EXPECT_LT(pl::Vector3::Distance(s.cameraSimpleTween->AnchorPosition(1), home), 1e-3f);
    // The same call that was refused during the scene now leaves its memory, which shows that the
    // gate and not the member held it back.
    s.PawMate();
    EXPECT_TRUE(w.Remembers("Play"));
}

TEST(CarePlayTest, PawSnuggleAndWrestleRewardAndShutTheGateForAWhile) {
    struct Case {
        const char* deed;
        void (SimCare::*act)();
        const char* praise;
        float reopen;
    };
    // The last number is the seconds until the gate reopens: 1 for pawing and snuggling, 2 for
    // wrestling.
    const Case cases[] = {{"Play", &SimCare::PawMate, " Fern Praised!", 1},
                          {"Snuggle", &SimCare::SnuggleMate, " Fern Snuggled!", 1},
                          {"Wrestle", &SimCare::WrestleMate, " Fern Wrestled!", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.deed);
        CareWorld w;
        SimManager& s = w.sim();
        const PairTraits before = PairTraits::Of(w);
        (s.*c.act)();
        EXPECT_TRUE(w.Remembers(c.deed));
        EXPECT_EQ(w.ExperienceText(), "+" + std::to_string(int(50 * s.packXPBoost)) + " EXP" + c.praise);
        const PairTraits after = PairTraits::Of(w);
        EXPECT_EQ(after.affinity01, before.affinity01 + 2);
        EXPECT_EQ(after.affinity10, before.affinity10 + 2);
        // Play raises affinity alone, while cleaning also adds 1 to trust.
        EXPECT_EQ(after.trust01, before.trust01);
        EXPECT_EQ(after.trust10, before.trust10);
        EXPECT_FALSE(s.canDoMateAction);

        // Inside the window every care action does nothing.
        w.Advance(c.reopen - 0.05f);
        // Run 0.05 s before the gate reopens. A wrongly accepted paw, snuggle or wrestle would add
        // another 2 to affinity, and a wrongly accepted cleaning would set isCleaning, so the two
        // checks cover all four actions.
        for (auto act :
             {&SimCare::PawMate, &SimCare::SnuggleMate, &SimCare::WrestleMate, &SimCare::CleanMate})
            (s.*act)();
        EXPECT_FALSE(s.isCleaning);
        EXPECT_EQ(PairTraits::Of(w).affinity01, after.affinity01);
        // Goes from 0.05 s before the reopening to 0.05 s after it. The refused calls in between
        // must not have pushed the reopening back.
        w.Advance(0.1f);
        EXPECT_TRUE(s.canDoMateAction);
    }
}

TEST(CareGateTest, NoMemberInTheTouchedSpotMeansNothingHappens) {
    // No touched spot, two spots without a member (8 is the last), the first index past the nine
    // spots, and one far beyond.
    for (int spot : {-1, 1, 8, 9, 1000}) {
        SCOPED_TRACE(spot);
        CareWorld w;
        SimManager& s = w.sim();
        // One treat of each kind, so that feeding cannot stop for lack of treats and has to be
        // stopped by the missing member.
        s.treatCounts = {1, 1, 1};
        s.mateTouchIndex = spot;
        const int experience = s.curExperience;
        const PairTraits before = PairTraits::Of(w);
        for (auto act : {&SimCare::CleanMate, &SimCare::FeedMateTreat, &SimCare::PawMate,
                         &SimCare::SnuggleMate, &SimCare::WrestleMate})
            (s.*act)();
        // The member must be looked up before the gate is shut or the interface hidden. Otherwise
        // nothing would start and the gate would stay shut.
        EXPECT_TRUE(s.canDoMateAction);
        EXPECT_FALSE(s.isCleaning);
        EXPECT_FALSE(s.treatsPanel->activeSelf());
        EXPECT_TRUE(s.allGUIObjects->activeSelf());
        EXPECT_EQ(s.curExperience, experience);
        EXPECT_EQ(PairTraits::Of(w).affinity01, before.affinity01);
    }
}

TEST(CareTreatTest, WithoutTreatsOnlyTheTooltipShows) {
    CareWorld w;
    SimManager& s = w.sim();
    ASSERT_FALSE(s.HasTreatsAvailable());
    // Set beforehand, so the check below shows that the refused call did not turn it on.
    s.isFeedingMate = false;
    s.FeedMateTreat();
    GUIManager& gui = *GUIManager::instance;
    EXPECT_TRUE(gui.tooltipPanel->activeSelf());
    EXPECT_EQ(gui.tooltipTitleText->text, "Not Enough Treats");
    EXPECT_EQ(gui.tooltipSubtext->text,
              "Hunt for more prey! Each time you defeat an animal your gain more treats!");
    EXPECT_FALSE(s.isFeedingMate);
    EXPECT_FALSE(s.treatsPanel->activeSelf());
    EXPECT_TRUE(s.canDoMateAction);
    EXPECT_TRUE(s.allGUIObjects->activeSelf());
    EXPECT_FALSE(w.fern().isFeeding);
}

TEST(CareTreatTest, ATreatIsSpentPlacedDroppedAndEaten) {
    CareWorld w;
    SimManager& s = w.sim();
    // Kinds count from 0 while the FeedTreat methods count from 1, so kind 1 is the one FeedTreat2
    // spends. Two are gained so that one is left to try a second feeding with.
    s.GainTreat(1);
    s.GainTreat(1);
    const int fed = s.totalTreatsFed;
    s.FeedMateTreat();
    EXPECT_TRUE(s.isFeedingMate);
    EXPECT_TRUE(s.treatsPanel->activeSelf());
    EXPECT_TRUE(w.fern().isFeeding);
    EXPECT_FALSE(s.canDoMateAction);
    // Lets the 3 s camera move finish before a treat is picked.
    w.Advance(3.1f);

    s.FeedTreat2();
    EXPECT_EQ(s.treatCounts[1], 1);
    EXPECT_EQ(s.treatCountLabels[1]->text, "1x");
    EXPECT_EQ(w.store().GetInt("00TreatCount1"), 1);
    EXPECT_EQ(s.totalTreatsFed, fed + 1);
    EXPECT_EQ(w.store().GetInt("00TotalTreatsFed"), fed + 1);
    ASSERT_TRUE(s.newTreat);
    // Keeps its own reference to the treat, which turns empty when the object is destroyed. The
    // check for eaten at the end relies on that.
    pl::Ref<pl::GameObject> treat = s.newTreat;
    EXPECT_EQ(treat->name().rfind("Moth", 0), 0u) << "the wolf spider's second treat";
    EXPECT_EQ(w.fern().curTreat.get(), &treat->transform());
    EXPECT_EQ(s.newTreat->transform().position(), s.treatTouchHolder->position());
    EXPECT_TRUE(s.myTouchManager->isGivingTreat);

    // One treat of this kind is still in stock, so it is the treat already being fed that blocks
    // this call. Both the count and the object must stay the same.
    s.FeedTreat2();  // one treat at a time
    EXPECT_EQ(s.treatCounts[1], 1);
    EXPECT_EQ(s.newTreat.get(), treat);

    // Taken after the treat is spent and before it is released, so the comparison at the end
    // covers the release and the eating.
    const PairTraits before = PairTraits::Of(w);
    // Lifting the finger pays the experience, closes the panel and hands the treat over to physics
    // by making its body no longer kinematic.
    s.myTouchManager->ReleaseTreat();  // the finger lifts
    EXPECT_EQ(w.ExperienceText(), "+" + std::to_string(int(100 * s.packXPBoost)) + " EXP");
    EXPECT_FALSE(s.isFeedingTreat);
    EXPECT_FALSE(s.treatsPanel->activeSelf());
    EXPECT_FALSE(treat->GetComponent<pl::Rigidbody>()->isKinematic);
    // The member sets off 1 s after the release: at 0.95 s it can still act, at 1.05 s it cannot.
    w.Advance(0.95f);
    EXPECT_TRUE(w.fern().canAct);
    w.Advance(0.1f);
    EXPECT_FALSE(w.fern().canAct) << "walking to the treat";
    EXPECT_FALSE(s.canDoMateAction);
    // 1.05 + 7 = 8.05 s after the release, just past the 5 s wait and the 3 s way back.
    w.Advance(4 + 3);  // the camera starts back 5 s after the release and takes 3 s
    EXPECT_TRUE(s.canDoMateAction);
    EXPECT_TRUE(s.allGUIObjects->activeSelf());
    EXPECT_FALSE(treat) << "eaten";
    const PairTraits after = PairTraits::Of(w);
    // Feeding pays experience but leaves the relationship as it was, unlike cleaning and play.
    EXPECT_EQ(after.affinity01, before.affinity01);
    EXPECT_EQ(after.trust10, before.trust10);
}

TEST(CareTreatTest, AMissingTreatTemplateSpendsNothing) {
    CareWorld w;
    SimManager& s = w.sim();
    // Puts one treat of the third kind in stock, so the missing template is the one thing that can
    // stop the feeding.
    s.GainTreat(2);
    s.FeedMateTreat();
    s.treatTypeList[0].treatPrefabs.resize(2);  // this animal has no third treat
    // The template has to be checked before the count drops, the fed total rises or isFeedingTreat
    // is set, as a failure after that would cost a treat or block the next one.
    const int fed = s.totalTreatsFed;
    s.FeedTreat3();
    EXPECT_EQ(s.treatCounts[2], 1);
    EXPECT_EQ(s.totalTreatsFed, fed);
    EXPECT_FALSE(s.isFeedingTreat);
    EXPECT_FALSE(s.newTreat);
    bool said = false;
    // The failure must also leave a debug line in the log. Any line containing the lower-case word
    // will do, so its wording may change.
    for (const std::string& line : w.world.log().DebugLines())
        said = said || line.find("treat") != std::string::npos;
    EXPECT_TRUE(said);
    // Kinds outside the three are ignored.
    s.SpawnTreat(-1);
    // The valid kinds are 0 to 2, so -1 and 3 are the nearest values outside on either side.
    s.SpawnTreat(3);
    EXPECT_FALSE(s.isFeedingTreat);
}

TEST(CareWildTest, AWildAnimalsMissionEndsWithItsWordsOnTheInteractionPanel) {
    struct Case {
        void (SimCare::*end)();
        const char* words;
    };
    const Case cases[] = {
        {&SimCare::CleanEnemyFinished,
         "I feel so much better! You are a caring leader and I'd love to join your brood!"},
        {&SimCare::EnemyFinishedEatingTreat,
         "Yummm... that was a tasty snack! If you keep me fed I'd love to be a part of your pack!"}};
    for (const Case& c : cases) {
        CareWorld w;
        SimManager& s = w.sim();
        pl::GameObject* animal = s.GetDinosaurs({0}, false, true)[0].get();
        auto* enemy = animal->GetComponent<EnemyBehaviorController>();
        // Three different numbers, so a mixed-up index shows in the sprite names. The body picture
        // is cat, age, underscore, material (cat1_2), and the mane picture uses the same age with
        // the mane's material (mane1_3).
        enemy->ageIndex = 1;
        enemy->myMatIndex = 2;
        enemy->myManeMatIndex = 3;
        s.SetInteractEnemy(enemy);
        s.tempEnemyInteractName = "Bramble";
        // Switched on first, so the check that the ending hides these buttons means something.
        s.enemyInteract_StartButtons->SetActive(true);
        (s.*c.end)();
        EXPECT_TRUE(s.enemyInteract_Panel->activeSelf());
        EXPECT_EQ(s.enemyInteract_DescriptionLabel->text, c.words);
        EXPECT_EQ(s.enemyInteract_NameLabel->text, "Bramble");
        EXPECT_EQ(s.enemyInteract_AnimalPic->spriteName, "cat1_2");
        EXPECT_EQ(s.enemyInteract_ManePic->spriteName, "mane1_3");
        EXPECT_FALSE(s.enemyInteract_StartButtons->activeSelf());
        EXPECT_FALSE(s.enemyInteract_FullButton->activeSelf());
        EXPECT_TRUE(s.enemyInteract_BondButtons->activeSelf());
    }
}

TEST(CareWildTest, CleaningAWildAnimalCleansItAndPaysNoMember) {
    CareWorld w;
    SimManager& s = w.sim();
    pl::GameObject* animal = s.GetDinosaurs({0}, false, true)[0].get();
    auto* enemy = animal->GetComponent<EnemyBehaviorController>();
    s.SetInteractEnemy(enemy);
    // Puts the dirt material on the animal, so the count of 1 at the end shows that finishing took
    // it off.
    enemy->StartCleaning();
    // The bond mission's start, as the bonding panel begins it.
    s.isCleaning = true;
    // This flag tells the shared rub handler whose cleaning it is. With it false, reaching the
    // full amount ends in the wild animal's panel and not in the member's reward.
    s.isCleaningMate = false;
    const PairTraits before = PairTraits::Of(w);
    for (int i = 0; i < 250; ++i) s.AddToCleanAmount(animal->transform().position());
    EXPECT_FALSE(s.isCleaning);
    EXPECT_EQ(enemy->myRenderer->materialCount(), 1);
    EXPECT_TRUE(s.enemyInteract_Panel->activeSelf());
    // Fern's spot is still the touched one, so a reward sent down the member's path would show up
    // here and in her memory.
    EXPECT_EQ(PairTraits::Of(w).affinity01, before.affinity01);
    EXPECT_FALSE(w.Remembers("Clean"));
}

}  // namespace
