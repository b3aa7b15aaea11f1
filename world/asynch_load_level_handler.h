#pragma once
// The loading screen's panel: it pulses (alpha to 0 over 3 s and back) while the scene it names
// loads, and the world replaces the loading scene once that scene is in.
#include <memory>

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/core/world.h"

class AsynchLoadLevelHandler : public pl::Component {
public:
    PL_COMPONENT(AsynchLoadLevelHandler)

    static constexpr float kPulseSeconds = 3;

    int levelToLoadIndex = 1;  // the scene's build index

    void Start() override;
    pl::Routine LoadLevelAsync();

    static void Register(pl::TypeBuilder<AsynchLoadLevelHandler>& t) {
        t.Field("levelToLoadIndex", &AsynchLoadLevelHandler::levelToLoadIndex);
        t.Routine("LoadLevelAsync", &AsynchLoadLevelHandler::LoadLevelAsync);
    }

private:
    std::shared_ptr<pl::SceneLoadOperation> loading_;
};
