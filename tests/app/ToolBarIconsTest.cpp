#include "app/CommandCaption.h"
#include "app/MainToolBarButtons.h"
#include "app/ToolBarIcons.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Every button tells what it does: its hint, or where it has none, the
// caption of the command it runs.
TEST(ToolBarIcons, EveryButtonHasATipNamingItsCommand) {
    int buttons = 0;
    for (const TToolButtonDef& row : MainToolBarButtons()) {
        if (row.Kind == TToolButtonKind::Separator)
            continue;
        ++buttons;
        SCOPED_TRACE(row.Name);
        const std::string tip = ToolButtonTip(row);
        EXPECT_FALSE(tip.empty());
        EXPECT_NE(tip, row.Command) << "a command's name is no caption";
        if (row.Hint.empty()) {
            EXPECT_EQ(tip, CommandCaption(row.Command, row.Name));
        }
    }
    EXPECT_GT(buttons, 100);
}

// The buttons of the common actions show the theme's icons; each icon the
// table names is one the theme holds.
TEST(ToolBarIcons, TheCommonActionsNameIconsOfTheTheme) {
    EXPECT_EQ(ToolButtonIconName("OpenFileToolButton"), "document-open");
    EXPECT_EQ(ToolButtonIconName("RunAnalysisToolButton"), "media-playback-start");
    EXPECT_EQ(ToolButtonIconName("DeflectionYToolButton"), "");
    const std::filesystem::path theme = "/usr/share/icons/Adwaita/16x16";
    if (!std::filesystem::is_directory(theme))
        GTEST_SKIP() << "the icon theme is not installed";
    for (const TToolButtonDef& row : MainToolBarButtons()) {
        const std::string name = ToolButtonIconName(row.Name);
        if (name.empty())
            continue;
        SCOPED_TRACE(row.Name);
        bool found = false;
        for (const char* kind : {"actions", "mimetypes", "legacy", "apps"})
            found = found || std::filesystem::exists(theme / kind / (name + "-symbolic.symbolic.png")) ||
                    std::filesystem::exists(theme / kind / (name + ".png"));
        EXPECT_TRUE(found) << name;
    }
}

} // namespace
