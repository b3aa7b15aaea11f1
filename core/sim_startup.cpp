/*
 * Brings the game scene from saved data to a playable state in two passes, SceneStart and then
 * LateStartStuff. SceneStart finds the player, settles the save slot and species, and sets up the
 * sky events and timers; the slot comes early because later keys are built from it. LateStartStuff
 * restarts the routines, refills the HUD and pack values through the restore methods, and then
 * applies the saved settings from three tables. Both work on the one SimManager reached through
 * sim(), which holds the shared state and gives access to the store.
 */
#include "core/sim_startup.h"

#include <algorithm>
#include <string_view>

#include "core/save/save_key.h"
#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "platform/core/world.h"
#include "player/player_controller.h"
#include "ui/gui_manager.h"

namespace {
// The relationship snapshot is written this often, first this long after the scene starts.
constexpr float kFactionSnapshotSeconds = 2.0f;
// In seconds: 900 is 15 minutes after the scene starts.
constexpr float kFirstWeatherSeconds = 900;
}  // namespace

void SimStartup::SceneStart() {
    SimManager& s = sim();
    // Set before the other steps, so that code they call can already reach this manager through
    // instance.
    SimManager::instance = &s;
    FindPlayer();
    // Must come before the first SlotKey call, since a key built earlier could point into another
    // slot. RestoreSpecies below is the first direct user in this method.
    RestoreSavedSlot();
    s.TakeCameraLook();
    s.RestoreFactionData();
    RestoreSpecies();
    s.TakeMessageTweens();
    s.SetupPlayerAnimal();
    RestoreShadows();
    auto& store = s.store();
    // The flag is written as soon as the pages are opened, not when they have been read to the
    // end. It is also written when there are no pages to open.
    if (store.GetInt(s.SlotKey(stems::kSeenInstructions)) == 0) {
        StartInstructions();
        store.SetInt(s.SlotKey(stems::kSeenInstructions), 1);
    }
    // The founder's name (which also names the slot), wherever the founder stands in the pack now.
    if (store.GetInt(s.SpeciesKey(stems::kCustomizedWolf)) == 0) SetRandomName(s.GetNaturalOrderIndex(0));
    // Handlers are given as strings here and in the calls below, so the compiler does not notice
    // when one no longer matches a method's name.
    if (s.myTimeController) s.myTimeController->Subscribe(pl::SkyEvent::Month, s, "CheckForAgeLevelIncrease");
    if (s.myTimeController) s.myTimeController->Subscribe(pl::SkyEvent::Hour, s, "IncreasePackMaturity");
    if (s.myTimeController) s.myTimeController->Subscribe(pl::SkyEvent::Hour, s, "UpdateSeason");
    s.GetInitialSkyColors();
    if (s.myTimeController) s.myTimeController->Subscribe(pl::SkyEvent::Sunset, s, "ShowNightVisionButton");
    if (s.myTimeController) s.myTimeController->Subscribe(pl::SkyEvent::Sunrise, s, "HideNightVisionButton");
    // This schedules a single call, unlike InvokeRepeating below, which keeps the snapshot going
    // every 2 seconds.
    s.Invoke("ChangeWeather", kFirstWeatherSeconds);
    s.InvokeRepeating("SaveFactionData", kFactionSnapshotSeconds, kFactionSnapshotSeconds);
}

// A scene that does not name the player's controller has it on the object tagged "Player".
void SimStartup::FindPlayer() {
    SimManager& s = sim();
    // A controller set in the scene wins over the tag search. When neither gives one, curPlayer
    // stays empty, which is why the restores test it before use.
    if (s.curPlayer) return;
    if (pl::GameObject* player = s.world().FindWithTag("Player"))
        s.curPlayer = player->GetComponent<PlayerController>();
}

void SimStartup::RestoreSavedSlot() {
    SimManager& s = sim();
    const std::string key = SaveKey::Global(stems::kSavedGameIndex);
    // Without a stored index the value from the scene stands, so the range check below has to
    // cover both sources.
    if (s.store().HasKey(key)) s.savedGameIndex = s.store().GetInt(key);
    // The slot digit leads every slot key: a slot outside 0..4 (from the save or the scene) is slot 0.
    if (s.savedGameIndex < 0 || s.savedGameIndex >= SimGameState::kSaveSlotCount) s.savedGameIndex = 0;
}

void SimStartup::RestoreSpecies() {
    SimManager& s = sim();
    s.curAnimalIndex = s.store().GetInt(s.SlotKey(stems::kAnimalIndex));
    // Valid indices end one below the count: with 3 species, a saved 3 falls back to 0 just as -1
    // does.
    if (s.curAnimalIndex < 0 || s.curAnimalIndex >= s.SpeciesCount()) s.curAnimalIndex = 0;
}

void SimStartup::RestoreShadows() {
    SimManager& s = sim();
    // Any value but 1 leaves the light and the label as the scene set them; nothing is switched
    // off here.
    if (s.store().GetInt(s.SlotKey(stems::kActivateShadows)) != 1) return;
    if (s.gameDirLight) s.gameDirLight->shadows = pl::LightShadows::Soft;
    if (s.shadowsLabel) s.shadowsLabel->SetText("On");
}

// The order matters in places: RestoreStatPoints must precede RestoreMateHealth, which works out
// each mate's maximum from the stat 1 levels, and the settings are applied before hasDoneLateStart
// is raised.
void SimStartup::LateStartStuff() {
    SimManager& s = sim();
    s.spawningComplete = true;
    RestartRoutine("RestoreBuiltObjects");
    RestartRoutine("UpdateMiniMapIcons");
    s.UpdateExperienceDisplay();
    s.UpdateStatsPanel();
    s.UpdateMainMapIcons();
    s.InitializeMissions();
    RestartRoutine("InitializeAchievements");
    RestoreStatPoints();
    RestoreSkillPoints();
    RestoreMaterials();
    UpdateHealthSliders();
    s.CheckHighestWolfLevel();
    RestoreNames();
    s.RefreshHuntersInfo();
    s.ClearPuddles();
    s.UpdateSeason();
    // The Sunset subscription reacts to the event itself, so a game that starts when it is already
    // night needs the button shown directly.
    if (s.myTimeController && s.myTimeController->IsNight()) s.ShowNightVisionButton();
    // This key is global, not a slot key, so all save slots share one formation. Without the key
    // no formation is activated.
    if (const std::string key = SaveKey::Global(stems::kFormationIndex); s.store().HasKey(key))
        s.ActivateFormation(s.store().GetInt(key));
    if (GUIManager* gui = GUIManager::instance.get())
        gui->SetPackFactionMembers(s.playerFactionMember.get(), s.mateFactionMembers);
    RestoreMateHealth();
    RestoreSettings();
    s.hasDoneLateStart = true;
}

void SimStartup::RestartRoutine(const std::string& name) {
    sim().StopRoutine(name);
    sim().StartRoutine(name);
}

namespace {

// A switch of the settings restored when its slot key holds 1, through its settings handler.
struct SavedSwitch {
    std::string_view stem;
    // A pointer to a member function, so the restore loop can call a different handler for each
    // row on the same manager.
    void (SimManager::*handler)();
};

// A stepped setting restored when its slot key exists: the value (brought into its range) goes into
// its field, then its applier runs.
struct SavedStep {
    std::string_view stem;
    // Points to an int member of SimSettings. It can be applied to the SimManager because that
    // class inherits the settings.
    int SimSettings::*field;
    // Both ends are inclusive, and lo must not be greater than hi, as std::clamp requires.
    int lo, hi;
    void (SimManager::*applier)();
};

// A row acts only on a stored 1; with any other value its handler is not called and the current
// state stays.
constexpr SavedSwitch kSwitchesFirst[] = {
    {stems::kActivateBlood, &SimManager::TurnBloodOn},
    {stems::kActivateLockedCamera, &SimManager::TurnLockedCameraOn},
    {stems::kDeactivateTooltips, &SimManager::TurnTooltipsOff},
};

// Each range must fit what its applier can take. A saved view distance of 7 becomes 4, while a
// rotation speed of 0 becomes 1 because that range starts at 1. A setting with no key keeps its
// field, and its applier does not run.
constexpr SavedStep kSteps[] = {
    {stems::kViewDistanceSettings, &SimSettings::viewDistanceIndex, 0, 4, &SimManager::ApplyViewDistance},
    {stems::kFloraDistanceSettings, &SimSettings::floraDistanceIndex, 0, 4, &SimManager::ManageFloraDistance},
    {stems::kFloraQualitySettings, &SimSettings::floraQualityIndex, 0, 4, &SimManager::ManageFloraQuality},
    {stems::kQualitySettings, &SimSettings::qualityIndex, 0, 4, &SimManager::ManageQualitySetting},
    {stems::kRotationSpeedSettings, &SimSettings::touchRotationSpeed, 1, 10,
     &SimManager::ManageRotationSpeed},
    {stems::kUITransparencySettings, &SimSettings::uiTransparencyIndex, 0, 10,
     &SimManager::ManageUITransparency},
    {stems::kGameVolume, &SimSettings::volumeLevel, 0, 10, &SimManager::SetVolume},
    {stems::kMusicVolume, &SimSettings::musicVolumeLevel, 0, 10, &SimManager::SetMusicVolume},
    {stems::kUIVolume, &SimSettings::uiVolumeLevel, 0, 10, &SimManager::SetUIVolume},
};

// Runs after the stepped settings, so a saved music volume has been applied by the time
// PlayZoneMusic is called.
constexpr SavedSwitch kSwitchesLast[] = {
    {stems::kActivateMusic, &SimManager::PlayZoneMusic},
    {stems::kActivateReflections, &SimManager::WaterReflectionsOn},
    {stems::kDeactivatePostProcessing, &SimManager::PostProcessingOff},
    {stems::kWaterQuality, &SimManager::SetWaterLQ},
};

}  // namespace

// Runs before hasDoneLateStart is set, so the handlers apply without their click sounds.
void SimStartup::RestoreSettings() {
    SimManager& s = sim();
    auto& store = s.store();
    // The parameter is auto because the two switch tables differ in length, 3 rows and 4, and so
    // are different array types.
    auto restoreSwitches = [&](const auto& switches) {
        for (const SavedSwitch& sw : switches) {
            if (store.GetInt(s.SlotKey(sw.stem)) != 1) continue;
            (s.*sw.handler)();
        }
    };
    restoreSwitches(kSwitchesFirst);
    for (const SavedStep& step : kSteps) {
        const std::string key = s.SlotKey(step.stem);
        if (!store.HasKey(key)) continue;
        // Saved values are outside input: a step past its range would index past the appliers' tables.
        s.*step.field = std::clamp(store.GetInt(key), step.lo, step.hi);
        (s.*step.applier)();
    }
    restoreSwitches(kSwitchesLast);
}

void SimStartup::StartInstructions() {
    SimManager& s = sim();
    // Leaves before instructionMode is set, so the game does not enter that mode without a page to
    // show.
    if (s.instructionsPanels.empty()) return;
    s.instructionMode = true;
    s.instructionIndex = 0;
    if (s.instructionsPanels[0]) s.instructionsPanels[0]->SetActive(true);
}

void SimStartup::SetRandomName(int indexToSet) {
    SimManager& s = sim();
    // An empty list has no valid index to draw, so the animal keeps its present name.
    if (s.randomNameList.empty()) return;
    // The pick is used directly as an index, which relies on Range leaving out its upper bound: 5
    // names must give 0 to 4.
    const int pick = s.world().random().Range(0, int(s.randomNameList.size()));
    s.SetNewName(s.randomNameList[size_t(pick)], indexToSet);
}

void SimStartup::SpawnEnemyPool() {
    sim().spawningComplete = true;
}

// Ties each method to the string it can be called by. Renaming a method in C++ leaves its string
// unchanged, while changing a string breaks the callers that use it.
void SimStartup::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Method("LateStartStuff", &SimStartup::LateStartStuff);
    t.Method("StartInstructions", &SimStartup::StartInstructions);
    t.Method("SetRandomName", &SimStartup::SetRandomName);
    t.Method("SpawnEnemyPool", &SimStartup::SpawnEnemyPool);
    t.Method("RestoreStatPoints", &SimStartup::RestoreStatPoints);
    t.Method("RestoreSkillPoints", &SimStartup::RestoreSkillPoints);
    t.Method("RestoreMaterials", &SimStartup::RestoreMaterials);
    t.Method("UpdateHealthSliders", &SimStartup::UpdateHealthSliders);
    t.Method("RestoreNames", &SimStartup::RestoreNames);
}
