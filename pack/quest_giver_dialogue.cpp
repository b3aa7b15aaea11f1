// The quest dialogue a member shows when the player asks for its quest: title, description,
// objective, the item or target and the reward, by status and type. An idle member, and one with no
// quest set up (a pup, or in the first 2 s), only barks.
#include "core/sim_manager.h"
#include "pack/mate_behavior_controller.h"
#include "pack/quest_giver.h"

namespace {
// The text at `index` of a designer list; past its end the line stays empty.
template <class Row, class F>
std::string TextAt(const std::vector<Row>& rows, int index, F field) {
    if (index < 0 || size_t(index) >= rows.size()) return {};
    return field(rows[size_t(index)]);
}
std::string At(const std::vector<std::string>& texts, int index) {
    return TextAt(texts, index, [](const std::string& t) { return t; });
}
}  // namespace

void QuestGiver::Interact() {
    SimManager* s = SimManager::instance.get();
    if (s && isInitialized && myQuestStatus != QuestStatus::idle) {
        const int type = int(myQuestType);
        questMissionName = At(allQuestNames, type);
        const std::string reward =
            myQuestStatus == QuestStatus::failed ? std::string("0") : std::to_string(questExperienceGain);
        s->DisplayQuestDialogue(myBehaveScript.get(), questGiverName, questMissionName, DescriptionText(),
                                ObjectiveText(), ItemText(), reward, myQuestStatus);
    }
    if (myBehaveScript) myBehaveScript->Bark();
}

std::string QuestGiver::DescriptionText() const {
    const int type = int(myQuestType);
    const int i = questItemIndex;
    switch (myQuestStatus) {
        case QuestStatus::completed:
            return TextAt(questFinishDialogues, type,
                          [i](const QuestDialogue& d) { return At(d.questMissionCompletedMessages, i); });
        case QuestStatus::failed:
            return TextAt(questFinishDialogues, type,
                          [i](const QuestDialogue& d) { return At(d.questMissionFailedMessages, i); });
        default:
            return TextAt(questDialogues, type,
                          [i](const Dialogue& d) { return At(d.questMissionDescriptions, i); });
    }
}

std::string QuestGiver::ObjectiveText() const {
    const std::string total = std::to_string(totalCompletionAmount);
    const std::string found = std::to_string(curCompletionAmount) + "/" + total;
    if (myQuestStatus == QuestStatus::failed) return "Lost the race!";
    if (myQuestStatus == QuestStatus::completed) {
        switch (myQuestType) {
            case QuestType::Boss:
                return "Defeated the";
            case QuestType::Collect:
                return "Collect x" + total;
            case QuestType::Kill:
                return "Collect x" + total;
            case QuestType::Feed:
                return "Treat Fed to Mate";
            case QuestType::Race:
                return "Won the race!";
            case QuestType::Catch:
                return "Caught the ";
        }
    }
    const bool ready = myQuestStatus == QuestStatus::readyToStart;
    switch (myQuestType) {
        case QuestType::Boss:
            return ready ? "Defeat the" : "Defeat the ";
        case QuestType::Collect:
            return ready ? "Find x" + total : "Found: " + found;
        case QuestType::Kill:
            return ready ? "Collect x" + total : "Collected: " + found;
        case QuestType::Race:
            return "Win the race!";
        // Before they are done these two say what to do rather than borrow the race's line.
        case QuestType::Feed:
            return "Feed a Treat to Mate";
        case QuestType::Catch:
            return "Catch the ";
    }
    return {};
}

std::string QuestGiver::ItemText() const {
    if (myQuestStatus == QuestStatus::failed) return {};
    const int i = questItemIndex;
    switch (myQuestType) {
        case QuestType::Boss:
            return TextAt(bossTargets, i, [](const Target& t) { return t.targetName; });
        case QuestType::Collect:
            return TextAt(questItems, i, [](const QuestItem& q) { return q.itemName; });
        case QuestType::Kill:
            return TextAt(allKillCollects, i, [](const KillCollects& k) { return k.collectItemName; });
        default:
            return {};
    }
}
