/*
 * Adds the boss attack and arena component types to the type registry in one place. The
 * components' own static Register functions describe their fields and methods; this list decides
 * which types are entered at all. It holds no state and works only on the registry it is given.
 */
#include "wildlife/hazards/hazard_types.h"

#include "platform/core/type_registry.h"
#include "wildlife/boss_animation_events.h"
#include "wildlife/hazards/boss_beam_script.h"
#include "wildlife/hazards/collapsing_wall.h"
#include "wildlife/hazards/deadly_flower.h"
#include "wildlife/hazards/electric_beam_damage.h"
#include "wildlife/hazards/electric_columns.h"
#include "wildlife/hazards/electric_matrix.h"
#include "wildlife/hazards/enemy_projectile_script.h"
#include "wildlife/hazards/falling_boulder.h"
#include "wildlife/hazards/falling_platform.h"
#include "wildlife/hazards/fire_ring_attack.h"
#include "wildlife/hazards/fire_tornado.h"
#include "wildlife/hazards/geyser_attack_script.h"
#include "wildlife/hazards/goo_missle_controller.h"
#include "wildlife/hazards/ice_spike.h"
#include "wildlife/hazards/ice_spike_projecticle.h"
#include "wildlife/hazards/lava_animation.h"
#include "wildlife/hazards/lava_flower.h"
#include "wildlife/hazards/lava_script.h"
#include "wildlife/hazards/mud_bomb.h"
#include "wildlife/hazards/obelisk_controller.h"
#include "wildlife/hazards/poison_bomb.h"
#include "wildlife/hazards/projectile_manager.h"
#include "wildlife/hazards/rock_bomb.h"
#include "wildlife/hazards/rock_wall_twister.h"
#include "wildlife/hazards/slime_controller.h"
#include "wildlife/hazards/tentacle_monster_attack_check.h"
#include "wildlife/hazards/tentacle_monster_controller.h"
#include "wildlife/hazards/tornado_script.h"
#include "wildlife/hazards/vertical_light_beam_attack.h"

// The entries are in alphabetical order, one for each type, matching the includes above. A new
// hazard needs both its header and a line here. BossAnimationEvents is the one type whose header
// lies outside the hazards folder.
void RegisterHazardTypes(pl::TypeRegistry& types) {
    types.Add<BossAnimationEvents>();
    types.Add<BossBeamScript>();
    types.Add<CollapsingWall>();
    types.Add<DeadlyFlower>();
    types.Add<ElectricBeamDamage>();
    types.Add<ElectricColumns>();
    types.Add<ElectricMatrix>();
    types.Add<EnemyProjectileScript>();
    types.Add<FallingBoulder>();
    types.Add<FallingPlatform>();
    types.Add<FireRingAttack>();
    types.Add<FireTornado>();
    // Its Register is empty because it has no fields or methods to list, but the type itself still
    // has to be added.
    types.Add<GeyserAttackScript>();
    types.Add<GooMissleController>();
    types.Add<IceSpike>();
    // A separate type from IceSpike: this one flies forward and ends on a timer, while IceSpike
    // rises in place and has no timer.
    types.Add<IceSpikeProjecticle>();
    types.Add<LavaAnimation>();
    types.Add<LavaFlower>();
    types.Add<LavaScript>();
    types.Add<MudBomb>();
    types.Add<ObeliskController>();
    types.Add<PoisonBomb>();
    types.Add<ProjectileManager>();
    types.Add<RockBomb>();
    types.Add<RockWallTwister>();
    types.Add<SlimeController>();
    types.Add<TentacleMonsterAttackCheck>();
    types.Add<TentacleMonsterController>();
    types.Add<TornadoScript>();
    types.Add<VerticalLightBeamAttack>();
}
