#pragma once
// An expanding HUD button group: expanding shows the buttons from index 1 on and plays their tweens
// out; collapsing plays them back and hides the buttons once they are home. An expanded menu
// collapses by itself after 5 s. Object 0 is the group's own button and is never touched.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/physics/sphere_collider.h"
#include "platform/ui/tween_position.h"

class SpringMenu : public pl::Component {
public:
    PL_COMPONENT(SpringMenu)

    static constexpr float kAutoCollapseSeconds = 5;
    static constexpr float kHideDelaySeconds = 0.5f;

    pl::Ref<pl::SphereCollider> myCollider;  // off while expanded
    std::vector<pl::Ref<pl::TweenPosition>> menuTweens;
    std::vector<pl::Ref<pl::GameObject>> menuTweenObjects;
    bool isExpanded = false;

    void ExpandMenu();
    void CollapseMenu();
    void TurnOffUndermates();

    static void Register(pl::TypeBuilder<SpringMenu>& t) {
        t.Field("myCollider", &SpringMenu::myCollider);
        t.Field("menuTweens", &SpringMenu::menuTweens);
        t.Field("menuTweenObjects", &SpringMenu::menuTweenObjects);
        t.Field("isExpanded", &SpringMenu::isExpanded);
        t.Method("ExpandMenu", &SpringMenu::ExpandMenu);
        t.Method("CollapseMenu", &SpringMenu::CollapseMenu);
        t.Method("TurnOffUndermates", &SpringMenu::TurnOffUndermates);
    }

private:
    void ShowUndermates(bool on);
};
