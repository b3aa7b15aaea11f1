#pragma once
// The default world with one grown member, Ash (pack ID 1, mate spot 0), tapped for the hover
// actions, and the grey wolf by the spawn point for the contests with a wild animal.
#include <string>

#include "pack/faction_member_component.h"
#include "platform/anim/animator.h"
#include "platform/faction/faction_traits.h"
#include "player/player_controller.h"
#include "tests/pack/pack_load_world.h"
#include "ui/gui_manager.h"
#include "wildlife/enemy_aggressive_script.h"
#include "wildlife/enemy_behavior_controller.h"

namespace packtest {

class ContestWorld : public PackLoadWorld {
public:
    ContestWorld() {
        SaveRoster();
        SaveMember(0, 10);
        store().SetString(MemberKey(1, "AnimalName"), "Ash");
        StartAndSettle();
        sim().mateTouchIndex = 0;
    }
    MateBehaviorController& ash() { return *Member(0); }
    PlayerController& player() { return *sim().curPlayer; }
    EnemyBehaviorController& wolf() { return Get<EnemyBehaviorController>("GreyWolf0"); }
    // The grey wolf as the animal a bond mission is about.
    EnemyBehaviorController& InteractWithWolf() {
        sim().SetInteractEnemy(&wolf());
        return wolf();
    }
    float Trait(int judge, int subject, int trait) {
        return sim().factionModel().GetRelationshipTrait(judge, subject, trait);
    }
    float AshAffinity() { return Trait(0, 1, pl::RelationshipTrait::Affinity); }
    float AshTrust() { return Trait(0, 1, pl::RelationshipTrait::Trust); }
    bool AshRemembers(const std::string& tag) {
        for (const auto& deed : sim().mateFactionMembers[0]->member().longTermMemory())
            if (deed->tag == tag) return true;
        return false;
    }
    std::string ExperienceText() { return sim().experienceGainLabel->text; }
    std::string Announcement() { return sim().announcementLabel->text; }
    std::string BondWords() { return sim().enemyInteract_DescriptionLabel->text; }
};

}  // namespace packtest
