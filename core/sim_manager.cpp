/*
 * Connects the engine's component callbacks to the facets that make up the manager. Awake
 * publishes the instance, Start hands over to SceneStart, and the frame and physics callbacks call
 * the few facet steps that must run continuously. Register gathers the facets' fields and methods
 * under the one SimManager type.
 */
#include "core/sim_manager.h"

#include "platform/core/world.h"

pl::Ref<SimManager> SimManager::instance;

// Components whose Awake already looks for the manager find it; the scene-start step sets it again.
void SimManager::Awake() {
    instance = this;
}

void SimManager::Start() {
    SceneStart();
}

void SimManager::Update() {
    ScrollMiniMap();
    // The frame's elapsed time is passed in, whereas ScrollMiniMap and SurvivalStep take no time
    // argument.
    AdvanceRelationships(world().time().deltaTime());
}

void SimManager::FixedUpdate() {
    SurvivalStep();
}

// Each facet adds its own entries to the same builder, so a facet's fields and methods are
// registered only if its call stands in this list.
void SimManager::Register(pl::TypeBuilder<SimManager>& t) {
    t.ExecutionOrder(kExecutionOrder);
    SimGameState::RegisterFacet(t);
    SimStartup::RegisterFacet(t);
    SimPackLoading::RegisterFacet(t);
    SimPackRoster::RegisterFacet(t);
    SimSurvival::RegisterFacet(t);
    SimProgression::RegisterFacet(t);
    SimDamage::RegisterFacet(t);
    SimStatsSkills::RegisterFacet(t);
    SimMissions::RegisterFacet(t);
    SimPlayerState::RegisterFacet(t);
    SimBattle::RegisterFacet(t);
    SimAbilities::RegisterFacet(t);
    SimCinematics::RegisterFacet(t);
    SimWildlife::RegisterFacet(t);
    SimBossFights::RegisterFacet(t);
    SimDens::RegisterFacet(t);
    SimBonding::RegisterFacet(t);
    SimBreeding::RegisterFacet(t);
    SimBirth::RegisterFacet(t);
    SimPackLife::RegisterFacet(t);
    SimRaces::RegisterFacet(t);
    SimQuests::RegisterFacet(t);
    SimPackCommands::RegisterFacet(t);
    SimCare::RegisterFacet(t);
    SimContests::RegisterFacet(t);
    SimGroupCommands::RegisterFacet(t);
    SimRelationships::RegisterFacet(t);
    SimWorldState::RegisterFacet(t);
    SimZones::RegisterFacet(t);
    SimWeather::RegisterFacet(t);
    SimSeasons::RegisterFacet(t);
    SimSettings::RegisterFacet(t);
    SimGameMenu::RegisterFacet(t);
    SimMapState::RegisterFacet(t);
    SimPackMenu::RegisterFacet(t);
    SimCustomization::RegisterFacet(t);
}
