// Any bytes as a member's saved quest: one grown member, Ash, in the default world, with its five
// quest keys (status, type, target, progress and the level of any target) holding integers (the
// limits among them), floats or texts, played past the quest's set-up and its item spawning. No
// saved quest may crash the game or make the giver hold a status, type or target it does not have.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/game_types.h"
#include "core/sim_manager.h"
#include "fuzz/fuzz_require.h"
#include "pack/mate_behavior_controller.h"
#include "pack/quest_giver.h"
#include "platform/core/world.h"
#include "platform/scene/scene_catalog.h"
#include "platform/store/memory_store.h"

namespace {

std::int32_t Integer(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 3)) {
        case 0:
            return in.PickValueInArray<std::int32_t>(
                {INT_MIN, -1, 0, 1, 2, 3, 4, 5, 6, 9, 100, 101, INT_MAX});
        case 1:
            return in.ConsumeIntegralInRange<std::int32_t>(-3, 12);
        default:
            return in.ConsumeIntegral<std::int32_t>();
    }
}

void Put(FuzzedDataProvider& in, pl::KeyValueStore& store, const std::string& key) {
    switch (in.ConsumeIntegralInRange(0, 5)) {
        case 0:
            return;  // missing
        case 1:
            store.SetFloat(key, in.ConsumeFloatingPoint<float>());
            return;
        case 2:
            store.SetString(key, in.ConsumeRandomLengthString(16));
            return;
        default:
            store.SetInt(key, Integer(in));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    pl::World world;
    RegisterGameTypes(world.types());
    world.SetStore(std::make_unique<pl::MemoryStore>());
    pl::KeyValueStore& store = world.store();
    store.SetInt("00HasMate0", 1);
    store.SetInt("001WolfLevel", 10);
    store.SetInt("001StartingAge", 23);
    store.SetString("001AnimalName", "Ash");
    for (const char* stem : {"QuestStatus", "QuestType", "QuestItem", "QuestCurCompletion"})
        Put(in, store, std::string("0Ash") + stem);
    for (int i = 0; i < 4; ++i) Put(in, store, "0Ash" + std::to_string(i) + "QuestLevel");
    world.random().Seed(in.ConsumeIntegral<std::uint32_t>());
    auto& scenes = world.Service<pl::SceneCatalog>();
    scenes.SetScene(0, std::string(PACKLIFE_ASSETS_DIR) + "/scenes/world.json");
    scenes.Load(0);
    // Past the set-up (2 s) and the spawning of a Collect quest's items (0.1 s apart).
    world.Run(3.5f, 1.0f / 30.0f);
    fuzzreq::Require(scenes.lastError().empty() && SimManager::instance != nullptr);
    const pl::GameObject* ash = SimManager::instance->mateAnimals[0].get();
    const QuestGiver* giver = ash ? ash->GetComponent<QuestGiver>() : nullptr;
    fuzzreq::Require(giver && giver->isInitialized);
    fuzzreq::Require(int(giver->myQuestStatus) >= 0 &&
                     int(giver->myQuestStatus) < QuestGiver::kQuestStatusCount);
    fuzzreq::Require(int(giver->myQuestType) >= 0 && int(giver->myQuestType) < QuestGiver::kQuestTypeCount);
    fuzzreq::Require(giver->questItemIndex >= 0 &&
                     giver->questItemIndex < std::max(giver->TargetCount(giver->myQuestType), 1));
    fuzzreq::Require(giver->questLevel >= 1 && giver->questLevel <= QuestGiver::kMaxQuestLevel);
    fuzzreq::Require(giver->curCompletionAmount >= 0 &&
                     giver->curCompletionAmount <= giver->totalCompletionAmount);
    return 0;
}
