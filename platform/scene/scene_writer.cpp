/*
 * Turns live objects back into the JSON that the scene loader reads. WriteWorld writes the layer
 * table and then hands each root to WriteObject, which recurses down the transforms and saves
 * every component field through the registry's own save functions. Text is a separate last step,
 * so callers can look into the Json value before it becomes a string.
 */
#include "platform/scene/scene_writer.h"

#include <nlohmann/json.hpp>

#include "platform/core/world.h"

namespace pl {

Json SceneWriter::WriteLayers(const LayerTable& layers) {
    Json out = Json::object();
    for (int i = 0; i < 32; ++i)
        if (!layers.LayerToName(i).empty()) out[std::to_string(i)] = layers.LayerToName(i);
    return out;
}

Json SceneWriter::WriteObject(const GameObject& go, int depth) {
    FieldSaveContext ctx;
    const Transform& t = go.transform();
    Json o = Json::object();
    o["name"] = go.name();
    o["tag"] = go.tag();
    // The format takes a layer by name or by number, so an unnamed layer 9 is written as 9.
    const std::string& layerName = go.world().layers().LayerToName(go.layer());
    o["layer"] = layerName.empty() ? Json(go.layer()) : Json(layerName);
    o["active"] = go.activeSelf();
    o["position"] = FieldCodec<Vector3>::Save(t.localPosition(), ctx);
    o["rotation"] = FieldCodec<Quaternion>::Save(t.localRotation(), ctx);
    o["scale"] = FieldCodec<Vector3>::Save(t.localScale(), ctx);
    Json comps = Json::array();
    for (const auto& c : go.components()) {
        Json entry = Json::object();
        entry["type"] = std::string(c->typeName());
        entry["enabled"] = c->enabled();
        Json fields = Json::object();
        // A component without type information still gets its entry, with an empty "fields"
        // object.
        if (c->type())
            for (const FieldInfo& f : c->type()->fields) fields[f.name] = f.save(*c, ctx);
        entry["fields"] = std::move(fields);
        comps.push_back(std::move(entry));
    }
    o["components"] = std::move(comps);
    Json children = Json::array();
    // Only exactly 0 stops the descent: -1 counts on to -2 and -3 and so writes the whole tree.
    if (depth != 0)
        for (const Transform* child : t.children())
            children.push_back(WriteObject(child->gameObject(), depth - 1));
    o["children"] = std::move(children);
    return o;
}

Json SceneWriter::WriteWorld(World& world) {
    Json scene = Json::object();
    scene["layers"] = WriteLayers(world.layers());
    Json objects = Json::array();
    for (const GameObject* root : world.roots()) objects.push_back(WriteObject(*root));
    scene["objects"] = std::move(objects);
    return scene;
}

std::string SceneWriter::Text(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace pl
