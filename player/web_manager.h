#pragma once
// The web lines of a web-spinning animal: each shot copies the line template into the world with
// two points, the animal and where the web struck. Lines stay where they were spun.
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/media/line_renderer.h"

class WebManager : public pl::Component {
public:
    PL_COMPONENT(WebManager)

    pl::Ref<pl::GameObject> lineRendererPrefab;  // template with a line renderer
    pl::Ref<pl::LineRenderer> curLineRenderer;   // the line spun last

    void StartWeb(const pl::Vector3& webStartPos, const pl::Vector3& endPos);
    void AddPoint() {}  // kept for the calls by name; it has no effect
    void EndWeb() {}    // kept for the calls by name; it has no effect

    static void Register(pl::TypeBuilder<WebManager>& t) {
        t.Field("lineRendererPrefab", &WebManager::lineRendererPrefab);
        t.Field("curLineRenderer", &WebManager::curLineRenderer);
        t.Method("AddPoint", &WebManager::AddPoint);
        t.Method("EndWeb", &WebManager::EndWeb);
    }
};
