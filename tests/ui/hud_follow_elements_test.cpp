// The fixed set of floating panels that wild animals borrow.
#include <gtest/gtest.h>

#include "tests/ui/gui_test_world.h"

namespace {

using guitest::GuiWorld;

TEST(HudFollowElementsTest, FreePanelsInOrderAndNoneWhenAllAreInUse) {
    GuiWorld w;
    w.StartAndSettle();
    SimManager& s = w.sim();
    pl::Transform& animal = w.world.Find("Player")->transform();

    HUDFollowElements* first = s.GetFreeEnemyFollowPanel();
    ASSERT_EQ(first, &w.Get<HUDFollowElements>("UI/FollowPanels/Panel0"));
    EXPECT_TRUE(w.Shown("UI/FollowPanels/Panel0"));
    // Taken but not yet following: still free, so the same panel comes again.
    EXPECT_EQ(s.GetFreeEnemyFollowPanel(), first);
    first->followScript->SetTarget(&animal);
    first->curTarget = &animal.gameObject();

    HUDFollowElements* second = s.GetFreeEnemyFollowPanel();
    ASSERT_EQ(second, &w.Get<HUDFollowElements>("UI/FollowPanels/Panel1"));
    second->followScript->SetTarget(&animal);
    // Every panel follows something (the boss's own panel is not in the pool).
    EXPECT_EQ(s.GetFreeEnemyFollowPanel(), nullptr);
    EXPECT_FALSE(w.Shown("UI/FollowPanels/Boss"));

    first->Release();
    EXPECT_FALSE(w.Shown("UI/FollowPanels/Panel0"));
    EXPECT_FALSE(first->curTarget);
    EXPECT_EQ(s.GetFreeEnemyFollowPanel(), first);
}

}  // namespace
