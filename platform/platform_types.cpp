/*
 * Hands the engine layer's component types to the registry in one straight pass, in the order sky,
 * animation, media, UI and physics. The header only forward-declares TypeRegistry, so callers do
 * not pull in the component headers; this is the place that includes them all. There are no
 * conditions here: each call registers the same set in the same order.
 */
#include "platform/platform_types.h"

#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/anim/legacy_animation.h"
#include "platform/core/type_registry.h"
#include "platform/media/audio_listener.h"
#include "platform/media/audio_source.h"
#include "platform/media/blur_effect.h"
#include "platform/media/camera.h"
#include "platform/media/camera_shake.h"
#include "platform/media/floating_text.h"
#include "platform/media/grounder_ik.h"
#include "platform/media/height_fog.h"
#include "platform/media/light.h"
#include "platform/media/lightning.h"
#include "platform/media/limb_ik.h"
#include "platform/media/line_renderer.h"
#include "platform/media/look_at_ik.h"
#include "platform/media/material.h"
#include "platform/media/media_settings.h"
#include "platform/media/particle_collision.h"
#include "platform/media/particle_system.h"
#include "platform/media/post_processing.h"
#include "platform/media/renderer.h"
#include "platform/media/smooth_follow.h"
#include "platform/media/smooth_look_at.h"
#include "platform/media/terrain_shader_sync.h"
#include "platform/media/water_reflection.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/constant_force.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/terrain.h"
#include "platform/physics/terrain_collider.h"
#include "platform/physics/water_volume.h"
#include "platform/sky/sky.h"
#include "platform/sky/sky_ambience.h"
#include "platform/sky/sky_clock.h"
#include "platform/sky/sky_weather.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/follow_target.h"
#include "platform/ui/grid.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/screen_notice.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/slider_colors.h"
#include "platform/ui/spline_path.h"
#include "platform/ui/sprite.h"
#include "platform/ui/toggle.h"
#include "platform/ui/tween_alpha.h"
#include "platform/ui/tween_color.h"
#include "platform/ui/tween_position.h"
#include "platform/ui/tween_rotation.h"
#include "platform/ui/tween_scale.h"
#include "platform/ui/widget.h"

namespace pl {

// One line per engine component type, grouped by module.
void RegisterPlatformTypes(TypeRegistry& types) {
    (void)types;
    // Each Add needs the complete type, so a new component takes both an include above and a line
    // here. The sky types go first, although their headers come after those of physics.
    types.Add<pl::SkyClock>();
    types.Add<pl::Sky>();
    types.Add<pl::SkyWeather>();
    types.Add<pl::SkyAmbience>();
    // Both animation paths are registered: the controller-driven Animator and LegacyAnimation.
    types.Add<pl::AnimatorController>();
    types.Add<pl::Animator>();
    types.Add<pl::LegacyAnimation>();
    // The media group mixes settings, sound, particles, rendering and camera helpers.
    types.Add<pl::MediaSettings>();
    types.Add<pl::AudioListener>();
    types.Add<pl::AudioSource>();
    types.Add<pl::ParticleSystem>();
    types.Add<pl::ParticleCollision>();
    types.Add<pl::Light>();
    types.Add<pl::Camera>();
    types.Add<pl::Material>();
    types.Add<pl::Renderer>();
    types.Add<pl::LineRenderer>();
    types.Add<pl::CameraShake>();
    types.Add<pl::HeightFog>();
    types.Add<pl::TerrainShaderSync>();
    types.Add<pl::BlurEffect>();
    types.Add<pl::PostProcessing>();
    types.Add<pl::WaterReflection>();
    types.Add<pl::Lightning>();
    // The IK components sit with media rather than animation, matching the folder of their
    // headers.
    types.Add<pl::GrounderIK>();
    types.Add<pl::LimbIK>();
    types.Add<pl::LookAtIK>();
    types.Add<pl::SmoothLookAt>();
    types.Add<pl::SmoothFollow>();
    types.Add<pl::FloatingText>();
    // The UI group starts with the widgets and their containers.
    types.Add<pl::Widget>();
    types.Add<pl::Panel>();
    types.Add<pl::Canvas>();
    types.Add<pl::Label>();
    types.Add<pl::ScreenNotice>();
    types.Add<pl::Sprite>();
    types.Add<pl::Slider>();
    types.Add<pl::SliderColors>();
    types.Add<pl::Button>();
    types.Add<pl::Toggle>();
    types.Add<pl::Grid>();
    types.Add<pl::ScrollView>();
    // FollowTarget, SplinePath and the tweens belong to the UI module too, so they stay in this
    // group.
    types.Add<pl::FollowTarget>();
    types.Add<pl::SplinePath>();
    types.Add<pl::TweenPosition>();
    types.Add<pl::TweenScale>();
    types.Add<pl::TweenRotation>();
    types.Add<pl::TweenAlpha>();
    types.Add<pl::TweenColor>();
    // The physics group covers bodies, joints, settings, colliders and the terrain.
    types.Add<pl::Rigidbody>();
    types.Add<pl::Joint>();
    types.Add<pl::PhysicsSettings>();
    types.Add<pl::ConstantForce>();
    // Collider itself has no line here, only the concrete shapes do; TerrainCollider names it as
    // its base through Inherit in its own Register.
    types.Add<pl::SphereCollider>();
    types.Add<pl::BoxCollider>();
    types.Add<pl::CapsuleCollider>();
    // Terrain and TerrainCollider are separate components: the collider can point at a terrain on
    // another object, so neither line stands in for the other.
    types.Add<pl::Terrain>();
    types.Add<pl::TerrainCollider>();
    types.Add<pl::WaterVolume>();
}

}  // namespace pl
