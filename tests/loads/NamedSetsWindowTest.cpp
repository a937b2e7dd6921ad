/*
 * Checks that V3DExists follows the lifetime of a TDlg3DView and that DefineSets(0) can be called
 * with or without one.
 */
#include "loads/NamedSetsWindow.h"

#include "view3d/Dlg3DView.h"
#include "view3d/NullGlWindow.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

TEST(NamedSetsWindow, FollowsTheThreeDView) {
    EXPECT_FALSE(V3DExists());
    DefineSets(0); // nothing to ask
    TNullGlWindow gl;
    auto view = std::make_unique<TDlg3DView>(gl, T3DViewHost{});
    EXPECT_TRUE(V3DExists());
    DefineSets(0);
    view.reset();
    EXPECT_FALSE(V3DExists());
}

} // namespace
