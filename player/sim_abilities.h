#pragma once
// The manager's part of the tracking abilities and night vision: the arrow that points at the
// nearest wild animal, the radar's 30 s run, the scent trail's particles and path, and the
// night-vision button and overlay.
#include "core/sim_facet.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/media/particle_system.h"
#include "platform/media/renderer.h"
#include "platform/ui/grid.h"
#include "player/look_at_followers.h"

class CurveManager;

class SimAbilities : public SimFacet<SimAbilities> {
public:
    static constexpr float kArrowSeconds = 30;
    static constexpr float kRadarSeconds = 30;

    pl::Ref<pl::GameObject> closestEnemyArrow;
    pl::Ref<SmoothLookAtHorizontal> arrowFollowScript;
    pl::Ref<pl::GameObject> radarPanel;
    pl::Ref<pl::GameObject> nightVisionButton;
    pl::Ref<pl::Renderer> nightVisionMesh;  // the overlay, shown while its renderer is on
    pl::Ref<pl::Grid> alternatActionsGrid;  // the secondary action buttons, the night vision's among them
    pl::Ref<pl::ParticleSystem> scentParticle;
    pl::Ref<CurveManager> myCurveManager;

    // Tracking: the arrow, and the radar from skill tree 1 level 2.
    void ActivateAbility1();
    // The arrow points at the nearest wild animal within 200 m for 30 s after the last start.
    void ActivateTrackingArrow();
    void DisableArrowScript();
    void TurnRadarOff();
    void TurnOffScentTrail();

    // Night vision: the button at sunset (and at start at night), gone with the overlay at sunrise.
    void ShowNightVisionButton();
    void HideNightVisionButton();
    void ToggleNightVision();

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);
};
