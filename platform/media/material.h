#pragma once
// A material: a shader by name and its parameters by name (floats, colours, four-float vectors,
// textures by name with offset and scale). It is an asset on a scene object, shared by reference:
// every renderer that holds it sees a change (the water reflection setting writes the one water
// material). "_Color" and "_MainTex" are the main colour and texture.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/media/vector4.h"

namespace pl {

struct MaterialFloat {
    std::string name;
    float value = 0;
    static void Describe(RecordBuilder<MaterialFloat>& r) {
        r.Field("name", &MaterialFloat::name);
        r.Field("value", &MaterialFloat::value);
    }
};
struct MaterialColor {
    std::string name;
    Color value = Color::white();
    static void Describe(RecordBuilder<MaterialColor>& r) {
        r.Field("name", &MaterialColor::name);
        r.Field("value", &MaterialColor::value);
    }
};
struct MaterialVector {
    std::string name;
    Vector4 value;
    static void Describe(RecordBuilder<MaterialVector>& r) {
        r.Field("name", &MaterialVector::name);
        r.Field("value", &MaterialVector::value);
    }
};
struct MaterialTexture {
    std::string name;
    std::string texture;
    Vector2 offset;
    Vector2 scale{1, 1};
    static void Describe(RecordBuilder<MaterialTexture>& r) {
        r.Field("name", &MaterialTexture::name);
        r.Field("texture", &MaterialTexture::texture);
        r.Field("offset", &MaterialTexture::offset);
        r.Field("scale", &MaterialTexture::scale);
    }
};

class Material : public Component {
public:
    PL_COMPONENT(Material)
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kMainTex = "_MainTex";

    std::string shader = "Standard";
    int renderQueue = -1;
    std::vector<MaterialFloat> floats;
    std::vector<MaterialColor> colors;
    std::vector<MaterialVector> vectors;
    std::vector<MaterialTexture> textures;

    const std::string& materialName() const { return name(); }

    Color color() const { return GetColor(std::string(kColor)); }
    void SetColor(const Color& c) { SetColor(std::string(kColor), c); }
    std::string mainTexture() const { return GetTexture(std::string(kMainTex)); }
    void SetMainTexture(const std::string& texture) { SetTexture(std::string(kMainTex), texture); }
    Vector2 mainTextureOffset() const { return GetTextureOffset(std::string(kMainTex)); }
    void SetMainTextureOffset(const Vector2& o) { SetTextureOffset(std::string(kMainTex), o); }
    Vector2 mainTextureScale() const { return GetTextureScale(std::string(kMainTex)); }
    void SetMainTextureScale(const Vector2& s) { SetTextureScale(std::string(kMainTex), s); }

    // Unset parameters read as 0, (0, 0, 0, 0), no texture, offset 0 and scale 1; "_Color" as white.
    float GetFloat(const std::string& name) const;
    void SetFloat(const std::string& name, float v);
    Color GetColor(const std::string& name) const;
    void SetColor(const std::string& name, const Color& c);
    Vector4 GetVector(const std::string& name) const;
    void SetVector(const std::string& name, const Vector4& v);
    std::string GetTexture(const std::string& name) const;
    void SetTexture(const std::string& name, const std::string& texture);
    Vector2 GetTextureOffset(const std::string& name) const;
    void SetTextureOffset(const std::string& name, const Vector2& o);
    Vector2 GetTextureScale(const std::string& name) const;
    void SetTextureScale(const std::string& name, const Vector2& s);
    bool HasProperty(const std::string& name) const;
    // Takes the shader and every parameter of `other`.
    void CopyPropertiesFrom(const Material& other);

    static void Register(TypeBuilder<Material>& t) {
        t.Field("shader", &Material::shader);
        t.Field("renderQueue", &Material::renderQueue);
        t.Field("floats", &Material::floats);
        t.Field("colors", &Material::colors);
        t.Field("vectors", &Material::vectors);
        t.Field("textures", &Material::textures);
    }
};

}  // namespace pl
