/*
 * Turns label text into OpenGL textures and keeps them from frame to frame. Get looks a text up by
 * content, pixel size and wrap width; on a miss it renders the text in white, uploads it and
 * stores the entry. A hit stamps the entry with the current frame number, and EndFrame, meant to
 * run once a frame, removes entries whose stamp is too old and then advances the number. The GL
 * calls need a current context, also in the destructor.
 */
#include "platform/window/text_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <filesystem>

namespace pl {

namespace {
// Frames a texture survives unused, so a label that blinks does not rebuild its text every time.
constexpr std::int64_t kKeepFrames = 90;
// Longer texts are cut; a label is never a book.
constexpr size_t kMaxText = 4000;
}  // namespace

TextCache::TextCache(std::string fontPath) : fontPath_(std::move(fontPath)) {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        problem_ = std::string("text cannot be drawn: ") + TTF_GetError();
        return;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fontPath_, ec)) {
        problem_ = "text cannot be drawn: no font at " + fontPath_;
        return;
    }
    available_ = true;
}

TextCache::~TextCache() {
    for (auto& [key, e] : entries_) glDeleteTextures(1, &e.tex.texture);
    // Fonts must be closed while SDL2_ttf is still running, so this comes before TTF_Quit.
    for (auto& [size, font] : fonts_)
        if (font) TTF_CloseFont(static_cast<TTF_Font*>(font));
    if (TTF_WasInit()) TTF_Quit();
}

void* TextCache::Font(int pixels) {
    auto it = fonts_.find(pixels);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(fontPath_.c_str(), pixels);
    if (!f) problem_ = std::string("cannot open the font: ") + TTF_GetError();
    // A failed open is stored as null too, so the file is not tried again for that size at every
    // frame.
    fonts_[pixels] = f;
    return f;
}

const TextTexture* TextCache::Get(const std::string& text, int pixels, int wrapWidth) {
    if (!available_ || text.empty()) return nullptr;
    pixels = std::clamp(pixels, kMinPixels, kMaxPixels);
    wrapWidth = std::max(wrapWidth, 0);
    const std::string shown = text.size() > kMaxText ? text.substr(0, kMaxText) : text;
    Key key{shown, pixels, wrapWidth};
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        // Map nodes do not move, so the pointer holds until EndFrame erases the entry.
        return &it->second.tex;
    }
    auto* font = static_cast<TTF_Font*>(Font(pixels));
    if (!font) return nullptr;
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* drawn = wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, shown.c_str(), white,
                                                                        static_cast<Uint32>(wrapWidth))
                                       : TTF_RenderUTF8_Blended(font, shown.c_str(), white);
    if (!drawn) return nullptr;
    // Bytes in R, G, B, A order whatever the machine's word order, as OpenGL reads them.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) return nullptr;
    Entry e;
    e.tex.width = rgba->w;
    e.tex.height = rgba->h;
    e.lastUsed = frame_;
    glGenTextures(1, &e.tex.texture);
    glBindTexture(GL_TEXTURE_2D, e.tex.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // The pitch is in bytes and GL wants pixels, so a pitch of 256 gives 64. It is set back to 0
    // below, or later uploads would read their rows with this length.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    SDL_FreeSurface(rgba);
    auto [it, inserted] = entries_.emplace(std::move(key), e);
    return &it->second.tex;
}

void TextCache::EndFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A text last asked for in frame 10 survives the end of frame 100 (90 is not above 90) and
        // goes at the end of frame 101.
        if (frame_ - it->second.lastUsed > kKeepFrames) {
            glDeleteTextures(1, &it->second.tex.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

}  // namespace pl
