/*
 * Keeps shader parameters in four separate lists, each searched by name from the front. Getters
 * use FindProperty and fall back to a default without adding anything; setters use Property, which
 * creates a missing record first. The lists are independent, so one name can be both a float and a
 * colour.
 */
#include "platform/media/material.h"

namespace pl {

namespace {

template <class R>
const R* FindProperty(const std::vector<R>& list, const std::string& name) {
    for (const auto& r : list)
        if (r.name == name) return &r;
    return nullptr;
}

// Returns the first record with this name, or appends a default one. The reference points into the
// vector, and a later append may move the elements, so the setters assign through it at once and
// don't keep it.
template <class R>
R& Property(std::vector<R>& list, const std::string& name) {
    for (auto& r : list)
        if (r.name == name) return r;
    list.push_back(R{});
    list.back().name = name;
    return list.back();
}

}  // namespace

float Material::GetFloat(const std::string& name) const {
    const auto* p = FindProperty(floats, name);
    return p ? p->value : 0.0f;
}
void Material::SetFloat(const std::string& name, float v) {
    Property(floats, name).value = v;
}

Color Material::GetColor(const std::string& name) const {
    if (const auto* p = FindProperty(colors, name)) return p->value;
    return name == kColor ? Color::white() : Color::clear();
}
void Material::SetColor(const std::string& name, const Color& c) {
    Property(colors, name).value = c;
}

Vector4 Material::GetVector(const std::string& name) const {
    const auto* p = FindProperty(vectors, name);
    return p ? p->value : Vector4{};
}
void Material::SetVector(const std::string& name, const Vector4& v) {
    Property(vectors, name).value = v;
}

std::string Material::GetTexture(const std::string& name) const {
    const auto* p = FindProperty(textures, name);
    return p ? p->texture : std::string();
}
void Material::SetTexture(const std::string& name, const std::string& texture) {
    Property(textures, name).texture = texture;
}

Vector2 Material::GetTextureOffset(const std::string& name) const {
    const auto* p = FindProperty(textures, name);
    return p ? p->offset : Vector2{};
}
void Material::SetTextureOffset(const std::string& name, const Vector2& o) {
    // Setting an offset alone creates the whole texture record, with scale (1, 1), and HasProperty
    // is true for the name from then on.
    Property(textures, name).offset = o;
}

Vector2 Material::GetTextureScale(const std::string& name) const {
    const auto* p = FindProperty(textures, name);
    return p ? p->scale : Vector2{1, 1};
}
void Material::SetTextureScale(const std::string& name, const Vector2& s) {
    Property(textures, name).scale = s;
}

bool Material::HasProperty(const std::string& name) const {
    return FindProperty(floats, name) || FindProperty(colors, name) || FindProperty(vectors, name) ||
           FindProperty(textures, name);
}

void Material::CopyPropertiesFrom(const Material& other) {
    if (&other == this) return;
    shader = other.shader;
    renderQueue = other.renderQueue;
    // The lists are replaced, not merged: a parameter set only on this material is gone
    // afterwards.
    floats = other.floats;
    colors = other.colors;
    vectors = other.vectors;
    textures = other.textures;
}

}  // namespace pl
