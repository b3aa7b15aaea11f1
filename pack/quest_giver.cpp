/*
 * Takes a member's quest through its statuses and mirrors it in the key-value store, so that it
 * outlives the scene. Start queues InitializeMission, which restores the saved quest or makes a
 * new one. BeginQuest, QuestCompleted and FinishQuest then move the status on, and FinishQuest
 * queues ActivateQuestGiver to set up the next quest. The store keys are built from savedGameIndex
 * and questGiverName, so both must be set before a key is used. questItemIndex picks the target in
 * the table of the quest's type and also the saved level.
 */
#include "pack/quest_giver.h"

#include <algorithm>

#include "core/save/save_key.h"
#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "pack/mate_behavior_controller.h"
#include "platform/core/world.h"

namespace {
constexpr int kReadyColor = 0, kCompletedColor = 1;
}  // namespace

void QuestGiver::Start() {
    SetSavedGameIndex();
    if (!myAudio) myAudio = GetComponentInChildren<pl::AudioSource>();
    // Pups never get a quest, not even once they grow up in this scene.
    if (!CompareTag("Puppy")) Invoke("InitializeMission", kSetUpDelay);
}

void QuestGiver::SetSavedGameIndex() {
    // Without a SimManager the index keeps the value it has.
    if (SimManager* s = SimManager::instance.get()) savedGameIndex = s->savedGameIndex;
}

int QuestGiver::TotalFor(QuestType type, int level) {
    if (type == QuestType::Boss || type == QuestType::Catch) return 1;
    // The level is held to 0..7 before 3 is added, so level 3 needs 6 and level 100 still needs
    // 10. Feed and Race use this too, though they have no target table.
    return std::min(std::max(level, 0), 7) + 3;
}

std::string_view QuestGiver::StatusName(QuestStatus status) {
    switch (status) {
        case QuestStatus::readyToStart:
            return "readyToStart";
        case QuestStatus::inProgress:
            return "inProgress";
        case QuestStatus::completed:
            return "completed";
        case QuestStatus::failed:
            return "failed";
        case QuestStatus::idle:
            return "idle";
    }
    // Reached only by a value outside the enumerators, which a cast from an int can produce.
    return "idle";
}

int QuestGiver::TargetCount(QuestType type) const {
    switch (type) {
        case QuestType::Boss:
            return int(bossTargets.size());
        case QuestType::Collect:
            return int(questItems.size());
        case QuestType::Kill:
            return int(allKillCollects.size());
        case QuestType::Catch:
            return int(catchItems.size());
        case QuestType::Feed:
        case QuestType::Race:
            return 0;
    }
    return 0;
}

void QuestGiver::InitializeMission() {
    SimManager* s = SimManager::instance.get();
    // Leaving here keeps isInitialized, the quest fields and the store as they were.
    if (!s || !myBehaveScript) return;
    pl::KeyValueStore& store = s->store();
    isInitialized = true;
    const int packId = s->GetPackID(myBehaveScript->mateOrderIndex + 1);
    // The name is part of every key, so it must be set before the first read below.
    questGiverName = s->GetAnimalName(packId);
    // Stops at the shorter list; boss targets beyond the spawn points keep the position they had.
    for (size_t i = 0; i < bossTargets.size() && i < s->bossSpawnTransforms.size(); ++i)
        bossTargets[i].targetPosition = s->bossSpawnTransforms[i];

    // Saved values are outside input: a status, type or target the game never writes makes a new quest.
    const int savedStatus = store.GetInt(Key(stems::kQuestStatus));
    const int savedType = store.GetInt(Key(stems::kQuestType));
    // 0 is readyToStart, so a quest that was offered but not begun is replaced by a new one at the
    // next set-up.
    bool fresh = savedStatus == 0;
    // Both numbers are checked before they are cast to their enums below.
    if (!fresh && (savedStatus < 0 || savedStatus >= kQuestStatusCount || savedType < 0 ||
                   savedType >= kQuestTypeCount))
        fresh = true;
    if (!fresh) {
        myQuestType = QuestType(savedType);
        if (store.HasKey(Key(stems::kQuestItem))) {
            questItemIndex = store.GetInt(Key(stems::kQuestItem));
            // The max lets index 0 pass for Feed and Race, whose count is 0. With four items 0 to
            // 3 pass, and 4 makes a new quest.
            if (questItemIndex < 0 || questItemIndex >= std::max(TargetCount(myQuestType), 1)) fresh = true;
        } else {
            // A quest with a good status and type but no saved target keeps both and only has its
            // target drawn, which is stored so that the next load finds the same one.
            const int n = TargetCount(myQuestType);
            questItemIndex = n > 0 ? s->world().random().Range(0, n) : 0;
            WriteInt(stems::kQuestItem, questItemIndex);
        }
    }
    if (fresh) {
        if (savedStatus != 0) {
            s->world().log().Debug("quest of " + questGiverName +
                                   ": saved quest unreadable, a new one is made");
            // Stored as 0 so that the next set-up does not meet the same unreadable quest again.
            WriteInt(stems::kQuestStatus, 0);
        }
        MakeNewQuest();
    }
    myQuestStatus = fresh ? QuestStatus::readyToStart : QuestStatus(savedStatus);

    // Read once the target is settled, because the key contains its index. The clamp lifts a
    // stored 0 to level 1.
    questLevel = std::clamp(store.GetInt(LevelKey(questItemIndex)), 1, kMaxQuestLevel);
    totalCompletionAmount = TotalFor(myQuestType, questLevel);
    // Held within the quest: a saved count below zero would spawn more items than the quest has.
    curCompletionAmount = std::clamp(store.GetInt(Key(stems::kQuestCurCompletion)), 0, totalCompletionAmount);
    // Level 3 gives 750.
    questExperienceGain = questLevel * kExperiencePerLevel;

    if (myQuestType == QuestType::Race) {
        // A race cannot be left half run: it is offered again.
        myQuestStatus = QuestStatus::readyToStart;
        WriteInt(stems::kQuestStatus, 0);
    } else if (myQuestStatus != QuestStatus::readyToStart) {
        // Only a quest already begun gets its panel here; one that is merely offered gets it in
        // BeginQuest.
        s->GetQuestPanel(this, packId);
    }
    SetStatusSymbol();
}

// Uses SimManager::instance unchecked, so the caller must have made sure it exists, as
// InitializeMission does. Without randomQuestGiver the type already in myQuestType is kept.
void QuestGiver::MakeNewQuest() {
    SimManager& s = *SimManager::instance;
    if (randomQuestGiver) myQuestType = DrawQuestType();
    WriteInt(stems::kQuestType, int(myQuestType));
    const int n = TargetCount(myQuestType);
    questItemIndex = n > 0 ? s.world().random().Range(0, n) : 0;
    WriteInt(stems::kQuestItem, questItemIndex);
}

QuestGiver::QuestType QuestGiver::DrawQuestType() {
    pl::Random& random = SimManager::instance->world().random();
    auto usable = [&](QuestType t) {
        return t == QuestType::Feed || t == QuestType::Race || TargetCount(t) > 0;
    };
    // The upper bound is exclusive, so this draws 0 to 5.
    const QuestType drawn = QuestType(random.Range(0, kQuestTypeCount));
    if (usable(drawn)) return drawn;
    // A type without targets is drawn again among those that have some (Feed and Race need none).
    std::vector<QuestType> types;
    for (int t = 0; t < kQuestTypeCount; ++t)
        if (usable(QuestType(t))) types.push_back(QuestType(t));
    // The list is never empty, as Feed and Race always qualify. If only Collect has targets, half
    // of the first draws are rejected and spread over three types, so each ends up with 1/6 + 1/2
    // * 1/3 = 1/3.
    return types[size_t(random.Range(0, int(types.size())))];
}

void QuestGiver::ActivateQuestGiver() {
    // InitializeMission sets the status again from the store. This value stands only if it returns
    // early, and the symbol is therefore refreshed here as well.
    myQuestStatus = QuestStatus::readyToStart;
    InitializeMission();
    SetStatusSymbol();
}

void QuestGiver::DeactivateQuestGiver() {
    // The next InitializeMission that runs through replaces this with a status based on the store.
    myQuestStatus = QuestStatus::idle;
}

void QuestGiver::BeginQuest() {
    SimManager* s = SimManager::instance.get();
    myQuestStatus = QuestStatus::inProgress;
    WriteInt(stems::kQuestStatus, 1);
    WriteInt(stems::kQuestItem, questItemIndex);
    // The other types keep the amounts InitializeMission worked out. For a race only the count
    // restarts, and its total stays.
    if (myQuestType == QuestType::Boss) {
        curCompletionAmount = 0;
        totalCompletionAmount = 1;
    } else if (myQuestType == QuestType::Race) {
        curCompletionAmount = 0;
    }
    if (s && myBehaveScript) s->GetQuestPanel(this, s->GetPackID(myBehaveScript->mateOrderIndex + 1));
    SetStatusSymbol();
    PlayClip(questAcceptSound);
}

// Changes only the status, its saved number and the symbol; the level and the clean-up wait for
// FinishQuest. A quest saved as 2 comes back as completed after a reload, except for a race.
void QuestGiver::QuestCompleted(bool didComplete) {
    myQuestStatus = didComplete ? QuestStatus::completed : QuestStatus::failed;
    // Written 2 for a failure too: only a race can fail, and a race is offered again at the next set-up.
    WriteInt(stems::kQuestStatus, 2);
    SetStatusSymbol();
}

void QuestGiver::FinishQuest() {
    SimManager* s = SimManager::instance.get();
    // A failed quest is cleared away like a completed one but earns neither the sound nor a level.
    if (myQuestStatus != QuestStatus::failed) {
        PlayClip(questCompletedSound);
        questLevel = std::min(questLevel + 1, kMaxQuestLevel);
        // Must be written while questItemIndex still names the finished target; the next set-up
        // draws another one.
        if (s) s->store().SetInt(LevelKey(questItemIndex), questLevel);
    }
    curCompletionAmount = 0;
    WriteInt(stems::kQuestCurCompletion, 0);
    // With the target gone and the status saved as 0 below, the next InitializeMission makes a new
    // quest.
    if (s) s->store().DeleteKey(Key(stems::kQuestItem));
    myQuestStatus = QuestStatus::idle;
    WriteInt(stems::kQuestStatus, 0);
    SetStatusSymbol();
    // Has to come before LoseQuestPanel, which lets go of the label.
    UpdateQuestCompletionLabel();
    LoseQuestPanel();
    // The draw is in whole seconds. Without a SimManager no further quest is queued.
    if (s)
        Invoke("ActivateQuestGiver",
               float(s->world().random().Range(kMinNextQuestSeconds, kMaxNextQuestSeconds)));
}

void QuestGiver::SetStatusSymbol() {
    if (!questStatusParticles) return;
    const bool ready = myQuestStatus == QuestStatus::readyToStart;
    // Quests in progress, failed or idle show no symbol.
    if (!ready && myQuestStatus != QuestStatus::completed) {
        questStatusParticles->Stop();
        return;
    }
    const size_t colour = size_t(ready ? kReadyColor : kCompletedColor);
    // With too few colours set, the particles keep the colour they have.
    if (colour < questStatusColors.size()) questStatusParticles->startColor = questStatusColors[colour];
    questStatusParticles->gameObject().SetActive(true);
    // Stopped by the last quest: showing the object again does not restart it.
    questStatusParticles->Play();
}

void QuestGiver::UpdateQuestCompletionLabel() {
    if (myCompletionLabel)
        myCompletionLabel->SetText(std::to_string(curCompletionAmount) + "/" +
                                   std::to_string(totalCompletionAmount));
}

void QuestGiver::LoseQuestPanel() {
    if (myQuestPanel) myQuestPanel->SetActive(false);
    // Once these are null, UpdateQuestCompletionLabel does nothing until a label is assigned
    // again.
    myQuestPanel = nullptr;
    myCompletionLabel = nullptr;
    for (const auto& icon : myQuestIcons)
        if (icon) icon->gameObject().SetActive(false);
    for (const auto& icon : myQuestMiniIcons)
        if (icon) icon->gameObject().SetActive(false);
    myQuestIcons.clear();
}

// Works on the store only; the fields of the current quest stay as they are.
void QuestGiver::ResetData() {
    SimManager* s = SimManager::instance.get();
    if (!s) return;
    pl::KeyValueStore& store = s->store();
    store.DeleteKey(Key(stems::kQuestStatus));
    store.DeleteKey(Key(stems::kQuestCurCompletion));
    for (int i = 0; i < int(questItems.size()); ++i) store.DeleteKey(LevelKey(i));
    store.DeleteKey(Key(stems::kQuestItem));
}

// Uses the slot and name as they are at the time of the call, so a change of either leads to other
// keys.
std::string QuestGiver::Key(std::string_view stem) const {
    return SaveKey::Quest(savedGameIndex, questGiverName, stem);
}

// The quest type is not part of the key: a boss and an item with index 2 share one level.
std::string QuestGiver::LevelKey(int targetIndex) const {
    return SaveKey::QuestLevel(savedGameIndex, questGiverName, targetIndex);
}

// Without a SimManager the value is dropped silently.
void QuestGiver::WriteInt(std::string_view stem, int value) const {
    if (SimManager* s = SimManager::instance.get()) s->store().SetInt(Key(stem), value);
}

void QuestGiver::PlayClip(const std::string& clip) {
    if (myAudio && !clip.empty()) myAudio->PlayOneShot(clip);
}

void QuestGiver::Register(pl::TypeBuilder<QuestGiver>& t) {
    t.Field("myBehaveScript", &QuestGiver::myBehaveScript);
    t.Field("questGiverName", &QuestGiver::questGiverName);
    t.Field("questMissionName", &QuestGiver::questMissionName);
    t.Field("questFinishDialogues", &QuestGiver::questFinishDialogues);
    t.Field("questLevel", &QuestGiver::questLevel);
    t.Field("curCompletionAmount", &QuestGiver::curCompletionAmount);
    t.Field("totalCompletionAmount", &QuestGiver::totalCompletionAmount);
    t.Field("questItemIndex", &QuestGiver::questItemIndex);
    t.Field("questExperienceGain", &QuestGiver::questExperienceGain);
    t.Field("interactButtonTarget", &QuestGiver::interactButtonTarget);
    t.Field("myQuestPanel", &QuestGiver::myQuestPanel);
    t.Field("myCompletionLabel", &QuestGiver::myCompletionLabel);
    t.Field("myQuestIcons", &QuestGiver::myQuestIcons);
    t.Field("myQuestMiniIcons", &QuestGiver::myQuestMiniIcons);
    t.Field("myQuestSpots", &QuestGiver::myQuestSpots);
    t.Field("questItems", &QuestGiver::questItems);
    t.Field("catchItems", &QuestGiver::catchItems);
    t.Field("allQuestNames", &QuestGiver::allQuestNames);
    t.Field("questDialogues", &QuestGiver::questDialogues);
    t.Field("allKillCollects", &QuestGiver::allKillCollects);
    t.Field("bossTargets", &QuestGiver::bossTargets);
    t.Field("questCompletedSound", &QuestGiver::questCompletedSound);
    t.Field("questAcceptSound", &QuestGiver::questAcceptSound);
    t.Field("questCollectSound", &QuestGiver::questCollectSound);
    t.Field("randomQuestGiver", &QuestGiver::randomQuestGiver);
    t.Field("myQuestStatus", &QuestGiver::myQuestStatus);
    t.Field("myQuestType", &QuestGiver::myQuestType);
    t.Field("myAudio", &QuestGiver::myAudio);
    t.Field("isInitialized", &QuestGiver::isInitialized);
    t.Field("rayLayerMask", &QuestGiver::rayLayerMask);
    t.Field("rayLength", &QuestGiver::rayLength);
    t.Field("iconPositionMultiplier", &QuestGiver::iconPositionMultiplier);
    t.Field("savedGameIndex", &QuestGiver::savedGameIndex);
    t.Field("questStatusParticles", &QuestGiver::questStatusParticles);
    t.Field("questStatusColors", &QuestGiver::questStatusColors);
    // Start and FinishQuest pass "InitializeMission" and "ActivateQuestGiver" to Invoke as
    // strings, so a rename here must reach those calls too.
    t.Method("SetSavedGameIndex", &QuestGiver::SetSavedGameIndex);
    t.Method("InitializeMission", &QuestGiver::InitializeMission);
    t.Method("ActivateQuestGiver", &QuestGiver::ActivateQuestGiver);
    t.Method("DeactivateQuestGiver", &QuestGiver::DeactivateQuestGiver);
    t.Method("BeginQuest", &QuestGiver::BeginQuest);
    t.Method("QuestCompleted", &QuestGiver::QuestCompleted);
    t.Method("FinishQuest", &QuestGiver::FinishQuest);
    t.Method("SetStatusSymbol", &QuestGiver::SetStatusSymbol);
    t.Method("UpdateQuestCompletionLabel", &QuestGiver::UpdateQuestCompletionLabel);
    t.Method("LoseQuestPanel", &QuestGiver::LoseQuestPanel);
    t.Method("ResetData", &QuestGiver::ResetData);
    t.Method("Interact", &QuestGiver::Interact);
    RegisterReports(t);
    RegisterSpawning(t);
}
