// Contacts: walls stop and slide bodies with collision calls; triggers report enter, stay and exit,
// also when a collider goes away while touching; calls reach both objects and a body's own object.
#include <gtest/gtest.h>

#include "tests/platform/physics/physics_fixture.h"

namespace {

using physics_test::Count;
using physics_test::PhysicsScene;
using pl::Vector3;

// Eats whatever enters it: the enter handler deactivates the other object at once.
class Eater : public pl::Component {
public:
    PL_COMPONENT(Eater)
    int eaten = 0;
    void OnTriggerEnter(pl::Collider& other) override {
        ++eaten;
        other.gameObject().SetActive(false);
    }
};

// Destroys whatever rests on it.
class Crusher : public pl::Component {
public:
    PL_COMPONENT(Crusher)
    void OnCollisionStay(const pl::Collision& c) override { world().Destroy(*c.gameObject()); }
};

struct ContactTest : PhysicsScene {
    // A ball rolled along x through a trigger box at x = 5.
    pl::GameObject* ball = nullptr;
    pl::GameObject* zone = nullptr;
    void BallThroughZone() {
        ball = &world.CreateObject("Ball");
        ball->AddComponent<pl::SphereCollider>().radius = 0.5f;
        auto& rb = ball->AddComponent<pl::Rigidbody>();
        rb.useGravity = false;
        rb.SetVelocity({5, 0, 0});  // 0.1 per step
        zone = &Box("Zone", {5, 0, 0}, {2, 2, 2}, true);
        Journal(*ball);
        Journal(*zone);
    }
};

TEST_F(ContactTest, ABodyDrivenIntoAWallStopsAndGetsCollisionCalls) {
    Floor();
    auto& wall = Box("Wall", {3, 1, 0}, {1, 2, 10});
    wall.SetTag("Wall");
    auto& ball = Ball("Player", {0, 0.5f, 0});
    auto& rb = *ball.GetComponent<pl::Rigidbody>();
    rb.constraints = pl::RigidbodyConstraints::FreezeRotation;
    auto& journal = Journal(ball);
    Journal(wall);
    for (int i = 0; i < 60; ++i) {
        rb.SetVelocity({4, rb.velocity().y, 0});  // the game drives it every step
        Steps(1);
    }
    // Stopped at the wall's face (x = 2.5) one radius short of it.
    EXPECT_NEAR(ball.transform().position().x, 2.0f, 0.05f);
    EXPECT_EQ(Count(log, "Player:CollisionEnter:Wall"), 1);
    EXPECT_EQ(Count(log, "Wall:CollisionEnter:Player"), 1);
    EXPECT_GT(Count(log, "Player:CollisionStay:Wall"), 10);
    EXPECT_EQ(Count(log, "Player:CollisionExit:Wall"), 0);
    // The wall's contact as the player sees it: normal pointing back at the player, met at speed.
    bool sawWall = false;
    for (const pl::Collision& c : journal.collisions) {
        if (!c.collider || c.gameObject() != &wall) continue;
        sawWall = true;
        ASSERT_GT(c.contactCount, 0);
        EXPECT_NEAR(c.GetContact(0).normal.x, -1, 0.05f);
        EXPECT_NEAR(c.GetContact(0).point.x, 2.5f, 0.05f);
        EXPECT_EQ(c.rigidbody(), nullptr);
        EXPECT_EQ(c.transform(), &wall.transform());
        EXPECT_NEAR(c.relativeVelocity.x, -4, 0.1f) << "first contact: the wall comes at the player at 4 m/s";
        break;
    }
    EXPECT_TRUE(sawWall);

    // Driven along the wall at an angle, it slides instead of sticking.
    const float z0 = ball.transform().position().z;
    for (int i = 0; i < 50; ++i) {
        rb.SetVelocity({1, rb.velocity().y, 3});
        Steps(1);
    }
    EXPECT_NEAR(ball.transform().position().x, 2.0f, 0.05f);
    EXPECT_GT(ball.transform().position().z - z0, 1.5f);
    // Backing off ends the contact.
    for (int i = 0; i < 10; ++i) {
        rb.SetVelocity({-4, rb.velocity().y, 0});
        Steps(1);
    }
    EXPECT_EQ(Count(log, "Player:CollisionExit:Wall"), 1);
    EXPECT_EQ(Count(log, "Wall:CollisionExit:Player"), 1);
}

TEST_F(ContactTest, ASphereCrossingATriggerBoxEntersStaysAndExitsOnce) {
    BallThroughZone();
    Steps(100);  // from x = 0 to x = 10
    EXPECT_EQ(Count(log, "Ball:TriggerEnter:Zone"), 1);
    EXPECT_EQ(Count(log, "Zone:TriggerEnter:Ball"), 1);
    EXPECT_EQ(Count(log, "Ball:TriggerExit:Zone"), 1);
    EXPECT_EQ(Count(log, "Zone:TriggerExit:Ball"), 1);
    // Overlapping from x = 3.5 to 6.5: about 30 steps, the first of them the enter.
    EXPECT_NEAR(Count(log, "Zone:TriggerStay:Ball"), 29, 2);
    // Triggers never push.
    EXPECT_NEAR(ball->transform().position().x, 10, 0.01f);
    // Enter comes before stay, stay before exit.
    auto at = [&](const std::string& e) { return std::find(log.begin(), log.end(), e) - log.begin(); };
    EXPECT_LT(at("Zone:TriggerEnter:Ball"), at("Zone:TriggerStay:Ball"));
    EXPECT_LT(at("Zone:TriggerStay:Ball"), at("Zone:TriggerExit:Ball"));
    EXPECT_EQ(Count(log, "Ball:CollisionEnter:Zone"), 0);
}

TEST_F(ContactTest, ATriggerHearsTheCollidersWhoseShapesOverlapItNotTheirBoxes) {
    // A body of two spheres 3 m apart, its boxes (and the body's) reaching into the zone; only the
    // sphere that overlaps the zone enters. A ball off the zone's corner, boxes overlapping, shapes
    // apart, never enters; a capsule standing on a trigger sphere's surface does.
    auto& zone = Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    Journal(zone);
    auto& pair = world.CreateObject("Pair");
    pair.transform().SetPosition({1.2f, 0, 0});
    pair.AddComponent<pl::Rigidbody>().useGravity = false;
    for (float x : {0.0f, 3.0f}) {
        auto& part = world.CreateObject(x == 0 ? "Near" : "Far", &pair);
        part.transform().SetLocalPosition({x, 0, 0});
        part.AddComponent<pl::SphereCollider>().radius = 0.5f;
    }
    auto& corner = Ball("Corner", {1.4f, 1.4f, 1.4f}, 0.6f);  // 0.69 m from the corner
    corner.GetComponent<pl::Rigidbody>()->useGravity = false;
    auto& cap = world.CreateObject("Cap");
    cap.transform().SetPosition({0, 0, 8.0f});
    auto& capsule = cap.AddComponent<pl::CapsuleCollider>();
    capsule.radius = 0.4f;
    capsule.height = 1.6f;
    cap.AddComponent<pl::Rigidbody>().isKinematic = true;
    auto& bell = world.CreateObject("Bell");
    bell.transform().SetPosition({0, -1.79f, 8.0f});  // 1.0 m sphere 0.01 m into the capsule's end
    bell.AddComponent<pl::SphereCollider>().radius = 1.0f;
    bell.GetComponent<pl::SphereCollider>()->isTrigger = true;
    Journal(bell);
    Steps(3);
    EXPECT_EQ(Count(log, "Zone:TriggerEnter:Near"), 1);
    EXPECT_EQ(Count(log, "Zone:TriggerEnter:Far"), 0);
    EXPECT_EQ(Count(log, "Zone:TriggerEnter:Corner"), 0);
    EXPECT_EQ(Count(log, "Bell:TriggerEnter:Cap"), 1);
    // Lifted 2 cm clear, the capsule exits.
    cap.transform().SetPosition({0, 0.02f, 8.0f});
    Steps(2);
    EXPECT_EQ(Count(log, "Bell:TriggerExit:Cap"), 1);
}

TEST_F(ContactTest, LeavingByDeactivationDestroyOrDisableStillSaysExit) {
    struct Case {
        const char* how;
        bool ballHearsExit;  // the ball's own object is still active
        void (*end)(pl::World&, pl::GameObject& ball, pl::GameObject& zone);
    };
    const Case cases[] = {
        {"ball deactivated", false,
         [](pl::World&, pl::GameObject& b, pl::GameObject&) { b.SetActive(false); }},
        {"ball destroyed", false, [](pl::World& w, pl::GameObject& b, pl::GameObject&) { w.Destroy(b); }},
        {"ball collider disabled", true,
         [](pl::World&, pl::GameObject& b, pl::GameObject&) {
             b.GetComponent<pl::SphereCollider>()->SetEnabled(false);
         }},
        // The collider stays on and becomes static: its pair with the static zone ends, and the exit
        // goes out after the body it moved with is freed.
        {"ball's body destroyed", true,
         [](pl::World& w, pl::GameObject& b, pl::GameObject&) {
             w.Destroy(*b.GetComponent<pl::Rigidbody>());
         }},
        {"zone deactivated", true,
         [](pl::World&, pl::GameObject&, pl::GameObject& z) { z.SetActive(false); }},
        {"zone destroyed", true, [](pl::World& w, pl::GameObject&, pl::GameObject& z) { w.Destroy(z); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        pltest::TestWorld w;
        std::vector<std::string> journal;
        auto& ball = w.world.CreateObject("Ball");
        ball.AddComponent<pl::SphereCollider>();
        ball.AddComponent<pl::Rigidbody>().useGravity = false;
        auto& zone = w.world.CreateObject("Zone");
        auto& box = zone.AddComponent<pl::BoxCollider>();
        box.isTrigger = true;
        box.size = {4, 4, 4};
        ball.AddComponent<physics_test::ContactJournal>().out = &journal;
        zone.AddComponent<physics_test::ContactJournal>().out = &journal;
        w.Frames(3);
        ASSERT_EQ(Count(journal, "Zone:TriggerEnter:Ball"), 1);
        const bool zoneGoes = std::string(c.how).rfind("zone", 0) == 0;
        c.end(w.world, ball, zone);
        w.Frames(3);
        EXPECT_EQ(Count(journal, "Zone:TriggerExit:Ball"), zoneGoes ? 0 : 1);
        EXPECT_EQ(Count(journal, "Ball:TriggerExit:Zone"), (zoneGoes || c.ballHearsExit) ? 1 : 0);
        // Nothing more after the exit.
        const size_t after = journal.size();
        w.Frames(3);
        EXPECT_EQ(journal.size(), after);
        EXPECT_EQ(w.world.Service<pl::PhysicsWorld>().touchingPairCount(), 0);
    }
}

TEST_F(ContactTest, ADeactivatedTriggerComingBackEntersAgain) {
    BallThroughZone();
    Steps(45);  // inside
    zone->SetActive(false);
    Steps(2);
    zone->SetActive(true);
    Steps(2);
    EXPECT_EQ(Count(log, "Ball:TriggerEnter:Zone"), 2);
    EXPECT_EQ(Count(log, "Ball:TriggerExit:Zone"), 1);
}

TEST_F(ContactTest, ACallbackMayDestroyOrDeactivateWhatItTouches) {
    auto& mouth = Box("Mouth", {0, 0, 0}, {3, 3, 3}, true);
    auto& eater = mouth.AddComponent<Eater>();
    Journal(mouth);
    std::vector<pl::GameObject*> snacks;
    for (int i = 0; i < 3; ++i) {
        snacks.push_back(&Ball("Snack" + std::to_string(i), {0.3f * static_cast<float>(i), 0, 0}));
        snacks.back()->GetComponent<pl::Rigidbody>()->useGravity = false;
        Journal(*snacks.back());
    }
    Steps(1);
    EXPECT_EQ(eater.eaten, 3);
    for (auto* s : snacks) EXPECT_FALSE(s->activeSelf());
    // Each snack's exit reached the mouth when it was put away; none stayed.
    EXPECT_EQ(Count(log, "Mouth:TriggerExit:Snack0") + Count(log, "Mouth:TriggerExit:Snack1") +
                  Count(log, "Mouth:TriggerExit:Snack2"),
              3);
    EXPECT_EQ(Count(log, "Mouth:TriggerStay:Snack1"), 0);
    Steps(3);
    EXPECT_EQ(physics.touchingPairCount(), 0);

    // Destroy from inside a stay call, and the world goes on.
    Floor();
    world.Find("Floor")->AddComponent<Crusher>();
    auto& rock = Ball("Rock", {0, 0.6f, 5});
    Steps(30);
    EXPECT_EQ(world.Find("Rock"), nullptr);
    (void)rock;
}

TEST_F(ContactTest, AChildColliderTellsItsOwnObjectAndTheBodysObject) {
    // The player's mouth trigger: a child of the body, as the detectors are.
    auto& player = Ball("Player", {0, 0, 0});
    player.GetComponent<pl::Rigidbody>()->useGravity = false;
    auto& mouth = world.CreateObject("Mouth", &player);
    mouth.transform().SetLocalPosition({0, 0, 1});
    auto& trigger = mouth.AddComponent<pl::SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = 0.3f;
    auto& prey = Box("Prey", {0, 0, 3}, {1, 1, 1});
    Journal(player);
    Journal(mouth);
    Journal(prey);
    Steps(2);
    EXPECT_EQ(trigger.attachedRigidbody(), player.GetComponent<pl::Rigidbody>());
    EXPECT_TRUE(log.empty()) << "not yet touching";
    // Moving the body carries the child trigger onto the prey.
    player.transform().SetPosition({0, 0, 1.8f});
    Steps(2);
    EXPECT_EQ(Count(log, "Mouth:TriggerEnter:Prey"), 1);
    EXPECT_EQ(Count(log, "Player:TriggerEnter:Prey"), 1);
    EXPECT_EQ(Count(log, "Prey:TriggerEnter:Mouth"), 1);
    // The body's own sphere does not reach the prey, so there is no collision.
    EXPECT_EQ(Count(log, "Player:CollisionEnter:Prey"), 0);
}

TEST_F(ContactTest, StaticThingsAndTheLayerMatrixMakeNoContacts) {
    // Two static triggers, a kinematic body on a static floor, and a ball on an ignored layer pair.
    Box("ZoneA", {0, 0, 0}, {2, 2, 2}, true);
    Box("ZoneB", {0.5f, 0, 0}, {2, 2, 2}, true);
    Floor();
    auto& lift = Box("Lift", {10, 0.4f, 0}, {1, 1, 1});
    lift.AddComponent<pl::Rigidbody>().isKinematic = true;
    world.layers().SetName(9, "Ghost");
    physics.IgnoreLayerCollision(9, 0);
    auto& ghost = Ball("Ghost", {20, 2, 0});
    ghost.SetLayer(9);
    for (const char* n : {"ZoneA", "ZoneB", "Floor", "Lift", "Ghost"}) Journal(*world.Find(n));
    Steps(60);
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_LT(ghost.transform().position().y, -4) << "an ignored pair passes through";
    EXPECT_TRUE(physics.GetIgnoreLayerCollision(0, 9));
    physics.IgnoreLayerCollision(9, 0, false);
    ghost.transform().SetPosition({20, 2, 0});
    Steps(60);
    EXPECT_NEAR(ghost.transform().position().y, 0.5f, 0.05f);
    EXPECT_EQ(Count(log, "Ghost:CollisionEnter:Floor"), 1);
}

}  // namespace
