/*
 * Hands itself to the ScreenNotices service on enable; Watch ignores repeats.
 */
#include "platform/ui/screen_notice.h"

#include "platform/core/world.h"
#include "platform/ui/screen_notices.h"

namespace pl {

void ScreenNotice::OnEnable() {
    world().Service<ScreenNotices>().Watch(*this);
}

}  // namespace pl
