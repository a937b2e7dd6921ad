#include "app/ModelFileNames.h"
#include "platform/LetterCase.h"

#include <gtest/gtest.h>

namespace {

struct TNameCase {
    const char* Name;
    const char* Expected;
};

TEST(ModelFileNames, DisplayNameOfTheCaption) {
    const TNameCase cases[] = {
        {"/work/models/pier.tv12d", "Pier"},
        {"/work/models/pier.tv11d", "Pier.tv11d"},
        {"NewGroup.tv12d", "NewGroup"},
        {"pier.TV12D", "Pier.TV12D"},    // the extension compares case-sensitively
        {"/a/bent.tv12d.tv12d", "Bent"}, // cut at the first ".tv12d"
        {"x.tv12d", "x"},                // one character stays as it is
        {"/work/9pier.tv12d", "9pier"},  // only a to z are made upper case
        {"/work/\xc3\xa9t\xc3\xa9.tv12d", "\xc3\xa9t\xc3\xa9"},
        {"/work.d/pier", "Pier"},
    };
    for (const TNameCase& c : cases)
        EXPECT_EQ(GetDisplayName(c.Name), c.Expected) << c.Name;
}

TEST(ModelFileNames, FolderNameAndExtension) {
    EXPECT_EQ(ExtractFileName("/a.b/pier.tv12d"), "pier.tv12d");
    EXPECT_EQ(ExtractFileDir("/a.b/pier.tv12d"), "/a.b");
    EXPECT_EQ(ExtractFileDir("pier.tv12d"), "");
    EXPECT_EQ(ExtractFileExt("/a.b/pier"), "");
    EXPECT_EQ(ExtractFileExt("/a/pier.x.tv11d"), ".tv11d");
    EXPECT_EQ(ChangeFileExt("/a.b/pier", ".tv12d"), "/a.b/pier.tv12d");
    EXPECT_EQ(ChangeFileExt("/a/pier.tv11d", ".tv12d"), "/a/pier.tv12d");
    EXPECT_EQ(LowerCase("PiER.TV12D"), "pier.tv12d");
}

TEST(ModelFileNames, KindOfFileFromTheExtension) {
    const struct {
        const char* Name;
        int TorviPrev;
    } cases[] = {
        {"a.tvd", 6},   {"a.TVD", 6},   {"a.tv8d", 5}, {"a.tv9d", 4}, {"a.tv10d", 3},
        {"a.tv11d", 2}, {"a.tv12d", 1}, {"a.txt", 1},  {"a", 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TorviPrevOfFileName(c.Name), c.TorviPrev) << c.Name;
}

TEST(ModelFileNames, SaveInPlaceOrSaveAs) {
    EXPECT_FALSE(SavesInPlace("NewGroup.tv12d"));
    // Only the bare name is the unnamed model.
    EXPECT_TRUE(SavesInPlace("/work/NewGroup.tv12d"));
    EXPECT_TRUE(SavesInPlace("/work/pier.TV12D"));
    EXPECT_FALSE(SavesInPlace("/work/pier.tv11d"));
    EXPECT_FALSE(SavesInPlace("/work/pier.txt"));

    const TNameCase proposals[] = {
        {"/w/pier.tv11d", "/w/pier.tv12d"},   {"/w/pier.TVD", "/w/pier.tv12d"},
        {"/w/pier.tv8d", "/w/pier.tv12d"},    {"/w/pier.txt", "/w/pier.txt"},
        {"NewGroup.tv12d", "NewGroup.tv12d"},
    };
    for (const TNameCase& c : proposals)
        EXPECT_EQ(SaveAsProposal(c.Name), c.Expected) << c.Name;
}

TEST(ModelFileNames, CommandLineAndDroppedFiles) {
    EXPECT_EQ(CommandLineFileName("pier"), "pier.tv8d");
    EXPECT_EQ(CommandLineFileName("/work/pier"), "/work/pier.tv8d");
    EXPECT_EQ(CommandLineFileName("/work.d/pier"), "/work.d/pier");
    EXPECT_EQ(CommandLineFileName("pier.tv12d"), "pier.tv12d");

    const TNameCase dropped[] = {
        {"/w/pier.tv12o", "/w/pier.tv12d"}, {"/w/pier.tv12a", "/w/pier.tv12d"},
        {"/w/pier.tv12d", "/w/pier.tv12d"}, {"/w/pier.px12n", "/w/pier.tv12d"},
        {"/w/pier.PX12n", "/w/pier.PX12d"}, {"/w/pier.tv11o", "/w/pier.tv11d"},
        {"/w/caf\xc3\xa9", "/w/cafd"},      {"", ""},
    };
    for (const TNameCase& c : dropped)
        EXPECT_EQ(DroppedModelFileName(c.Name), c.Expected) << c.Name;
}

} // namespace
