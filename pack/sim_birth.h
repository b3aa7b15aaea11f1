#pragma once
// The manager's part of a birth: the newborn pup created in its egg's mate spot with random looks,
// temper and first relationships, saved as a new member, and the camera sequence that shows it (the
// world through the pup's blinking eyes, an orbit around it, the camera back with the player).
#include <string>

#include "core/sim_facet.h"
#include "platform/core/game_object.h"
#include "platform/core/random.h"
#include "platform/core/ref.h"
#include "platform/media/camera.h"
#include "platform/ui/spline_path.h"

class SimBirth : public SimFacet<SimBirth> {
public:
    // The sequence's beats, in seconds from the step that schedules them.
    static constexpr float kPovSeconds = 15;      // the player stands still while the pup looks round
    static constexpr float kPovFlashSeconds = 8;  // then the eyelids go and the orbit starts
    static constexpr float kPovEndSeconds = 10;
    static constexpr float kOrbitSeconds = 9.5f;
    static constexpr float kPupLookHeight = 0.1f;  // the camera looks this far above the pup
    static constexpr float kOrbitFlashSeconds = 8;
    static constexpr float kCameraBackSeconds = 10;
    static constexpr float kFinishSeconds = 13;

    pl::Ref<pl::GameObject> blinkingEyesPanel;  // full-screen eyelids
    pl::Ref<pl::SplinePath> orbitAnimalSpline;  // a circle about its own position

    void GiveBirth();
    void SpawnKitten();
    void ShowBabyPOV(int packIndex, float showTime);
    void OrbitBaby();
    void GiveCameraBackToPlayer();
    void FinishHatching();
    void BlinkingEyesEffect();
    void EndBlinkingEyesEffect();

    // A coat index for a pup among `coats` textures: the rarer upper coats are mostly drawn again
    // from the lower half (0 with none to draw from).
    static int DrawPupCoat(pl::Random& random, int coats);

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);

private:
    // The pup's object, or none when its pack ID is no longer in a mate spot.
    pl::GameObject* Pup() const;
    // Hatching ends without a pup (the egg's pack ID is not in the roster).
    void AbandonHatching();
    void FocusOn(pl::Transform* target);
};
