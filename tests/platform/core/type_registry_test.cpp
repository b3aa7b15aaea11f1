// Registration: a field or method name given twice on one type is refused at registration.
#include "platform/core/type_registry.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/component.h"

namespace {

class Den : public pl::Component {
public:
    PL_COMPONENT(Den)
    int capacity = 2;
    void Open() {}
    static void Register(pl::TypeBuilder<Den>& t) {
        t.Field("capacity", &Den::capacity);
        t.Method("Open", &Den::Open);
    }
};

class TwiceField : public pl::Component {
public:
    PL_COMPONENT(TwiceField)
    int a = 0, b = 0;
    static void Register(pl::TypeBuilder<TwiceField>& t) {
        t.Field("size", &TwiceField::a);
        t.Field("size", &TwiceField::b);
    }
};

class TwiceMethod : public pl::Component {
public:
    PL_COMPONENT(TwiceMethod)
    void Close() {}
    pl::Routine Closing() { co_return; }
    static void Register(pl::TypeBuilder<TwiceMethod>& t) {
        t.Method("Close", &TwiceMethod::Close);
        t.Routine("Close", &TwiceMethod::Closing);
    }
};

// A derived type that gives an inherited name again would hide which one a scene reaches.
class NestDen : public Den {
public:
    PL_COMPONENT(NestDen)
    int eggs = 0;
    void OpenNest() {}
    static void Register(pl::TypeBuilder<NestDen>& t) {
        t.Inherit<Den>();
        t.Field("eggs", &NestDen::eggs);
        t.Method("Open", &NestDen::OpenNest);
    }
};

TEST(TypeRegistryTest, ANameRegisteredTwiceOnOneTypeFailsTheRegistration) {
    pl::TypeRegistry types;
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[&] { types.Add<TwiceField>(); }, "TwiceField registers the field 'size' twice"},
        {[&] { types.Add<TwiceMethod>(); }, "TwiceMethod registers the method 'Close' twice"},
        {[&] { types.Add<NestDen>(); }, "NestDen registers the method 'Open' twice"},
    };
    for (const auto& [add, message] : cases) {
        try {
            add();
            ADD_FAILURE() << "registered: " << message;
        } catch (const pl::EngineError& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
    // None of them is half there; a sound type still registers, names shared with other types.
    EXPECT_EQ(types.Find("TwiceField"), nullptr);
    EXPECT_EQ(types.Find("NestDen"), nullptr);
    const pl::TypeInfo& den = types.Add<Den>();
    EXPECT_NE(den.FindField("capacity"), nullptr);
    EXPECT_NE(den.FindMethod("Open"), nullptr);
}

}  // namespace
