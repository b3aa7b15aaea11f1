/*
 * Opens an SDL window with an OpenGL context, passes its events to the desktop controls and shows
 * or reads back what was drawn. Open is the way in: it either returns a window whose context is
 * ready or fills in the error and returns null. After that, each frame polls events, draws, and
 * swaps; a picture of the frame has to be read between drawing and swapping. Sizes and pointer
 * positions are in drawable pixels, which can outnumber window points on dense screens.
 */
#include "platform/window/game_window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "platform/window/desktop_controls.h"

namespace pl {

namespace {

// SDL's key names ("Left Shift", "A", "Escape") in the input layer's spelling ("left shift", "a",
// "escape").
std::string KeyName(SDL_Keycode key) {
    // A key SDL has no name for gives an empty string, which KeyDown ignores.
    std::string name = SDL_GetKeyName(key);
    for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return name;
}

// SDL counts the middle button as 2 and the right as 3, while the input takes right as 1 and
// middle as 2. Extra buttons give -1, which PollEvents drops.
int MouseButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

std::string GameWindow::NoDisplayReason() {
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        // A variable set to nothing counts as not set.
        return v && *v;
    };
    // A driver named by hand (offscreen, kmsdrm) needs no display; leave that to SDL.
    if (set("SDL_VIDEODRIVER") || set("DISPLAY") || set("WAYLAND_DISPLAY")) return {};
    return "no display: DISPLAY is not set (to play without one, run it under xvfb-run; see the README)";
}

std::unique_ptr<GameWindow> GameWindow::Open(const WindowOptions& o, std::string& error) {
    // Probing for a display that is not there makes the system libraries print noise of their own
    // (about XDG_RUNTIME_DIR, say); a missing display is said once, plainly.
    if (std::string reason = NoDisplayReason(); !reason.empty()) {
        error = reason;
        return nullptr;
    }
    // With only an X display, SDL need not try Wayland first (and complain when it is not there).
    if (!std::getenv("SDL_VIDEODRIVER") && !std::getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // These must be set before the window is created, since SDL chooses the window's pixel format
    // from them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // From here on an early return destroys this object, and its destructor undoes the video start
    // and whatever else was made so far.
    std::unique_ptr<GameWindow> w(new GameWindow);
    w->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::clamp(o.width, 64, 16384), std::clamp(o.height, 64, 16384),
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    w->context_ = SDL_GL_CreateContext(static_cast<SDL_Window*>(w->window_));
    if (!w->context_) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    // Needs the context to be current, which creating it has done. The version is ten times the
    // major plus the minor, so 31 reads "3.1" in the message.
    if (epoxy_gl_version() < 33) {
        error = "no OpenGL 3.3 core context (the driver gives " + std::to_string(epoxy_gl_version() / 10) +
                "." + std::to_string(epoxy_gl_version() % 10) + ")";
        return nullptr;
    }
    // Late swap tearing where the driver has it, else plain vsync; no vsync for runs against the clock.
    if (o.vsync) {
        if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    } else {
        SDL_GL_SetSwapInterval(0);
    }
    return w;
}

GameWindow::~GameWindow() {
    // The context goes before the window it draws to. The final SDL_Quit ends all of SDL, so
    // nothing else in the process may still be using it.
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
}

int GameWindow::width() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &w, &h);
    // At least 1, so callers can divide by the size even when the window has no area.
    return std::max(w, 1);
}

int GameWindow::height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &w, &h);
    return std::max(h, 1);
}

bool GameWindow::PollEvents(DesktopControls& controls) {
    auto* win = static_cast<SDL_Window*>(window_);
    int ww = 1, wh = 1;
    SDL_GetWindowSize(win, &ww, &wh);
    // Window points to drawable pixels, origin bottom left.
    const float sx = static_cast<float>(width()) / static_cast<float>(std::max(ww, 1));
    const float sy = static_cast<float>(height()) / static_cast<float>(std::max(wh, 1));
    // SDL measures y down from the top. With an 800 x 600 window drawn at 1600 x 1200, a click at
    // (100, 50) becomes (200, 1100).
    auto at = [&](int x, int y) {
        return Vector2{static_cast<float>(x) * sx, static_cast<float>(wh - y) * sy};
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                // The loop still drains the remaining events; closed_ is never cleared here, so
                // each later call returns false as well.
                closed_ = true;
                break;
            case SDL_KEYDOWN:
                // Repeats are dropped because KeyDown passes each call on, and a held key would
                // press again and again.
                if (!e.key.repeat) controls.KeyDown(KeyName(e.key.keysym.sym));
                break;
            case SDL_KEYUP:
                controls.KeyUp(KeyName(e.key.keysym.sym));
                break;
            case SDL_MOUSEMOTION:
                controls.PointerMove(at(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (int b = MouseButton(e.button.button); b >= 0)
                    controls.PointerDown(b, at(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (int b = MouseButton(e.button.button); b >= 0)
                    controls.PointerUp(b, at(e.button.x, e.button.y));
                break;
            case SDL_MOUSEWHEEL: {
                // A flipped wheel reports the opposite sign, which is turned back here. Touchpads
                // can send fractions: half a notch spreads a pinch by 15 pixels.
                const float notches =
                    e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
                controls.Wheel(notches);
                break;
            }
            case SDL_WINDOWEVENT:
                // Lifts made while another window has the focus may not arrive here, which would
                // leave keys stuck down.
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) controls.ReleaseAll();
                break;
            default:
                break;
        }
    }
    return !closed_;
}

void GameWindow::Swap() {
    SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
}

// Call it after drawing and before Swap, because the back buffer's contents are undefined once
// swapped. The window's own framebuffer must be bound, as GL_BACK names no buffer of an offscreen
// one.
Image GameWindow::ReadPixels() const {
    const int w = width(), h = height();
    std::vector<std::uint8_t> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // OpenGL returns the bottom row first.
    return Image::FromBottomUp(w, h, rgba);
}

std::string GameWindow::description() const {
    // glGetString gives null on failure, and a string can't be built from null, hence the "?"
    // below.
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return std::string(renderer ? renderer : "?") + ", OpenGL " + (version ? version : "?");
}

}  // namespace pl
