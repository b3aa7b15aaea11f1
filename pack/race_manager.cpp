/*
 * Takes a race from the player's position to the last checkpoint. SetupRace starts the
 * GetClosestPoint search, whose result GetClosestRacetrack extends into curTrack; ReadyToStart
 * then hands that track to the SimManager and runs the lights. The lights do not open the course
 * themselves: CountdownFinished has to be called for the first checkpoint to appear. From there
 * each CheckPointReached moves curRaceProgress, the index into curTrack, until RaceFinished clears
 * the course and reports to the manager.
 */
#include "pack/race_manager.h"

#include "core/sim_manager.h"
#include "pack/race_waypoint.h"
#include "platform/core/world.h"
#include "platform/physics/sphere_collider.h"

namespace {
constexpr float kNoneFound = 1000;  // metres: the distance the search starts from
enum Zone { kMeadows = 0, kSnowfields = 1, kCanyons = 2 };
}  // namespace

void RaceManager::Awake() {
    if (!myAudio) myAudio = GetComponent<pl::AudioSource>();
}

bool RaceManager::HasWaypoints() const {
    for (const auto& w : allRaceWaypoints)
        if (w) return true;
    return false;
}

// The position is stored first because the search reads it for both its starting index and its
// distances. A search still running is stopped, so two of them cannot each build a track.
void RaceManager::SetupRace(pl::Vector3 playerPos) {
    InitializeRaceVariables(playerPos);
    for (const auto& light : raceStartLights)
        if (light) light->gameObject().SetActive(false);
    StopRoutine("GetClosestPoint");
    StartRoutine("GetClosestPoint");
}

// In the meadows a player at x = 5 starts at index 82, and one at x = 0 or below at index 0. A
// zone other than the three, or no manager, counts as meadows. Only the beginning is set here: the
// search may run on past the zone to the end of the list.
int RaceManager::FirstSearchIndex() const {
    const SimManager* s = SimManager::instance.get();
    const int zone = s ? s->curZoneIndex : kMeadows;
    if (zone == kSnowfields) return kSnowfieldsFirst;
    if (zone == kCanyons) return kCanyonsFirst;
    return playerStartPos.x > 0 ? kEastMeadowsFirst : 0;
}

pl::Routine RaceManager::GetClosestPoint() {
    // The first waypoint is the fallback start when none of the zone's is nearer (normally index 0).
    RaceWaypoint* best = nullptr;
    for (const auto& w : allRaceWaypoints)
        if ((best = w.get())) break;
    float bestDistance = kNoneFound;
    for (size_t i = size_t(FirstSearchIndex()); i < allRaceWaypoints.size(); ++i) {
        if (RaceWaypoint* w = allRaceWaypoints[i].get()) {
            const float d = pl::Vector3::Distance(playerStartPos, w->transform().position());
            if (d < bestDistance) {
                best = w;
                bestDistance = d;
            }
        }
        // Distances of 120, 60 and 35 end the search at the third waypoint, even if a later one is
        // nearer still. The second test spares a pointless wait after the last entry.
        if (bestDistance < kNearEnough || i + 1 == allRaceWaypoints.size()) break;
        co_await pl::WaitForSeconds{kSearchStepSeconds};
    }
    // Without a single waypoint no track is built, so neither the manager nor the lights are
    // started.
    if (best) GetClosestRacetrack(*best);
}

bool RaceManager::CheckIfInTrackAlready(const RaceWaypoint* waypoint) const {
    for (const auto& w : curTrack)
        if (w.get() == waypoint) return true;
    return false;
}

// Each pass reads the newest waypoint and either appends one or stops, so six passes give at most
// seven. A start with no way on still makes a track of one.
void RaceManager::GetClosestRacetrack(RaceWaypoint& start) {
    curTrack = {&start};
    for (size_t i = 0; i < size_t(kMoreWaypoints) && i < curTrack.size(); ++i) {
        // This refers to the waypoint's own list, not to curTrack, so it stays valid while
        // curTrack grows.
        const auto& next = curTrack[i]->GetConnectedWaypoints();
        if (next.size() == 1) {
            // A trail without a fork: it goes on, unless it loops back onto the track.
            if (!next[0] || CheckIfInTrackAlready(next[0].get())) break;
            curTrack.push_back(next[0]);
            continue;
        }
        std::vector<RaceWaypoint*> open;
        for (const auto& w : next)
            if (w && !CheckIfInTrackAlready(w.get())) open.push_back(w.get());
        if (open.empty()) break;
        // The branch is drawn at random among those not yet on the track, so the same start can
        // lead to different courses.
        curTrack.push_back(open[size_t(world().random().Range(0, int(open.size())))]);
    }
    ReadyToStart();
}

std::vector<pl::Ref<pl::Transform>> RaceManager::GetTrackTransforms() const {
    std::vector<pl::Ref<pl::Transform>> track;
    for (const auto& w : curTrack)
        if (w) track.push_back(&w->transform());
    return track;
}

// Progress returns to 0 here, once the new track is complete, and a countdown still running is
// restarted rather than doubled.
void RaceManager::ReadyToStart() {
    if (SimManager* s = SimManager::instance.get()) s->BeginRace(GetTrackTransforms());
    curRaceProgress = 0;
    StopRoutine("HandleRaceLights");
    StartRoutine("HandleRaceLights");
}

// A missing light is skipped, while a missing colour still shows the light in the colour it has.
void RaceManager::ShowLight(size_t light, size_t color) {
    if (light >= raceStartLights.size() || !raceStartLights[light]) return;
    pl::Sprite& sprite = *raceStartLights[light];
    if (color < raceLightColors.size()) sprite.SetColor(raceLightColors[color]);
    sprite.gameObject().SetActive(true);
}

void RaceManager::PlayOneShot(const std::string& clip) {
    if (myAudio && !clip.empty()) myAudio->PlayOneShot(clip);
}

void RaceManager::PlayStartSound(size_t light) {
    if (light < raceStartSounds.size()) PlayOneShot(raceStartSounds[light]);
}

// The first sound plays at once and again with light 0 after 1 s; light 1 follows at 2 s, and at 3
// s all three show together. The panel stays up until HideStartLights or ClearCourse.
pl::Routine RaceManager::HandleRaceLights() {
    if (racePanel) racePanel->SetActive(true);
    PlayStartSound(0);
    co_await pl::WaitForSeconds{kLightSeconds};
    ShowLight(0, 0);
    PlayStartSound(0);
    co_await pl::WaitForSeconds{kLightSeconds};
    ShowLight(1, 1);
    PlayStartSound(1);
    co_await pl::WaitForSeconds{kLightSeconds};
    // Go: every light turns the last light's colour.
    for (size_t light = 0; light < 3; ++light) ShowLight(light, 2);
    PlayStartSound(2);
}

void RaceManager::CountdownFinished() {
    if (curTrack.empty() || !curTrack.front()) return;
    if (checkpointCollider) checkpointCollider->gameObject().SetActive(true);
    // A track of one waypoint starts on its last checkpoint.
    PositionCheckpoint(curTrack.front()->transform().position(), curTrack.size() == 1);
    if (myAudio) myAudio->Play();
    Invoke("HideStartLights", kLightsShownAfterStart);
}

void RaceManager::PositionCheckpoint(pl::Vector3 pos, bool isFinal) {
    const size_t color = isFinal ? 0 : 1;
    if (checkpointMaterial && color < checkpointColors.size())
        checkpointMaterial->SetColor(checkpointColors[color]);
    if (!checkpointCollider) return;
    checkpointCollider->SetPosition(pos);
    // Enabled on each move, so a sphere switched off since the last checkpoint can be touched
    // again.
    if (auto* sphere = checkpointCollider->gameObject().GetComponent<pl::SphereCollider>())
        sphere->SetEnabled(true);
}

void RaceManager::HideStartLights() {
    if (racePanel) racePanel->SetActive(false);
}

pl::Transform* RaceManager::GetCurrentCheckpointTransform() const {
    if (curRaceProgress < 0 || size_t(curRaceProgress) >= curTrack.size()) return nullptr;
    RaceWaypoint* w = curTrack[size_t(curRaceProgress)].get();
    return w ? &w->transform() : nullptr;
}

// On a track of three, the first call moves progress to 1 and places an ordinary checkpoint, the
// second moves it to 2 and places the final one, and the third reaches 3 and ends the race. That
// last call returns before the checkpoint sound.
void RaceManager::CheckPointReached() {
    pl::Transform* reached = GetCurrentCheckpointTransform();
    if (!reached) return;  // no race on this course, or its last checkpoint is behind it
    if (checkpointParticles) {
        checkpointParticles->transform().SetPosition(reached->position());
        checkpointParticles->Play();
    }
    ++curRaceProgress;
    if (size_t(curRaceProgress) == curTrack.size()) {
        RaceFinished();
        return;
    }
    if (pl::Transform* next = GetCurrentCheckpointTransform())
        PositionCheckpoint(next->position(), size_t(curRaceProgress) + 1 == curTrack.size());
    PlayOneShot(checkpointReachedSound);
}

void RaceManager::ClearCourse() {
    StopRoutine("GetClosestPoint");
    StopRoutine("HandleRaceLights");
    // A hide still pending from this race would otherwise close the light panel of one set up
    // within the next second.
    CancelInvoke("HideStartLights");
    if (checkpointCollider) checkpointCollider->gameObject().SetActive(false);
    if (myAudio) myAudio->Stop();
    HideStartLights();
}

// The course is cleared first, so the manager gets the report with checkpoint, music and routines
// already stopped.
void RaceManager::RaceFinished() {
    ClearCourse();
    if (SimManager* s = SimManager::instance.get()) s->RaceFinished(false);
}

void RaceManager::Register(pl::TypeBuilder<RaceManager>& t) {
    t.Field("allRaceWaypoints", &RaceManager::allRaceWaypoints);
    t.Field("curTrack", &RaceManager::curTrack);
    t.Field("checkpointCollider", &RaceManager::checkpointCollider);
    t.Field("checkpointMaterial", &RaceManager::checkpointMaterial);
    t.Field("checkpointColors", &RaceManager::checkpointColors);
    t.Field("myAudio", &RaceManager::myAudio);
    t.Field("racePanel", &RaceManager::racePanel);
    t.Field("raceStartLights", &RaceManager::raceStartLights);
    t.Field("playerStartPos", &RaceManager::playerStartPos);
    t.Field("curRaceProgress", &RaceManager::curRaceProgress);
    t.Field("raceStartSounds", &RaceManager::raceStartSounds);
    t.Field("raceLightColors", &RaceManager::raceLightColors);
    t.Field("checkpointReachedSound", &RaceManager::checkpointReachedSound);
    t.Field("checkpointParticles", &RaceManager::checkpointParticles);
    t.Method("CountdownFinished", &RaceManager::CountdownFinished);
    t.Method("HideStartLights", &RaceManager::HideStartLights);
    t.Method("CheckPointReached", &RaceManager::CheckPointReached);
    t.Method("RaceFinished", &RaceManager::RaceFinished);
    // StartRoutine and StopRoutine use these same strings, so a rename has to be made in both
    // places.
    t.Routine("GetClosestPoint", &RaceManager::GetClosestPoint);
    t.Routine("HandleRaceLights", &RaceManager::HandleRaceLights);
}
