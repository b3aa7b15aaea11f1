#pragma once
// The wide trigger round a boss arena: coming near changes the music and makes the boss appear.
#include "platform/core/component.h"
#include "platform/core/ref.h"

class BossBattleManager;

class BossMusicProximityDetector : public pl::Component {
public:
    PL_COMPONENT(BossMusicProximityDetector)

    pl::Ref<BossBattleManager> myBossManager;

    void OnTriggerEnter(pl::Collider& other) override;
    void OnTriggerExit(pl::Collider& other) override;

    static void Register(pl::TypeBuilder<BossMusicProximityDetector>& t);
};
