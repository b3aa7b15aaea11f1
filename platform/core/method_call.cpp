/*
 * Turns script words into typed call arguments and checks argument lists before a method is called
 * by name. Plain kinds are parsed here, vectors and colours through the same field codecs that
 * load their values from JSON. Object and component arguments arrive already resolved as pointers,
 * and the check covers their kind, null and component type. Failures are thrown as EngineError
 * with a description of the expected parameter.
 */
#include "platform/core/method_call.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/field_codec.h"
#include "platform/core/type_registry.h"

namespace pl {

// The check below compares a variant index with a Kind cast to a number, so the two orders must
// agree; a kind inserted in just one list would shift these positions and stop the build.
static_assert(
    std::is_same_v<std::variant_alternative_t<size_t(ParamInfo::Kind::Text), CallArg>, std::string> &&
        std::is_same_v<std::variant_alternative_t<size_t(ParamInfo::Kind::Object), CallArg>, GameObject*> &&
        std::is_same_v<std::variant_alternative_t<size_t(ParamInfo::Kind::Component), CallArg>, Component*>,
    "ParamInfo::Kind follows the alternatives of CallArg");

namespace {

// Vectors and colours read as a scene file writes them; a failure says what was wanted.
class WordLoad final : public FieldLoadContext {
public:
    explicit WordLoad(std::string wanted) : wanted_(std::move(wanted)) {}
    [[noreturn]] void Fail(const std::string& reason) const override {
        throw EngineError(wanted_ + ": " + reason);
    }
    // A single word is decoded on the spot, so there is no later stage at which a reference could
    // be filled in.
    void ResolveObject(const std::string&, std::function<void(GameObject&)>) override {
        Fail("no object references here");
    }

private:
    std::string wanted_;
};

template <class T>
T FromJson(const std::string& word, const std::string& wanted) {
    WordLoad ctx(wanted);
    Json j;
    // Translates the library's parse exception, so malformed text reaches the caller as an
    // EngineError like other bad words.
    try {
        j = Json::parse(word);
    } catch (const Json::exception&) {
        ctx.Fail("'" + word + "' is not a JSON value");
    }
    T value{};
    FieldCodec<T>::Load(value, j, ctx);
    return value;
}

}  // namespace

std::string ParamKindText(const ParamInfo& p) {
    using K = ParamInfo::Kind;
    switch (p.kind) {
        case K::Int:
            return "a whole number";
        case K::Float:
            return "a number";
        case K::Bool:
            return "a flag (true or false)";
        case K::Text:
            return "a text";
        case K::Vector2:
            return "a vector [x, y]";
        case K::Vector3:
            return "a vector [x, y, z]";
        case K::Color:
            return "a colour [r, g, b, a]";
        case K::Object:
            return "an object path";
        case K::Component:
            return "the path of an object with a " + p.componentType;
    }
    // Reached only if kind holds a number outside the enumerators.
    return "a value";
}

CallArg ParseCallArg(const ParamInfo& p, const std::string& word, const std::string& method) {
    using K = ParamInfo::Kind;
    const std::string wanted = "method '" + method + "' takes " + ParamKindText(p);
    // Declared to return CallArg, though it only throws, so that the cases can write return
    // fail().
    auto fail = [&]() -> CallArg { throw EngineError(wanted + ", not '" + word + "'"); };
    const char* b = word.data();
    const char* e = word.data() + word.size();
    switch (p.kind) {
        case K::Int: {
            int v = 0;
            auto r = std::from_chars(b, e, v);
            // The whole word must be used: "12abc" stops at a and is refused. So are an empty
            // word, a leading plus sign or space, and a number too big for int.
            if (r.ec != std::errc() || r.ptr != e) return fail();
            return v;
        }
        case K::Float: {
            float v = 0;
            auto r = std::from_chars(b, e, v);
            // from_chars accepts "inf" and "nan" as floats, so finiteness needs its own test.
            if (r.ec != std::errc() || r.ptr != e || !std::isfinite(v)) return fail();
            return v;
        }
        case K::Bool:
            if (word == "true") return true;
            if (word == "false") return false;
            return fail();
        case K::Text:
            return word;
        case K::Vector2:
            return FromJson<Vector2>(word, wanted);
        case K::Vector3:
            return FromJson<Vector3>(word, wanted);
        case K::Color:
            return FromJson<Color>(word, wanted);
        case K::Object:
        // These need a live object, which a word alone cannot supply, so they leave the switch for
        // the throw below.
        case K::Component:
            break;
    }
    throw EngineError(wanted + ": give it as a path, resolved when the call is made");
}

namespace detail {

void CheckCallArgs(const std::vector<ParamInfo>& params, const std::vector<CallArg>& args,
                   const std::string& method) {
    // Must come first, since the loop indexes args by the parameter count.
    if (args.size() != params.size())
        throw EngineError("method '" + method + "' takes " + std::to_string(params.size()) +
                          " arguments, not " + std::to_string(args.size()));
    using K = ParamInfo::Kind;
    for (size_t i = 0; i < params.size(); ++i) {
        const CallArg& a = args[i];
        // The kinds are listed in the order of CallArg's alternatives.
        bool ok = a.index() == static_cast<size_t>(params[i].kind);
        // The kind has already matched, so std::get cannot throw here. Null is refused because
        // CallValue may dereference the pointer for a reference parameter.
        if (ok && params[i].kind == K::Object) ok = std::get<GameObject*>(a) != nullptr;
        if (ok && params[i].kind == K::Component) {
            const Component* c = std::get<Component*>(a);
            // isA must be set for Component parameters. Testing the dynamic type here means the
            // later dynamic_cast in CallValue yields a non-null pointer.
            ok = c && params[i].isA(*c);
        }
        if (!ok)
            throw EngineError("method '" + method + "' takes " + ParamKindText(params[i]) + " as argument " +
                              std::to_string(i + 1));
    }
}

}  // namespace detail
}  // namespace pl
