/*
 * Reads the window's layout, then runs the ordinary session with a host that plays its frames in a
 * window. RunSession does the setup and calls WindowHost::Play once the scene is loaded; Play
 * opens the window, runs the loop and takes the last picture, and RunSession then saves and sums
 * up. The layout is read first, so a bad layout file ends the command before the save or a
 * recording is touched.
 */
#include "app/play/play_session.h"

#include <cstdio>
#include <memory>

#include "app/run_session.h"
#include "platform/core/world.h"
#include "platform/scene/scene_error.h"
#include "platform/script/script_runner.h"
#include "platform/window/desktop_controls.h"
#include "platform/window/game_window.h"
#include "platform/window/play_loop.h"
#include "platform/window/window_layout.h"

namespace {

class WindowHost : public SessionHost {
public:
    // Options and inspector are held by reference and must outlive the host, which PlaySession
    // ensures by keeping the host inside its own call.
    WindowHost(const PlayOptions& o, pl::WindowLayout layout, const PlayInspector& inspect)
        : o_(o), layout_(std::move(layout)), inspect_(inspect) {}

    int Play(pl::World& world, pl::ScriptRunner* script, std::ostream& out, std::ostream& err) override {
        const bool screenshot = !o_.screenshot.empty();
        pl::WindowOptions wo;
        wo.width = o_.width;
        wo.height = o_.height;
        // A screenshot run neither waits for the display nor paces itself (see `paced` below): its
        // frames have a fixed length, so waiting would only make it slower.
        wo.vsync = !screenshot;
        std::string error;
        std::unique_ptr<pl::GameWindow> window = pl::GameWindow::Open(wo, error);
        if (!window) {
            err << "packlife: " << error << '\n';
            return 1;
        }
        pl::DesktopControls controls(world, layout_);
        pl::PlayLoop loop(world, *window, controls);
        pl::PlayLoopOptions lo;
        // Without --seconds, run.seconds still holds the headless default of 180, which must not
        // end a window session; -1 is passed instead.
        lo.seconds = o_.secondsGiven ? o_.run.seconds : -1;
        lo.fps = o_.run.fps;
        // A script, a screenshot or a recording must come out the same every time: fixed frames, as
        // headless.
        lo.fixedFrames = script != nullptr || screenshot || !o_.run.record.empty();
        lo.paced = !screenshot;
        lo.stopAfterScript = screenshot;
        const pl::PlayStats stats = loop.Run(lo, script);
        if (stats.sceneFailed) return 1;
        // Only a message: the status stays 0, unlike a headless run, where an unfinished script
        // gives 1. Closing the window is the player's choice and prints nothing.
        if (script && !script->finished() && !stats.closed)
            err << "packlife: the play ended before the script did (it was at line " << script->line()
                << ")\n";

        // The window closes when `window` goes out of scope at the end of Play, so the picture has
        // to be captured and inspected before that.
        if (screenshot || inspect_) {
            const pl::Image picture = loop.Capture();
            if (screenshot && !picture.WritePng(o_.screenshot, error)) {
                err << "packlife: " << error << '\n';
                return 1;
            }
            if (inspect_) inspect_(world, picture);
        }
        // The frame times belong to the summary, so --quiet keeps them.
        char line[384];
        // The frame time is the sum of the two parts: 4.00 ms of world and 2.50 ms of drawing
        // print as 6.50 ms. A very long window description is cut at the buffer's end.
        std::snprintf(line, sizeof line,
                      "window %dx%d on %s: %lld frames, frame time %.2f ms (world %.2f ms, drawing %.2f ms), "
                      "worst %.1f ms; %.0f triangles a frame (terrain %.0f)",
                      window->width(), window->height(), window->description().c_str(),
                      static_cast<long long>(stats.frames), stats.worldMs + stats.drawMs, stats.worldMs,
                      stats.drawMs, stats.worstFrameMs, stats.triangles, stats.terrainTriangles);
        out << line << '\n';
        return 0;
    }

private:
    const PlayOptions& o_;
    pl::WindowLayout layout_;
    const PlayInspector& inspect_;
};

}  // namespace

int PlaySession(const PlayOptions& o, std::ostream& out, std::ostream& err, const PlayInspector& inspect) {
    pl::WindowLayout layout;
    const std::string layoutPath = o.layout.empty() ? AssetPath("window.json") : o.layout;
    try {
        layout = pl::WindowLayout::ReadFile(layoutPath);
    } catch (const pl::SceneError& e) {
        err << "packlife: " << e.what() << '\n';
        return 1;
    }
    WindowHost host(o, std::move(layout), inspect);
    return RunSession(o.run, out, err, &host);
}
