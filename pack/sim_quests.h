#pragma once
// The manager's part of members' quests: the quest dialogue and its three button groups, the quest
// hover panel, the map icon sets handed to givers, the catch of a quest animal, the quest spots,
// and the reports that go to every member's giver (kills, boss defeats). The icon sets themselves
// are pack life's (sim_pack_life.h).
#include <string>

#include "core/sim_facet.h"
#include "pack/quest_giver.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/media/particle_system.h"
#include "platform/ui/follow_target.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

class MateBehaviorController;

class SimQuests : public SimFacet<SimQuests> {
public:
    static constexpr int kMaxSpotTries = 100;  // then the player's position serves
    static constexpr float kSpotSquare = 700;  // quest spots lie within +-700 m of the origin
    static constexpr float kSpotRayHeight = 120;
    static constexpr float kSpotRayLength = 200;

    pl::Ref<pl::GameObject> questHoverPanel;
    pl::Ref<pl::FollowTarget> questHoverScript;
    pl::Ref<pl::GameObject> questDescriptionPanel;
    pl::Ref<pl::Sprite> questGiverAnimalSprite;
    pl::Ref<pl::Sprite> questGiverAnimalManeSprite;
    pl::Ref<pl::Label> questGiverNameLabel;
    pl::Ref<pl::Label> questMissionNameLabel;
    pl::Ref<pl::Label> quesDescriptionLabel;
    pl::Ref<pl::Label> questObjectiveLabel;
    pl::Ref<pl::Label> questItemLabel;
    pl::Ref<pl::Label> questRewardLabel;
    pl::Ref<pl::GameObject> questStartButtonsPanel;
    pl::Ref<pl::GameObject> questFinishedButtonsPanel;
    pl::Ref<pl::GameObject> questDismissButtonsPanel;
    pl::Ref<pl::ParticleSystem> questCaughtEffect;

    // The hover's quest button: the tapped member's dialogue, and the hover closes.
    void ActivateQuestGiver();
    void DisplayQuestDialogue(MateBehaviorController* questBehaveScript, const std::string& questGiverName,
                              const std::string& questMissionName, const std::string& quesDescription,
                              const std::string& questObjective, const std::string& questItem,
                              const std::string& questReward, QuestGiver::QuestStatus questStatus);
    // The dialogue's start button: the quest of a member that offers one is taken.
    void AcceptQuest();
    // The finished button: the reward of a completed quest (none for a failed one), then a new quest.
    void FinishQuest();
    void GetQuestPanel(QuestGiver* giver, int packID);
    int FindFreeQuestPanelIndex() const { return 2; }
    void HideQuest();
    void HideAllQuestActions();
    void DisplayQuestActions(pl::GameObject* questGiver);
    // The player's bite met a quest animal's catch trigger.
    void CaughtQuestItem(pl::GameObject* caughtItem);
    // A new empty object on ground somewhere in the world.
    pl::Transform* GetFreeMissionSpot();

    // Every family member's giver hears of a kill credited to the player, and of a boss defeat.
    void CheckQuestKills(int enemyIndex, const std::string& enemyType);
    void CheckQuestBosses(int bossIndex);
    // The quest giver on a member's object, or none.
    static QuestGiver* GiverOf(pl::GameObject* member);

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);

private:
    QuestGiver* CurrentGiver() const;
};
