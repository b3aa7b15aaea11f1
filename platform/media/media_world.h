#pragma once
// The media state of one world that is not on any one object: the audio listener's volume and
// pause, the table of audio clip lengths, clips played at a world point, the scene's render
// settings, the quality levels and the main camera lookup.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/world_service.h"
#include "platform/media/quality_settings.h"
#include "platform/media/render_settings.h"

namespace pl {

class Camera;
class World;

struct AudioClipInfo {
    std::string name;
    float length = 1;  // seconds
    static void Describe(RecordBuilder<AudioClipInfo>& r) {
        r.Field("name", &AudioClipInfo::name);
        r.Field("length", &AudioClipInfo::length);
    }
};

// A clip played once at a world point, without a source of its own (explosions, pickups).
struct ClipAtPoint {
    std::string clip;
    Vector3 position;
    float volume = 1;
    double startTime = 0;  // real seconds
    double endTime = 0;
};

class MediaWorld : public WorldService {
public:
    explicit MediaWorld(World& world) : world_(world) {}

    // --- audio ---
    float listenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float v) { listenerVolume_ = Mathf::Clamp01(v); }
    bool listenerPaused = false;
    // Length of a clip by name: the table's, else `defaultClipLength`.
    float ClipLength(const std::string& clip) const;
    bool HasClipLength(const std::string& clip) const { return clipLengths_.count(clip) > 0; }
    void SetClipLength(const std::string& clip, float seconds);
    float defaultClipLength = 1;

    void PlayClipAtPoint(const std::string& clip, const Vector3& position, float volume = 1);
    // The most recent clips played at a point, oldest first (bounded; `clipsAtPointTotal` counts all).
    const std::vector<ClipAtPoint>& clipsAtPoint() const { return clipsAtPoint_; }
    std::int64_t clipsAtPointTotal() const { return clipsAtPointTotal_; }
    int clipsAtPointPlaying() const;

    // --- rendering ---
    RenderSettings render;
    QualitySettings quality;

    // The enabled camera tagged "MainCamera" on an active object (the first one made), or none.
    // Looked up at most once a frame unless a camera is switched on or off.
    Camera* mainCamera();
    void CamerasChanged() { cameraDirty_ = true; }

    void OnSceneUnload() override;

private:
    World& world_;
    float listenerVolume_ = 1;
    std::unordered_map<std::string, float> clipLengths_;
    std::vector<ClipAtPoint> clipsAtPoint_;
    std::int64_t clipsAtPointTotal_ = 0;
    Ref<Camera> main_;
    std::int64_t cameraFrame_ = -1;
    bool cameraDirty_ = true;
};

}  // namespace pl
