#include "platform/window/animal_shapes.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace pl {

namespace {

// Proportions against the body's length (the spread of its bones along z).
constexpr float kHead = 0.16f;
// Used as a half width: a body of length 1 gets a trunk about 0.2 to each side of its centre.
constexpr float kTrunkWidth = 0.2f;
constexpr float kAbdomen = 0.27f;
constexpr float kLeg = 0.035f;
constexpr float kSpiderLeg = 0.022f;
constexpr float kTail = 0.05f;
constexpr float kEye = 0.035f;
constexpr float kSmall = 0.035f;
// Keeps the shapes visible when the bones are missing or lie close together along z.
constexpr float kMinLength = 0.3f;
const Color kEyeColor{0.96f, 0.9f, 0.55f, 1};

bool Starts(const std::string& name, const char* prefix) {
    // Searching backward from position 0 can match only at the very start, so the rest of the name
    // is not scanned.
    return name.rfind(prefix, 0) == 0;
}

class Builder {
public:
    Builder(const Transform& model, const Color& coat, std::vector<ShapeDraw>& out)
        : frame_(Mat4::TRS(model.position(), model.rotation(), model.lossyScale())), coat_(coat), out_(out) {}

    void Ellipsoid(const Vector3& centre, const Vector3& half, const Color& c, const Quaternion& turn = {}) {
        // The scale holds half sizes, measured from the centre, unlike the cylinder below, which
        // takes its full length.
        out_.push_back({ShapeKind::Sphere, frame_ * Mat4::TRS(centre, turn, half), c});
    }
    // A rod from `a` to `b` with round ends.
    void Rod(const Vector3& a, const Vector3& b, float radius, const Color& c) {
        const Vector3 d = b - a;
        const float len = d.magnitude();
        // A rod of almost no length has no direction, and dividing by it would fail, so only the
        // ball at `b` is drawn.
        if (len > 1e-4f) {
            const Quaternion along = Quaternion::FromToRotation(Vector3::up(), d / len);
            out_.push_back(
                {ShapeKind::Cylinder, frame_ * Mat4::TRS((a + b) * 0.5f, along, {radius, len, radius}), c});
        }
        // The ball also covers the joint when the next rod starts at `b`, as at a knee.
        Ellipsoid(b, Vector3::one() * radius, c);
    }
    // A shade below 1 darkens the coat; alpha stays as given.
    Color coat(float shade) const { return {coat_.r * shade, coat_.g * shade, coat_.b * shade, coat_.a}; }
    const Color& eyes() const { return kEyeColor; }

private:
    Mat4 frame_;
    Color coat_;
    std::vector<ShapeDraw>& out_;
};

const Transform* Find(const std::vector<const Transform*>& bones, const char* name) {
    for (const Transform* b : bones)
        if (b->gameObject().name() == name) return b;
    return nullptr;
}

const Transform* Child(const Transform& bone, const char* name) {
    for (const Transform* c : bone.children())
        if (c->gameObject().activeSelf() && c->gameObject().name() == name) return c;
    return nullptr;
}

}  // namespace

float AnimalShapes::Reach(const std::vector<const Transform*>& bones) {
    // Starts from half the minimum length, so an empty bone list still gives a usable radius of
    // 0.15 * 1.25 = 0.1875.
    float reach = kMinLength * 0.5f;
    for (const Transform* b : bones) {
        const Vector3 p = b->localPosition();
        // Height is left out. A bone at x 0.3 and z 0.4 gives 0.5, which ends as 0.625, or as 1.0
        // for a spider.
        reach = std::max(reach, std::sqrt(p.x * p.x + p.z * p.z));
    }
    // Spider legs reach out well past their bones.
    if (Find(bones, "LegsL") || Find(bones, "LegsR")) reach *= 1.6f;
    return reach * 1.25f;
}

void AnimalShapes::Add(const Transform& model, const std::vector<const Transform*>& bones, const Color& coat,
                       std::vector<ShapeDraw>& out) {
    Builder b(model, coat, out);
    // Both start at zero, so the span always includes the model's origin: bones from z 0.2 to 0.6
    // measure 0.6, not 0.4.
    float front = 0, back = 0;
    for (const Transform* t : bones) {
        front = std::max(front, t->localPosition().z);
        back = std::min(back, t->localPosition().z);
    }
    const float length = std::max(front - back, kMinLength);
    const Transform* head = Find(bones, "Head");
    const Transform* abdomen = Find(bones, "Abdomen");
    const bool spider = Find(bones, "LegsL") || Find(bones, "LegsR");

    // The trunk: along the spine bone when there is one, else between the head and the rear.
    const Transform* spine = Find(bones, "Spine");
    if (!spine) spine = Find(bones, "Body");
    // Bone positions are used as offsets in the model's own space, which holds for bones placed
    // directly under the model.
    Vector3 trunk = spine ? spine->localPosition() : Vector3{0, 0, 0};
    if (!spine) {
        // A missing head or abdomen is replaced by a point at the front or rear end. With length
        // 1, front 0.6 and back -0.4, and neither bone present, the trunk centres at height 0.4
        // and z 0.1.
        const Vector3 h = head ? head->localPosition() : Vector3{0, length * 0.4f, front};
        const Vector3 r = abdomen ? abdomen->localPosition() : Vector3{0, h.y, back};
        trunk = (h + r) * 0.5f;
        // With the head at z 0.5 and the abdomen at -0.5 this gives 0.125, ahead of the midpoint,
        // leaving room for the abdomen.
        if (spider) trunk = h * 0.45f + r * 0.2f;  // a spider's front body sits behind its head
    }
    const float w = length * kTrunkWidth;
    if (spider)
        b.Ellipsoid(trunk, {w * 1.05f, w * 0.8f, w * 1.25f}, b.coat(0.9f));
    else
        b.Ellipsoid(trunk, {w * 0.95f, w * 1.05f, length * 0.42f}, b.coat(1));

    for (const Transform* t : bones) {
        const std::string& name = t->gameObject().name();
        const Vector3 p = t->localPosition();
        // These are drawn outside the loop. The test compares pointers, so a second bone of the
        // same name, or a "Body" beside a "Spine", still gets a small ball.
        if (t == spine || t == abdomen || t == head) continue;
        if (name == "Tail") {
            // Out behind and a little down from where it joins.
            const Vector3 tip = p + Vector3{0, -length * 0.25f, -length * 0.45f};
            // Two rods of equal length, the second thinner, make the tail taper.
            b.Rod(p, p + (tip - p) * 0.5f, length * kTail, b.coat(0.9f));
            b.Rod(p + (tip - p) * 0.5f, tip, length * kTail * 0.7f, b.coat(0.8f));
        } else if (name == "LegsL" || name == "LegsR") {
            const float side = name == "LegsL" ? -1.0f : 1.0f;
            for (int i = 0; i < 4; ++i) {
                // Four legs fanning from front to back, knees high, feet on the ground.
                const float spread = (static_cast<float>(i) - 1.5f) * 0.55f;
                // Spread runs from -0.825 to 0.825 radians, and the minus signs turn the first leg
                // forward: at length 1 its hip moves 0.099 ahead.
                const Vector3 hip = p + Vector3{0, 0, length * 0.12f * -spread};
                const Vector3 out{std::cos(spread) * side, 0, -std::sin(spread)};
                const Vector3 knee = hip + out * (length * 0.35f) + Vector3{0, length * 0.22f, 0};
                // Subtracting the hip's height puts the foot at height 0 in the model's space,
                // however high the bone sits.
                const Vector3 foot = hip + out * (length * 0.75f) + Vector3{0, -hip.y, 0};
                b.Rod(hip, knee, length * kSpiderLeg * 1.2f, b.coat(0.75f));
                b.Rod(knee, foot, length * kSpiderLeg, b.coat(0.65f));
            }
        } else if (Starts(name, "Leg")) {
            // The spider leg names begin with "Leg" too, so their branch has to come before this
            // one.
            const Transform* paw = Child(*t, "Paw");
            // Without an active paw the leg drops straight down to height 0.
            const Vector3 foot = paw ? p + paw->localPosition() : Vector3{p.x, 0, p.z};
            b.Rod(p, foot, length * kLeg, b.coat(0.8f));
            b.Ellipsoid(foot, {length * kLeg * 1.4f, length * kLeg, length * kLeg * 1.8f}, b.coat(0.6f));
        } else {
            // Bones with unknown names stay visible as small balls.
            b.Ellipsoid(p, Vector3::one() * length * kSmall, b.coat(0.8f));
        }
    }

    if (abdomen) {
        const float a = length * kAbdomen;
        b.Ellipsoid(abdomen->localPosition(), {a * 0.85f, a * 0.8f, a * 1.1f}, b.coat(1));
    }
    if (head) {
        const Vector3 h = head->localPosition();
        // At length 1 the radius is 0.16, or 0.128 for a spider; the parts of the head scale
        // mostly with it.
        const float r = length * kHead * (spider ? 0.8f : 1);
        b.Ellipsoid(h, {r, r * 0.9f, r * 1.1f}, b.coat(spider ? 0.85f : 1));
        for (const Transform* part : head->children()) {
            if (!part->gameObject().activeSelf()) continue;
            const std::string& name = part->gameObject().name();
            // Parts hang under the head, so their offsets are added to its position; the head's
            // rotation is not applied.
            const Vector3 at = h + part->localPosition();
            if (name == "Eyes") {
                // Set on the front of the head, so which way it faces shows from any side.
                for (float side : {-1.0f, 1.0f})
                    b.Ellipsoid(at + Vector3{side * r * 0.45f, 0, r * 0.55f}, Vector3::one() * length * kEye,
                                b.eyes());
            } else if (name == "Snout") {
                b.Ellipsoid(at, {r * 0.5f, r * 0.45f, r * 0.75f}, b.coat(0.9f));
                // The dark nose sits at 0.7 of the radius ahead with a size of 0.18, so it pokes
                // out past the snout, which ends at 0.75.
                b.Ellipsoid(at + Vector3{0, r * 0.1f, r * 0.7f}, Vector3::one() * r * 0.18f, b.coat(0.25f));
            } else if (Starts(name, "Ear")) {
                b.Ellipsoid(at, {r * 0.22f, r * 0.45f, r * 0.12f}, b.coat(0.85f));
            } else if (Starts(name, "Palp") || name == "Fangs") {
                // Equal steps down and forward slant these at 45 degrees.
                b.Rod(at, at + Vector3{0, -r * 0.35f, r * 0.35f}, length * kSmall * 0.6f, b.coat(0.45f));
            } else {
                b.Ellipsoid(at, Vector3::one() * length * kSmall, b.coat(0.8f));
            }
        }
    }
}

}  // namespace pl
