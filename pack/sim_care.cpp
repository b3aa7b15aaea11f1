/*
 * Runs the care scenes between the player and a pack member, or a wild animal when isCleaningMate
 * or isFeedingMate is false. Cleaning and feeding hold the player, hide the HUD and fly the camera
 * in; EndMateCamera flies it back, and MateCameraTweenFinished then restores HUD, control and the
 * action gate. Paw, snuggle and wrestle move no camera and reopen the gate by a short timer.
 * Delayed steps are scheduled by name on SimManager, so state such as newTreat, careSpot_ and the
 * two mode flags must stay valid until they run.
 */
#include "pack/sim_care.h"

#include "core/sim_manager.h"
#include "pack/faction_member_component.h"
#include "pack/mate_behavior_controller.h"
#include "platform/core/world.h"
#include "platform/media/audio_source.h"
#include "platform/media/camera.h"
#include "platform/media/smooth_look_at.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/tween_system.h"
#include "player/look_at_followers.h"
#include "player/player_controller.h"
#include "player/touch_follow_camera.h"
#include "player/touch_manager.h"
#include "ui/gui_manager.h"
#include "wildlife/enemy_behavior_controller.h"

namespace {
// Where the camera comes back to, in its own frame about the player: up and behind.
const pl::Vector3 kCameraReturnOffset{0, 1, -3.5f};

void SetShown(const pl::Ref<pl::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

MateBehaviorController* SimCare::TouchedMate() const {
    return sim().SpotMember(sim().mateTouchIndex);
}

std::string SimCare::GetAnimalName(int packID) const {
    if (!SimGameState::IsPackId(packID)) return {};
    return sim().animalNames[size_t(packID)];
}

void SimCare::BeginCareScene(MateBehaviorController& mate) {
    // The spot is copied because the cleaning reward can come up to 60 seconds later, when
    // mateTouchIndex may already point at another member.
    careSpot_ = sim().mateTouchIndex;
    TweenCameraToMate(&mate.gameObject());
    HoldForCloseUp(true);
}

void SimCare::HoldForCloseUp(bool closeGate) {
    SimManager& s = sim();
    // The 60 seconds are an upper bound for the hold; MateCameraTweenFinished calls AllowAct when
    // the scene ends sooner.
    if (s.curPlayer) s.curPlayer->PauseMovement(kCareSeconds);
    if (closeGate) {
        canDoMateAction = false;
        s.HideMateHoverPanel();
    }
    // The HUD goes in both cases; with closeGate false the gate and the hover panel stay as they
    // are.
    SetShown(s.allGUIObjects, false);
}

// --- cleaning ---

void SimCare::CleanMate() {
    if (!canDoMateAction) return;
    MateBehaviorController* mate = TouchedMate();
    if (!mate) return;
    // Both refusals come before this, so a closed gate or an empty spot leaves a running
    // cleaning's amount and timer untouched.
    BeginCleaning(true);
    curCleaningMate = mate;
    mate->StartCleaning();
    BeginCareScene(*mate);
}

void SimCare::BeginCleaning(bool ofMate) {
    SimManager& s = sim();
    isCleaning = true;
    isCleaningMate = ofMate;
    curCleanAmount = 0;
    if (cleaningSlider) cleaningSlider->SetValue(0);
    if (cleaningTimeSlider) cleaningTimeSlider->SetValue(1);
    SetShown(cleaningPanel, true);
    // This call is what ends the scene when time runs out. The tween started next lasts as long
    // but only moves the displays.
    s.Invoke("CleaningFinished", kCareSeconds);
    StartTimerTween(kCareSeconds);
}

void SimCare::AddToCleanAmount(pl::Vector3 hitPos) {
    if (!isCleaning) return;
    SimManager& s = sim();
    // Each touch adds 0.004, so 125 touches fill about half the slider. The end test below asks
    // for more than 1, which falls at about the 250th touch, give or take float rounding.
    curCleanAmount += kRubAmount;
    if (cleaningSlider) cleaningSlider->SetValue(curCleanAmount);
    if (isCleaningMate) {
        if (curCleaningMate) curCleaningMate->SetNewCleanLevel(curCleanAmount);
    } else if (s.curInteractEnemy) {
        s.curInteractEnemy->SetNewCleanLevel(curCleanAmount);
    }
    if (cleaningParticles) {
        pl::GameObject& fx = cleaningParticles->gameObject();
        if (!fx.activeSelf()) fx.SetActive(true);
        // Touches come in quick succession, so the sound is started only when silent; restarting
        // it on each one would keep cutting it off.
        if (auto* audio = fx.GetComponent<pl::AudioSource>(); audio && !audio->isPlaying()) audio->Play();
        fx.transform().SetPosition(hitPos);
        cleaningParticles->Play();
    }
    // Each rub pushes the stop back: rubs at 0 and 0.1 seconds silence the sound at 0.3, not at
    // 0.2.
    s.CancelInvoke("TouchingStopped");
    s.Invoke("TouchingStopped", kRubQuietSeconds);
    if (curCleanAmount > 1) {
        // The pending timed call has to go before finishing early. Left in place, it could fire
        // during the next cleaning, where isCleaning is true again, and end that one too soon.
        s.CancelInvoke("CleaningFinished");
        CleaningFinished();
    }
}

void SimCare::TouchingStopped() {
    if (!cleaningParticles) return;
    if (auto* audio = cleaningParticles->gameObject().GetComponent<pl::AudioSource>()) audio->Stop();
}

void SimCare::CleaningFinished() {
    // Finishing early cancels the timed call; a stray call outside a cleaning must not pay again.
    if (!isCleaning) return;
    SimManager& s = sim();
    // Cleared before anything else is called, so a second call during the wind-down returns at the
    // guard above.
    isCleaning = false;
    timerTween_.Cancel();
    SetShown(cleaningPanel, false);
    EndMateCamera();
    if (isCleaningMate) {
        if (curCleaningMate) curCleaningMate->CleaningEnded();
        // Uses the spot remembered by BeginCareScene. The amount reached is not looked at, so a
        // half-cleaned member earns the same affinity 2, trust 1 and 50 experience.
        RewardMember(careSpot_, "Clean", 2, 1, kCareExperience, " Cleaned!");
    } else if (s.curInteractEnemy) {
        s.curInteractEnemy->CleaningEnded();
        CleanEnemyFinished();
    }
}

void SimCare::CleanEnemyFinished() {
    sim().ShowBondOffer("I feel so much better! You are a caring leader and I'd love to join your brood!");
}

// --- treats ---

bool SimCare::HasTreatsAvailable() const {
    for (int count : sim().treatCounts)
        if (count > 0) return true;
    return false;
}

void SimCare::FeedMateTreat() {
    // The supply is tested before the member, so the tooltip appears even when no member is in the
    // touched spot.
    if (!HasTreatsAvailable()) {
        if (GUIManager* gui = GUIManager::instance.get())
            gui->ShowTooltipPanel(
                "Not Enough Treats",
                "Hunt for more prey! Each time you defeat an animal your gain more treats!");
        return;
    }
    MateBehaviorController* mate = TouchedMate();
    if (!mate) return;
    BeginTreatFeeding(true);
    curFeedingMate = mate;
    mate->StartFeeding();
    BeginCareScene(*mate);
}

void SimCare::BeginTreatFeeding(bool ofMate) {
    isFeedingMate = ofMate;
    SetShown(treatsPanel, true);
}

// Looks up in two steps, first the list for the player's species, then the treat kind within it.
// Without a player the first list is used. An index outside either list gives null, which
// SpawnTreat takes as a refusal.
const pl::GameObject* SimCare::TreatTemplate(int treatIndex) const {
    const SimManager& s = sim();
    const int species = s.curPlayer ? s.curPlayer->GetAnimalTreatIndex() : 0;
    if (species < 0 || size_t(species) >= s.treatTypeList.size()) return nullptr;
    const auto& prefabs = s.treatTypeList[size_t(species)].treatPrefabs;
    if (treatIndex < 0 || size_t(treatIndex) >= prefabs.size()) return nullptr;
    return prefabs[size_t(treatIndex)].get();
}

void SimCare::SpawnTreat(int treatIndex) {
    SimManager& s = sim();
    if (treatIndex < 0 || size_t(treatIndex) >= s.treatCounts.size()) return;
    // With counts 0, 3 and 1, kind 0 stops here and kind 1 goes on. The flag keeps a second treat
    // from being spent while one is still held.
    if (s.treatCounts[size_t(treatIndex)] < 1 || isFeedingTreat) return;
    // Checked before anything is spent: a species without this treat keeps its treats.
    const pl::GameObject* prefab = TreatTemplate(treatIndex);
    if (!prefab) {
        s.world().log().Debug("no treat template of kind " + std::to_string(treatIndex) + " for this animal");
        return;
    }
    // Spent only now that a template is known to exist; nothing after this line returns early.
    s.SpendTreat(treatIndex);
    isFeedingTreat = true;
    // Without a holder the treat appears at the world origin with the default rotation.
    const pl::Vector3 at = treatTouchHolder ? treatTouchHolder->position() : pl::Vector3{};
    const pl::Quaternion turn = treatTouchHolder ? treatTouchHolder->rotation() : pl::Quaternion{};
    pl::GameObject& treat = s.world().Instantiate(*prefab, at, turn);
    newTreat = &treat;
    if (myTouchManager) myTouchManager->SetTreat(&treat.transform());
    if (isFeedingMate) {
        if (curFeedingMate) curFeedingMate->FollowTreat(&treat);
    } else if (s.curInteractEnemy) {
        s.curInteractEnemy->FollowTreat(&treat);
    }
    if (!treatSpawnSound.empty()) pl::AudioSource::PlayClipAtPoint(s.world(), treatSpawnSound, {});
}

void SimCare::ReleaseTreat() {
    // Only a treat that hangs from the finger can be let go.
    if (!isFeedingTreat) return;
    SimManager& s = sim();
    // The experience is paid on letting go, not on eating, and only for a member; the wild
    // animal's treat leads to a bond offer instead.
    if (isFeedingMate) s.GainExperience(kTreatExperience, "");
    if (newTreat) {
        if (auto* body = newTreat->GetComponent<pl::Rigidbody>()) {
            // Leaving kinematic mode hands the treat to physics, and zeroing the velocity lets it
            // fall from rest instead of keeping the finger's motion.
            body->isKinematic = false;
            body->SetVelocity({});
        }
    }
    SetShown(treatsPanel, false);
    // The treat is eaten 1 second after release and the camera leaves at 5, which gives the
    // close-up 4 seconds of eating. newTreat and isFeedingMate are read again in the first call,
    // so they must not change before it.
    s.Invoke("TellMateEatTreat", kTreatEatDelay);
    s.Invoke("EndMateCamera", kTreatCameraBack);
    isFeedingTreat = false;
}

void SimCare::TellMateEatTreat() {
    SimManager& s = sim();
    if (isFeedingMate) {
        if (curFeedingMate) curFeedingMate->EatTreat(newTreat.get(), true);
        // The member may be gone after the delay, so the giver is looked up only when it still
        // exists. A member without a quest giver simply eats.
        if (QuestGiver* giver = curFeedingMate ? SimQuests::GiverOf(&curFeedingMate->gameObject()) : nullptr)
            giver->CheckForTreatMatch();
    } else if (s.curInteractEnemy) {
        s.curInteractEnemy->EatTreat(newTreat.get(), true);
        // The bond offer follows in the same call; it does not wait for the animal to finish.
        EnemyFinishedEatingTreat();
    }
}

void SimCare::EnemyFinishedEatingTreat() {
    sim().ShowBondOffer(
        "Yummm... that was a tasty snack! If you keep me fed I'd love to be a part of your pack!");
}

// --- paw, snuggle, wrestle ---

void SimCare::PawMate() {
    PlayWithMate(
        [](MateBehaviorController& mate, PlayerController* player) {
            mate.Play();
            if (player) player->PawMate();
        },
        "Play", " Praised!", kPlayReopenSeconds);
}

void SimCare::SnuggleMate() {
    PlayWithMate(
        [](MateBehaviorController& mate, PlayerController* player) {
            // The pose still runs without a player, with no transform to turn to.
            mate.Snuggle(player ? &player->transform() : nullptr);
            if (player) player->SnuggleMate();
        },
        "Snuggle", " Snuggled!", kPlayReopenSeconds);
}

void SimCare::WrestleMate() {
    PlayWithMate(
        [](MateBehaviorController& mate, PlayerController* player) {
            mate.Wrestle(player ? &player->transform() : nullptr);
            // Wrestling also passes the member's age stage to the player's side.
            if (player) player->WrestleMate(&mate.gameObject(), mate.curAgeIndex);
        },
        "Wrestle", " Wrestled!", kWrestleReopenSeconds);
}

// The pose is a plain function pointer, so the lambdas given here cannot capture anything;
// whatever they need has to arrive as a parameter. The player among them may be null.
void SimCare::PlayWithMate(void (*pose)(MateBehaviorController&, PlayerController*), const char* deed,
                           const char* praise, float reopenSeconds) {
    if (!canDoMateAction) return;
    MateBehaviorController* mate = TouchedMate();
    if (!mate) return;
    SimManager& s = sim();
    pose(*mate, s.curPlayer.get());
    // The reward is immediate, so the touched spot can be used directly instead of careSpot_.
    // Trust does not change for these actions.
    RewardMember(s.mateTouchIndex, deed, 2, 0, kCareExperience, praise);
    // The gate shuts after the pose and opens again by timer: 1 second for paw and snuggle, 2 for
    // wrestle.
    canDoMateAction = false;
    s.Invoke("AllowMateAction", reopenSeconds);
}

void SimCare::RewardMember(int spot, const std::string& deed, float affinity, float trust, int experience,
                           const std::string& praise) {
    SimManager& s = sim();
    // A spot outside the range, or one without a faction member, skips the deed and the
    // relationship change, but the experience below is still granted.
    if (spot >= 0 && spot < SimGameState::kMateSpotCount) {
        FactionMemberComponent* member = s.mateFactionMembers[size_t(spot)].get();
        if (member) {
            if (!deed.empty()) s.ReportDeed(deed, *member);
            if (s.playerFactionMember)
                s.ChangeRelationshipTraits(*s.playerFactionMember, *member, affinity, trust, 0);
        }
    }
    // Pack order starts one before the mate spots, so spot 0 asks for order 1. For a member named
    // Bo and the praise " Cleaned!" the text is " Bo Cleaned!", which is why the praise strings
    // begin with a space.
    s.GainExperience(experience, " " + GetAnimalName(s.GetPackID(spot + 1)) + praise);
}

// --- the close-up camera ---

void SimCare::TweenCameraToMate(pl::GameObject* targetMate) {
    auto* mate = targetMate ? targetMate->GetComponent<MateBehaviorController>() : nullptr;
    if (!mate) return;
    TweenCameraTo(mate->GetMiddleBodyBone(), mate->ReturnMateCameraSpot());
}

void SimCare::TweenCameraTo(pl::Transform* lookAt, pl::Transform* spot) {
    SimManager& s = sim();
    // The follow script is switched off first, since it and the tween would otherwise both steer
    // the camera. It stays off until MateCameraTweenFinished, even if this method returns early
    // below.
    if (s.playerCameraScript) s.playerCameraScript->SetEnabled(false);
    pl::Camera* cam = pl::Camera::main(s.world());
    if (!cam) return;
    if (TweenLookAt* look = s.cameraTweenLookScript.get()) {
        look->target = lookAt;
        look->verticalOffset = 0;
        look->SetEnabled(true);
    }
    // Without a path or a spot the camera stays where it is and only turns towards its target.
    if (!cameraSimpleTween || !spot) return;
    // The same two anchors serve the flight in and the flight back, so each flight rewrites both
    // before it starts.
    cameraSimpleTween->SetAnchorPosition(0, cam->transform().position());
    cameraSimpleTween->SetAnchorPosition(1, spot->position());
    s.world()
        .Service<pl::TweenSystem>()
        .MoveSpline(cam->gameObject(), *cameraSimpleTween, kCameraSeconds)
        .SetEase(pl::Ease::InOutSine);
}

void SimCare::EndMateCamera() {
    SimManager& s = sim();
    pl::Camera* cam = pl::Camera::main(s.world());
    // The look-at stops before the flight back, so the camera no longer turns to the member while
    // leaving it.
    if (TweenLookAt* look = s.cameraTweenLookScript.get()) look->SetEnabled(false);
    if (!cam || !cameraSimpleTween) {
        // Nothing to fly back: the player gets the HUD and control back at once.
        MateCameraTweenFinished();
        return;
    }
    const pl::Transform& camera = cam->transform();
    // Without a player the camera's own position stands in, and it only backs off by the offset.
    const pl::Vector3 home = s.curPlayer ? s.curPlayer->transform().position() : camera.position();
    cameraSimpleTween->SetAnchorPosition(0, camera.position());
    // The offset is turned by the camera's present direction, not the player's. With the camera
    // level and facing +z and the player at (10, 0, 4), the goal is (10, 1, 0.5).
    cameraSimpleTween->SetAnchorPosition(1, home + camera.TransformDirection(kCameraReturnOffset));
    s.world()
        .Service<pl::TweenSystem>()
        .MoveSpline(cam->gameObject(), *cameraSimpleTween, kCameraSeconds)
        .SetEase(pl::Ease::InOutSine)
        .OnCompleteCall(s, "MateCameraTweenFinished");
}

// Undoes HoldForCloseUp and the camera takeover together. After a flight back this comes 3 seconds
// after EndMateCamera, so the gate stays shut until the camera has arrived.
void SimCare::MateCameraTweenFinished() {
    SimManager& s = sim();
    SetShown(s.allGUIObjects, true);
    if (s.playerCameraScript) s.playerCameraScript->SetEnabled(true);
    if (s.curPlayer) s.curPlayer->AllowAct();
    canDoMateAction = true;
}

void SimCare::StartTimerTween(float seconds) {
    SimManager& s = sim();
    // One countdown at a time: an earlier one must not keep writing the time sliders.
    timerTween_.Cancel();
    // The value runs from 60 to 0 whatever the length of the scene, so a 30-second countdown still
    // starts with a full slider.
    timerTween_ = s.world().Service<pl::TweenSystem>().Value(s, kTimerTweenFrom, 0, seconds,
                                                             [&s](float v) { s.TimerTweenValue(v); });
}

void SimCare::TimerTweenValue(float newVal) {
    // Turns the 60..0 value into a fraction: 45 gives 0.75. The result goes to the cleaning slider
    // and the contest display alike, whichever scene is running.
    timerTweenFloat = newVal / kTimerTweenFrom;
    if (cleaningTimeSlider) cleaningTimeSlider->SetValue(timerTweenFloat);
    sim().ShowContestTime(timerTweenFloat);
}

// The strings given to Invoke, CancelInvoke and OnCompleteCall above are spelled like the names
// registered here. Renaming one side alone compiles without complaint, so both have to change
// together.
void SimCare::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("canDoMateAction", &SimCare::canDoMateAction);
    t.Field("isCleaning", &SimCare::isCleaning);
    t.Field("isCleaningMate", &SimCare::isCleaningMate);
    t.Field("curCleaningMate", &SimCare::curCleaningMate);
    t.Field("curCleanAmount", &SimCare::curCleanAmount);
    t.Field("isFeedingMate", &SimCare::isFeedingMate);
    t.Field("curFeedingMate", &SimCare::curFeedingMate);
    t.Field("isFeedingTreat", &SimCare::isFeedingTreat);
    t.Field("newTreat", &SimCare::newTreat);
    t.Field("timerTweenFloat", &SimCare::timerTweenFloat);
    t.Field("cleaningPanel", &SimCare::cleaningPanel);
    t.Field("cleaningSlider", &SimCare::cleaningSlider);
    t.Field("cleaningTimeSlider", &SimCare::cleaningTimeSlider);
    t.Field("cleaningParticles", &SimCare::cleaningParticles);
    t.Field("treatsPanel", &SimCare::treatsPanel);
    t.Field("treatTouchHolder", &SimCare::treatTouchHolder);
    t.Field("treatSpawnSound", &SimCare::treatSpawnSound);
    t.Field("cameraSimpleTween", &SimCare::cameraSimpleTween);
    t.Field("myTouchManager", &SimCare::myTouchManager);
    t.Method("CleanMate", &SimCare::CleanMate);
    t.Method("FeedMateTreat", &SimCare::FeedMateTreat);
    t.Method("PawMate", &SimCare::PawMate);
    t.Method("SnuggleMate", &SimCare::SnuggleMate);
    t.Method("WrestleMate", &SimCare::WrestleMate);
    t.Method("AllowMateAction", &SimCare::AllowMateAction);
    t.Method("AddToCleanAmount", &SimCare::AddToCleanAmount);
    t.Method("CleaningFinished", &SimCare::CleaningFinished);
    t.Method("TouchingStopped", &SimCare::TouchingStopped);
    t.Method("CleanEnemyFinished", &SimCare::CleanEnemyFinished);
    t.Method("FeedTreat1", &SimCare::FeedTreat1);
    t.Method("FeedTreat2", &SimCare::FeedTreat2);
    t.Method("FeedTreat3", &SimCare::FeedTreat3);
    t.Method("SpawnTreat", &SimCare::SpawnTreat);
    t.Method("ReleaseTreat", &SimCare::ReleaseTreat);
    t.Method("TellMateEatTreat", &SimCare::TellMateEatTreat);
    t.Method("EnemyFinishedEatingTreat", &SimCare::EnemyFinishedEatingTreat);
    t.Method("TweenCameraToMate", &SimCare::TweenCameraToMate);
    t.Method("EndMateCamera", &SimCare::EndMateCamera);
    t.Method("MateCameraTweenFinished", &SimCare::MateCameraTweenFinished);
    t.Method("TimerTweenValue", &SimCare::TimerTweenValue);
}
