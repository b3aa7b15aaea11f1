/*
 * Forwards an animation event to the boss by calling the method whose name is stored in
 * thirdMeleePattern, and reports that same call through ListNamedCalls.
 */
#include "wildlife/boss_animation_events.h"

#include "platform/core/game_object.h"
#include "wildlife/boss_controller.h"

void BossAnimationEvents::ThirdMeleePattern() {
    if (myBoss && !thirdMeleePattern.empty()) myBoss->CallMethod(thirdMeleePattern);
}

void BossAnimationEvents::ListNamedCalls(std::vector<pl::NamedCall>& out) const {
    // The same two conditions as in ThirdMeleePattern, so a call is listed exactly when the event
    // would make one.
    if (!myBoss || thirdMeleePattern.empty()) return;
    pl::NamedCall call;
    call.what = "third melee pattern";
    call.field = "thirdMeleePattern";
    call.target = &myBoss->gameObject();
    call.component = "BossController";
    call.method = thirdMeleePattern;
    out.push_back(std::move(call));
}

void BossAnimationEvents::Register(pl::TypeBuilder<BossAnimationEvents>& t) {
    t.Field("myBoss", &BossAnimationEvents::myBoss);
    t.Field("thirdMeleePattern", &BossAnimationEvents::thirdMeleePattern);
    t.Method("ThirdMeleePattern", &BossAnimationEvents::ThirdMeleePattern);
}
