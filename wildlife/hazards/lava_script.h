#pragma once
// A collider of an arena's lava: the wild animals in it lose a twentieth of their health on entry
// and every 0.5 s; the player in it loses 5 % of its maximum health every 0.5 s (nothing on entry).
#include "platform/core/component.h"
#include "player/area_effect_contents.h"

class LavaScript : public pl::Component {
public:
    PL_COMPONENT(LavaScript)
    static constexpr float kTickSeconds = 0.5f;
    static constexpr int kHealthDivider = 20;
    static constexpr float kPlayerShare = 0.05f;

    area_effect::Contents enemyContents;
    bool hurtPlayer = false;

    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(pl::Collider& other) override;
    void OnTriggerExit(pl::Collider& other) override;
    void DamageContents();
    static void Register(pl::TypeBuilder<LavaScript>& t);
};
