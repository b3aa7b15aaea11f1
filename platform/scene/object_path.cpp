/*
 * Walks a path one name at a time, first among the roots and then among the children of the object
 * just found, and demands exactly one match at each level. The result carries either the object or
 * the error text.
 */
#include "platform/scene/object_path.h"

#include "platform/core/game_object.h"
#include "platform/core/input_quote.h"

namespace pl {

PathLookup FindUniquePath(const std::vector<GameObject*>& roots, std::string_view path) {
    PathLookup out;
    auto fail = [&](std::string reason) -> PathLookup {
        out.error = std::move(reason);
        return out;
    };
    std::string_view rest = path;
    // Only one leading '/' is dropped: "/A" equals "A", while "//A" fails on an empty name.
    if (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
    if (rest.empty()) return fail("empty path");
    GameObject* at = nullptr;
    std::string walked;
    while (true) {
        const size_t slash = rest.find('/');
        const std::string_view name = rest.substr(0, slash);
        if (name.empty()) return fail("path " + QuoteInput(path) + " has an empty name in it");
        GameObject* match = nullptr;
        // Returns false only at a second match. The `unique &&` in the loops below then skips the
        // remaining siblings.
        auto consider = [&](GameObject* g) -> bool {
            if (g->name() != name) return true;
            if (match) return false;
            match = g;
            return true;
        };
        bool unique = true;
        if (!at) {
            for (GameObject* r : roots) unique = unique && consider(r);
        } else {
            for (Transform* t : at->transform().children()) unique = unique && consider(&t->gameObject());
        }
        if (!unique) {
            out.ambiguous = true;
            return fail("path " + QuoteInput(path) + " is ambiguous: " +
                        (at ? QuoteInput(walked) + " has" : std::string("the scene has")) +
                        " more than one " + (at ? "child" : "root") + " named " + QuoteInput(name));
        }
        if (!match) {
            return fail(
                "no object at " + QuoteInput(path) +
                (at ? " (" + QuoteInput(walked) + " has no child named " + QuoteInput(name) + ")" : ""));
        }
        at = match;
        walked += (walked.empty() ? "" : "/") + std::string(name);
        if (slash == std::string_view::npos) {
            out.object = at;
            return out;
        }
        // For "A/B" this leaves "B". For "A/" it leaves nothing, and the next turn refuses the
        // empty name.
        rest.remove_prefix(slash + 1);
    }
}

}  // namespace pl
