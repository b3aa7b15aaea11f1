#pragma once
// The quest a grown family member offers the player, one at a time: defeat a boss, collect items,
// kill animals of a kind, feed it a treat, race it or catch a fleeing animal. It chooses the quest,
// keeps status, progress and level under keys named after the member, spawns the quest's items and
// map icons, hears progress from the rest of the game and makes a new quest after the reward.
//
// The methods live by concern: quest_giver.cpp (set-up, status, finishing, keys, registration),
// quest_giver_reports.cpp (progress reports), quest_giver_spawning.cpp (icons, items, the catch
// animal) and quest_giver_dialogue.cpp (the dialogue the member shows).
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/transform.h"
#include "platform/media/audio_source.h"
#include "platform/media/particle_system.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

class MateBehaviorController;
class QuestCollectible;

class QuestGiver : public pl::Component {
public:
    PL_COMPONENT(QuestGiver)

    // Saved as their numbers.
    enum class QuestType { Boss = 0, Collect = 1, Kill = 2, Feed = 3, Race = 4, Catch = 5 };
    enum class QuestStatus { readyToStart = 0, inProgress = 1, completed = 2, failed = 3, idle = 4 };
    static constexpr int kQuestTypeCount = 6;
    static constexpr int kQuestStatusCount = 5;

    static constexpr float kSetUpDelay = 2;  // after the scene starts
    static constexpr int kMaxQuestLevel = 100;
    static constexpr int kExperiencePerLevel = 250;
    static constexpr int kMinNextQuestSeconds = 15;   // a new quest comes 15..29 s after the reward
    static constexpr int kMaxNextQuestSeconds = 30;   // (exclusive)
    static constexpr float kItemSpawnSeconds = 0.1f;  // between the items of a Collect quest

    struct QuestDialogue {
        std::vector<std::string> questMissionCompletedMessages;  // by quest target index
        std::vector<std::string> questMissionFailedMessages;
        static void Describe(pl::RecordBuilder<QuestDialogue>& r) {
            r.Field("questMissionCompletedMessages", &QuestDialogue::questMissionCompletedMessages);
            r.Field("questMissionFailedMessages", &QuestDialogue::questMissionFailedMessages);
        }
    };
    struct Dialogue {
        std::vector<std::string> questMissionDescriptions;  // by quest target index
        static void Describe(pl::RecordBuilder<Dialogue>& r) {
            r.Field("questMissionDescriptions", &Dialogue::questMissionDescriptions);
        }
    };
    struct QuestItem {
        std::string itemName;
        pl::Ref<pl::GameObject> itemPrefab;
        static void Describe(pl::RecordBuilder<QuestItem>& r) {
            r.Field("itemName", &QuestItem::itemName);
            r.Field("itemPrefab", &QuestItem::itemPrefab);
        }
    };
    struct QuestCatchable {
        std::string catchableName;
        pl::Ref<pl::GameObject> catchablePrefab;
        static void Describe(pl::RecordBuilder<QuestCatchable>& r) {
            r.Field("catchableName", &QuestCatchable::catchableName);
            r.Field("catchablePrefab", &QuestCatchable::catchablePrefab);
        }
    };
    struct KillCollects {
        std::string collectItemName;  // what the dialogue calls the kills
        std::vector<std::string> enemyNames;
        std::string enemyType;  // "forestAnimal", "fish" or "critter"
        std::vector<int> possibleEnemyIndexes;
        static void Describe(pl::RecordBuilder<KillCollects>& r) {
            r.Field("collectItemName", &KillCollects::collectItemName);
            r.Field("enemyNames", &KillCollects::enemyNames);
            r.Field("enemyType", &KillCollects::enemyType);
            r.Field("possibleEnemyIndexes", &KillCollects::possibleEnemyIndexes);
        }
    };
    struct Target {
        std::string targetName;
        pl::Ref<pl::Transform> targetPosition;  // the boss's spawn point, taken at set-up
        int targetIndex = 0;                    // boss index
        static void Describe(pl::RecordBuilder<Target>& r) {
            r.Field("targetName", &Target::targetName);
            r.Field("targetPosition", &Target::targetPosition);
            r.Field("targetIndex", &Target::targetIndex);
        }
    };

    pl::Ref<MateBehaviorController> myBehaveScript;
    std::string questGiverName;
    std::string questMissionName;
    std::vector<QuestDialogue> questFinishDialogues;  // by type
    int questLevel = 1;
    int curCompletionAmount = 0;
    int totalCompletionAmount = 0;
    int questItemIndex = 0;
    int questExperienceGain = 100;
    pl::Ref<pl::Transform> interactButtonTarget;  // anchor of the quest hover icon
    pl::Ref<pl::GameObject> myQuestPanel;         // optional; hidden when the quest ends
    pl::Ref<pl::Label> myCompletionLabel;         // optional
    std::vector<pl::Ref<pl::Sprite>> myQuestIcons;
    std::vector<pl::Ref<pl::Sprite>> myQuestMiniIcons;
    std::vector<pl::Ref<pl::Transform>> myQuestSpots;
    std::vector<QuestItem> questItems;
    std::vector<QuestCatchable> catchItems;
    std::vector<std::string> allQuestNames;  // by type
    std::vector<Dialogue> questDialogues;    // by type
    std::vector<KillCollects> allKillCollects;
    std::vector<Target> bossTargets;
    std::string questCompletedSound, questAcceptSound, questCollectSound;  // clips
    bool randomQuestGiver = false;
    QuestStatus myQuestStatus = QuestStatus::readyToStart;
    QuestType myQuestType = QuestType::Collect;
    pl::Ref<pl::AudioSource> myAudio;
    bool isInitialized = false;
    int rayLayerMask = -1;  // grounding of spawned items
    float rayLength = 25;
    float iconPositionMultiplier = 0.23f;  // world metres to map-icon units
    int savedGameIndex = 0;
    pl::Ref<pl::ParticleSystem> questStatusParticles;
    std::vector<pl::Color> questStatusColors;  // [0] ready, [1] completed

    // ===== set-up, status and finishing (quest_giver.cpp) =====
    void Start() override;
    void SetSavedGameIndex();
    void InitializeMission();
    void ActivateQuestGiver();
    void DeactivateQuestGiver();  // idle, not saved
    void BeginQuest();
    void QuestCompleted(bool didComplete);
    void FinishQuest();
    void SetStatusSymbol();
    void UpdateQuestCompletionLabel();
    void LoseQuestPanel();
    void ResetData();

    // Progress needed at a quest level for a type: 4 at level 1, 10 from level 7; 1 for Boss and Catch.
    static int TotalFor(QuestType type, int level);
    // The status's name, which is also the sprite name of the member's quest hover icon.
    static std::string_view StatusName(QuestStatus status);
    // Entries in the type's target table; Feed and Race have none and use index 0.
    int TargetCount(QuestType type) const;

    // ===== progress reports (quest_giver_reports.cpp) =====
    void CheckForEnemyMatch(int enemyIndex, const std::string& enemyType);
    void CheckForBossMatch(int bossIndex);
    void CheckForTreatMatch();
    void CheckForRaceMatch(bool didWin);
    void CaughtQuestItem();
    void CollectedQuestItem();

    // ===== icons and spawning (quest_giver_spawning.cpp) =====
    void SetQuestIcons(const std::vector<pl::Ref<pl::Sprite>>& questIcons,
                       const std::vector<pl::Ref<pl::Sprite>>& mini_questIcons);
    pl::Routine SpawnQuestItems();
    void SpawnQuestItem(int iconIndex);
    void SpawnCatchItem();

    // ===== the dialogue (quest_giver_dialogue.cpp) =====
    void Interact();

    static void Register(pl::TypeBuilder<QuestGiver>& t);

private:
    std::string Key(std::string_view stem) const;
    std::string LevelKey(int targetIndex) const;
    void WriteInt(std::string_view stem, int value) const;
    void PlayClip(const std::string& clip);
    // A new quest: a type (drawn with randomQuestGiver) and a target, both written.
    void MakeNewQuest();
    QuestType DrawQuestType();
    // One step of progress from a report that ignores the status: completes the quest.
    void CountAndComplete(bool didComplete);
    // The label and the saved progress after a change, with the collect sound.
    void SaveProgress(bool withSound);
    // A copy of `prefab` grounded at a new quest spot, its map icons placed; none without a prefab.
    QuestCollectible* SpawnAtQuestSpot(const pl::GameObject* prefab, int iconIndex);
    void PlaceIcon(const std::vector<pl::Ref<pl::Sprite>>& icons, int index, const pl::Vector3& at) const;
    std::string DescriptionText() const;
    std::string ObjectiveText() const;
    std::string ItemText() const;
    static void RegisterReports(pl::TypeBuilder<QuestGiver>& t);
    static void RegisterSpawning(pl::TypeBuilder<QuestGiver>& t);
};
