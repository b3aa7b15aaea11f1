#pragma once
// A scene object that shows only in a save slot whose fourth boss is defeated (boss power 3).
#include "platform/core/component.h"

class SpawnIfBossDefeated : public pl::Component {
public:
    PL_COMPONENT(SpawnIfBossDefeated)

    void Start() override;

    static void Register(pl::TypeBuilder<SpawnIfBossDefeated>&) {}
};
