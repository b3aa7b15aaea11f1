#pragma once
// The desktop window: SDL2 with an OpenGL 3.3 core context (functions through libepoxy), resizable,
// swapping at the display's rate unless told not to. Its events go to DesktopControls in pixels from
// the bottom left of the drawable area, the way pl::Input counts them.
#include <memory>
#include <string>

#include "platform/window/image.h"

namespace pl {

class DesktopControls;

struct WindowOptions {
    std::string title = "packlife";
    int width = 1280;
    int height = 720;
    bool vsync = true;
};

class GameWindow {
public:
    // None, with the reason, when there is no display or no OpenGL 3.3.
    static std::unique_ptr<GameWindow> Open(const WindowOptions& options, std::string& error);
    // Why no window can open here (no display named in the environment), or empty.
    static std::string NoDisplayReason();
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    // Hands the pending events to `controls`; false once the player has closed the window.
    bool PollEvents(DesktopControls& controls);
    // The drawable size in pixels (it follows resizes).
    int width() const;
    int height() const;
    void Swap();
    // What the back buffer holds now (call after drawing, before Swap).
    Image ReadPixels() const;
    // The OpenGL renderer and version, for the summary.
    std::string description() const;

private:
    GameWindow() = default;
    void* window_ = nullptr;
    void* context_ = nullptr;
    bool closed_ = false;
};

}  // namespace pl
