// A member's quest in the default world: its set-up, sizes and rewards, the keys it saves under
// the member's name and what a damaged save makes of them, the progress reports and the reward.
#include <gtest/gtest.h>

#include "platform/media/particle_system.h"
#include "platform/physics/physics_world.h"
#include "player/player_attack_detect_script.h"
#include "player/player_controller.h"
#include "tests/pack/quest_world.h"

namespace {

using packtest::QuestWorld;
using Type = QuestWorld::Type;
using Status = QuestWorld::Status;

// Set-up runs on a delay after the start, and the checks at 1.8 s and 2.1 s enclose its two
// seconds. A pup stays without a quest even after 5 s more, and nothing is written to the store
// for it.
TEST(QuestSetUpTest, ComesTwoSecondsAfterTheStartAndNeverForAPup) {
    QuestWorld w;
    QuestGiver& g = w.giver();
    w.Advance(1.6f);  // 1.8 s in
    EXPECT_FALSE(g.isInitialized);
    EXPECT_FALSE(w.Has("QuestType"));
    w.Advance(0.3f);
    ASSERT_TRUE(g.isInitialized);
    EXPECT_EQ(g.questGiverName, "Ash");
    EXPECT_EQ(g.myQuestStatus, Status::readyToStart);
    // The drawn type and target are saved at once, before the player accepts anything, so the same
    // offer is there after a reload.
    EXPECT_EQ(w.Key("QuestType"), int(g.myQuestType));
    EXPECT_EQ(w.Key("QuestItem"), g.questItemIndex);
    // A type with an empty target table still uses item 0, so the bound is at least 1.
    EXPECT_LT(g.questItemIndex, std::max(g.TargetCount(g.myQuestType), 1));
    // Ready: the yellow symbol over the member.
    ASSERT_TRUE(g.questStatusParticles);
    EXPECT_TRUE(g.questStatusParticles->gameObject().activeSelf());
    EXPECT_TRUE(g.questStatusParticles->isPlaying());
    EXPECT_EQ(g.questStatusParticles->startColor, g.questStatusColors[0]);
    // Every boss target marks its boss's spawn point.
    for (size_t i = 0; i < g.bossTargets.size(); ++i)
        EXPECT_EQ(g.bossTargets[i].targetPosition.get(), w.sim().bossSpawnTransforms[i].get());

    // No keys are preset here, and the second argument makes Ash young enough to carry the Puppy
    // tag, which is asserted next so the test cannot pass on a grown member.
    QuestWorld pup({}, 2);
    ASSERT_TRUE(pup.ash().CompareTag("Puppy"));
    pup.Advance(5);
    EXPECT_FALSE(pup.giver().isInitialized);
    // Collect is simply the value the giver holds when no set-up has run.
    EXPECT_EQ(pup.giver().myQuestType, Type::Collect);
    EXPECT_FALSE(pup.Has("QuestType"));
    // This looks for the key without a member's name in it, which a set-up run before the name was
    // known would have written.
    EXPECT_FALSE(pup.store().HasKey("0QuestType"));
}

// Each row starts a new world with a saved level and checks the level, total and reward worked out
// from it. Saved levels are brought into 1 to 100: 0 becomes 1 and 250 becomes 100, which pays 100
// x 250 = 25000. Boss and Catch stay at a total of 1 whatever the level.
TEST(QuestSetUpTest, SizesAndRewardsFollowTheSavedLevel) {
    struct Row {
        Type type;
        int savedLevel, level, total, reward;
    };
    const Row rows[] = {
        {Type::Collect, 0, 1, 4, 250},     {Type::Kill, 3, 3, 6, 750}, {Type::Feed, 7, 7, 10, 1750},
        {Type::Race, 250, 100, 10, 25000}, {Type::Boss, 2, 2, 1, 500}, {Type::Catch, 100, 100, 1, 25000},
        {Type::Collect, 1, 1, 4, 250},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(int(r.type) * 1000 + r.savedLevel);
        // The function fills the store before the world starts, so the giver's set-up finds these
        // keys.
        QuestWorld w([&](pl::KeyValueStore& s) {
            s.SetInt("0AshQuestStatus", 1);
            s.SetInt("0AshQuestType", int(r.type));
            s.SetInt("0AshQuestItem", 0);
            // The level is kept per target: the target index stands between the member's name and
            // the stem.
            s.SetInt("0Ash0QuestLevel", r.savedLevel);
        });
        QuestGiver& g = w.SettleQuest();
        EXPECT_EQ(g.myQuestType, r.type);
        EXPECT_EQ(g.questLevel, r.level);
        EXPECT_EQ(g.totalCompletionAmount, r.total);
        EXPECT_EQ(g.questExperienceGain, r.reward);
    }
}

TEST(QuestSetUpTest, ReadsItsKeysUnderTheMembersName) {
    QuestWorld w([](pl::KeyValueStore& s) {
        s.SetInt("0AshQuestStatus", 1);
        s.SetInt("0AshQuestType", 2);
        s.SetInt("0AshQuestItem", 1);
        s.SetInt("0AshQuestCurCompletion", 2);
        s.SetInt("0Ash1QuestLevel", 3);
        // With target 1 saved, the level must be 3 and the total 6. Reading this key instead would
        // give level 9.
        s.SetInt("0Ash0QuestLevel", 9);  // another target's level
    });
    QuestGiver& g = w.SettleQuest();
    EXPECT_EQ(g.myQuestStatus, Status::inProgress);
    EXPECT_EQ(g.myQuestType, Type::Kill);
    EXPECT_EQ(g.questItemIndex, 1);
    EXPECT_EQ(g.questLevel, 3);
    EXPECT_EQ(g.curCompletionAmount, 2);
    EXPECT_EQ(g.totalCompletionAmount, 6);
}

TEST(QuestSetUpTest, ASavedQuestTheGameNeverWritesMakesANewOne) {
    // Each row has one value out of range and the others valid, so a failure names the check that
    // is missing. Valid targets here are 0 to 1 for Collect, 0 to 3 for Boss and only 0 for Feed.
    struct Row {
        const char* what;
        int status, type, item;
    };
    const Row rows[] = {
        {"type 9", 1, 9, 0},
        {"type -1", 1, -1, 0},
        {"status 7", 7, 1, 0},
        {"status -1", -1, 1, 0},
        {"Collect item 2 of 2", 1, 1, 2},
        {"Kill item -1", 1, 2, -1},
        {"Feed item 1", 1, 3, 1},
        {"Boss item 4 of 4", 2, 0, 4},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        QuestWorld w([&](pl::KeyValueStore& s) {
            s.SetInt("0AshQuestStatus", r.status);
            s.SetInt("0AshQuestType", r.type);
            s.SetInt("0AshQuestItem", r.item);
            s.SetInt("0Ash0QuestLevel", 5);
        });
        QuestGiver& g = w.SettleQuest();
        EXPECT_EQ(g.myQuestStatus, Status::readyToStart);
        // A rejected save is replaced in the store too: readyToStart is written as 0, and the type
        // and target keys match the newly drawn quest.
        EXPECT_EQ(w.Key("QuestStatus"), 0);
        EXPECT_GE(int(g.myQuestType), 0);
        EXPECT_LT(int(g.myQuestType), QuestGiver::kQuestTypeCount);
        EXPECT_EQ(w.Key("QuestType"), int(g.myQuestType));
        EXPECT_EQ(w.Key("QuestItem"), g.questItemIndex);
        EXPECT_GE(g.questItemIndex, 0);
        EXPECT_LT(g.questItemIndex, std::max(g.TargetCount(g.myQuestType), 1));
        // The rest of the save is left as it was.
        EXPECT_EQ(w.Key("0QuestLevel"), 5);
        EXPECT_EQ(w.store().GetInt("001WolfLevel"), 10);
        // Although most rows were saved as in progress, no collectibles may appear, since the new
        // quest has not been accepted.
        EXPECT_EQ(w.Items(), 0);
    }
}

TEST(QuestSetUpTest, ADrawnTypeWithoutTargetsIsDrawnAgainAmongThoseWithSome) {
    QuestWorld w;
    QuestGiver& g = w.SettleQuest();
    // Without this flag the type would not be drawn, and the scripted numbers below would have
    // nothing to decide.
    ASSERT_TRUE(g.randomQuestGiver);
    g.bossTargets.clear();
    g.catchItems.clear();
    // Boss (0), then the second draw picks the last of Collect, Kill, Feed, Race.
    w.world.random().Script({0.0f, 0.99f});
    // The first draw, 0.0, gives Boss, whose table is now empty. Of the four types left, 0.99 x 4
    // = 3.96 selects index 3, which is Race, saved as type 4.
    g.ActivateQuestGiver();
    EXPECT_EQ(g.myQuestType, Type::Race);
    EXPECT_EQ(w.Key("QuestType"), 4);
    EXPECT_EQ(w.Key("QuestItem"), 0);
}

// A race cannot be resumed from a save, so a stored status of 1 goes back to readyToStart. The
// status key is rewritten as 0 and not removed.
TEST(QuestSetUpTest, ARaceInProgressIsOfferedAgain) {
    QuestWorld w([](pl::KeyValueStore& s) {
        s.SetInt("0AshQuestStatus", 1);
        s.SetInt("0AshQuestType", 4);
        s.SetInt("0AshQuestItem", 0);
    });
    QuestGiver& g = w.SettleQuest();
    EXPECT_EQ(g.myQuestType, Type::Race);
    EXPECT_EQ(g.myQuestStatus, Status::readyToStart);
    EXPECT_EQ(w.Key("QuestStatus"), 0);
    EXPECT_TRUE(w.Has("QuestStatus"));
}

TEST(QuestSpawnTest, ACollectQuestInProgressRespawnsItsMissingItemsOneATenthApart) {
    QuestWorld w([](pl::KeyValueStore& s) {
        s.SetInt("0AshQuestStatus", 1);
        s.SetInt("0AshQuestType", 1);
        s.SetInt("0AshQuestItem", 1);
        s.SetInt("0AshQuestCurCompletion", 1);
    });
    QuestGiver& g = w.SettleQuest();
    EXPECT_EQ(g.myQuestStatus, Status::inProgress);
    // The first item is there as soon as the quest has settled, and the others follow at 0.1 s
    // intervals. Counting after each step checks the spacing as well as the total.
    EXPECT_EQ(w.Items(), 1);
    w.Advance(0.1f);
    EXPECT_EQ(w.Items(), 2);
    w.Advance(0.1f);
    EXPECT_EQ(w.Items(), 3);
    w.Advance(1);
    EXPECT_EQ(w.Items(), 3);  // 4 to find, 1 found before
    EXPECT_EQ(g.myQuestSpots.size(), 3u);
    // Pack ID 1's icon set: the first three icons mark the items.
    const auto& icons = w.sim().allQuestIcons[1].questSprites;
    // The icon sets are indexed by pack ID. Ash stands in mate spot 0 and so has ID 1.
    EXPECT_EQ(g.myQuestIcons, icons);
    for (size_t i = 0; i < icons.size(); ++i) EXPECT_EQ(icons[i]->gameObject().activeSelf(), i < 3) << i;
    for (QuestCollectible* item : w.world.FindObjectsOfType<QuestCollectible>()) {
        EXPECT_TRUE(item->myMapSprite && item->myMapSprite->gameObject().activeSelf());
        // rfind with position 0 tests for a prefix, so the mesh name may continue after the stem.
        // Saved target 1 is the Dragonfly Wing.
        EXPECT_EQ(item->myFilter->mesh.rfind("dragonfly_wing", 0), 0u) << item->myFilter->mesh;
    }
}

TEST(QuestSpawnTest, AcceptingACollectQuestGroundsItsItemsAndPlacesTheirIcons) {
    QuestWorld w;
    QuestGiver& g = w.SetUp(Type::Collect);
    ASSERT_EQ(g.totalCompletionAmount, 4);
    w.TapAsh();
    // The first quest spot's draws: x = 100, z = -200.
    w.world.random().Script({800.0f / 1400.0f, 500.0f / 1400.0f});
    // A draw of 0 to 1 covers -700 to 700: 800/1400 gives 100 and 500/1400 gives -200. The numbers
    // are scripted right before this call so that nothing else uses them up.
    w.sim().AcceptQuest();
    EXPECT_EQ(g.myQuestStatus, Status::inProgress);
    EXPECT_EQ(w.Key("QuestStatus"), 1);
    EXPECT_EQ(w.Key("QuestItem"), g.questItemIndex);
    // Four items at 0.1 s apart are out well within this second.
    w.Advance(1);
    EXPECT_EQ(w.Items(), 4);
    ASSERT_EQ(g.myQuestSpots.size(), 4u);
    const pl::Vector3 spot = g.myQuestSpots[0]->position();
    EXPECT_NEAR(spot.x, 100, 1e-3f);
    EXPECT_NEAR(spot.z, -200, 1e-3f);
    const pl::Vector3 icon = g.myQuestIcons[0]->transform().localPosition();
    // Map icons lie at 0.23 times the world position, with world z as the icon's y: 100 becomes 23
    // and -200 becomes -46.
    EXPECT_NEAR(icon.x, 23, 1e-3f);
    EXPECT_NEAR(icon.y, -46, 1e-3f);
    EXPECT_EQ(icon.z, 0);
    // The minimap set of pack ID 1 goes with them (the minimap shows those near the player).
    EXPECT_EQ(g.myQuestMiniIcons, w.sim().mini_allQuestIcons[1].questSprites);
    // Each item lies on the ground under its spot.
    auto& physics = w.world.Service<pl::PhysicsWorld>();
    for (QuestCollectible* item : w.world.FindObjectsOfType<QuestCollectible>()) {
        const pl::Vector3 at = item->transform().position();
        pl::RaycastHit hit;
        // The ray starts 5 m above the item and runs 10 m, so it finds ground up to 5 m above or
        // below it. Mask 256 is bit 8 alone, which limits the ray to layer 8.
        ASSERT_TRUE(physics.Raycast(at + pl::Vector3{0, 5, 0}, pl::Vector3::down(), hit, 10, 256u,
                                    pl::QueryTriggerInteraction::Ignore));
        EXPECT_NEAR(at.y, hit.point.y, 1e-3f);
    }
    // A second press starts nothing more.
    w.sim().AcceptQuest();
    // Items come out over time, so a second batch would show only after a wait.
    w.Advance(1);
    EXPECT_EQ(w.Items(), 4);
}

TEST(QuestSpawnTest, WithoutGroundTheQuestSpotIsThePlayers) {
    QuestWorld w;
    // With an empty mask the downward ray finds no ground, which forces the fallback. The spot
    // must still be a valid transform, as callers get a pointer.
    w.sim().newMask = 0;  // no ray meets anything
    pl::Transform* spot = w.sim().GetFreeMissionSpot();
    ASSERT_TRUE(spot);
    EXPECT_EQ(spot->position(), w.sim().curPlayer->transform().position());
}

TEST(QuestReportTest, HoldingCollectOnTheItemsFindsThemOneByOne) {
    QuestWorld w;
    QuestGiver& g = w.SetUp(Type::Collect);
    w.TapAsh();
    w.sim().AcceptQuest();
    w.Advance(1);
    std::vector<QuestCollectible*> items = w.world.FindObjectsOfType<QuestCollectible>();
    ASSERT_EQ(items.size(), 4u);
    SimManager& s = w.sim();
    pl::GameObject* eat = nullptr;
    // The eat detector is looked up among the player's children by tag, because the player carries
    // more than one detector of this class.
    for (auto* d : s.curPlayer->gameObject().GetComponentsInChildren<PlayerAttackDetectScript>())
        if (d->CompareTag("EatDetector")) eat = &d->gameObject();
    ASSERT_TRUE(eat);
    for (size_t k = 0; k < items.size(); ++k) {
        SCOPED_TRACE(k);
        QuestCollectible& item = *items[k];
        // The item is brought to the detector instead of walking the player there. After that the
        // normal path runs: the trigger offers the item, and StartCollecting begins the hold.
        item.transform().SetPosition(eat->transform().position());
        w.Advance(0.1f);
        ASSERT_EQ(s.curCollectObject.get(), &item.gameObject()) << "the player's eat sphere offers it";
        s.StartCollecting();
        // Three seconds cover the whole hold, so the item is found before the checks.
        w.Advance(3);
        // Found items are switched off, not destroyed, so the pointers gathered before the loop
        // can still be read.
        EXPECT_FALSE(item.gameObject().activeSelf());
        EXPECT_FALSE(item.myMapSprite->gameObject().activeSelf());
        EXPECT_EQ(g.curCompletionAmount, int(k) + 1);
        // Progress is saved after each find, so leaving the game halfway loses none of it.
        EXPECT_EQ(w.Key("QuestCurCompletion"), int(k) + 1);
    }
    EXPECT_EQ(g.myQuestStatus, Status::completed);
    EXPECT_EQ(w.Key("QuestStatus"), 2);
    // Three finds sounded; the last completed the quest instead.
    int sounds = 0;
    for (const auto& shot : g.myAudio->oneShots()) sounds += shot.clip == g.questCollectSound;
    EXPECT_EQ(sounds, 3);
}

TEST(QuestReportTest, OnlyMatchingKillsOfAnAcceptedQuestCountUpToTheTotal) {
    QuestWorld w;
    QuestGiver& g = w.SetUp(Type::Kill);
    // The target is set by hand because set-up may have drawn another one. The assertion below
    // ties the index to its name in case the table is reordered.
    g.questItemIndex = 0;  // "Grey Wolf pelts": forest animal 1
    ASSERT_EQ(g.allKillCollects[0].collectItemName, "Grey Wolf pelts");
    SimManager& s = w.sim();
    s.KilledEnemy(0, nullptr, "Grey Wolf", 1, "forestAnimal", 0);
    EXPECT_EQ(g.curCompletionAmount, 0) << "not accepted yet";
    w.TapAsh();
    s.AcceptQuest();
    // Index and kind must both match: the Mouse has index 1 but is a critter, and the Deer is a
    // forest animal but has index 2.
    s.KilledEnemy(0, nullptr, "Mouse", 1, "critter", 0);
    s.KilledEnemy(0, nullptr, "Deer", 2, "forestAnimal", 0);
    EXPECT_EQ(g.curCompletionAmount, 0);
    s.KilledEnemy(0, nullptr, "Grey Wolf", 1, "forestAnimal", 0);
    EXPECT_EQ(g.curCompletionAmount, 1);
    EXPECT_EQ(w.Key("QuestCurCompletion"), 1);
    // With the one before, this makes six kills for a total of 4. The count stops at 4 in memory
    // and in the store, so extra kills do not spill over.
    for (int k = 0; k < 5; ++k) s.KilledEnemy(0, nullptr, "Grey Wolf", 1, "forestAnimal", 0);
    EXPECT_EQ(g.curCompletionAmount, 4);
    EXPECT_EQ(g.myQuestStatus, Status::completed);
    EXPECT_EQ(w.Key("QuestStatus"), 2);
    EXPECT_EQ(w.Key("QuestCurCompletion"), 4);
}

TEST(QuestReportTest, ABossDefeatCompletesABossQuestOfThatTargetNeverAccepted) {
    QuestWorld w;
    QuestGiver& g = w.SetUp(Type::Boss);
    g.questItemIndex = 2;  // the Bog Titan, boss 2
    SimManager& s = w.sim();
    // Boss 1 is not this quest's target and changes nothing. Boss 2 completes the quest straight
    // from readyToStart, unlike kills, which count only after the quest is accepted.
    s.DefeatedBoss("Magma Tyrant", 1);
    EXPECT_EQ(g.myQuestStatus, Status::readyToStart);
    s.DefeatedBoss("Bog Titan", 2);
    EXPECT_EQ(g.myQuestStatus, Status::completed);
    EXPECT_EQ(g.curCompletionAmount, 1);
    EXPECT_EQ(w.Key("QuestStatus"), 2);
    EXPECT_EQ(w.Key("QuestCurCompletion"), 1);
    // The symbol changes from colour 0, used for an offered quest, to colour 1 and keeps playing.
    EXPECT_EQ(g.questStatusParticles->startColor, g.questStatusColors[1]);
    EXPECT_TRUE(g.questStatusParticles->isPlaying());
}

TEST(QuestReportTest, ReportsOfAnotherTypePassAQuestBy) {
    QuestWorld w;
    QuestGiver& g = w.SetUp(Type::Feed);
    // Each giver compares the report with its own type, so a race win, a catch and a boss defeat
    // leave a Feed quest untouched. The treat then completes it, although it was never accepted.
    g.CheckForRaceMatch(true);
    g.CaughtQuestItem();
    g.CheckForBossMatch(g.bossTargets[0].targetIndex);
    EXPECT_EQ(g.myQuestStatus, Status::readyToStart);
    EXPECT_EQ(g.curCompletionAmount, 0);
    g.CheckForTreatMatch();
    EXPECT_EQ(g.myQuestStatus, Status::completed);
}

TEST(QuestFinishTest, TheRewardRaisesTheLevelAndANewQuestComesLater) {
    QuestWorld w([](pl::KeyValueStore& s) {
        s.SetInt("0AshQuestStatus", 2);
        s.SetInt("0AshQuestType", 1);
        s.SetInt("0AshQuestItem", 0);
        s.SetInt("0AshQuestCurCompletion", 4);
    });
    QuestGiver& g = w.SettleQuest();
    ASSERT_EQ(g.myQuestStatus, Status::completed);
    // There is no level key until the first reward. The quest still counts as level 1, which is
    // where the 250 EXP comes from.
    EXPECT_FALSE(w.Has("0QuestLevel"));
    w.TapAsh();
    w.world.random().Script({0.5f});  // 15 + 7: the next quest 22 s later
    w.sim().FinishQuest();
    EXPECT_EQ(w.sim().experienceGainLabel->text, "+250 EXP Quest Completed!");
    // The reward is paid for the finished level, 1 x 250, and only then is the level raised to 2.
    EXPECT_EQ(w.Key("0QuestLevel"), 2);
    EXPECT_EQ(g.questLevel, 2);
    EXPECT_EQ(g.curCompletionAmount, 0);
    EXPECT_EQ(w.Key("QuestCurCompletion"), 0);
    // The target key is removed with the finished quest and comes back when the next one is drawn.
    EXPECT_FALSE(w.Has("QuestItem"));
    EXPECT_EQ(g.myQuestStatus, Status::idle);
    EXPECT_EQ(w.Key("QuestStatus"), 0);
    EXPECT_FALSE(g.questStatusParticles->isPlaying());
    EXPECT_TRUE(g.myQuestIcons.empty());
    // The checks at 21.9 s and 22.1 s enclose the scripted wait of 22 s, during which the member
    // stays idle.
    w.Advance(21.9f);
    EXPECT_EQ(g.myQuestStatus, Status::idle);
    w.Advance(0.2f);
    EXPECT_EQ(g.myQuestStatus, Status::readyToStart);
    EXPECT_TRUE(w.Has("QuestItem"));
    EXPECT_TRUE(g.questStatusParticles->isPlaying());
}

TEST(QuestFinishTest, ALostRaceGivesNothingAndKeepsTheLevel) {
    // Level 2 is preset so that an unchanged level can be told from a reset to 1.
    QuestWorld w([](pl::KeyValueStore& s) { s.SetInt("0Ash0QuestLevel", 2); });
    QuestGiver& g = w.SetUp(Type::Race);
    ASSERT_EQ(g.questLevel, 2);
    w.TapAsh();
    w.sim().AcceptQuest();
    g.CheckForRaceMatch(false);
    EXPECT_EQ(g.myQuestStatus, Status::failed);
    // A failed quest is stored as 2, the same number as a completed one, so the saved status alone
    // does not tell the two apart.
    EXPECT_EQ(w.Key("QuestStatus"), 2);
    w.sim().FinishQuest();
    // Level 2 would have paid 500; losing pays 0, and the level key stays at 2.
    EXPECT_EQ(w.sim().experienceGainLabel->text, "+0 EXP Quest Failed!");
    EXPECT_EQ(w.Key("0QuestLevel"), 2);
    EXPECT_EQ(g.myQuestStatus, Status::idle);
}

TEST(QuestFinishTest, AQuestStillRunningHasNoRewardToTake) {
    QuestWorld w;
    QuestGiver& g = w.SetUp(Type::Feed);
    w.TapAsh();
    w.sim().AcceptQuest();
    const int experience = w.sim().curExperience;
    // FinishQuest has to check the status itself: called on a quest in progress, it must change
    // neither the experience nor the status.
    w.sim().FinishQuest();
    EXPECT_EQ(g.myQuestStatus, Status::inProgress);
    EXPECT_EQ(w.sim().curExperience, experience);
    EXPECT_EQ(w.Key("QuestStatus"), 1);
}

TEST(QuestResetTest, ResetDataForgetsTheQuestButItsType) {
    QuestWorld w;
    QuestGiver& g = w.SetUp(Type::Collect);
    // A second target's level is added by hand, since ResetData has to clear the level of each
    // target and not just the current one.
    w.store().SetInt("0Ash1QuestLevel", 4);
    w.store().SetInt("0AshQuestCurCompletion", 2);
    g.ResetData();
    for (const char* stem : {"QuestStatus", "QuestCurCompletion", "0QuestLevel", "1QuestLevel", "QuestItem"})
        EXPECT_FALSE(w.Has(stem)) << stem;
    // The type key is the one part of the quest that outlives a reset.
    EXPECT_TRUE(w.Has("QuestType"));
    g.DeactivateQuestGiver();
    EXPECT_EQ(g.myQuestStatus, Status::idle);
    // Deactivating after a reset must not write the status key back, or the cleared save would
    // hold a quest status again.
    EXPECT_FALSE(w.Has("QuestStatus"));
}

}  // namespace
