#pragma once
// The check of a scene's calls by name, run by the loader once a file's references are in place:
// every call a loaded component lists (see platform/core/named_call.h) must find a component of its
// target that has the method, takes the call and can take the argument it passes. The first that
// cannot fails the load with the file and JSON pointer where the name is written.
#include <string>
#include <vector>

namespace pl {

class Component;

// A component the loader made, and where its scene data stands.
struct LoadedComponent {
    Component* component = nullptr;
    std::string file;
    std::string pointer;  // of the component object, e.g. "/objects/0/components/1"
};

// Throws SceneError for the first call that its target cannot answer.
void CheckNamedCalls(const std::vector<LoadedComponent>& loaded);

}  // namespace pl
