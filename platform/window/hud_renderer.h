#pragma once
// Draws the interface items over the scene, in their order: flat quads and fill fans in batches,
// text as textured quads (with a one-pixel shadow so it reads over a bright sky).
#include <vector>

#include "platform/window/hud_gather.h"
#include "platform/window/shader_program.h"
#include "platform/window/text_cache.h"

namespace pl {

class HudRenderer {
public:
    HudRenderer();
    ~HudRenderer();
    HudRenderer(const HudRenderer&) = delete;
    HudRenderer& operator=(const HudRenderer&) = delete;

    void Draw(const std::vector<HudItem>& items, int width, int height);
    const TextCache& text() const { return text_; }

private:
    void Triangle(Vector2 a, Vector2 b, Vector2 c, const Color& color);
    void Flush();
    void DrawText(const HudItem& item);
    void TexturedQuad(const ScreenRect& r, const Color& color, unsigned texture);

    ShaderProgram program_;
    TextCache text_;
    unsigned vao_ = 0, vbo_ = 0;
    std::vector<float> batch_;  // x, y, u, v, r, g, b, a per vertex
};

}  // namespace pl
