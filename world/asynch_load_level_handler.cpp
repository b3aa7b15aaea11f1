/*
 * Start puts a looping fade on the object's own widget, if it has one, and then launches the
 * routine that requests the scene and waits until the load reports that it is done.
 */
#include "world/asynch_load_level_handler.h"

#include "platform/ui/tween_system.h"
#include "platform/ui/widget.h"

void AsynchLoadLevelHandler::Start() {
    if (pl::Widget* panel = GetComponent<pl::Widget>())
        world().Service<pl::TweenSystem>().Alpha(*panel, 0, kPulseSeconds).SetLoop(pl::LoopStyle::PingPong);
    StartRoutine("LoadLevelAsync");
}

pl::Routine AsynchLoadLevelHandler::LoadLevelAsync() {
    loading_ = world().LoadSceneAsync(levelToLoadIndex);
    co_await pl::WaitUntil{[this] { return loading_->isDone; }};
}
