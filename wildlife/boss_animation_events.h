#pragma once
// Beside a boss's animator (on its model, below the boss): the clips' events that start one of
// the boss's attack patterns. The bosses share one animator controller, so its third melee clip
// raises the same event on each; which pattern it starts is each boss's own choice, named here.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/named_call.h"
#include "platform/core/ref.h"

class BossController;

class BossAnimationEvents : public pl::Component, public pl::NamedCallSource {
public:
    PL_COMPONENT(BossAnimationEvents)

    pl::Ref<BossController> myBoss;
    std::string thirdMeleePattern;  // a pattern of BossController, by name; empty: none

    // The third melee clip's event.
    void ThirdMeleePattern();
    void ListNamedCalls(std::vector<pl::NamedCall>& out) const override;
    static void Register(pl::TypeBuilder<BossAnimationEvents>& t);
};
