/*
 * Turns the world's object tree into a SceneFrame, the flat lists that the scene renderer draws.
 * Gather sets the render settings and the view first, because the walk reads the culling mask,
 * background, fog and eye position from them. One depth-first pass then sorts components into
 * terrains, shapes, particles and lights and remembers the first sky and clock. Sun, ambient and
 * sky colours are settled after the pass, since their sources can sit anywhere in the tree.
 * Sorting the transparent shapes comes last, when the list is complete.
 */
#include "platform/window/scene_gather.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/media/camera.h"
#include "platform/media/light.h"
#include "platform/media/material.h"
#include "platform/media/media_world.h"
#include "platform/media/particle_system.h"
#include "platform/media/renderer.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics/terrain.h"
#include "platform/physics/water_volume.h"
#include "platform/sky/sky.h"
#include "platform/sky/sky_clock.h"
#include "platform/window/animal_shapes.h"
#include "platform/window/window_layout.h"

namespace pl {

namespace {

// A scene without a sun still shows its shapes: light from above, a little from the front left.
const Vector3 kDefaultSunDirection = Vector3{0.3f, -1.0f, 0.4f}.normalized();
// An animal body with no bones to measure: about a fox's trunk, its underside a little off the ground.
const Vector3 kBodyCentre{0, 0.35f, 0};
const Vector3 kBodyHalf{0.3f, 0.25f, 0.45f};
// Shadows: looked for from a little above the animal down to this far below, lifted off the ground
// so they never sink into it, darkest on the ground and gone this high above it (plus the body's size).
constexpr float kShadowProbeUp = 0.5f;
constexpr float kShadowReach = 60;
constexpr float kShadowLift = 0.04f;
constexpr float kShadowAlpha = 0.6f;
constexpr float kShadowFadeHeight = 6;
// Water volumes without a box to span.
constexpr float kDefaultWaterSide = 20;

Color Rgb(const Color& c, float a) {
    return {c.r, c.g, c.b, a};
}

// Mixes the bits so that neighbouring inputs give unrelated-looking results. Each step can be
// undone in 32-bit arithmetic, so different inputs never collide.
std::uint32_t Hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352du;
    x ^= x >> 15;
    x *= 0x846ca68bu;
    x ^= x >> 16;
    return x;
}
// Maps the low 24 bits to 0 up to but not including 1. A float holds 24 bits exactly, so nothing
// rounds up to 1; 0x800000 gives 0.5.
float Unit(std::uint32_t h) {
    return static_cast<float>(h & 0xffffffu) / static_cast<float>(0x1000000);
}

// One use per frame: it writes into the frame it is given, and its sun, sky and particle counters
// start fresh with each Gather.
class Walk {
public:
    Walk(World& world, const WindowLayout& layout, SceneFrame& frame)
        : world_(world), layout_(layout), f_(frame) {}

    void Run() {
        for (GameObject* root : world_.roots()) Visit(*root);
        FinishLights();
        FinishSky();
        SortTransparent();
    }

private:
    void Visit(GameObject& go) {
        // An inactive or dying object hides its whole subtree.
        if (!go.activeInHierarchy() || go.IsDestroyPending()) return;
        // A mask of 5 (binary 101) shows layers 0 and 2, and -1 shows all. The & 31 keeps the
        // shift within the width of an int.
        const bool seen = f_.view.cullingMask == -1 || ((f_.view.cullingMask >> (go.layer() & 31)) & 1);
        if (seen) Look(go);
        // Children are visited even when this object's layer is masked out, as they may be on
        // another layer. The mask also leaves out lights and skies on hidden layers.
        for (Transform* child : go.transform().children()) Visit(child->gameObject());
    }

    void Look(GameObject& go) {
        for (const auto& c : go.components()) {
            Component* comp = c.get();
            if (!comp->enabled()) continue;
            // The first type that matches wins, so the order of these tests decides for a
            // component that fits more than one.
            if (auto* t = dynamic_cast<Terrain*>(comp)) {
                f_.terrains.emplace_back(t);
            } else if (auto* w = dynamic_cast<WaterVolume*>(comp)) {
                AddWater(*w);
            } else if (auto* r = dynamic_cast<Renderer*>(comp)) {
                AddRenderer(*r);
            } else if (auto* col = dynamic_cast<Collider*>(comp)) {
                if (DrawsCollider(*col)) AddCollider(*col, PropColor(go));
            } else if (auto* p = dynamic_cast<ParticleSystem*>(comp)) {
                AddParticles(*p);
            } else if (auto* l = dynamic_cast<Light*>(comp)) {
                AddLight(*l);
            } else if (auto* s = dynamic_cast<Sky*>(comp)) {
                // The first enabled sky in walk order counts and later ones are ignored; the clock
                // below follows the same rule.
                if (!sky_) sky_ = s;
            } else if (auto* k = dynamic_cast<SkyClock*>(comp)) {
                if (!clock_) clock_ = k;
            }
        }
    }

    Color PropColor(const GameObject& go) const {
        return layout_.HasSwatch(go.tag()) ? layout_.Swatch(go.tag()) : layout_.Swatch("Prop");
    }

    // Triggers are invisible; the body of something drawn (an animal under its rigid body, a prop
    // with its own renderer) is drawn by its renderer; terrains are drawn as terrains.
    static bool DrawsCollider(const Collider& c) {
        if (c.isTrigger || c.geometry().kind == Collider::Geometry::Kind::Terrain) return false;
        const GameObject& go = c.gameObject();
        if (go.GetComponent<Renderer>()) return false;
        // The child search applies just to objects with a Rigidbody: a plain parent keeps its
        // collider's shape even when a child has a renderer.
        if (go.GetComponent<Rigidbody>() && go.GetComponentInChildren<Renderer>()) return false;
        return true;
    }

    // Shapes are split by alpha because see-through ones must be sorted and blended. The limit is
    // a little under 1, so rounding in a colour product does not make a solid shape transparent.
    void Push(ShapeKind shape, const Mat4& model, const Color& color) {
        (color.a < 0.999f ? f_.transparent : f_.opaque).push_back({shape, model, color});
    }

    void AddCollider(const Collider& c, const Color& color) {
        const Collider::Geometry g = c.geometry();
        const Transform& t = c.transform();
        const Quaternion rot = t.rotation();
        // The centre is an offset in the object's own frame, so it is turned before it is added.
        // The transform's scale is not applied here; the geometry's sizes are used as they come.
        const Vector3 centre = t.position() + rot * g.center;
        switch (g.kind) {
            case Collider::Geometry::Kind::Box:
                // The box mesh is 1 across, so it takes the full size, while the sphere mesh has
                // radius 1 and takes the radius itself.
                Push(ShapeKind::Box, Mat4::TRS(centre, rot, g.halfExtents * 2), color);
                break;
            case Collider::Geometry::Kind::Sphere:
                Push(ShapeKind::Sphere, Mat4::TRS(centre, rot, Vector3::one() * g.radius), color);
                break;
            case Collider::Geometry::Kind::Capsule: {
                Vector3 axis;
                axis[std::clamp(g.direction, 0, 2)] = 1;
                const Quaternion along = rot * Quaternion::FromToRotation(Vector3::up(), axis);
                // The height includes both round ends: height 2 and radius 0.5 leave a shaft of 1
                // with spheres at +0.5 and -0.5 along it. A height under two radii gives a shaft
                // of 0, and the two spheres coincide.
                const float shaft = std::max(g.height - 2 * g.radius, 0.0f);
                Push(ShapeKind::Cylinder, Mat4::TRS(centre, along, {g.radius, shaft, g.radius}), color);
                const Vector3 end = (along * Vector3::up()) * (shaft * 0.5f);
                for (const Vector3& at : {centre + end, centre - end})
                    Push(ShapeKind::Sphere, Mat4::TRS(at, rot, Vector3::one() * g.radius), color);
                break;
            }
            case Collider::Geometry::Kind::Terrain:
                break;
        }
    }

    Color RendererColor(const Renderer& r) const {
        const Material* m = r.material();
        // Without a material the mesh name picks the swatch, or "Prop" when there is no name.
        if (!m) return layout_.Swatch(r.mesh.empty() ? std::string("Prop") : r.mesh);
        Color c = m->color();
        const std::string tex = m->mainTexture();
        if (!tex.empty()) {
            // A texture is reduced to its swatch, which tints the material colour channel by
            // channel, alpha included: 0.5 times 0.8 gives 0.4.
            const Color s = layout_.Swatch(tex);
            c = {c.r * s.r, c.g * s.g, c.b * s.b, c.a * s.a};
        }
        return c;
    }

    void AddRenderer(const Renderer& r) {
        const Color color = RendererColor(r);
        const GameObject& go = r.gameObject();
        // The object's first enabled, non-trigger collider gives the renderer its shape.
        // DrawsCollider turns down colliders that share an object with a renderer, so the shape is
        // not drawn a second time.
        for (const auto& c : go.components())
            if (auto* col = dynamic_cast<const Collider*>(c.get());
                col && col->enabled() && !col->isTrigger) {
                AddCollider(*col, color);
                return;
            }
        AddBody(r, color);
    }

    void AddBody(const Renderer& r, const Color& color) {
        const Transform& own = r.transform();
        const Transform* model = own.parent();
        // The bones are the renderer's active siblings under the model. With fewer than two there
        // is nothing to build a body from, and one ellipsoid is drawn in its place.
        std::vector<const Transform*> bones;
        if (model)
            for (const Transform* child : model->children())
                if (child != &own && child->gameObject().activeSelf()) bones.push_back(child);
        if (bones.size() < 2) {
            Push(ShapeKind::Sphere,
                 Mat4::TRS(own.position(), own.rotation(), own.lossyScale()) *
                     Mat4::TRS(kBodyCentre, {}, kBodyHalf),
                 color);
            AddShadow(own, kBodyHalf.z);
            return;
        }
        std::vector<ShapeDraw> parts;
        AnimalShapes::Add(*model, bones, color, parts);
        // Goes through Push so that parts with a see-through colour reach the sorted list.
        for (const ShapeDraw& d : parts) Push(d.shape, d.model, d.color);
        AddShadow(*model, AnimalShapes::Reach(bones));
    }

    // A soft dark disc on whatever is under the animal, lighter and wider the higher it is, so a
    // jump reads as height and not as moving away.
    void AddShadow(const Transform& model, float reach) {
        auto* physics = world_.FindService<PhysicsWorld>();
        if (!physics) return;
        const float scale = std::max(std::fabs(model.lossyScale().x), std::fabs(model.lossyScale().z));
        // The floor keeps a disc of some size under a model scaled to almost nothing.
        const float radius = std::max(reach * scale, 0.05f);
        const Vector3 from = model.position() + Vector3{0, kShadowProbeUp, 0};
        // The animal itself: the nearest object up from the model that moves as a body.
        const Transform* body = &model;
        // If no object up the chain has a Rigidbody, the model itself stays the body.
        for (const Transform* t = &model; t; t = t->parent())
            if (t->gameObject().GetComponent<Rigidbody>()) {
                body = t;
                break;
            }
        for (const RaycastHit& hit :
             physics->RaycastAll(from, Vector3::down(), kShadowReach, kDefaultRaycastLayers,
                                 QueryTriggerInteraction::Ignore)) {
            const GameObject* what = hit.gameObject();
            // Skips the animal's own colliders, which the ray would otherwise meet before the
            // ground. The first hit left decides, so the order of the hits matters.
            if (!what || what->transform().IsChildOf(*body)) continue;
            // Clamped at 0 because the ray starts above the model's origin and can meet ground
            // that is higher than it.
            const float height = std::max(model.position().y - hit.point.y, 0.0f);
            // With radius 0.45 the shadow is gone at 6 + 1.8 = 7.8 units. At height 3 the fade is
            // about 0.62, the alpha about 0.37, and the side grows from 0.9 to about 1.3.
            const float fade = Mathf::Clamp01(1 - height / (kShadowFadeHeight + radius * 4));
            if (fade <= 0) return;
            const Quaternion lay = Quaternion::FromToRotation(Vector3::up(), hit.normal.normalized());
            const float side = radius * 2 * (1 + height * 0.15f);
            f_.transparent.push_back(
                {ShapeKind::Shadow,
                 Mat4::TRS(hit.point + hit.normal.normalized() * kShadowLift, lay, {side, 1, side}),
                 {0, 0, 0, kShadowAlpha * fade}});
            return;
        }
    }

    void AddWater(const WaterVolume& w) {
        const GameObject& go = w.gameObject();
        Color color = layout_.Swatch("Water");
        // A material on the object overrides the swatch.
        if (const Material* m = go.GetComponent<Material>()) color = m->color();
        Vector3 centre = w.transform().position(), size{kDefaultWaterSide, 1, kDefaultWaterSide};
        // The box's bounds set the width and depth; the height comes from the water surface below,
        // and the quad stays level whatever the object's rotation.
        if (const auto* box = go.GetComponent<BoxCollider>()) {
            const Bounds b = box->bounds();
            centre = b.center;
            size = b.extents * 2;
        }
        centre.y = w.surfaceHeight();
        // Added directly, not through Push, so that even water with alpha 1 is drawn in the
        // transparent pass.
        f_.transparent.push_back({ShapeKind::Quad, Mat4::TRS(centre, {}, {size.x, 1, size.z}), color});
    }

    void AddParticles(const ParticleSystem& p) {
        // Held to the per-system limit and to what is left of the frame's total, so systems later
        // in the walk may get fewer points or none.
        const int count = std::min({p.particleCount(), SceneGather::kMaxPointsPerSystem,
                                    SceneGather::kMaxPoints - static_cast<int>(f_.points.size())});
        if (count <= 0) return;
        const Vector3 origin = p.transform().position();
        const float life = std::max(p.startLifetime, 0.05f);
        const float now = world_.time().time();
        // No particle is stored between frames: position and age follow from the seed, the index
        // and the time. The seed is the system's place in the walk, so a cloud keeps its pattern
        // while that order stays the same.
        const std::uint32_t seed = Hash(static_cast<std::uint32_t>(++systems_) * 2654435761u);
        for (int i = 0; i < count; ++i) {
            const std::uint32_t h = Hash(seed ^ static_cast<std::uint32_t>(i) * 0x9e3779b9u);
            // A height even over -1 to 1 and an even angle around it spread the directions evenly
            // over a sphere. z is the height here and goes into y.
            const float z = Unit(Hash(h + 1)) * 2 - 1, a = Unit(Hash(h + 2)) * 2 * Mathf::PI;
            const float s = std::sqrt(std::max(0.0f, 1 - z * z));
            const Vector3 dir{s * std::cos(a), z, s * std::sin(a)};
            // Each particle is somewhere along its life, so the cloud drifts outward as it renews.
            const float age = std::fmod(Unit(Hash(h + 3)) + now / life, 1.0f);
            // With a lifetime of 2, an offset of 0.3 and time 1, the age is 0.8: the particle is
            // most of the way out and keeps a fifth of its alpha. At age 1 it starts again from
            // the inner distance.
            const Vector3 at = origin + dir * (p.EmitDistance(Unit(h)) + p.startSpeed * age * 0.2f);
            f_.points.push_back(
                {at, Rgb(p.startColor, p.startColor.a * (1 - age)), std::max(p.startSize * 0.2f, 0.02f)});
        }
    }

    void AddLight(const Light& l) {
        const Color c = l.color * std::max(l.intensity, 0.0f);
        if (l.lightType == LightType::Directional) {
            const float strength = c.r + c.g + c.b;
            // The strongest directional light becomes the sun, and on a tie the earlier one stays.
            // Testing sunFound_ lets a light of strength 0 count too, so a sun turned down to
            // black is not replaced by the default white one.
            if (!sunFound_ || strength > sunStrength_) {
                f_.sunDirection = l.transform().forward();
                f_.sunColor = c;
                sunStrength_ = strength;
                sunFound_ = true;
            }
        } else if (f_.pointLights.size() < 4) {
            // Lights of other types are treated as point lights, and the first four in walk order
            // are kept.
            f_.pointLights.push_back({l.transform().position(), c, std::max(l.range, 0.01f)});
        }
    }

    // Unset means equal to a default Gradient both by day and by night. It reads sky_, so call it
    // only when a sky was found.
    bool Unset(Gradient SkyColorSet::*which) const {
        return sky_->day.*which == Gradient{} && sky_->night.*which == Gradient{};
    }

    // Dims the scene by the clock when there is no Sky: a day weight of 0 gives 0.12, 0.5 gives
    // 0.56 and 1 gives full light. With a Sky it stays at 1.
    float Daylight() const { return clock_ && !sky_ ? Mathf::Lerp(0.12f, 1.0f, clock_->dayWeight()) : 1.0f; }

    void FinishLights() {
        const RenderSettings& rs = f_.render;
        f_.ambient = rs.ambientLight * rs.ambientIntensity;
        // Applies only when the walk met no directional light at all.
        if (!sunFound_) {
            f_.sunDirection = kDefaultSunDirection;
            f_.sunColor = Color::white();
        }
        f_.sunColor = Rgb(f_.sunColor * Daylight(), 1);
    }

    void FinishSky() {
        SkyColors& s = f_.sky;
        if (sky_) {
            // Gradients a designer left unset stay the stock white; those are worked out from the sky.
            const SkyLighting& l = sky_->lighting();
            const bool equator = !Unset(&SkyColorSet::equatorColor),
                       ground = !Unset(&SkyColorSet::groundColor);
            s = {l.skyColor, equator ? l.equatorColor : Color::Lerp(l.skyColor, Color::white(), 0.35f),
                 ground ? l.groundColor : l.skyColor * 0.5f};
        } else {
            // Without a sky the camera's background is the top colour, the horizon lies 35% of the
            // way to white and the ground is half as bright. A channel of 0.4 gives 0.61 and 0.2
            // before daylight.
            const Color base = f_.view.background;
            s = {base, Color::Lerp(base, Color::white(), 0.35f), base * 0.5f};
            const float day = Daylight();
            s = {s.top * day, s.horizon * day, s.ground * day};
        }
        // The horizon leans towards the fog colour, so distant fogged ground blends into the sky
        // behind it.
        if (f_.render.fog) s.horizon = Color::Lerp(s.horizon, f_.render.fogColor, 0.6f);
        // Alpha is set last, because the blends and products above may have changed it.
        s = {Rgb(s.top, 1), Rgb(s.horizon, 1), Rgb(s.ground, 1)};
    }

    void SortTransparent() {
        const Vector3 eye = f_.view.position;
        auto distance = [&eye](const ShapeDraw& d) {
            // Column 3 of the model matrix is its position, so a shape is ordered by its origin
            // and not by its nearest edge.
            return Vector3::Distance(eye, {d.model.at(0, 3), d.model.at(1, 3), d.model.at(2, 3)});
        };
        // Farthest first, so that nearer shapes blend over those behind them. The stable sort
        // keeps walk order at equal distance, so such shapes do not swap places from frame to
        // frame.
        std::stable_sort(f_.transparent.begin(), f_.transparent.end(),
                         [&](const ShapeDraw& a, const ShapeDraw& b) { return distance(a) > distance(b); });
    }

    World& world_;
    const WindowLayout& layout_;
    SceneFrame& f_;
    const Sky* sky_ = nullptr;
    const SkyClock* clock_ = nullptr;
    bool sunFound_ = false;
    float sunStrength_ = 0;
    // Counts the systems that got points; it feeds the particle seed.
    int systems_ = 0;
};

}  // namespace

SceneFrame SceneGather::Gather(World& world, const WindowLayout& layout, float aspect) {
    SceneFrame f;
    MediaWorld& media = world.Service<MediaWorld>();
    f.render = media.render;
    if (const Camera* cam = media.mainCamera()) {
        f.view = CameraView::FromCamera(*cam);
    } else {
        // Without a main camera the view looks at the layout's focus object, or at the world
        // origin when none is named or found. The aspect argument is used in this case alone.
        const GameObject* focus = layout.focus.empty() ? nullptr : world.Find(layout.focus);
        f.view = CameraView::LookingAt(focus ? focus->transform().position() : Vector3::zero(), aspect);
    }
    Walk(world, layout, f).Run();
    return f;
}

}  // namespace pl
