#pragma once
// The manager's side of the boss fights: the arena music (approach, intro and fight tracks), the
// boss HUD and its health bar, the victory with its messages and the boss power it writes, and the
// game-wide ice-spike pool that the poison volleys draw from.
#include <array>
#include <string>
#include <vector>

#include "core/sim_facet.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/transform.h"
#include "platform/media/audio_source.h"
#include "platform/ui/slider.h"

class SimBossFights : public SimFacet<SimBossFights> {
public:
    static constexpr int kBossCount = 4;
    enum Track { approachTrack = 0, introTrack = 1, fightTrack = 2 };

    std::array<pl::Ref<pl::AudioSource>, 3> bossFightAudioSources{};  // by Track
    pl::Ref<pl::Slider> bossHealthSlider;
    std::string bossDefeatSound;
    std::vector<pl::Ref<pl::Transform>> bossSpawnTransforms;  // the arenas, for the map
    pl::Ref<pl::GameObject> iceSpikePrefab;
    std::vector<pl::Ref<pl::GameObject>> iceSpikeObjects;  // the pool; no upper bound

    // The player comes near an arena, or leaves its surroundings.
    void EnteredBossArea();
    void ExitedBossArea();
    // The intro is over: boss HUD on, the fight track in, the player's extra colliders off.
    void BossFightStarted();
    void UpdateBossHealth(float curHealthPercent);
    // The victory: messages, the boss power of `bossIndex` (0..3) and pack trust; no experience.
    void DefeatedBoss(const std::string& bossName, int bossIndex);
    // The fight's HUD and music end as a victory ends them (also when an arena resets mid-fight).
    void EndBossFightUI();
    std::vector<pl::Ref<pl::Transform>> GetBossSpawners() const { return bossSpawnTransforms; }
    // Fades the zone music out over 0.5 s.
    void StopMusic();
    pl::AudioSource* BossTrack(Track track) const { return bossFightAudioSources[size_t(track)].get(); }
    // The first inactive spike of the pool, activated, else a new copy appended; none without a template.
    pl::GameObject* GetIceSpike();

    static void RegisterFacet(pl::TypeBuilder<SimManager>& t);

private:
    bool MusicIsOn();
};
