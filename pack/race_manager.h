#pragma once
// The race course: finds the waypoint nearest the player (a few each frame, so a long list never
// stalls a frame), walks the designers' trails from it into a track of up to seven waypoints, runs
// the three start lights and moves the checkpoint from waypoint to waypoint as the player reaches
// each. The game manager sets races up, starts the opponent and decides the outcome.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/core/transform.h"
#include "platform/media/audio_source.h"
#include "platform/media/material.h"
#include "platform/media/particle_system.h"
#include "platform/ui/sprite.h"

class RaceWaypoint;

class RaceManager : public pl::Component {
public:
    PL_COMPONENT(RaceManager)

    // Where the search begins, by the player's zone: the waypoint list is ordered by zone (the west
    // meadows first, then the east meadows, the canyons and the snowfields).
    static constexpr int kEastMeadowsFirst = 82;
    static constexpr int kCanyonsFirst = 117;
    static constexpr int kSnowfieldsFirst = 177;
    static constexpr float kNearEnough = 40;            // metres: the search stops at such a waypoint
    static constexpr float kSearchStepSeconds = 0.01f;  // one waypoint measured per step
    static constexpr int kMoreWaypoints = 6;            // after the start: seven in all at the most
    static constexpr float kLightSeconds = 1;           // between the start lights
    static constexpr float kLightsShownAfterStart = 1;  // the lights stay this long after green

    std::vector<pl::Ref<RaceWaypoint>> allRaceWaypoints;
    std::vector<pl::Ref<RaceWaypoint>> curTrack;
    pl::Ref<pl::Transform> checkpointCollider;  // the checkpoint object, with its "Race Checkpoint" sphere
    pl::Ref<pl::Material> checkpointMaterial;
    std::vector<pl::Color> checkpointColors;  // [0] the last checkpoint, [1] the others
    pl::Ref<pl::AudioSource> myAudio;         // the race music; its own object's when unset
    pl::Ref<pl::GameObject> racePanel;        // the start lights' panel
    std::vector<pl::Ref<pl::Sprite>> raceStartLights;
    pl::Vector3 playerStartPos;
    int curRaceProgress = 0;  // the checkpoint being run to
    std::vector<std::string> raceStartSounds;
    std::vector<pl::Color> raceLightColors;
    std::string checkpointReachedSound;
    pl::Ref<pl::ParticleSystem> checkpointParticles;

    void Awake() override;

    // False for a course without a single waypoint: no race can start on it.
    bool HasWaypoints() const;
    void SetupRace(pl::Vector3 playerPos);
    void InitializeRaceVariables(pl::Vector3 playerPos) { playerStartPos = playerPos; }
    // The search for the start; the track follows from the nearest waypoint found.
    pl::Routine GetClosestPoint();
    void GetClosestRacetrack(RaceWaypoint& start);
    bool CheckIfInTrackAlready(const RaceWaypoint* waypoint) const;
    void ReadyToStart();
    std::vector<pl::Ref<pl::Transform>> GetTrackTransforms() const;
    pl::Routine HandleRaceLights();
    void CountdownFinished();
    void PositionCheckpoint(pl::Vector3 pos, bool isFinal);
    void HideStartLights();
    void CheckPointReached();
    // The course's end: the player reached the last checkpoint.
    void RaceFinished();
    // The waypoint being run to; none past the last.
    pl::Transform* GetCurrentCheckpointTransform() const;
    // Checkpoint, music and lights away, and a search or countdown still going stopped, so that a
    // race ended early leaves nothing of itself behind.
    void ClearCourse();

    static void Register(pl::TypeBuilder<RaceManager>& t);

private:
    int FirstSearchIndex() const;
    void ShowLight(size_t light, size_t color);
    void PlayStartSound(size_t light);
    void PlayOneShot(const std::string& clip);
};
