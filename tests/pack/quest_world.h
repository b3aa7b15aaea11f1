#pragma once
// The default world with one grown member, Ash (pack ID 1, mate spot 0), whose quest giver sets up
// 2 s after the start; more keys may be saved before the scene starts.
#include <functional>
#include <string>

#include "pack/quest_collectible.h"
#include "pack/quest_giver.h"
#include "platform/core/world.h"
#include "tests/pack/pack_load_world.h"

namespace packtest {

class QuestWorld : public PackLoadWorld {
public:
    using Type = QuestGiver::QuestType;
    using Status = QuestGiver::QuestStatus;

    explicit QuestWorld(const std::function<void(pl::KeyValueStore&)>& save = {}, int ageMonths = 24) {
        SaveRoster();
        SaveMember(0, 10, ageMonths);
        store().SetString(MemberKey(1, "AnimalName"), "Ash");
        if (save) save(store());
        StartAndSettle();
    }
    MateBehaviorController& ash() { return *Member(0); }
    QuestGiver& giver() { return *ash().GetComponent<QuestGiver>(); }
    // Plays on until the giver has set up its quest (2 s after the start).
    QuestGiver& SettleQuest() {
        for (int i = 0; i < 200 && !giver().isInitialized; ++i) Frames(1);
        return giver();
    }
    // The quest set up with a fixed type, as on a giver without randomQuestGiver.
    QuestGiver& SetUp(QuestGiver::QuestType type) {
        giver().randomQuestGiver = false;
        giver().myQuestType = type;
        return SettleQuest();
    }
    // Ash's quest in the hands of the dialogue's buttons.
    void TapAsh() { sim().curQuestGiver = &ash().gameObject(); }
    // The quest items of Ash's giver lying in the world.
    int Items() {
        int n = 0;
        for (QuestCollectible* item : world.FindObjectsOfType<QuestCollectible>())
            if (item->originQuestGiver.get() == &giver()) ++n;
        return n;
    }
    int Key(const std::string& stem) { return store().GetInt("0Ash" + stem); }
    bool Has(const std::string& stem) { return store().HasKey("0Ash" + stem); }
};

}  // namespace packtest
