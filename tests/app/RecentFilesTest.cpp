/*
 * Checks the list of recently used files and the captions built from its entries. UpdatePrevFile
 * puts a name on top, either by moving it or by pushing the oldest one out, and returns whether
 * the list changed. Empty strings mark unused places, and NumberPrevFile counts the used ones, so
 * code that fills PrevFile directly must call CountPrevFile afterwards.
 */
#include "app/RecentFiles.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// A full list "f0" (most recent) to "f9".
TRecentFiles FullList() {
    TRecentFiles recent;
    for (int i = 0; i < TRecentFiles::NumberMaxPrevFile; ++i)
        recent.PrevFile[i] = "f" + std::to_string(i);
    recent.CountPrevFile();
    return recent;
}

std::vector<std::string> Entries(const TRecentFiles& recent) {
    return {recent.PrevFile.begin(), recent.PrevFile.end()};
}

TEST(RecentFiles, AListedFileMovesToTheTop) {
    TRecentFiles recent = FullList();
    // Only the entries above the old place move: f0 to f2 go down by one, and f4 to f9 stay.
    EXPECT_TRUE(recent.UpdatePrevFile("f3"));
    EXPECT_EQ(Entries(recent), (std::vector<std::string>{"f3", "f0", "f1", "f2", "f4", "f5", "f6",
                                                         "f7", "f8", "f9"}));
    EXPECT_EQ(recent.NumberPrevFile, 10);
}

TEST(RecentFiles, ANewFilePushesTheOldestOut) {
    TRecentFiles recent = FullList();
    EXPECT_TRUE(recent.UpdatePrevFile("new"));
    EXPECT_EQ(Entries(recent), (std::vector<std::string>{"new", "f0", "f1", "f2", "f3", "f4", "f5",
                                                         "f6", "f7", "f8"}));
    EXPECT_EQ(recent.NumberPrevFile, 10);
}

TEST(RecentFiles, TheTopFileChangesNothing) {
    TRecentFiles recent = FullList();
    EXPECT_FALSE(recent.UpdatePrevFile("f0"));
    EXPECT_EQ(Entries(recent), Entries(FullList()));
}

TEST(RecentFiles, NamesCompareWithTheirLetterCase) {
    TRecentFiles recent;
    recent.UpdatePrevFile("/w/pier.tv12d");
    recent.UpdatePrevFile("/w/Pier.tv12d");
    EXPECT_EQ(recent.NumberPrevFile, 2);
    EXPECT_EQ(recent.PrevFile[0], "/w/Pier.tv12d");
    EXPECT_EQ(recent.PrevFile[1], "/w/pier.tv12d");
}

TEST(RecentFiles, AStoredListWithGapsIsCountedAndCompacted) {
    TRecentFiles recent;
    // Places 0, 2 and 3 stay empty. The used entries must close up in their order, and place 4
    // must be cleared, or "c" would be listed twice.
    recent.PrevFile[1] = "b";
    recent.PrevFile[4] = "c";
    recent.CountPrevFile();
    EXPECT_EQ(recent.NumberPrevFile, 2);
    EXPECT_EQ(recent.PrevFile[0], "b");
    EXPECT_EQ(recent.PrevFile[1], "c");
    EXPECT_EQ(recent.PrevFile[4], "");
}

TEST(RecentFiles, CaptionsShowNamesFromAfterTheWorkingFolder) {
    // The index counts from 0 and the caption from 1. The folder is cut off together with its
    // slash only if the path begins with it in the same letter case; otherwise the full path is
    // shown.
    EXPECT_EQ(RecentFileCaption(0, "/work/models/pier.tv12d", "/work/models"), "1 pier.tv12d");
    EXPECT_EQ(RecentFileCaption(1, "/work/models/a/pier.tv12d", "/work/models"), "2 a/pier.tv12d");
    EXPECT_EQ(RecentFileCaption(9, "/other/pier.tv12d", "/work/models"), "10 /other/pier.tv12d");
    EXPECT_EQ(RecentFileCaption(2, "/Work/models/pier.tv12d", "/work/models"),
              "3 /Work/models/pier.tv12d");
}

} // namespace
