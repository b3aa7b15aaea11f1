#pragma once
// The arrow pool: the first parked arrow, else a new copy of the template. Nothing in the game
// draws arrows yet; scene set-up may.
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

class ProjectileManager : public pl::Component {
public:
    PL_COMPONENT(ProjectileManager)

    // Set when the scene starts.
    static pl::Ref<ProjectileManager> instance;

    pl::Ref<pl::GameObject> arrowPrefab;
    std::vector<pl::Ref<pl::GameObject>> arrowObjects;  // no upper bound

    void Awake() override;
    // The index does not choose anything: every arrow is alike. None without a template.
    pl::GameObject* GetEnemyProjectile(int newProjIndex);
    static void Register(pl::TypeBuilder<ProjectileManager>& t);
};
