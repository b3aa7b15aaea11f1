/*
 * Destroys the game object of a collider tagged "QuestAnimal" on entry, going by the tag alone and
 * reporting nothing to originQuestGiver.
 */
#include "pack/quest_delivery_zone.h"

#include "pack/quest_giver.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"

void QuestDeliveryZone::OnTriggerEnter(pl::Collider& other) {
    if (other.CompareTag("QuestAnimal")) world().Destroy(other.gameObject());
}

void QuestDeliveryZone::Register(pl::TypeBuilder<QuestDeliveryZone>& t) {
    t.Field("originQuestGiver", &QuestDeliveryZone::originQuestGiver);
}
