/*
 * Paints the gathered items back to front with blending and no depth test, so list order alone
 * decides what covers what. Flat shapes collect in batch_ as triangles, and Flush sends them in
 * one draw call. Text needs its own texture, so DrawText flushes first and then draws straight
 * away. Both paths refill the same vertex buffer and use the same eight-float vertex.
 */
#include "platform/window/hud_renderer.h"

#include <epoxy/gl.h>

#include <cmath>

#include "platform/window/shader_sources.h"
#include "platform/window/vertex_layout.h"

namespace pl {

namespace {
// In pixels with y pointing up, so the shadow falls to the lower right.
const Vector2 kShadowOffset{1, -1};
constexpr float kShadowAlpha = 0.6f;
}  // namespace

HudRenderer::HudRenderer() : program_(shaders::kHudVertex, shaders::kHudFragment) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    // Position, texture coordinates and colour. Triangle, TexturedQuad and the division by 8 in
    // Flush all depend on this layout.
    SetFloatVertexLayout({2, 2, 4});
    glBindVertexArray(0);
}

HudRenderer::~HudRenderer() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

// Texture coordinates are zero because Flush draws the batch with uTextured off.
void HudRenderer::Triangle(Vector2 a, Vector2 b, Vector2 c, const Color& k) {
    for (const Vector2& p : {a, b, c}) batch_.insert(batch_.end(), {p.x, p.y, 0, 0, k.r, k.g, k.b, k.a});
}

void HudRenderer::Flush() {
    if (batch_.empty()) return;
    // Set on each flush, because TexturedQuad leaves it at 1.
    program_.Set("uTextured", 0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(float)), batch_.data(),
                 GL_STREAM_DRAW);
    // One quad is 48 floats, which makes 6 vertices.
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size() / 8));
    glBindVertexArray(0);
    batch_.clear();
}

void HudRenderer::TexturedQuad(const ScreenRect& r, const Color& k, unsigned texture) {
    // The texture's first row is the top of the text.
    const float v[] = {r.min.x, r.min.y, 0,   1,   k.r,     k.g,     k.b, k.a, r.max.x, r.min.y, 1,   1,
                       k.r,     k.g,     k.b, k.a, r.max.x, r.max.y, 1,   0,   k.r,     k.g,     k.b, k.a,
                       r.min.x, r.min.y, 0,   1,   k.r,     k.g,     k.b, k.a, r.max.x, r.max.y, 1,   0,
                       k.r,     k.g,     k.b, k.a, r.min.x, r.max.y, 0,   0,   k.r,     k.g,     k.b, k.a};
    program_.Set("uTextured", 1);
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof v, v, GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, 6);
    glBindVertexArray(0);
}

void HudRenderer::DrawText(const HudItem& item) {
    const int wrap = static_cast<int>(std::floor(item.rect.size().x));
    const TextTexture* t = text_.Get(item.text, static_cast<int>(std::lround(item.fontPixels)), wrap);
    // Without a texture nothing is drawn, and the batch can go on growing.
    if (!t) return;
    // Shapes queued so far belong under this text, so they must be drawn before it.
    Flush();
    // Centred in the label's rectangle, on whole pixels so the glyphs stay sharp.
    const Vector2 c = item.rect.center();
    // A texture 101 pixels wide centred at 200 would start at 149.5; rounding puts it at 150.
    const Vector2 min{std::round(c.x - static_cast<float>(t->width) * 0.5f),
                      std::round(c.y - static_cast<float>(t->height) * 0.5f)};
    const ScreenRect r{min, min + Vector2{static_cast<float>(t->width), static_cast<float>(t->height)}};
    // The shadow goes first so the text covers it, and its alpha follows the text's, so both fade
    // together.
    TexturedQuad({r.min + kShadowOffset, r.max + kShadowOffset}, {0, 0, 0, item.color.a * kShadowAlpha},
                 t->texture);
    TexturedQuad(r, item.color, t->texture);
}

void HudRenderer::Draw(const std::vector<HudItem>& items, int width, int height) {
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    program_.Use();
    program_.Set("uScreen", Mat4::Screen(static_cast<float>(width), static_cast<float>(height)));
    // The sampler reads texture unit 0, so that unit must be the active one when TexturedQuad
    // binds its texture.
    program_.Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    for (const HudItem& item : items) {
        switch (item.kind) {
            case HudItem::Kind::Quad: {
                const ScreenRect& r = item.rect;
                Triangle(r.min, {r.max.x, r.min.y}, r.max, item.color);
                Triangle(r.min, r.max, {r.min.x, r.max.y}, item.color);
                break;
            }
            case HudItem::Kind::Polygon:
                // A fan of n points gives n - 2 triangles, so five points give three and fewer
                // than three give none.
                for (size_t i = 1; i + 1 < item.polygon.size(); ++i)
                    Triangle(item.polygon[0], item.polygon[i], item.polygon[i + 1], item.color);
                break;
            case HudItem::Kind::Text:
                DrawText(item);
                break;
        }
    }
    // Shapes after the last text are still waiting in the batch.
    Flush();
    // Blending off and depth testing on are set outright for whatever draws next, not restored
    // from saved values.
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    text_.EndFrame();
}

}  // namespace pl
