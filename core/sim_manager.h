#pragma once
// The game manager: one component on one object of the game scene, holding the state of every
// feature. It is built from facets, one per feature group, each in its subsystem's folder; a facet
// reaches the rest of the manager through sim(). Other components reach it through `instance`,
// which the scene start sets before any of them starts (the manager starts first).
#include <limits>

#include "core/sim_damage.h"
#include "core/sim_game_state.h"
#include "core/sim_missions.h"
#include "core/sim_pack_loading.h"
#include "core/sim_pack_roster.h"
#include "core/sim_progression.h"
#include "core/sim_startup.h"
#include "core/sim_stats_skills.h"
#include "core/sim_survival.h"
#include "pack/sim_birth.h"
#include "pack/sim_bonding.h"
#include "pack/sim_breeding.h"
#include "pack/sim_care.h"
#include "pack/sim_contests.h"
#include "pack/sim_dens.h"
#include "pack/sim_group_commands.h"
#include "pack/sim_pack_commands.h"
#include "pack/sim_pack_life.h"
#include "pack/sim_quests.h"
#include "pack/sim_races.h"
#include "pack/sim_relationships.h"
#include "platform/core/component.h"
#include "player/sim_abilities.h"
#include "player/sim_battle.h"
#include "player/sim_cinematics.h"
#include "player/sim_player_state.h"
#include "ui/sim_customization.h"
#include "ui/sim_game_menu.h"
#include "ui/sim_map_state.h"
#include "ui/sim_pack_menu.h"
#include "ui/sim_settings.h"
#include "wildlife/sim_boss_fights.h"
#include "wildlife/sim_wildlife.h"
#include "world/sim_audio_fades.h"
#include "world/sim_seasons.h"
#include "world/sim_weather.h"
#include "world/sim_world_state.h"
#include "world/sim_zones.h"

class SimManager : public pl::Component,
                   public SimGameState,
                   public SimStartup,
                   public SimPackLoading,
                   public SimPackRoster,
                   public SimSurvival,
                   public SimProgression,
                   public SimDamage,
                   public SimStatsSkills,
                   public SimMissions,
                   public SimPlayerState,
                   public SimBattle,
                   public SimAbilities,
                   public SimCinematics,
                   public SimWildlife,
                   public SimBossFights,
                   public SimDens,
                   public SimBonding,
                   public SimBreeding,
                   public SimBirth,
                   public SimPackLife,
                   public SimRaces,
                   public SimQuests,
                   public SimPackCommands,
                   public SimCare,
                   public SimContests,
                   public SimGroupCommands,
                   public SimRelationships,
                   public SimWorldState,
                   public SimAudioFades,
                   public SimZones,
                   public SimWeather,
                   public SimSeasons,
                   public SimSettings,
                   public SimGameMenu,
                   public SimMapState,
                   public SimPackMenu,
                   public SimCustomization {
public:
    PL_COMPONENT(SimManager)

    // Starts and updates before every other component of the scene.
    static constexpr int kExecutionOrder = std::numeric_limits<int>::min() / 2;

    // Set when the scene starts; tests as none once the manager is gone with its scene.
    static pl::Ref<SimManager> instance;

    void Awake() override;
    void Start() override;
    // The survival meters, every physics step.
    void FixedUpdate() override;
    void Update() override;

    static void Register(pl::TypeBuilder<SimManager>& t);
};
