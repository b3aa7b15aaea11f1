#pragma once
// A portal by an arena: the player passing through it (leaving its trigger) collects it.
#include "platform/core/component.h"
#include "platform/core/ref.h"

class BossBattleManager;

class ShadowPortal : public pl::Component {
public:
    PL_COMPONENT(ShadowPortal)

    pl::Ref<BossBattleManager> myBattleManager;

    void SetMyBattleManager(BossBattleManager* manager);
    // Its sound plays and it is gone.
    void Collected();

    static void Register(pl::TypeBuilder<ShadowPortal>& t);
};
