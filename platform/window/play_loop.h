#pragma once
// The window's frame loop: the window's events and the script's input go into pl::Input (through
// DesktopControls), the world runs one frame (its physics at the fixed step inside), then the scene
// and the interface are drawn and the buffers swapped.
//
// Frames last the real time between them, at the display's rate, except when the run must come out
// the same every time (a script plays, or a screenshot is asked for): then every frame is 1/fps
// seconds, as in a headless run, and `paced` decides whether they wait for the clock.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/window/image.h"
#include "platform/window/window_layout.h"

namespace pl {

class World;
class ScriptRunner;
class GameWindow;
class DesktopControls;

struct PlayLoopOptions {
    double seconds = -1;  // real seconds of play at most; below 0: until the window closes
    int fps = 60;
    bool fixedFrames = false;
    bool paced = true;
    // Stop once the script is done (to take a screenshot of what it left).
    bool stopAfterScript = false;
};

struct PlayStats {
    std::int64_t frames = 0;
    double seconds = 0;  // real time the loop ran
    double worldMs = 0;  // mean time of one World::Frame
    double drawMs = 0;   // mean time to gather, draw and swap one frame
    double worstFrameMs = 0;
    double triangles = 0;         // mean triangles drawn a frame in the scene
    double terrainTriangles = 0;  // of which the terrain's
    bool closed = false;          // the player closed the window
    bool sceneFailed = false;
};

class PlayLoop {
public:
    PlayLoop(World& world, GameWindow& window, DesktopControls& controls);
    ~PlayLoop();
    PlayLoop(const PlayLoop&) = delete;
    PlayLoop& operator=(const PlayLoop&) = delete;

    // Plays until the window closes, the time is up, the script is done (with stopAfterScript) or a
    // scene change fails. Script failures throw ScriptError, as in a headless run.
    PlayStats Run(const PlayLoopOptions& options, ScriptRunner* script);
    // Draws the world as it is now (no frame runs) and reads the picture back.
    Image Capture();

private:
    void Draw(bool swap);
    struct Renderers;

    World& world_;
    GameWindow& window_;
    DesktopControls& controls_;
    std::unique_ptr<Renderers> renderers_;
};

}  // namespace pl
