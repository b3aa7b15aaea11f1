/*
 * Maps the name of a Transform field, as a script writes it, to functions that turn that property
 * into JSON and back. A lookup by name hands out an entry of one shared table, and the caller then
 * runs its get or set on a Transform of its own. Values pass through the same field codecs as
 * other fields do, so the table itself knows nothing of the JSON layout. An entry with a null set
 * is read only, so set must be tested before it is called.
 */
#include "platform/script/transform_fields.h"

#include <nlohmann/json.hpp>

#include "platform/core/transform.h"

namespace pl {

namespace {

template <class T>
Json Save(const T& v) {
    FieldSaveContext ctx;
    return FieldCodec<T>::Save(v, ctx);
}

// The codec fills a value by reference, so one is value-initialised first and then returned; this
// lets a setter lambda stay a single expression.
template <class T>
T Load(const Json& j, FieldLoadContext& ctx) {
    T v{};
    FieldCodec<T>::Load(v, j, ctx);
    return v;
}

}  // namespace

// T picks the written form: the rotation entries go through the Quaternion codec, the Euler
// entries through the Vector3 one. "scale" and "localScale" both reach the local scale.
const std::vector<TransformField>& TransformFields() {
    // Built on the first call and kept until the program ends, so pointers from FindTransformField
    // stay good. The lambdas must capture nothing, or they would not convert to the plain function
    // pointers of TransformField.
    static const std::vector<TransformField> fields = {
        {"position", "where it stands in the world", [](const Transform& t) { return Save(t.position()); },
         [](Transform& t, const Json& j, FieldLoadContext& c) { t.SetPosition(Load<Vector3>(j, c)); }},
        {"localPosition", "where it stands in its parent",
         [](const Transform& t) { return Save(t.localPosition()); },
         [](Transform& t, const Json& j, FieldLoadContext& c) { t.SetLocalPosition(Load<Vector3>(j, c)); }},
        {"rotation", "its turn in the world (Euler degrees)",
         [](const Transform& t) { return Save(t.rotation()); },
         [](Transform& t, const Json& j, FieldLoadContext& c) { t.SetRotation(Load<Quaternion>(j, c)); }},
        {"localRotation", "its turn in its parent (Euler degrees)",
         [](const Transform& t) { return Save(t.localRotation()); },
         [](Transform& t, const Json& j, FieldLoadContext& c) {
             t.SetLocalRotation(Load<Quaternion>(j, c));
         }},
        {"eulerAngles", "as rotation", [](const Transform& t) { return Save(t.eulerAngles()); },
         [](Transform& t, const Json& j, FieldLoadContext& c) { t.SetEulerAngles(Load<Vector3>(j, c)); }},
        {"localEulerAngles", "as localRotation",
         [](const Transform& t) { return Save(t.localEulerAngles()); },
         [](Transform& t, const Json& j, FieldLoadContext& c) {
             t.SetLocalEulerAngles(Load<Vector3>(j, c));
         }},
        {"scale", "its own scale, as a scene file writes it",
         [](const Transform& t) { return Save(t.localScale()); },
         [](Transform& t, const Json& j, FieldLoadContext& c) { t.SetLocalScale(Load<Vector3>(j, c)); }},
        {"localScale", "as scale", [](const Transform& t) { return Save(t.localScale()); },
         [](Transform& t, const Json& j, FieldLoadContext& c) { t.SetLocalScale(Load<Vector3>(j, c)); }},
        {"lossyScale", "its scale in the world (read only)",
         [](const Transform& t) { return Save(t.lossyScale()); }, nullptr},
        {"forward", "the way it faces (read only)", [](const Transform& t) { return Save(t.forward()); },
         nullptr},
        {"right", "its right (read only)", [](const Transform& t) { return Save(t.right()); }, nullptr},
        {"up", "its up (read only)", [](const Transform& t) { return Save(t.up()); }, nullptr},
    };
    return fields;
}

// An exact, case-sensitive match by linear search; null when no entry has the name.
const TransformField* FindTransformField(std::string_view name) {
    for (const TransformField& f : TransformFields())
        if (name == f.name) return &f;
    return nullptr;
}

std::string TransformFieldNames() {
    std::string out;
    // The separator goes in front of a name once out holds something, so none leads or trails.
    for (const TransformField& f : TransformFields()) out += (out.empty() ? "" : ", ") + std::string(f.name);
    return out;
}

}  // namespace pl
