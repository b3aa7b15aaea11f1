#pragma once
// A wall of an arena that tips over when the arena drops it: armed from the drop, it hurts the
// player it touches (100) once, and is safe again until the next drop.
#include "platform/core/component.h"

class CollapsingWall : public pl::Component {
public:
    PL_COMPONENT(CollapsingWall)
    static constexpr int kDamage = 100;

    bool isActivated = false;

    void SetActiveState(bool isOn) { isActivated = isOn; }
    void OnTriggerEnter(pl::Collider& other) override;
    static void Register(pl::TypeBuilder<CollapsingWall>& t);
};
