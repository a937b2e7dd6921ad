/*
 * Opens very small files through CreateFromFile to check what the tag line alone decides, and what
 * model results when a file is empty, too short or missing. In those last cases the caller still
 * gets a usable new model, with a message raised and the data marked changed.
 */
#include "SectionFileSupport.h"
#include "model/ModelTables.h"
#include "support/RecordingMessageSink.h"

#include <gtest/gtest.h>

namespace {

using TLines = std::vector<std::string>;

// The version flags of a model, in the order Version8 to Version12.
std::vector<bool> Flags(const TGroupData& Model) {
    // Version8 is element 0, so version 10 sits at index 2, the Flag - 8 used below.
    return {Model.Version8, Model.Version9, Model.Version10, Model.Version11, Model.Version12};
}

TEST(OpenFile, TheTagChoosesTheVersionFamily) {
    struct TCase {
        const char* Tag;
        int Flag;                      // 8 to 12, 0 for none
        const char* Version = nullptr; // the tag the reader leaves, when another
    };
    const TCase cases[] = {
        {"TORVI8.0.3", 8},
        {"TORVI2012.8.15", 8},
        {"TORVI2013.8.16", 8},
        {"TORVI2014.9.2", 9},
        {"TORVI2015.10.1", 10},
        {"TORVI2016.10.13", 10},
        {"TORVI2018.11.1", 11},
        {"TORVI2019.11.4", 11},
        {"TORVI2020.12.1", 12},
        {"TORVI2022.12.9", 12},
        {"TORVI7.0.24", 0},
        {"TORVI6.02", 0},
        // An untagged file of version 5 holds its units code there.
        {"4", 0, "TORVI5"},
    };
    TTempDir dir;
    TTableMainServices services;
    TRecordingMessageSink messages;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Tag);
        const std::string path = dir.File("tag.tvd");
        // The file ends after the tag, so title, version and flags must be set without a body.
        // Messages are not checked here.
        WriteFileLines(path, {"Tag test", c.Tag});
        auto model = TGroupData::CreateFromFile(path, 1);
        EXPECT_EQ(model->Title, "Tag test");
        EXPECT_EQ(model->Version, c.Version ? c.Version : c.Tag);
        std::vector<bool> expected(5, false);
        if (c.Flag)
            expected[c.Flag - 8] = true;
        EXPECT_EQ(Flags(*model), expected);
        // Versions up to 7 have no flag of their own; all five being false marks them, and the two
        // methods must give opposite answers.
        EXPECT_EQ(model->VersionGT7(), c.Flag != 0);
        EXPECT_EQ(model->VersionNGT7(), c.Flag == 0);
    }
}

TEST(OpenFile, AFileThatCannotBeReadOpensAsANewModelMarkedChanged) {
    TTempDir dir;
    TTableMainServices services;
    TRecordingMessageSink messages;
    // The first file lacks even the title, the second stops before the tag; both give the same
    // message.
    TLines cases[] = {{}, {"Only a title"}};
    for (const TLines& lines : cases) {
        const std::string path = dir.File("short.tv12d");
        WriteFileLines(path, lines);
        // The whole list is compared below, so the message of the first case would fail the
        // second.
        messages.Clear();
        auto model = TGroupData::CreateFromFile(path, 1);
        EXPECT_EQ(messages.Texts(), TLines{"This file either invalid or incomplete."});
        EXPECT_TRUE(services.DataChanged());
        EXPECT_FALSE(model->KodeNpile);
        EXPECT_EQ(model->FileName, path);
        // The tables are raised to their minimum rows although nothing was read.
        EXPECT_EQ(MainTables().PileGroup3D->RowCount(), MainTables().PileGroup3D->MinRows());
        EXPECT_EQ(MainTables().PIleSets2->GetStringValue(0, 0), "ALL");
    }

    messages.Clear();
    auto missing = TGroupData::CreateFromFile(dir.File("missing.tv12d"), 1);
    ASSERT_EQ(messages.Texts().size(), 1u);
    // Unlike a short file, a missing one is named in its message.
    EXPECT_NE(messages.Texts()[0].find("missing.tv12d"), std::string::npos);
    EXPECT_EQ(missing->Title, "New Group");
    EXPECT_TRUE(services.DataChanged());
}

} // namespace
