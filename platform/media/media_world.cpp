/*
 * Holds media state shared by the whole world: clip lengths, clips played at a point and the main
 * camera. Clips are never ticked; whether one is playing follows from comparing its stored end
 * with real time.
 */
#include "platform/media/media_world.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/media/bounded_log.h"
#include "platform/media/camera.h"

namespace pl {

namespace {
constexpr size_t kClipsAtPointKept = 512;
}

float MediaWorld::ClipLength(const std::string& clip) const {
    auto it = clipLengths_.find(clip);
    return it == clipLengths_.end() ? defaultClipLength : it->second;
}

void MediaWorld::SetClipLength(const std::string& clip, float seconds) {
    clipLengths_[clip] = std::max(0.0f, seconds);
}

void MediaWorld::PlayClipAtPoint(const std::string& clip, const Vector3& position, float volume) {
    if (clip.empty()) return;
    const double now = world_.time().unscaledTimeAsDouble();
    // The end time is fixed here, so a later SetClipLength does not affect a clip already started.
    AppendBounded(clipsAtPoint_, {clip, position, Mathf::Clamp01(volume), now, now + ClipLength(clip)},
                  kClipsAtPointKept);
    ++clipsAtPointTotal_;
}

int MediaWorld::clipsAtPointPlaying() const {
    const double now = world_.time().unscaledTimeAsDouble();
    return static_cast<int>(std::count_if(clipsAtPoint_.begin(), clipsAtPoint_.end(),
                                          [&](const ClipAtPoint& c) { return c.endTime > now; }));
}

Camera* MediaWorld::mainCamera() {
    const std::int64_t frame = world_.time().frameCount();
    // A result of none is cached too, so without a main camera the search runs once a frame unless
    // marked dirty. A cached camera that gets disabled forces a new search within the same frame.
    if (!cameraDirty_ && cameraFrame_ == frame && (!main_ || main_->isActiveAndEnabled())) return main_.get();
    main_.reset();
    for (Camera* c : world_.FindObjectsOfType<Camera>())
        if (c->enabled() && c->CompareTag("MainCamera") && !c->IsDestroyPending()) {
            main_ = Ref<Camera>(c);
            break;
        }
    cameraFrame_ = frame;
    cameraDirty_ = false;
    return main_.get();
}

// Clip lengths and the running total of played clips are not reset here.
void MediaWorld::OnSceneUnload() {
    render = RenderSettings{};
    clipsAtPoint_.clear();
    main_.reset();
    cameraDirty_ = true;
}

}  // namespace pl
