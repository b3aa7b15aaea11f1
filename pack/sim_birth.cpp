/*
 * Turns a hatching egg's pack ID into a living, saved pack member, then plays a timed camera
 * sequence around it. SpawnKitten does the whole creation in one call and ends by starting
 * ShowBabyPOV. From there the steps call each other by name through timers: ShowBabyPOV schedules
 * OrbitBaby, which schedules GiveCameraBackToPlayer and FinishHatching. No pup is passed along;
 * OrbitBaby and FinishHatching read tempEggHatchID again, so that ID must not change until the
 * sequence is over. isHatching is cleared at the end by FinishHatching, or by AbandonHatching when
 * no pup can be made.
 */
#include "pack/sim_birth.h"

#include <algorithm>

#include "core/save/save_stems.h"
#include "core/sim_manager.h"
#include "pack/mate_behavior_controller.h"
#include "platform/core/world.h"
#include "platform/media/post_processing.h"
#include "platform/ui/tween_system.h"
#include "player/look_at_followers.h"
#include "player/player_controller.h"

namespace {

constexpr float kPupOffsetX = 2;  // the pup lies this far along +x from its parent or the player
constexpr float kPitchMin = 0.8f, kPitchMax = 1.2f;
constexpr float kPartMin = 0.9f, kPartMax = 1.1f;
constexpr float kHeightMin = 1, kHeightMax = 1.2f;
constexpr int kNewbornLevel = 1;
constexpr int kNewbornStartingAge = 1;  // months
// The upper coats are rare: drawn again this often.
constexpr float kMiddleCoatRedraw = 0.9f, kTopCoatRedraw = 0.95f;
// Coat indices 4 to 6 count as middle coats, 7 and up as top coats.
constexpr int kFirstMiddleCoat = 4, kFirstTopCoat = 7;

// An object that is not set is skipped, so a scene without the panel still runs the sequence.
void SetShown(const pl::Ref<pl::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Turns `t` about the vertical to face `point`.
void FaceFlat(pl::Transform& t, const pl::Vector3& point) {
    // The height difference is dropped so the animal does not tilt. Two points straight above each
    // other leave no direction to look in, and the old rotation stays.
    pl::Vector3 d = point - t.position();
    d.y = 0;
    if (d.sqrMagnitude() > 0) t.SetRotation(pl::Quaternion::LookRotation(d));
}

}  // namespace

// With 8 coats, index 7 comes up 1 time in 8 and survives the redraw 5% of the time, so about 1
// pup in 160 has it. A redraw picks from 0 to 3. It needs a first draw of at least 4, hence at
// least 5 coats, so the halved range is never empty.
int SimBirth::DrawPupCoat(pl::Random& random, int coats) {
    if (coats <= 0) return 0;
    int c = random.Range(0, coats);
    const float redraw =
        c >= kFirstTopCoat ? kTopCoatRedraw : (c >= kFirstMiddleCoat ? kMiddleCoatRedraw : 0);
    if (redraw > 0 && random.value() < redraw) c = random.Range(0, coats / 2);
    return c;
}

void SimBirth::GiveBirth() {
    SpawnKitten();
}

// Cancels the eyelids still waiting on a timer as well as hiding those already shown; without the
// cancel they would close over the game after the hatching had ended.
void SimBirth::AbandonHatching() {
    SimManager& s = sim();
    s.CancelInvoke("BlinkingEyesEffect");
    EndBlinkingEyesEffect();
    SetShown(s.allGUIObjects, true);
    s.isHatching = false;
}

void SimBirth::SpawnKitten() {
    SimManager& s = sim();
    const int p = s.tempEggHatchID;
    // p is the pack ID that saved values are keyed by; k is the zero-based mate spot, one less
    // than the natural order index. An ID outside the pack gives -1 and ends the hatching below.
    const int k = SimGameState::IsPackId(p) ? s.GetNaturalOrderIndex(p) - 1 : -1;
    const int a = s.curAnimalIndex;
    const bool hasTemplate = a >= 0 && size_t(a) < s.matePrefabs.size() && s.matePrefabs[size_t(a)];
    if (k < 0 || k >= SimGameState::kMateSpotCount || !hasTemplate) {
        if (k >= 0 && !hasTemplate)
            s.world().log().Warning("the scene has no member template for species " + std::to_string(a) +
                                    "; the egg does not hatch");
        AbandonHatching();
        return;
    }
    const auto spot = size_t(k);
    // The egg goes only after the checks above have passed; the abandoned path does not remove it
    // here.
    s.RemoveHatchedEgg(p);

    MateBehaviorController* parent = s.SpotMember(s.tempPregnantAnimalIndex);
    pl::Transform* player = s.curPlayer ? &s.curPlayer->transform() : nullptr;
    // The pup is placed by its parent, else by the player, else by the world's origin. A parent at
    // x = 10 puts the pup at x = 12.
    const pl::Vector3 beside =
        parent ? parent->transform().position() : (player ? player->position() : pl::Vector3::zero());
    const pl::GameObject& prefab = *s.matePrefabs[size_t(a)];
    pl::GameObject& pup =
        s.world().Instantiate(prefab, beside + pl::Vector3{kPupOffsetX, 0, 0}, pl::Quaternion::identity());
    pup.SetName(prefab.name() + std::to_string(k));
    pup.SetActive(true);
    // Pup() finds the newborn through this entry, so OrbitBaby depends on it being set.
    s.mateAnimals[spot] = &pup;
    if (parent) {
        FaceFlat(parent->transform(), pup.transform().position());
        FaceFlat(pup.transform(), parent->transform().position());
    } else if (player) {
        FaceFlat(pup.transform(), player->position());
    }
    MateBehaviorController* member = pup.GetComponent<MateBehaviorController>();
    if (member) member->LookAtTarget(nullptr);

    pl::Random& random = s.world().random();
    // Gives 0 or 1; the upper bound is excluded.
    const int gender = random.Range(0, 2);
    s.JoinNewborn(k, p);
    // A pup is in the pack but cannot fight until it is young.
    if (member) member->SetBondedMode(false, k, false);
    // Takes the first empty follow slot and stops, so the pup holds one slot at most. With all
    // slots taken the pup joins without following.
    for (int f = 0; f < SimGameState::kFollowSlotCount; ++f) {
        if (s.mateFollowingIDs[size_t(f)] != SimGameState::kEmptyFollowSlot) continue;
        s.UpdateFollowingIndex(f, p);
        break;
    }

    auto& store = s.store();
    auto key = [&](std::string_view stem) { return s.MemberKey(p, stem); };
    // This flag is keyed by species and mate spot k, unlike the values below, which are keyed by
    // pack ID p.
    store.SetInt(s.SpeciesKey(stems::kHasMate, k), 1);
    store.SetInt(key(stems::kWolfLevel), kNewbornLevel);
    store.SetInt(key(stems::kWolfGender), gender);
    // A species without an entry in the colour table gives null, and both coat and mane then fall
    // back to 0.
    const SimManager::ColorStuff* looks =
        size_t(a) < s.animalColorStuff.size() ? &s.animalColorStuff[size_t(a)] : nullptr;
    const int coat = DrawPupCoat(random, looks ? int(looks->alternateAdultColors.size()) : 0);
    // Only the first half of the manes is open to pups: 6 manes allow 0 to 2, while a single mane
    // halves to 0 and skips the draw.
    const int manes = looks ? int(looks->alternateManeColors.size()) / 2 : 0;
    const int mane = manes > 0 ? random.Range(0, manes) : 0;
    store.SetInt(key(stems::kWolfColor), coat);
    store.SetInt(key(stems::kWolfManeColor), mane);
    store.SetFloat(key(stems::kWolfPitch), random.Range(kPitchMin, kPitchMax));
    for (auto stem :
         {stems::kEarSize, stems::kTailSize, stems::kHeadSize, stems::kSnoutSize, stems::kPawSize})
        store.SetFloat(key(stem), random.Range(kPartMin, kPartMax));
    store.SetFloat(key(stems::kHeightSize), random.Range(kHeightMin, kHeightMax));
    // A tint saved for this pack ID belonged to an animal before it.
    store.DeleteKey(key(stems::kWolfTint));
    store.SetString(key(stems::kJoinDate),
                    s.myTimeController ? s.myTimeController->DateText() : std::string());
    store.SetInt(key(stems::kStartingAge), kNewbornStartingAge);
    // Keeps the level in memory equal to the one just saved.
    s.mateCurrentLevel[spot] = kNewbornLevel;

    if (member) {
        member->Hatch();
        s.DressMember(k, p, kNewbornLevel, MateBehaviorController::kBabyAge, gender, coat, mane);
        // White matches the saved tint deleted above, so the pup starts untinted.
        member->SetTinting(pl::Color::white());
        // Read back from the store so that the voice heard now is the one that was saved.
        member->SetPitch(store.GetFloat(key(stems::kWolfPitch)));
    }
    // Names are set by natural order index, which starts at 1, hence k + 1.
    s.SetRandomName(k + 1);
    ShowBabyPOV(k, kPovSeconds);
    s.RefreshHuntersInfo();
}

// showTime only sets how long the player stands still; the later beats run on the class's own
// constants.
void SimBirth::ShowBabyPOV(int packIndex, float showTime) {
    SimManager& s = sim();
    if (s.curPlayer) s.curPlayer->PauseMovement(showTime);
    // Off until GiveCameraBackToPlayer, so that it does not pull the camera away from the pup.
    if (s.playerCameraScript) s.playerCameraScript->SetEnabled(false);
    const MateBehaviorController* pup = s.SpotMember(packIndex);
    if (pup && s.curPlayer) FaceFlat(s.curPlayer->transform(), pup->transform().position());
    if (pup && sim().mainCamera) {
        pl::Transform* eyes = pup->povTransform ? pup->povTransform.get() : &pup->transform();
        sim().mainCamera->transform().SetParent(eyes, false);
        // Zeroing the local pose puts the camera exactly on the eyes, and as their child it moves
        // with the pup's head.
        sim().mainCamera->transform().SetLocalPosition(pl::Vector3::zero());
        sim().mainCamera->transform().SetLocalRotation(pl::Quaternion::identity());
    }
    // Scheduled even when no pup was found, since the later steps are what restore the interface
    // and clear isHatching. Counted from this call, the flash comes at 8 s, the orbit at 10 s, the
    // second flash at 18 s, the player's camera at 20 s and the end at 23 s.
    s.Invoke("FlashScreen", kPovFlashSeconds);
    s.Invoke("EndBlinkingEyesEffect", kPovEndSeconds);
    s.Invoke("OrbitBaby", kPovEndSeconds);
}

// Looked up anew at each call, because the pup may have left its spot while a timer ran.
pl::GameObject* SimBirth::Pup() const {
    const SimManager& s = sim();
    const int k = s.GetNaturalOrderIndex(s.tempEggHatchID) - 1;
    return k >= 0 && k < SimGameState::kMateSpotCount ? s.mateAnimals[size_t(k)].get() : nullptr;
}

// Null clears the focus. A camera without the post-processing component is left as it is.
void SimBirth::FocusOn(pl::Transform* target) {
    if (!sim().mainCamera) return;
    if (auto* post = sim().mainCamera->gameObject().GetComponent<pl::PostProcessing>())
        post->focusTarget = target;
}

// A missing pup skips the look and the orbit, but the camera is still detached and the closing
// steps still run.
void SimBirth::OrbitBaby() {
    SimManager& s = sim();
    pl::GameObject* pup = Pup();
    // The camera has to leave the pup's eyes before it can circle the pup; as a child it would be
    // carried along by every move.
    if (sim().mainCamera) sim().mainCamera->transform().SetParent(nullptr, true);
    if (pup) {
        if (TweenLookAt* look = s.cameraTweenLookScript.get()) {
            look->target = &pup->transform();
            look->verticalOffset = kPupLookHeight;
            look->SetEnabled(true);
        }
        FocusOn(&pup->transform());
        if (auto* member = pup->GetComponent<MateBehaviorController>()) member->Sit();
        if (orbitAnimalSpline && sim().mainCamera) {
            // The path circles its own position, so it is moved onto the pup first. The ride takes
            // 9.5 s and ends half a second before the camera goes back.
            orbitAnimalSpline->transform().SetPosition(pup->transform().position());
            s.world()
                .Service<pl::TweenSystem>()
                .MoveSpline(sim().mainCamera->gameObject(), *orbitAnimalSpline, kOrbitSeconds)
                .SetEase(pl::Ease::InOutSine);
        }
    }
    s.Invoke("FlashScreen", kOrbitFlashSeconds);
    s.Invoke("GiveCameraBackToPlayer", kCameraBackSeconds);
    s.Invoke("FinishHatching", kFinishSeconds);
}

// Undoes the camera changes of the two steps before it. The look script goes off before the
// player's camera script comes on, so the two do not steer the camera together.
void SimBirth::GiveCameraBackToPlayer() {
    SimManager& s = sim();
    SetShown(s.allGUIObjects, true);
    FocusOn(s.curPlayer ? &s.curPlayer->transform() : nullptr);
    if (TweenLookAt* look = s.cameraTweenLookScript.get()) look->SetEnabled(false);
    if (s.playerCameraScript) s.playerCameraScript->SetEnabled(true);
}

void SimBirth::FinishHatching() {
    SimManager& s = sim();
    s.isHatching = false;
    s.MakeAnnouncement("You had a baby!");
    const int p = s.tempEggHatchID;
    // The name is read only for a valid pack ID, which keeps the index inside animalNames.
    const std::string name = SimGameState::IsPackId(p) ? s.animalNames[size_t(p)] : std::string();
    s.ShowSharePopup("SPIDERLING BORN!", "Meet " + name + ", my new spider!");
}

void SimBirth::BlinkingEyesEffect() {
    SetShown(blinkingEyesPanel, true);
}

void SimBirth::EndBlinkingEyesEffect() {
    SetShown(blinkingEyesPanel, false);
}

// The timers find their steps by these names, so a renamed entry needs the same change in the
// Invoke and CancelInvoke calls above.
void SimBirth::RegisterFacet(pl::TypeBuilder<SimManager>& t) {
    t.Field("blinkingEyesPanel", &SimBirth::blinkingEyesPanel);
    t.Field("orbitAnimalSpline", &SimBirth::orbitAnimalSpline);
    t.Method("GiveBirth", &SimBirth::GiveBirth);
    t.Method("OrbitBaby", &SimBirth::OrbitBaby);
    t.Method("GiveCameraBackToPlayer", &SimBirth::GiveCameraBackToPlayer);
    t.Method("FinishHatching", &SimBirth::FinishHatching);
    t.Method("BlinkingEyesEffect", &SimBirth::BlinkingEyesEffect);
    t.Method("EndBlinkingEyesEffect", &SimBirth::EndBlinkingEyesEffect);
}
