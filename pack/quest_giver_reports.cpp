// What the rest of the game tells a quest giver: kills, boss defeats, treats, races, catches and
// collected items. A giver that has not set up its quest yet (a pup's, or in the first 2 s) has no
// name to save under and takes no report.
#include <algorithm>

#include "core/save/save_stems.h"
#include "pack/quest_giver.h"

void QuestGiver::CollectedQuestItem() {
    if (!isInitialized) return;
    ++curCompletionAmount;
    const bool race = myQuestType == QuestType::Race;
    if (curCompletionAmount < totalCompletionAmount) {
        if (!race) PlayClip(questCollectSound);
    } else if (!race) {
        QuestCompleted(true);
    }
    SaveProgress(false);
}

void QuestGiver::CheckForEnemyMatch(int enemyIndex, const std::string& enemyType) {
    if (!isInitialized || myQuestType != QuestType::Kill || myQuestStatus != QuestStatus::inProgress) return;
    if (questItemIndex < 0 || size_t(questItemIndex) >= allKillCollects.size()) return;
    const KillCollects& wanted = allKillCollects[size_t(questItemIndex)];
    const auto& kinds = wanted.possibleEnemyIndexes;
    if (wanted.enemyType != enemyType || std::find(kinds.begin(), kinds.end(), enemyIndex) == kinds.end())
        return;
    if (curCompletionAmount >= totalCompletionAmount) return;
    ++curCompletionAmount;
    if (curCompletionAmount >= totalCompletionAmount) QuestCompleted(true);
    SaveProgress(true);
}

void QuestGiver::CheckForBossMatch(int bossIndex) {
    if (!isInitialized || myQuestType != QuestType::Boss) return;
    if (questItemIndex < 0 || size_t(questItemIndex) >= bossTargets.size()) return;
    if (bossTargets[size_t(questItemIndex)].targetIndex == bossIndex) CountAndComplete(true);
}

void QuestGiver::CheckForTreatMatch() {
    if (isInitialized && myQuestType == QuestType::Feed) CountAndComplete(true);
}

void QuestGiver::CheckForRaceMatch(bool didWin) {
    if (isInitialized && myQuestType == QuestType::Race) CountAndComplete(didWin);
}

void QuestGiver::CaughtQuestItem() {
    if (isInitialized && myQuestType == QuestType::Catch) CountAndComplete(true);
}

// Boss, Feed, Race and Catch quests end with the one report of their type, whatever the status:
// a boss beaten before the quest was taken still counts.
void QuestGiver::CountAndComplete(bool didComplete) {
    ++curCompletionAmount;
    QuestCompleted(didComplete);
    SaveProgress(true);
}

void QuestGiver::SaveProgress(bool withSound) {
    UpdateQuestCompletionLabel();
    WriteInt(stems::kQuestCurCompletion, curCompletionAmount);
    if (withSound) PlayClip(questCollectSound);
}

void QuestGiver::RegisterReports(pl::TypeBuilder<QuestGiver>& t) {
    t.Method("CheckForEnemyMatch", &QuestGiver::CheckForEnemyMatch);
    t.Method("CheckForBossMatch", &QuestGiver::CheckForBossMatch);
    t.Method("CheckForTreatMatch", &QuestGiver::CheckForTreatMatch);
    t.Method("CheckForRaceMatch", &QuestGiver::CheckForRaceMatch);
    t.Method("CaughtQuestItem", &QuestGiver::CaughtQuestItem);
    t.Method("CollectedQuestItem", &QuestGiver::CollectedQuestItem);
}
