#pragma once
// An animal's place in the pack's relationship model: the player's animal and every member object of
// a mate spot carry one. It joins the game manager's model when it wakes; the manager switches it to
// the animal's pack ID (its faction ID) and restores it from the save.
#include <string>

#include "platform/core/component.h"
#include "platform/faction/faction_member.h"

class FactionMemberComponent : public pl::Component {
public:
    PL_COMPONENT(FactionMemberComponent)

    void Awake() override;
    void OnDestroy() override;

    pl::FactionMember& member() { return member_; }
    const pl::FactionMember& member() const { return member_; }
    int factionId() const { return member_.factionId(); }

    // Names the emotion nearest to the member's state; the profile reads it through emotionName().
    void RefreshEmotionalState() { member_.RefreshEmotionalState(); }
    const std::string& emotionName() const { return member_.currentEmotionName(); }

    static void Register(pl::TypeBuilder<FactionMemberComponent>& t);

private:
    pl::FactionMember member_;
};
