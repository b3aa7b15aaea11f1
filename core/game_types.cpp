/*
 * Hands the game's component types to the registry, one call a type, and keeps no state of its
 * own. The calls run in blocks for core, player, ui, wildlife, world and pack, which follow the
 * directories of the headers rather than the order of the includes; the hazards are added by
 * RegisterHazardTypes from within the wildlife block. Only the type is passed, not a name as text,
 * so the class must be declared here: a new component needs both its header among the includes and
 * its line in the matching block.
 */
#include "core/game_types.h"

#include "core/sim_manager.h"
#include "pack/button_gameobject_owner.h"
#include "pack/button_status.h"
#include "pack/egg_timer.h"
#include "pack/faction_member_component.h"
#include "pack/landable_tree.h"
#include "pack/mate_aggressive_script.h"
#include "pack/mate_behavior_controller.h"
#include "pack/mate_death_timer.h"
#include "pack/mate_follow_behavior.h"
#include "pack/mate_idle_behavior.h"
#include "pack/nest_player_proximity_detect.h"
#include "pack/nest_script.h"
#include "pack/quest_animal.h"
#include "pack/quest_collectible.h"
#include "pack/quest_delivery_zone.h"
#include "pack/quest_giver.h"
#include "pack/race_manager.h"
#include "pack/race_script.h"
#include "pack/race_waypoint.h"
#include "platform/core/type_registry.h"
#include "player/animal_sounds_script.h"
#include "player/curve_manager.h"
#include "player/explosion_script.h"
#include "player/fire_tornado_script.h"
#include "player/fireball_script.h"
#include "player/flamethrower_script.h"
#include "player/look_at_followers.h"
#include "player/orbit_camera_custom.h"
#include "player/player_attack_detect_script.h"
#include "player/player_controller.h"
#include "player/pounce_slider_controller.h"
#include "player/skill_button.h"
#include "player/smooth_follow_horizontal.h"
#include "player/spider_movement.h"
#include "player/spring_menu.h"
#include "player/swim_detection.h"
#include "player/touch_follow_camera.h"
#include "player/touch_manager.h"
#include "player/ui_joystick.h"
#include "player/ui_rotate_constantly.h"
#include "player/ui_slider_alpha.h"
#include "player/walk_on_walls.h"
#include "player/web_manager.h"
#include "ui/custom_keyboard_script.h"
#include "ui/gui_manager.h"
#include "ui/hud_follow_elements.h"
#include "ui/ui_color_listeners.h"
#include "ui/ui_color_picker.h"
#include "wildlife/alert_ui_controller.h"
#include "wildlife/boss_attack_collider_chec.h"
#include "wildlife/boss_battle_manager.h"
#include "wildlife/boss_controller.h"
#include "wildlife/boss_music_proximity_detector.h"
#include "wildlife/constant_enemy_spawner.h"
#include "wildlife/detect_collision_with_player.h"
#include "wildlife/enemy_aggressive_script.h"
#include "wildlife/enemy_behavior_controller.h"
#include "wildlife/enemy_bond_script.h"
#include "wildlife/enemy_evasive_behavior.h"
#include "wildlife/enemy_idle_behavior.h"
#include "wildlife/enemy_race_script.h"
#include "wildlife/hazards/hazard_types.h"
#include "wildlife/perimeter_detection_script.h"
#include "wildlife/proximity_enemy_spawner.h"
#include "wildlife/room_gate_script.h"
#include "wildlife/shadow_portal.h"
#include "wildlife/spawn_if_boss_defeated.h"
#include "wildlife/treasure_script.h"
#include "wildlife/tresure_chest_script.h"
#include "world/asynch_load_level_handler.h"
#include "world/audio_manager.h"
#include "world/buildable_object.h"
#include "world/darken_at_night.h"
#include "world/effects/animate_water.h"
#include "world/effects/audio_loop_when_flying.h"
#include "world/effects/camera_water_distortion.h"
#include "world/effects/fake_waves.h"
#include "world/effects/inert_scene_components.h"
#include "world/effects/material_pulse_alpha.h"
#include "world/effects/particle_activate_collision_detector.h"
#include "world/effects/particle_disable_when_not_playing.h"
#include "world/effects/particle_emit_by_speed.h"
#include "world/effects/particle_proximity_activator.h"
#include "world/effects/particles_ignore_timescale.h"
#include "world/effects/quadruped_ik.h"
#include "world/effects/randomize_weather_effects.h"
#include "world/effects/randomly_rotate_periodically.h"
#include "world/effects/run_texture.h"
#include "world/effects/self_destruct.h"
#include "world/effects/set_sorting_layer.h"
#include "world/effects/texture_animator_custom.h"
#include "world/fog_controller.h"
#include "world/index_script.h"
#include "world/rain_conrtoller.h"
#include "world/rotate_constantly.h"
#include "world/set_zone_index.h"

// The game's registration list: one `types.Add<T>();` line per component type, by subsystem.
void RegisterGameTypes(pl::TypeRegistry& types) {
    // core
    types.Add<SimManager>();
    // player
    types.Add<PlayerController>();
    // The block follows the header's directory, not the class prefix: UIJoystick,
    // UIRotateConstantly and UISliderAlpha come from player/ and so stand here and not under ui.
    types.Add<UIJoystick>();
    types.Add<TouchManager>();
    types.Add<TouchFollowCamera>();
    types.Add<SkillButton>();
    types.Add<SpringMenu>();
    types.Add<UIRotateConstantly>();
    types.Add<UISliderAlpha>();
    types.Add<AnimalSoundsScript>();
    types.Add<PounceSliderController>();
    types.Add<PlayerAttackDetectScript>();
    types.Add<CurveManager>();
    types.Add<ExplosionScript>();
    types.Add<FireTornadoScript>();
    types.Add<FlamethrowerScript>();
    types.Add<FireballScript>();
    // This type and the two after it, NewLookAt and TweenLookAt, have no header of their own name
    // among the includes. A header may declare several components, and each still needs its own
    // line.
    types.Add<SmoothLookAtHorizontal>();
    types.Add<NewLookAt>();
    types.Add<TweenLookAt>();
    types.Add<SmoothFollowHorizontal>();
    types.Add<OrbitCameraCustom>();
    types.Add<SwimDetection>();
    types.Add<WebManager>();
    types.Add<WalkOnWalls>();
    types.Add<SpiderMovement>();
    // ui
    types.Add<GUIManager>();
    // GUIManager, just above, and SimManager are built from facets. The facets are base classes of
    // the manager, so its single line covers the whole object.
    types.Add<HUDFollowElements>();
    types.Add<CustomKeyboardScript>();
    types.Add<UIColorPicker>();
    // UIColorRenderer and UIColorWidget are registered apart from UIColorPicker, as component
    // types in their own right.
    types.Add<UIColorRenderer>();
    types.Add<UIColorWidget>();
    // wildlife
    types.Add<EnemyBehaviorController>();
    // An animal's behaviours are components beside its EnemyBehaviorController, not parts of it.
    // The world benchmark shows the split: it calls ActivateAgressiveBehavior on the controller,
    // then counts the enabled EnemyAggressiveScript components to see how many hunt.
    types.Add<EnemyAggressiveScript>();
    types.Add<EnemyIdleBehavior>();
    types.Add<EnemyEvasiveBehavior>();
    types.Add<EnemyBondScript>();
    types.Add<AlertUIController>();
    types.Add<PerimeterDetectionScript>();
    types.Add<DetectCollisionWithPlayer>();
    // The wildlife side of racing, from wildlife/; RaceScript, RaceManager and RaceWaypoint come
    // from pack/ and are registered in that block.
    types.Add<EnemyRaceScript>();
    types.Add<ProximityEnemySpawner>();
    types.Add<ConstantEnemySpawner>();
    types.Add<BossController>();
    // The class and its header share this spelling, so a search for the component has to use it as
    // it stands.
    types.Add<BossAttackColliderChec>();
    types.Add<BossBattleManager>();
    types.Add<BossMusicProximityDetector>();
    types.Add<RoomGateScript>();
    // TresureChestScript and TreasureScript are two separate types, spelled differently; neither
    // line stands in for the other.
    types.Add<TresureChestScript>();
    types.Add<TreasureScript>();
    types.Add<ShadowPortal>();
    types.Add<SpawnIfBossDefeated>();
    // Passes the same registry on, so the hazard types land beside the rest. A new hazard belongs
    // in that function, not in this list.
    RegisterHazardTypes(types);
    // world
    types.Add<SetZoneIndex>();
    types.Add<IndexScript>();
    types.Add<AudioManager>();
    types.Add<FogController>();
    // Spelled as in the class and in rain_conrtoller.h; the template argument must match the class
    // name exactly or the line does not compile.
    types.Add<RainConrtoller>();
    types.Add<DarkenAtNight>();
    types.Add<RotateConstantly>();
    types.Add<BuildableObject>();
    // From here down to QuadrupedIK the types come from world/effects/; the ones above in this
    // block come from world/ itself.
    types.Add<FakeWaves>();
    types.Add<AnimateWater>();
    types.Add<TextureAnimatorCustom>();
    types.Add<RunTexture>();
    types.Add<MaterialPulseAlpha>();
    types.Add<RandomizeWeatherEffects>();
    types.Add<RandomlyRotatePeriodically>();
    types.Add<SelfDestruct>();
    types.Add<SetSortingLayer>();
    types.Add<AudioLoopWhenFlying>();
    types.Add<CameraWaterDistortion>();
    types.Add<ParticleEmitBySpeed>();
    types.Add<ParticleActivateCollisionDetector>();
    types.Add<ParticleProximityActivator>();
    types.Add<ParticleDisableWhenNotPlaying>();
    types.Add<ParticlesIgnoreTimescale>();
    types.Add<QuadrupedIK>();
    // RecordingManager, BeehiveScript and MormonScript also lack a header of their own name among
    // the includes, so look for the class and not for a file called after it.
    types.Add<RecordingManager>();
    types.Add<BeehiveScript>();
    types.Add<MormonScript>();
    types.Add<AsynchLoadLevelHandler>();
    // pack
    types.Add<EggTimer>();
    types.Add<FactionMemberComponent>();
    types.Add<MateBehaviorController>();
    types.Add<LandableTree>();
    types.Add<MateIdleBehavior>();
    types.Add<MateDeathTimer>();
    types.Add<MateFollowBehavior>();
    types.Add<MateAggressiveScript>();
    types.Add<NestScript>();
    types.Add<NestPlayerProximityDetect>();
    types.Add<ButtonStatus>();
    types.Add<ButtonGameobjectOwner>();
    types.Add<RaceScript>();
    types.Add<RaceManager>();
    types.Add<RaceWaypoint>();
    // The four quest types are registered singly: adding QuestGiver does not bring in the
    // collectible, animal or delivery zone.
    types.Add<QuestGiver>();
    types.Add<QuestCollectible>();
    types.Add<QuestAnimal>();
    types.Add<QuestDeliveryZone>();
}
