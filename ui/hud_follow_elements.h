#pragma once
// A floating HUD panel that a wild animal or boss borrows to show itself on screen: level, health
// bar, damage numbers, the bond button, the alert meter and the meat left on a carcass. The scene
// holds a fixed set of them; a panel is free while its follow target is empty.
#include <span>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/media/floating_text.h"
#include "platform/ui/follow_target.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite.h"

class AlertUIController;

class HUDFollowElements : public pl::Component {
public:
    PL_COMPONENT(HUDFollowElements)

    pl::Ref<pl::Label> levelLabel;
    pl::Ref<pl::FollowTarget> followScript;  // its target is the animal's damage-text point
    pl::Ref<pl::Sprite> levelOutlineSprite;
    pl::Ref<pl::FloatingText> damageLabel;
    pl::Ref<pl::GameObject> healthPanel;
    pl::Ref<pl::Slider> healthSlider;  // current health / maximum health
    pl::Ref<pl::GameObject> interactButton;
    pl::Ref<pl::GameObject> alertPanel;
    pl::Ref<AlertUIController> myAlertSystem;
    pl::Ref<pl::GameObject> eatenPanel;
    pl::Ref<pl::Slider> eatenSlider;  // eaten level / maximum
    pl::Ref<pl::GameObject> curTarget;

    // The bond button's handler.
    void SetCurrentBondTarget();

    // Follows nothing (a panel without a follow script can never follow, so it is never free).
    bool isFree() const;
    // The first free panel of `pool`, activated; none when every panel is in use.
    static HUDFollowElements* TakeFree(std::span<const pl::Ref<HUDFollowElements>> pool);
    // Back to the pool: follows nothing, belongs to no one, hidden.
    void Release();
    // Which of the panel's parts show: the health bar, the meat left on a carcass, the alert meter.
    void ShowParts(bool health, bool eaten, bool alert);
    void ShowInteractButton(bool on);

    static void Register(pl::TypeBuilder<HUDFollowElements>& t);
};
