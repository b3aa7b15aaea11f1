/*
 * Runs the game frame by frame and measures it. Each pass takes in window events, checks whether
 * to stop, feeds the script and controls into the input, steps the world and then draws it. Input
 * has to be in place before World::Frame, and drawing comes after it so that the picture shows the
 * new state. The same Draw serves the loop and Capture, which differ in when the buffers are
 * swapped.
 */
#include "platform/window/play_loop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/scene/scene_catalog.h"
#include "platform/script/script_runner.h"
#include "platform/window/desktop_controls.h"
#include "platform/window/game_window.h"
#include "platform/window/hud_gather.h"
#include "platform/window/hud_renderer.h"
#include "platform/window/scene_gather.h"
#include "platform/window/scene_renderer.h"

namespace pl {

namespace {
using Clock = std::chrono::steady_clock;
double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}
}  // namespace

// Defined here so that the header needs no renderer headers; the destructor is defaulted in this
// file because unique_ptr needs the complete type to delete it.
struct PlayLoop::Renderers {
    SceneRenderer scene;
    HudRenderer hud;
};

PlayLoop::PlayLoop(World& world, GameWindow& window, DesktopControls& controls)
    : world_(world), window_(window), controls_(controls), renderers_(std::make_unique<Renderers>()) {}

PlayLoop::~PlayLoop() = default;

void PlayLoop::Draw(bool swap) {
    const int w = window_.width(), h = window_.height();
    const SceneFrame frame =
        SceneGather::Gather(world_, controls_.layout(), static_cast<float>(w) / static_cast<float>(h));
    renderers_->scene.Draw(frame, controls_.layout(), w, h);
    // Drawn after the scene so that the interface lies over it.
    renderers_->hud.Draw(HudGather::Gather(world_, controls_.layout()), w, h);
    if (swap) window_.Swap();
}

Image PlayLoop::Capture() {
    Draw(false);
    // Read before the swap, since OpenGL leaves the back buffer's contents undefined after one.
    Image img = window_.ReadPixels();
    window_.Swap();
    return img;
}

PlayStats PlayLoop::Run(const PlayLoopOptions& o, ScriptRunner* script) {
    PlayStats stats;
    Input& input = world_.Service<Input>();
    auto& scenes = world_.Service<SceneCatalog>();
    const int fps = std::clamp(o.fps, 1, 1000);
    const float fixedDt = 1.0f / static_cast<float>(fps);
    const Clock::time_point start = Clock::now();
    // Starting at start makes the first real-time frame last almost nothing.
    Clock::time_point last = start;
    bool scripted = script != nullptr;
    double worldTotal = 0, drawTotal = 0, triangles = 0, terrainTriangles = 0;
    while (true) {
        if (!window_.PollEvents(controls_)) {
            stats.closed = true;
            break;
        }
        const Clock::time_point now = Clock::now();
        if (o.seconds >= 0 && std::chrono::duration<double>(now - start).count() >= o.seconds &&
            !o.fixedFrames)
            break;
        // Fixed runs count game time, not the clock: 2 seconds at 60 fps is 120 frames, however
        // long they take to compute.
        if (o.seconds >= 0 && o.fixedFrames && static_cast<double>(stats.frames) * fixedDt >= o.seconds)
            break;
        // The window's size is the screen the game lays its interface out on and its cameras see.
        input.screenWidth = window_.width();
        input.screenHeight = window_.height();
        // Once BeforeFrame returns false the script is not called again.
        if (scripted) scripted = script->BeforeFrame();
        // Leaves before the world steps, so what the last frame produced stays as it was for
        // Capture.
        if (!scripted && script && o.stopAfterScript) break;
        controls_.BeforeFrame();

        // Real frames are capped at 1 second, so a long stall does not reach the world as one huge
        // step.
        float dt = fixedDt;
        if (!o.fixedFrames)
            dt = static_cast<float>(std::min(std::chrono::duration<double>(now - last).count(), 1.0));
        last = now;

        const Clock::time_point t0 = Clock::now();
        world_.Frame(dt);
        const Clock::time_point t1 = Clock::now();
        // A failed scene change ends the run before this frame is drawn or counted.
        if (!scenes.lastError().empty()) {
            stats.sceneFailed = true;
            break;
        }
        Draw(true);
        const Clock::time_point t2 = Clock::now();
        worldTotal += Ms(t1 - t0);
        drawTotal += Ms(t2 - t1);
        // Covers the world and the drawing, not the pacing wait below.
        stats.worstFrameMs = std::max(stats.worstFrameMs, Ms(t2 - t0));
        const SceneRenderer::Stats& drawn = renderers_->scene.stats();
        terrainTriangles += static_cast<double>(drawn.terrainTriangles);
        triangles += static_cast<double>(drawn.terrainTriangles + drawn.shapeTriangles);
        ++stats.frames;

        if (o.fixedFrames && o.paced) {
            // Keep a scripted run at the speed it would be played at.
            const auto due =
                start + std::chrono::duration_cast<Clock::duration>(
                            std::chrono::duration<double>(static_cast<double>(stats.frames) * fixedDt));
            // Due times are counted from the start, so one late frame is made up by shorter waits
            // instead of delaying the rest. At 60 fps frame 3 is due at 50 ms.
            const auto wait = due - Clock::now();
            if (wait > Clock::duration::zero())
                SDL_Delay(
                    static_cast<Uint32>(std::chrono::duration_cast<std::chrono::milliseconds>(wait).count()));
        }
    }
    stats.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (stats.frames > 0) {
        stats.worldMs = worldTotal / static_cast<double>(stats.frames);
        stats.drawMs = drawTotal / static_cast<double>(stats.frames);
        stats.triangles = triangles / static_cast<double>(stats.frames);
        stats.terrainTriangles = terrainTriangles / static_cast<double>(stats.frames);
    }
    return stats;
}

}  // namespace pl
