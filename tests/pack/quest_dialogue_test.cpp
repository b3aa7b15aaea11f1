// The quest dialogue of the default world: what the hover's quest button shows for each status and
// type, which buttons come with it, the member's portrait, and the hover's quest icon.
#include <gtest/gtest.h>

#include "pack/mate_behavior_controller.h"
#include "tests/pack/quest_world.h"

namespace {

using packtest::QuestWorld;
using Type = QuestWorld::Type;
using Status = QuestWorld::Status;

// One settled giver is overwritten with each row's status, type, target and progress, then its
// dialogue is opened and closed again. This reaches every combination listed without playing a
// quest through, so a new row needs only values that fit together.
TEST(QuestDialogueTest, ObjectiveItemRewardAndButtonsFollowStatusAndType) {
    enum Buttons { Start, Dismiss, Finished };
    struct Row {
        Status status;
        Type type;
        // `item` indexes the target table of the row's type, `level` sets the total and the
        // reward, and `done` is the progress shown in texts such as "2/6".
        int item, level, done;
        const char *objective, *thing, *reward;
        Buttons shown;
    };
    // Rewards are level x 250, so the level 3 Kill row pays 750. The failed race shows 0xp
    // although its level 2 would be worth 500.
    const Row rows[] = {
        {Status::readyToStart, Type::Collect, 0, 1, 0, "Find x4", "Silk Bundle", "250xp", Start},
        {Status::inProgress, Type::Kill, 0, 3, 2, "Collected: 2/6", "Grey Wolf pelts", "750xp", Dismiss},
        {Status::inProgress, Type::Collect, 1, 1, 3, "Found: 3/4", "Dragonfly Wing", "250xp", Dismiss},
        {Status::completed, Type::Collect, 0, 1, 4, "Collect x4", "Silk Bundle", "250xp", Finished},
        {Status::failed, Type::Race, 0, 2, 1, "Lost the race!", "", "0xp", Finished},
        {Status::readyToStart, Type::Boss, 1, 2, 0, "Defeat the", "Magma Tyrant", "500xp", Start},
        {Status::inProgress, Type::Boss, 3, 1, 0, "Defeat the ", "Storm Warden", "250xp", Dismiss},
        {Status::completed, Type::Boss, 0, 1, 1, "Defeated the", "Venom Queen", "250xp", Finished},
        {Status::readyToStart, Type::Feed, 0, 1, 0, "Feed a Treat to Mate", "", "250xp", Start},
        {Status::completed, Type::Feed, 0, 1, 1, "Treat Fed to Mate", "", "250xp", Finished},
        {Status::readyToStart, Type::Race, 0, 1, 0, "Win the race!", "", "250xp", Start},
        {Status::completed, Type::Race, 0, 1, 1, "Won the race!", "", "250xp", Finished},
        {Status::inProgress, Type::Catch, 0, 1, 0, "Catch the ", "", "250xp", Dismiss},
        {Status::completed, Type::Catch, 0, 1, 1, "Caught the ", "", "250xp", Finished},
    };
    QuestWorld w;
    QuestGiver& g = w.SettleQuest();
    SimManager& s = w.sim();
    for (const Row& r : rows) {
        SCOPED_TRACE(r.objective);
        g.myQuestStatus = r.status;
        g.myQuestType = r.type;
        g.questItemIndex = r.item;
        g.questLevel = r.level;
        // The total has to be worked out again for each row because the objective text contains
        // it: Kill at level 3 gives 6, Collect at level 1 gives 4.
        g.totalCompletionAmount = QuestGiver::TotalFor(r.type, r.level);
        g.curCompletionAmount = r.done;
        g.questExperienceGain = r.level * 250;
        w.TapAsh();
        s.ActivateQuestGiver();
        ASSERT_TRUE(s.questDescriptionPanel->activeSelf());
        EXPECT_EQ(s.questObjectiveLabel->text, r.objective);
        EXPECT_EQ(s.questItemLabel->text, r.thing);
        EXPECT_EQ(s.questRewardLabel->text, r.reward);
        EXPECT_EQ(s.questGiverNameLabel->text, "Ash");
        EXPECT_EQ(s.questMissionNameLabel->text, g.allQuestNames[size_t(r.type)]);
        // Opening the dialogue also writes the mission name into the giver, not just into the
        // label.
        EXPECT_EQ(g.questMissionName, g.allQuestNames[size_t(r.type)]);
        // Completed and failed quests take their text from the finish dialogues, while the other
        // statuses use the description. Each table is indexed by type first and then by target, so
        // both indices must be in range here.
        const auto& texts = r.status == Status::completed
                                ? g.questFinishDialogues[size_t(r.type)].questMissionCompletedMessages
                            : r.status == Status::failed
                                ? g.questFinishDialogues[size_t(r.type)].questMissionFailedMessages
                                : g.questDialogues[size_t(r.type)].questMissionDescriptions;
        EXPECT_EQ(s.quesDescriptionLabel->text, texts[size_t(r.item)]);
        // One button panel at a time may be open, so each is compared with the row's single
        // choice.
        EXPECT_EQ(s.questStartButtonsPanel->activeSelf(), r.shown == Start);
        EXPECT_EQ(s.questDismissButtonsPanel->activeSelf(), r.shown == Dismiss);
        EXPECT_EQ(s.questFinishedButtonsPanel->activeSelf(), r.shown == Finished);
        s.HideQuest();
        EXPECT_FALSE(s.questDescriptionPanel->activeSelf());
    }
}

TEST(QuestDialogueTest, AnIdleMemberOnlyBarksAndTextsPastTheTablesStayEmpty) {
    QuestWorld w;
    SimManager& s = w.sim();
    w.TapAsh();
    // Before its quest is set up the member has nothing to offer.
    s.DisplayMateHoverActions(&w.ash().gameObject());
    // A giver that has not been set up counts as idle: its icon says so, and pressing the quest
    // button opens no panel.
    EXPECT_EQ(s.questHoverIcon->spriteName, "idle");
    s.ActivateQuestGiver();
    EXPECT_FALSE(s.questDescriptionPanel->activeSelf());
    QuestGiver& g = w.SettleQuest();
    // The quest is set up and then taken away again, which gives an idle giver that has already
    // been initialized.
    g.DeactivateQuestGiver();
    // The trigger is cleared first, so finding it set afterwards proves that this press made the
    // member bark.
    w.ash().myAnimator->ResetTrigger("bark");
    s.ActivateQuestGiver();
    EXPECT_FALSE(s.questDescriptionPanel->activeSelf());
    EXPECT_TRUE(w.ash().myAnimator->IsTriggerSet("bark"));

    g.myQuestStatus = Status::readyToStart;
    g.myQuestType = Type::Kill;
    // An index beyond the tables must leave the item and description labels empty while the panel
    // still opens, so the lookups have to check their range.
    g.questItemIndex = 7;  // past every table
    s.ActivateQuestGiver();
    ASSERT_TRUE(s.questDescriptionPanel->activeSelf());
    EXPECT_EQ(s.questItemLabel->text, "");
    EXPECT_EQ(s.quesDescriptionLabel->text, "");
}

TEST(QuestDialogueTest, ThePortraitIsTheMembersAndAFemaleShowsNoMane) {
    QuestWorld w;
    w.SettleQuest();
    SimManager& s = w.sim();
    MateBehaviorController& ash = w.ash();
    for (int gender : {0, 1}) {
        ash.genderIndex = gender;
        w.TapAsh();
        s.ActivateQuestGiver();
        // The name is built from age and colour: age index 2 with colour 3 would be "cat2_3". The
        // mane uses the same age but its own colour index.
        EXPECT_EQ(s.questGiverAnimalSprite->spriteName,
                  "cat" + std::to_string(ash.curAgeIndex) + "_" + std::to_string(ash.mateColorIndex));
        EXPECT_EQ(s.questGiverAnimalManeSprite->spriteName,
                  "mane" + std::to_string(ash.curAgeIndex) + "_" + std::to_string(ash.mateColorManeIndex));
        // The mane's sprite name is filled in for both genders; only its enabled flag tells them
        // apart.
        EXPECT_EQ(s.questGiverAnimalManeSprite->enabled(), gender == 0) << gender;
    }
}

TEST(QuestDialogueTest, TheHoversQuestIconNamesTheStatus) {
    QuestWorld w;
    QuestGiver& g = w.SettleQuest();
    SimManager& s = w.sim();
    for (Status st :
         {Status::readyToStart, Status::inProgress, Status::completed, Status::failed, Status::idle}) {
        g.myQuestStatus = st;
        // Closing the panel first makes each pass open it anew, so the icon is chosen for the new
        // status and not left over from the last one.
        s.HideMateHoverPanel();
        s.DisplayMateHoverActions(&w.ash().gameObject());
        EXPECT_EQ(s.curQuestGiver.get(), &w.ash().gameObject());
        // The icon's sprites are named exactly as StatusName spells each status, so renaming one
        // requires renaming the other.
        EXPECT_EQ(s.questHoverIcon->spriteName, QuestGiver::StatusName(st));
    }
    // The quest hover panel over a member shows only in a den, and never for an idle giver.
    g.myQuestStatus = Status::inProgress;
    s.DisplayQuestActions(&w.ash().gameObject());
    EXPECT_FALSE(s.questHoverPanel->activeSelf());
    s.isInDen = true;
    s.DisplayQuestActions(&w.ash().gameObject());
    EXPECT_TRUE(s.questHoverPanel->activeSelf());
    // The panel is placed by the giver's own button target, not by the member's root transform.
    EXPECT_EQ(s.questHoverScript->target.get(), g.interactButtonTarget.get());
    s.HideAllQuestActions();
    EXPECT_FALSE(s.questHoverPanel->activeSelf());
    // Still in the den, the giver is made idle, so its status is the only thing left that can keep
    // the panel closed.
    g.DeactivateQuestGiver();
    s.DisplayQuestActions(&w.ash().gameObject());
    EXPECT_FALSE(s.questHoverPanel->activeSelf());
}

}  // namespace
