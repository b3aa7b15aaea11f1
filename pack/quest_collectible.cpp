/*
 * Gives an item a random mesh when it is enabled and, once collected, reports it to its quest
 * giver.
 */
#include "pack/quest_collectible.h"

#include "pack/quest_giver.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"

void QuestCollectible::OnEnable() {
    // Without alternates the item keeps the mesh it has.
    if (alternateMeshes.empty() || !myFilter) return;
    // The upper bound is exclusive: three meshes give an index of 0 to 2.
    myFilter->mesh = alternateMeshes[size_t(world().random().Range(0, int(alternateMeshes.size())))];
}

void QuestCollectible::Collected() {
    if (myMapSprite) myMapSprite->gameObject().SetActive(false);
    if (originQuestGiver) originQuestGiver->CollectedQuestItem();
    // The object is only deactivated, not destroyed.
    gameObject().SetActive(false);
}

void QuestCollectible::Register(pl::TypeBuilder<QuestCollectible>& t) {
    t.Field("originQuestGiver", &QuestCollectible::originQuestGiver);
    t.Field("myMapSprite", &QuestCollectible::myMapSprite);
    t.Field("myMiniMapSprite", &QuestCollectible::myMiniMapSprite);
    t.Field("myFilter", &QuestCollectible::myFilter);
    t.Field("alternateMeshes", &QuestCollectible::alternateMeshes);
    t.Method("Collected", &QuestCollectible::Collected);
}
