/*
 * Spawns one line object per shot and remembers only the newest.
 */
#include "player/web_manager.h"

#include "platform/core/world.h"

void WebManager::StartWeb(const pl::Vector3& webStartPos, const pl::Vector3& endPos) {
    if (!lineRendererPrefab) {
        world().log().Warning("WebManager: no web line template; the web is not drawn");
        return;
    }
    pl::GameObject& line =
        world().Instantiate(*lineRendererPrefab, pl::Vector3::zero(), pl::Quaternion::identity());
    // The copy is switched on here, so the template itself can be kept inactive.
    line.SetActive(true);
    curLineRenderer = line.GetComponent<pl::LineRenderer>();
    if (!curLineRenderer) return;
    curLineRenderer->SetPositions({webStartPos, endPos});
}
