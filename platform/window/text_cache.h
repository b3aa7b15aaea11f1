#pragma once
// Label text as OpenGL textures, drawn with SDL2_ttf from one TrueType font. A texture is kept while
// its text is shown and dropped a little after it stops being asked for; fonts are opened once per
// pixel size. Without the font file, text is simply not drawn (the window says so once).
#include <cstdint>
#include <map>
#include <string>
#include <tuple>

namespace pl {

struct TextTexture {
    unsigned texture = 0;
    int width = 0, height = 0;
};

class TextCache {
public:
    static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr int kMinPixels = 6;
    static constexpr int kMaxPixels = 160;

    explicit TextCache(std::string fontPath = kDefaultFont);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    bool available() const { return available_; }
    const std::string& problem() const { return problem_; }
    // The text's texture, wrapped at `wrapWidth` pixels (0: one line); none for empty text or when
    // the font is missing.
    const TextTexture* Get(const std::string& text, int pixels, int wrapWidth);
    // Drops textures not asked for during the last few frames.
    void EndFrame();

private:
    using Key = std::tuple<std::string, int, int>;
    struct Entry {
        TextTexture tex;
        std::int64_t lastUsed = 0;
    };
    void* Font(int pixels);

    std::string fontPath_;
    bool available_ = false;
    std::string problem_;
    std::map<int, void*> fonts_;
    std::map<Key, Entry> entries_;
    std::int64_t frame_ = 0;
};

}  // namespace pl
