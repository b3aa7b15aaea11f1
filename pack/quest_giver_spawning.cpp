// What a quest in progress puts into the world: the items of a Collect quest, the animal of a Catch
// quest, and their icons on the world map and the minimap (a Boss quest's icon marks the boss).
#include "core/sim_manager.h"
#include "pack/quest_collectible.h"
#include "pack/quest_giver.h"
#include "platform/core/world.h"
#include "platform/physics/physics_world.h"

// Stores the icon sets and, for a quest in progress, brings its objects into the world. Collect
// items go through the SpawnQuestItems routine one by one, while the Catch animal is spawned
// directly; both end in SpawnAtQuestSpot, which takes a free mission spot, drops the copy to the
// ground and links it to this giver. The icons have to be stored before the switch, because
// PlaceIcon and the spawned items read them from the two members. In any other status the sets are
// kept and nothing is spawned or shown.
void QuestGiver::SetQuestIcons(const std::vector<pl::Ref<pl::Sprite>>& questIcons,
                               const std::vector<pl::Ref<pl::Sprite>>& mini_questIcons) {
    myQuestIcons = questIcons;
    myQuestMiniIcons = mini_questIcons;
    if (myQuestStatus != QuestStatus::inProgress) return;
    switch (myQuestType) {
        case QuestType::Collect:
            StartRoutine("SpawnQuestItems");
            break;
        case QuestType::Boss:
            if (questItemIndex >= 0 && size_t(questItemIndex) < bossTargets.size())
                if (const pl::Transform* boss = bossTargets[size_t(questItemIndex)].targetPosition.get()) {
                    PlaceIcon(myQuestIcons, 0, boss->position());
                    PlaceIcon(myQuestMiniIcons, 0, boss->position());
                }
            break;
        case QuestType::Catch:
            SpawnCatchItem();
            break;
        default:
            break;
    }
}

pl::Routine QuestGiver::SpawnQuestItems() {
    // Only the items still to find: a reloaded quest keeps what was collected.
    const int missing = totalCompletionAmount - curCompletionAmount;
    // With 5 wanted and 2 already found, three items appear with icon indexes 0, 1 and 2. The
    // count is fixed before the first wait, so finds made while the items are still appearing do
    // not shorten the loop.
    for (int i = 0; i < missing; ++i) {
        SpawnQuestItem(i);
        co_await pl::WaitForSeconds{kItemSpawnSeconds};
    }
}

void QuestGiver::SpawnQuestItem(int iconIndex) {
    if (questItemIndex < 0 || size_t(questItemIndex) >= questItems.size()) return;
    SpawnAtQuestSpot(questItems[size_t(questItemIndex)].itemPrefab.get(), iconIndex);
}

void QuestGiver::SpawnCatchItem() {
    if (questItemIndex < 0 || size_t(questItemIndex) >= catchItems.size()) return;
    SpawnAtQuestSpot(catchItems[size_t(questItemIndex)].catchablePrefab.get(), 0);
}

// Gives null before anything is created when the manager, the prefab or a free spot is lacking. A
// prefab without a QuestCollectible is still placed and shown on the maps, but null comes back for
// it as well.
QuestCollectible* QuestGiver::SpawnAtQuestSpot(const pl::GameObject* prefab, int iconIndex) {
    SimManager* s = SimManager::instance.get();
    if (!s || !prefab) return nullptr;
    pl::Transform* spot = s->GetFreeMissionSpot();
    if (!spot) return nullptr;
    myQuestSpots.emplace_back(spot);
    pl::GameObject& copy = world().Instantiate(*prefab, spot->position(), pl::Quaternion::identity());
    pl::RaycastHit hit;
    // The ray starts one unit above the copy, so ground level with the spot or slightly over it is
    // still hit from above. If nothing is hit within rayLength, the copy stays at the spot's own
    // height.
    const pl::Vector3 from = copy.transform().position() + pl::Vector3{0, 1, 0};
    if (world().Service<pl::PhysicsWorld>().Raycast(from, pl::Vector3::down(), hit, rayLength,
                                                    static_cast<std::uint32_t>(rayLayerMask),
                                                    pl::QueryTriggerInteraction::Ignore))
        copy.transform().SetPosition(hit.point);
    PlaceIcon(myQuestIcons, iconIndex, spot->position());
    PlaceIcon(myQuestMiniIcons, iconIndex, spot->position());
    QuestCollectible* item = copy.GetComponent<QuestCollectible>();
    if (item) {
        item->originQuestGiver = this;
        // An icon set shorter than the quest leaves the item without icons.
        auto icon = [&](const std::vector<pl::Ref<pl::Sprite>>& icons) {
            return iconIndex >= 0 && size_t(iconIndex) < icons.size() ? icons[size_t(iconIndex)]
                                                                      : pl::Ref<pl::Sprite>();
        };
        item->myMapSprite = icon(myQuestIcons);
        item->myMiniMapSprite = icon(myQuestMiniIcons);
    }
    return item;
}

// An index outside the set, or an empty slot, is passed over silently, so callers need not check
// how many icons there are.
void QuestGiver::PlaceIcon(const std::vector<pl::Ref<pl::Sprite>>& icons, int index,
                           const pl::Vector3& at) const {
    if (index < 0 || size_t(index) >= icons.size() || !icons[size_t(index)]) return;
    // Markers show as their objects do, as the map's den and boss markers.
    pl::Sprite& icon = *icons[size_t(index)];
    icon.gameObject().SetActive(true);
    // World x and z become the map's x and y, and height is dropped: with a multiplier of 0.5,
    // (40, 7, -20) lands at (20, -10, 0).
    icon.transform().SetLocalPosition({at.x * iconPositionMultiplier, at.z * iconPositionMultiplier, 0});
}

void QuestGiver::RegisterSpawning(pl::TypeBuilder<QuestGiver>& t) {
    t.Routine("SpawnQuestItems", &QuestGiver::SpawnQuestItems);
    t.Method("SpawnQuestItem", &QuestGiver::SpawnQuestItem);
    t.Method("SpawnCatchItem", &QuestGiver::SpawnCatchItem);
}
