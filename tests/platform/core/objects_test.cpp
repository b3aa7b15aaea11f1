// Objects, transforms, lookups, the entry points and handles that test as none after destroy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_world.h"

namespace {

// Drives a small world through creation, frames, copying and destruction, checking poses, lookups,
// handles and the order of entry points. Probe and First append to the vector behind g_events, so
// a single list shows the order across objects. The fixture points it at its own vector before a
// test and clears it afterwards; while it is null, nothing is noted. Destroy takes full effect
// only when a frame ends, so tests run one before expecting an object to be gone.
std::vector<std::string>* g_events = nullptr;  // test-only journal of entry points

class Probe : public pl::Component {
public:
    PL_COMPONENT(Probe)
    std::string id = "p";
    pl::Ref<pl::GameObject> target;
    pl::Ref<Probe> buddy;
    std::vector<int> numbers;
    int updates = 0, steps = 0;
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void Start() override { Note("start"); }
    void Update() override { ++updates; }
    void FixedUpdate() override { ++steps; }
    void OnDestroy() override { Note("destroy"); }
    void Note(const char* what) {
        if (g_events) g_events->push_back(id + ":" + what);
    }
    // The four fields that the copying test fills are registered here; the counters updates and
    // steps are not.
    static void Register(pl::TypeBuilder<Probe>& t) {
        t.Field("id", &Probe::id);
        t.Field("target", &Probe::target);
        t.Field("buddy", &Probe::buddy);
        t.Field("numbers", &Probe::numbers);
    }
};

class First : public pl::Component {
public:
    PL_COMPONENT(First)
    void Start() override {
        if (g_events) g_events->push_back("first:start");
    }
    // Puts First ahead of Probe, which sets no order, even when First is added later.
    static void Register(pl::TypeBuilder<First>& t) { t.ExecutionOrder(-100); }
};

struct ObjectTest : ::testing::Test {
    pltest::TestWorld tw;
    std::vector<std::string> events;
    void SetUp() override { g_events = &events; }
    // Members are destroyed in reverse order, events before tw. Without this reset, a note made
    // while the world is torn down would write to a dead vector.
    void TearDown() override { g_events = nullptr; }
};

TEST_F(ObjectTest, TransformsComposeAndReparentKeepsOrDropsTheWorldPose) {
    auto& a = tw.world.CreateObject("a");
    auto& b = tw.world.CreateObject("b", &a);
    a.transform().SetPosition({10, 0, 0});
    a.transform().SetEulerAngles({0, 90, 0});
    a.transform().SetLocalScale({2, 2, 2});
    // The parent's scale doubles (0, 0, 1) to (0, 0, 2), its 90 degree yaw turns that to (2, 0,
    // 0), and its position brings x to 12.
    b.transform().SetLocalPosition({0, 0, 1});
    pl::Vector3 p = b.transform().position();
    EXPECT_NEAR(p.x, 12, 1e-4);
    EXPECT_NEAR(p.z, 0, 1e-4);
    EXPECT_NEAR(b.transform().forward().x, 1, 1e-5);
    // Undoes the same chain: 12 - 10 = 2, turned back onto z and halved to 1.
    pl::Vector3 back = a.transform().InverseTransformPoint(p);
    EXPECT_NEAR(back.z, 1, 1e-5);

    // Keeping the world pose moves the parent's scale into the child, so it still measures 2
    // without a parent.
    b.transform().SetParent(nullptr, true);
    EXPECT_NEAR(b.transform().position().x, 12, 1e-4);
    EXPECT_NEAR(b.transform().lossyScale().x, 2, 1e-5);
    b.transform().SetParent(&a.transform(), false);
    EXPECT_NEAR(b.transform().localPosition().x, 12, 1e-4);  // the local pose was kept
    EXPECT_EQ(tw.world.roots().size(), 1u);

    // A loop is refused.
    a.transform().SetParent(&b.transform());
    // b is a's child here, so taking it as parent would close a cycle; a stays a root.
    EXPECT_EQ(a.transform().parent(), nullptr);
}

TEST_F(ObjectTest, LookAtAndEulerRoundTrip) {
    auto& a = tw.world.CreateObject("a");
    a.transform().LookAt(pl::Vector3{0, 0, -5});
    EXPECT_NEAR(a.transform().forward().z, -1, 1e-5);
    EXPECT_NEAR(a.transform().eulerAngles().y, 180, 1e-3);
    // A pitch of 30 stays well short of 90, where yaw and roll could no longer be told apart.
    a.transform().SetEulerAngles({30, 45, 10});
    pl::Vector3 e = a.transform().eulerAngles();
    EXPECT_NEAR(e.x, 30, 1e-3);
    EXPECT_NEAR(e.y, 45, 1e-3);
    EXPECT_NEAR(e.z, 10, 1e-3);
}

TEST_F(ObjectTest, EntryPointsFollowTheEngineOrder) {
    auto& go = tw.world.CreateObject("go");
    auto& p = go.AddComponent<Probe>();
    tw.world.CreateObject("f").AddComponent<First>();
    // Awake and OnEnable run inside AddComponent, while Start waits for the frame. First notes
    // only its Start, so adding it leaves no entry yet.
    EXPECT_EQ(events, (std::vector<std::string>{"p:awake", "p:enable"}));
    tw.Frames(1);
    // Start before the first update, the lower execution order first.
    EXPECT_EQ(events[2], "first:start");
    EXPECT_EQ(events[3], "p:start");
    EXPECT_EQ(p.updates, 1);
    p.SetEnabled(false);
    tw.Frames(2);
    EXPECT_EQ(p.updates, 1);
    go.SetActive(false);  // already disabled: no second OnDisable
    p.SetEnabled(true);   // inactive object: OnEnable waits for activation
    go.SetActive(true);
    tw.Frames(1);
    EXPECT_EQ(p.updates, 2);
    tw.world.Destroy(go);
    EXPECT_EQ(p.updates, 2);
    tw.Frames(1);
    // The second enable comes from reactivating the object and brings no second start. The last
    // disable and destroy come from destroying it.
    EXPECT_EQ(events, (std::vector<std::string>{"p:awake", "p:enable", "first:start", "p:start", "p:disable",
                                                "p:enable", "p:disable", "p:destroy"}));
}

TEST_F(ObjectTest, FixedStepsFollowScaledTimeAndRunTimeStepChanges) {
    auto& p = tw.world.CreateObject("go").AddComponent<Probe>();
    tw.Advance(1.0f);
    EXPECT_NEAR(p.steps, 50, 1);
    // Time scale and step shrink by the same factor, 0.02 * 0.02 = 0.0004, so one real second
    // still holds 50 steps. The tolerance of 1 allows for a step landing on either side of the
    // boundary.
    tw.world.time().timeScale = 0.02f;
    tw.world.time().fixedDeltaTime = 0.0004f;
    int before = p.steps;
    tw.Advance(1.0f);  // 0.02 scaled seconds in steps of 0.0004
    EXPECT_NEAR(p.steps - before, 50, 1);
    tw.world.time().timeScale = 1;
    tw.world.time().fixedDeltaTime = 0.02f;
    before = p.steps;
    tw.Advance(0.5f);
    EXPECT_NEAR(p.steps - before, 25, 1);
}

TEST_F(ObjectTest, HandlesTestAsNoneAfterDestroyAtTheEndOfTheFrame) {
    auto& go = tw.world.CreateObject("go");
    auto& child = tw.world.CreateObject("child", &go);
    pl::Ref<pl::GameObject> ref(&go);
    // The component and transform belong to the child, which is never destroyed directly; their
    // handles show that destroying the root takes the whole subtree.
    pl::Ref<Probe> comp(&child.AddComponent<Probe>());
    pl::Ref<pl::Transform> tr(&child.transform());
    tw.world.Destroy(go);
    EXPECT_TRUE(ref);  // still there until the frame ends
    EXPECT_TRUE(ref->IsDestroyPending());
    tw.Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(comp);
    EXPECT_FALSE(tr);
    EXPECT_EQ(comp.get(), nullptr);
    EXPECT_EQ(tw.world.objectCount(), 0u);
}

TEST_F(ObjectTest, LookupsByTypeTagAndPath) {
    auto& root = tw.world.CreateObject("Root");
    auto& mid = tw.world.CreateObject("Mid", &root);
    auto& leaf = tw.world.CreateObject("Leaf", &mid);
    leaf.SetTag("Enemy");
    auto& probe = leaf.AddComponent<Probe>();
    EXPECT_EQ(tw.world.Find("Root/Mid/Leaf"), &leaf);
    EXPECT_EQ(tw.world.Find("/Root/Mid"), &mid);
    EXPECT_EQ(tw.world.Find("Root/Nope"), nullptr);
    EXPECT_EQ(leaf.path(), "Root/Mid/Leaf");
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), &probe);
    // The search upward begins at the component's own object, so the probe finds itself.
    EXPECT_EQ(probe.GetComponentInParent<Probe>(), &probe);
    EXPECT_EQ(tw.world.FindWithTag("Enemy"), &leaf);
    // Switching off the middle object leaves the leaf's own flag alone, yet hides the leaf from
    // lookups. Passing true includes inactive objects again.
    mid.SetActive(false);
    EXPECT_EQ(tw.world.FindWithTag("Enemy"), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<Probe>(true), &probe);
    EXPECT_EQ(tw.world.FindObjectsOfType<Probe>(true).size(), 1u);
}

TEST_F(ObjectTest, CopyingATemplateCopiesTheTreeAndRemapsInnerReferences) {
    auto& outside = tw.world.CreateObject("Outside");
    auto& tmpl = tw.world.CreateObject("Wolf");
    // Must come before the components are added, or their Awake would run at once and fill the
    // journal.
    tmpl.SetActive(false);
    tmpl.SetTag("Mate");
    auto& body = tw.world.CreateObject("Body", &tmpl);
    body.transform().SetLocalPosition({0, 1, 0});
    auto& head = tw.world.CreateObject("Head", &body);
    auto& a = tmpl.AddComponent<Probe>();
    auto& b = head.AddComponent<Probe>();
    a.id = "root";
    a.target = pl::Ref<pl::GameObject>(&head);  // inside
    a.buddy = pl::Ref<Probe>(&b);               // inside
    a.numbers = {1, 2, 3};
    b.id = "head";
    b.target = pl::Ref<pl::GameObject>(&outside);  // outside
    EXPECT_TRUE(events.empty());                   // the template is inactive: no Awake

    // The copy inherits the inactive flag, so its components stay silent until SetActive below.
    auto& copy = tw.world.Instantiate(tmpl);
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_EQ(copy.tag(), "Mate");
    auto* ca = copy.GetComponent<Probe>();
    ASSERT_NE(ca, nullptr);
    auto* chead = copy.transform().Find("Body/Head");
    ASSERT_NE(chead, nullptr);
    // References to objects inside the template point at their counterparts in the copy, whereas
    // the one to Outside still names the original.
    EXPECT_EQ(ca->target.get(), &chead->gameObject());
    EXPECT_EQ(ca->buddy.get(), chead->gameObject().GetComponent<Probe>());
    EXPECT_NE(ca->buddy.get(), &b);
    EXPECT_EQ(ca->numbers, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(chead->gameObject().GetComponent<Probe>()->target.get(), &outside);
    EXPECT_FLOAT_EQ(copy.transform().Find("Body")->localPosition().y, 1);

    copy.SetActive(true);
    // The parent's component finishes both awake and enable before the child's begins. The ids in
    // the entries were copied from the template.
    EXPECT_EQ(events, (std::vector<std::string>{"root:awake", "root:enable", "head:awake", "head:enable"}));
    // The copy lives on when the template goes.
    tw.world.Destroy(tmpl);
    tw.Frames(1);
    // Had the reference still pointed at the template's own head, it would test as none by now.
    EXPECT_EQ(ca->target.get(), &chead->gameObject());
    EXPECT_FALSE(ca->buddy->target == nullptr);
}

}  // namespace
