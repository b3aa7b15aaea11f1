#include "core/game_types.h"

#include "core/sim_manager.h"
#include "platform/core/type_registry.h"
#include "player/player_controller.h"
#include "player/skill_button.h"
#include "player/spring_menu.h"
#include "player/touch_manager.h"
#include "player/ui_joystick.h"
#include "player/ui_rotate_constantly.h"
#include "player/ui_slider_alpha.h"

// The game's registration list: one `types.Add<T>();` line per component type, by subsystem.
void RegisterGameTypes(pl::TypeRegistry& types) {
    // core
    types.Add<SimManager>();
    // player
    types.Add<PlayerController>();
    types.Add<UIJoystick>();
    types.Add<TouchManager>();
    types.Add<SkillButton>();
    types.Add<SpringMenu>();
    types.Add<UIRotateConstantly>();
    types.Add<UISliderAlpha>();
}
