#pragma once
// A place where quest animals are taken off the world: one entering it is destroyed.
#include "platform/core/component.h"
#include "platform/core/ref.h"

class QuestGiver;

class QuestDeliveryZone : public pl::Component {
public:
    PL_COMPONENT(QuestDeliveryZone)

    pl::Ref<QuestGiver> originQuestGiver;

    void OnTriggerEnter(pl::Collider& other) override;

    static void Register(pl::TypeBuilder<QuestDeliveryZone>& t);
};
