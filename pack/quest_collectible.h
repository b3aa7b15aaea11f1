#pragma once
// A quest item lying in the world, spawned by a member's quest giver: picked up with the
// hold-to-collect button, it takes its map icons away and counts for the giver's Collect quest.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/media/renderer.h"
#include "platform/ui/sprite.h"

class QuestGiver;

class QuestCollectible : public pl::Component {
public:
    PL_COMPONENT(QuestCollectible)

    pl::Ref<QuestGiver> originQuestGiver;
    pl::Ref<pl::Sprite> myMapSprite;
    pl::Ref<pl::Sprite> myMiniMapSprite;
    pl::Ref<pl::Renderer> myFilter;            // the item's mesh
    std::vector<std::string> alternateMeshes;  // one is taken each time the item shows

    void OnEnable() override;
    // The hold-to-collect meter filled on it: the map icon goes, the giver counts it, it is put away.
    void Collected();

    static void Register(pl::TypeBuilder<QuestCollectible>& t);
};
