/*
 * Reads the window's layout from JSON and answers questions about names: their colours and whether
 * they go without a caption. Parse and ReadFile both get a document from SceneLoader and hand it
 * to FromJson, which goes through the keys and fills a fresh WindowLayout. A LayoutContext carries
 * the file name and the current JSON pointer, so a refused value throws a SceneError that says
 * where it was, and the partly filled result is dropped.
 */
#include "platform/window/window_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "platform/core/field_codec.h"
#include "platform/core/input_quote.h"
#include "platform/scene/scene_loader.h"

namespace pl {

namespace {

// Reads values with the scene files' own codecs, so colours and numbers mean what they mean there.
class LayoutContext : public FieldLoadContext {
public:
    // Only a reference is kept, so the file name must outlive the context; FromJson's parameter
    // does.
    explicit LayoutContext(const std::string& file) : file_(file) {}
    [[noreturn]] void Fail(const std::string& reason) const override {
        throw SceneError(file_, pointer, reason);
    }
    void ResolveObject(const std::string&, std::function<void(GameObject&)>) override {
        Fail("references are not allowed here");
    }

private:
    const std::string& file_;
};

template <class T>
void Read(const Json& doc, const char* key, T& out, LayoutContext& ctx) {
    // The scope puts the key into the pointer while the value loads, so a failure names the right
    // place.
    PointerScope scope(ctx, key);
    FieldCodec<T>::Load(out, doc.at(key), ctx);
}

// A hue picked from the name; light and greyish, so an unknown texture never glares.
Color NamedColor(std::string_view name) {
    // FNV-1a over the bytes: the same name gives the same colour in every run.
    std::uint32_t h = 2166136261u;
    for (char ch : name) h = (h ^ static_cast<unsigned char>(ch)) * 16777619u;
    const float hue = static_cast<float>(h % 360u) / 60.0f;
    const float s = 0.35f, v = 0.7f;
    // HSV to RGB with the hue in sixths of the circle. A hash with remainder 200 gives hue 3.33, c
    // 0.245, x 0.163 and m 0.455, so case 3 leads to about (0.455, 0.618, 0.7).
    const float c = v * s, x = c * (1 - std::fabs(std::fmod(hue, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    return {r + m, g + m, b + m, 1};
}

}  // namespace

Color WindowLayout::Swatch(std::string_view name) const {
    if (name.empty()) return Color::white();
    if (auto it = swatches.find(std::string(name)); it != swatches.end()) return it->second;
    return NamedColor(name);
}

bool WindowLayout::Uncaptioned(std::string_view spriteName) const {
    return std::find(uncaptioned.begin(), uncaptioned.end(), spriteName) != uncaptioned.end();
}

WindowLayout WindowLayout::FromJson(const Json& doc, const std::string& fileName) {
    LayoutContext ctx(fileName);
    if (!doc.is_object()) ctx.Fail("expected an object");
    WindowLayout out;
    for (const auto& [key, value] : doc.items()) {
        if (key == "stick") {
            Read(doc, "stick", out.stick, ctx);
        } else if (key == "stickReach") {
            Read(doc, "stickReach", out.stickReach, ctx);
            // Written as a negated range so that NaN, for which both comparisons are false, is
            // refused too. Read's scope has ended by now, so the key is put back for the message.
            if (!(out.stickReach > 0 && out.stickReach <= 10000)) {
                PointerScope scope(ctx, key);
                ctx.Fail("expected a reach above 0 and at most 10000");
            }
        } else if (key == "actions") {
            Read(doc, "actions", out.actions, ctx);
        } else if (key == "menu") {
            if (value.is_string()) {
                out.menu.push_back(value.get<std::string>());
            } else {
                Read(doc, "menu", out.menu, ctx);
            }
        } else if (key == "focus") {
            Read(doc, "focus", out.focus, ctx);
        } else if (key == "jump") {
            Read(doc, "jump", out.jump, ctx);
        } else if (key == "uncaptioned") {
            Read(doc, "uncaptioned", out.uncaptioned, ctx);
        } else if (key == "swatches") {
            PointerScope scope(ctx, key);
            if (!value.is_object()) ctx.Fail("expected an object of names to colours");
            for (const auto& [name, colour] : value.items()) {
                PointerScope inner(ctx, name);
                Color c;
                FieldCodec<Color>::Load(c, colour, ctx);
                if (!std::isfinite(c.r) || !std::isfinite(c.g) || !std::isfinite(c.b) || !std::isfinite(c.a))
                    ctx.Fail("expected a finite colour");
                out.swatches[name] = c;
            }
        } else {
            // An unknown key stops the load, so a misspelt one cannot pass for one left out.
            PointerScope scope(ctx, key);
            ctx.Fail("unknown key " + QuoteInput(key));
        }
    }
    return out;
}

WindowLayout WindowLayout::Parse(std::string_view text, const std::string& fileName) {
    return FromJson(SceneLoader::Parse(text, fileName), fileName);
}

WindowLayout WindowLayout::ReadFile(const std::string& path) {
    return FromJson(SceneLoader::ReadFile(path), path);
}

}  // namespace pl
