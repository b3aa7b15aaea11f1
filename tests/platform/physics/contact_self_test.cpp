// A contact call says which of the receiver's own colliders it is about: a body's object hears the
// contacts of its child colliders too, and tells them apart by it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/physics/physics_fixture.h"

namespace {

// Writes "<own collider's object>:<other object>" on each trigger entry and exit.
class SelfJournal : public pl::Component {
public:
    PL_COMPONENT(SelfJournal)
    std::vector<std::string>* out = nullptr;
    void OnTriggerEnter(pl::Collider& other) override { Note("enter", other); }
    void OnTriggerExit(pl::Collider& other) override { Note("exit", other); }
    void Note(const char* what, pl::Collider& other) {
        const pl::Collider* self = world().Service<pl::PhysicsWorld>().contactSelf();
        out->push_back(std::string(what) + ":" + (self ? self->gameObject().name() : "none") + ":" +
                       other.gameObject().name());
    }
};

struct ContactSelfTest : physics_test::PhysicsScene {};

TEST_F(ContactSelfTest, TheBodysObjectLearnsWhichOfItsCollidersTouched) {
    auto& body = Ball("Body", {0, 0, 0}, 0.3f);
    body.GetComponent<pl::Rigidbody>()->useGravity = false;
    auto& sphere = world.CreateObject("Sphere", &body);
    sphere.transform().SetLocalPosition({0, 0, 1});
    auto& trigger = sphere.AddComponent<pl::SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = 0.3f;
    auto& zone = Box("Zone", {0, 0, 1.5f}, {0.4f, 1, 0.4f}, true);
    body.AddComponent<SelfJournal>().out = &log;
    Steps(2);
    EXPECT_EQ(log, std::vector<std::string>{"enter:Sphere:Zone"});
    EXPECT_EQ(physics.contactSelf(), nullptr) << "none outside a contact call";
    zone.transform().SetPosition({0, 0, 0});
    Steps(2);
    EXPECT_EQ(physics_test::Count(log, "exit:Sphere:Zone"), 1);
    EXPECT_EQ(physics_test::Count(log, "enter:Body:Zone"), 1);
}

}  // namespace
