#include "pack/faction_member_component.h"

#include "core/sim_manager.h"

// A member copied into the running scene wakes at once and finds the manager; one of the loaded scene
// wakes after it, as the manager wakes first.
void FactionMemberComponent::Awake() {
    if (SimManager::instance) member_.SetModel(&SimManager::instance->factionModel());
}

// Leaves the model at once rather than when the object is finally freed, so the model's clean-up
// never visits a member that is gone.
void FactionMemberComponent::OnDestroy() {
    member_.SetModel(nullptr);
}

void FactionMemberComponent::Register(pl::TypeBuilder<FactionMemberComponent>& t) {
    t.Method("RefreshEmotionalState", &FactionMemberComponent::RefreshEmotionalState);
}
