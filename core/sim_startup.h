#pragma once
// The start-up of the game scene in two steps: the scene-start step (slot, species, the pack, the
// first-run pages and name, the sky and timers) and LateStartStuff 0.1 s after the pack is built
// (the restores of the HUD, points, materials, names, health and the saved settings); with the
// instruction pages, the random name and the restores that other features call again.
#include <string>

#include "core/sim_facet.h"

class SimStartup : public SimFacet<SimStartup> {
public:
    void SceneStart();
    void LateStartStuff();
    void StartInstructions();
    // Names the animal at natural order index `indexToSet` with a random entry of randomNameList.
    void SetRandomName(int indexToSet);
    void SpawnEnemyPool();

    void RestoreStatPoints();
    void RestoreSkillPoints();
    void RestoreMaterials();
    void UpdateHealthSliders();
    void RestoreNames();

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);

protected:
    // Starts a routine by name after stopping a run of it that is still going, so a second
    // LateStartStuff (a species change) never leaves two copies running.
    void RestartRoutine(const std::string& name);

private:
    void FindPlayer();
    void RestoreSavedSlot();
    void RestoreSpecies();
    void RestoreShadows();
    void RestoreSettings();
    void RestoreMateHealth();
};
