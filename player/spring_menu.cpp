/*
 * Plays the button tweens both ways and chains delayed calls by name: expanding schedules the
 * collapse, and collapsing schedules the hiding.
 */
#include "player/spring_menu.h"

void SpringMenu::ShowUndermates(bool on) {
    for (size_t i = 1; i < menuTweenObjects.size(); ++i)
        if (menuTweenObjects[i]) menuTweenObjects[i]->SetActive(on);
}

void SpringMenu::ExpandMenu() {
    if (isExpanded) return;
    ShowUndermates(true);
    for (auto& t : menuTweens)
        if (t) t->PlayForward();
    isExpanded = true;
    if (myCollider) myCollider->SetEnabled(false);
    // A timer left by an earlier expansion would cut this one short.
    CancelInvoke("CollapseMenu");
    Invoke("CollapseMenu", kAutoCollapseSeconds);
    // Drops a hide still pending from a recent collapse, which would blank the reopened menu.
    CancelInvoke("TurnOffUndermates");
}

void SpringMenu::CollapseMenu() {
    if (!isExpanded) return;
    for (auto& t : menuTweens)
        if (t) t->PlayReverse();
    isExpanded = false;
    if (myCollider) myCollider->SetEnabled(true);
    CancelInvoke("TurnOffUndermates");
    Invoke("TurnOffUndermates", kHideDelaySeconds);
}

void SpringMenu::TurnOffUndermates() {
    // Deactivating an object hides its children with it.
    ShowUndermates(false);
}
