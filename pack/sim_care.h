#pragma once
// The manager's part of caring for pack members: cleaning a member by rubbing it, feeding it a treat
// placed with the finger, pawing, snuggling and wrestling it, the close-up camera that frames each,
// and the gate that keeps two of them from overlapping. The bond missions with a wild animal
// (curInteractEnemy) reuse the cleaning and the treat with the animal in the member's place.
#include <string>

#include "core/sim_facet.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/media/particle_system.h"
#include "platform/ui/slider.h"
#include "platform/ui/spline_path.h"
#include "platform/ui/tween.h"

class FactionMemberComponent;
class MateBehaviorController;
class PlayerController;
class TouchManager;

class SimCare : public SimFacet<SimCare> {
public:
    static constexpr float kCareSeconds = 60;        // a cleaning ends by then; the player is held as long
    static constexpr float kTimerTweenFrom = 60;     // a timed scene's countdown runs from here to 0
    static constexpr float kRubAmount = 0.004f;      // clean amount per rubbing touch: 250 clean a member
    static constexpr float kRubQuietSeconds = 0.2f;  // the rubbing sound stops this long after a rub
    static constexpr float kCameraSeconds = 3;       // the close-up camera's way there and back
    static constexpr float kTreatEatDelay = 1;       // a dropped treat is walked to after this
    static constexpr float kTreatCameraBack = 5;     // and the camera returns after this
    static constexpr float kPlayReopenSeconds = 1;   // paw and snuggle
    static constexpr float kWrestleReopenSeconds = 2;
    static constexpr int kCareExperience = 50;
    static constexpr int kTreatExperience = 100;

    // The gate: open while no care scene, contest or bond mission with a member runs.
    bool canDoMateAction = true;
    bool isCleaning = false;
    bool isCleaningMate = true;  // false: the cleaning is a wild animal's bond mission
    pl::Ref<MateBehaviorController> curCleaningMate;
    float curCleanAmount = 0;   // 0..1, past 1 the cleaning is done
    bool isFeedingMate = true;  // false: the treat goes to a wild animal
    pl::Ref<MateBehaviorController> curFeedingMate;
    bool isFeedingTreat = false;  // a treat hangs from the finger
    pl::Ref<pl::GameObject> newTreat;
    float timerTweenFloat = 1;  // time left of the running timed scene, 1..0

    pl::Ref<pl::GameObject> cleaningPanel;
    pl::Ref<pl::Slider> cleaningSlider;             // clean amount
    pl::Ref<pl::Slider> cleaningTimeSlider;         // time left
    pl::Ref<pl::ParticleSystem> cleaningParticles;  // their object's audio source is the rubbing sound
    pl::Ref<pl::GameObject> treatsPanel;
    pl::Ref<pl::Transform> treatTouchHolder;    // where a new treat appears
    std::string treatSpawnSound;                // clip
    pl::Ref<pl::SplinePath> cameraSimpleTween;  // two anchors: from the camera to its close-up spot
    pl::Ref<TouchManager> myTouchManager;

    // Hover buttons on the member in mate spot mateTouchIndex; nothing while the gate is closed or
    // without a member there.
    void CleanMate();
    void FeedMateTreat();  // no gate test of its own
    void PawMate();
    void SnuggleMate();
    void WrestleMate();
    void AllowMateAction() { canDoMateAction = true; }
    // Shut while a contest with a member runs.
    void HoldMateActions() { canDoMateAction = false; }

    // A rubbing touch on the body being cleaned, at hitPos.
    void AddToCleanAmount(pl::Vector3 hitPos);
    // All clean, or the time is up: the rewards are the same.
    void CleaningFinished();
    void TouchingStopped();
    void CleanEnemyFinished();

    bool HasTreatsAvailable() const;
    void FeedTreat1() { SpawnTreat(0); }
    void FeedTreat2() { SpawnTreat(1); }
    void FeedTreat3() { SpawnTreat(2); }
    // A treat of that kind hangs from the finger, when one is carried and none hangs yet.
    void SpawnTreat(int treatIndex);
    // The finger let go: the treat drops and is eaten.
    void ReleaseTreat();
    void TellMateEatTreat();
    void EnemyFinishedEatingTreat();

    void TweenCameraToMate(pl::GameObject* targetMate);
    void EndMateCamera();
    void MateCameraTweenFinished();
    void TimerTweenValue(float newVal);
    // The countdown of a timed scene: TimerTweenValue runs from 60 down to 0 over `seconds`.
    void StartTimerTween(float seconds);

    // The player's reward for a scene with the member in `spot`: the deed (none when empty), the
    // rises both ways and the experience with " " + name + `praise`.
    void RewardMember(int spot, const std::string& deed, float affinity, float trust, int experience,
                      const std::string& praise);

    // The display name of a pack ID; empty outside 0..9.
    std::string GetAnimalName(int packID) const;

    // The pieces a care scene is made of, shared with the bond missions on a wild animal.
    // A cleaning begins: nothing clean yet, its panel shown, its end due in 60 s with the countdown
    // on the time slider. ofMate false: the dirt is a wild animal's (curInteractEnemy).
    void BeginCleaning(bool ofMate);
    // The treats panel opens for a member, or (ofMate false) for the wild animal.
    void BeginTreatFeeding(bool ofMate);
    // The player held for the scene and the HUD hidden; with closeGate the member actions shut and
    // the member hover panel goes too.
    void HoldForCloseUp(bool closeGate);
    // The close-up: the camera runs from where it is to `spot` while it looks at `lookAt`.
    void TweenCameraTo(pl::Transform* lookAt, pl::Transform* spot);

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);

private:
    // Paw, snuggle and wrestle: the member's pose beside the player, the reward, and the gate shut
    // for reopenSeconds.
    void PlayWithMate(void (*pose)(MateBehaviorController&, PlayerController*), const char* deed,
                      const char* praise, float reopenSeconds);
    // The close-up on the member, the player frozen, the gate shut and the HUD hidden while a care
    // scene holds the camera.
    void BeginCareScene(MateBehaviorController& mate);
    // The member of the hover actions, or none for a spot outside 0..8 or an empty one.
    MateBehaviorController* TouchedMate() const;
    const pl::GameObject* TreatTemplate(int treatIndex) const;

    int careSpot_ = -1;  // the mate spot of the running cleaning or feeding
    pl::Tween timerTween_;
};
