#include "app/ModelOpening.h"
#include "app/ModelFileNames.h"
#include "model/GrpData.h"
#include "platform/TextFile.h"
#include "support/RecordingMainServices.h"
#include "support/RecordingMessageSink.h"
#include "support/TempDir.h"
#include "tables/MainTables.h"
#include "tables/Table.h"

#include <gtest/gtest.h>

namespace {

const char* const Version4Hint =
    "\rThe file type \"Torvi v4 (*.tvd)\" of the Open dialog reads files of version 4.";

class ModelOpening : public ::testing::Test {
protected:
    // A copy of a fixture of tests/model/fixtures under the given name.
    std::string Copy(const char* fixture, const std::string& name) const {
        const std::string path = Dir.File(name);
        WriteFileBytesAtomically(path, Fixture(fixture));
        return path;
    }
    static std::string Fixture(const char* fixture) {
        return ReadFileBytes(FixturePath(std::string("model/fixtures/") + fixture));
    }
    // The model saved in the current format, as bytes.
    std::string Saved(TGroupData& model) const {
        model.FileName = Dir.File("saved.tv12d");
        model.Save();
        return ReadFileBytes(model.FileName);
    }

    TTempDir Dir;
    TRecordingMainServices Services;
    TRecordingMessageSink Messages;
};

TEST_F(ModelOpening, AVersion4FileOpenedByNameReadsAsThroughItsFileType) {
    const std::string file = Copy("Version4Short.tvd", "short.tvd");
    // Read in the full layout of versions 5 to 7 alone, it stops early.
    EXPECT_FALSE(TGroupData::CreateFromFile(file, 6)->FileReadCompletely);
    Messages.Clear();
    // By name (6), through "All Files" (8), as versions 5 to 7 (6) and as version 4 (7).
    for (int torviPrev : {6, 8, 1, 7}) {
        SCOPED_TRACE(torviPrev);
        TReadModel read = ReadModelFile(file, torviPrev);
        ASSERT_TRUE(read.Model);
        EXPECT_TRUE(read.Model->FileReadCompletely);
        EXPECT_FALSE(read.ReadWithErrors);
        EXPECT_FALSE(Services.DataChanged());
        EXPECT_TRUE(Messages.Texts().empty());
        EXPECT_EQ(Saved(*read.Model), Fixture("Version4Short.tv12d"));
    }
}

// Chosen through "All Torvi input files", a file is read as the version its
// extension names: a ".tvd" file as versions 5 to 7, or as version 4 when
// it reads so only. Each reads cleanly and saves as its converted fixture.
TEST_F(ModelOpening, TheCombinedFilterReadsEachFileAsItsVersion) {
    const struct {
        const char* Fixture;
        const char* Converted;
    } cases[] = {
        {"Version4Short.tvd", "Version4Short.tv12d"},
        {"Version5Batter3D.tvd", "Version5Batter3D.tv12d"},
        {"Version6Piles3D.tvd", "Version6Piles3D.tv12d"},
        {"Version7Bent.tvd", "Version7Bent.tv12d"},
        {"Version8English.tv8d", "Version8English.tv12d"},
        {"Version9SI3D.tv9d", "Version9SI3D.tv12d"},
        {"Version10.tv10d", "Version10.tv12d"},
        {"Version11.tv11d", "Version11.tv12d"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Fixture);
        Messages.Clear();
        const std::string file = Copy(c.Fixture, "model" + ExtractFileExt(c.Fixture));
        TReadModel read = ReadModelFile(file, TorviPrevOfChoice(AllInputFilesType, file));
        ASSERT_TRUE(read.Model);
        EXPECT_TRUE(read.Model->FileReadCompletely);
        EXPECT_FALSE(read.ReadWithErrors);
        EXPECT_TRUE(Messages.Texts().empty());
        EXPECT_EQ(Saved(*read.Model), Fixture(c.Converted));
    }
}

TEST_F(ModelOpening, AnOldFileThatReadsNeitherWayNamesTheVersion4FileType) {
    const struct {
        const char* Name;
        bool Hint;
    } cases[] = {
        {"bad.tvd", true},
        {"bad.TVD", true},
        // Only ".tvd" files are of versions 4 to 7.
        {"bad.tv8d", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Messages.Clear();
        const std::string file = Dir.File(c.Name);
        WriteFileBytesAtomically(file, "Old title\r\n2 0 0 1 1 0 1\r\nx y z\r\n");
        TReadModel read = ReadModelFile(file, 6);
        ASSERT_TRUE(read.Model);
        EXPECT_TRUE(read.ReadWithErrors);
        // The model of the file's own layout, marked changed.
        EXPECT_EQ(read.Model->Title, "Old title");
        EXPECT_TRUE(Services.DataChanged());
        const std::vector<std::string> texts = Messages.Texts();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].rfind("Reading " + file + ":\rError on Line ", 0), 0u) << texts[0];
        const bool hinted = texts[0].ends_with(Version4Hint);
        EXPECT_EQ(hinted, c.Hint) << texts[0];
    }
    // Opened as version 4 already: nothing else to try.
    Messages.Clear();
    TReadModel read = ReadModelFile(Dir.File("bad.tvd"), 7);
    ASSERT_EQ(Messages.Texts().size(), 1u);
    EXPECT_FALSE(Messages.Texts()[0].ends_with(Version4Hint));
}

TEST_F(ModelOpening, ReadErrorsNameTheFileAndMarkTheModel) {
    std::string text = Fixture("FlexibleCap3D.tv12d");
    // A typing error in a number of the pile properties.
    const std::size_t at = text.find("* Pile Properties");
    ASSERT_NE(at, std::string::npos);
    const std::size_t digit = text.find_first_of("123456789", text.find('\n', at));
    text[digit] = 'O';
    const std::string file = Dir.File("typo.tv12d");
    WriteFileBytesAtomically(file, text);
    TReadModel read = ReadModelFile(file, 1);
    ASSERT_TRUE(read.Model);
    EXPECT_FALSE(read.Model->FileReadCompletely);
    EXPECT_TRUE(read.ReadWithErrors);
    ASSERT_EQ(Messages.Texts().size(), 1u);
    EXPECT_EQ(Messages.Texts()[0].rfind("Reading " + file + ":\rError on Line ", 0), 0u);

    // A complete file reads without errors.
    Messages.Clear();
    read = ReadModelFile(Copy("FlexibleCap3D.tv12d", "pier.tv12d"), 1);
    EXPECT_FALSE(read.ReadWithErrors);
    EXPECT_TRUE(Messages.Texts().empty());
}

TEST_F(ModelOpening, ReferencesReportedAfterReadingMarkTheModel) {
    // A pile that names a property type the file does not hold.
    const std::string file = Dir.File("refs.tv12d");
    {
        auto model = TGroupData::Create();
        model->K2D3D = 3;
        TGridTable& piles = *MainTables().PileGroup3D;
        piles.SetRowCount(2);
        piles.SetIntValue(2, 1, 2);
        model->FileName = file;
        model->Save();
    }
    TReadModel read = ReadModelFile(file, 1);
    ASSERT_TRUE(read.Model);
    EXPECT_TRUE(read.Model->FileReadCompletely);
    EXPECT_TRUE(read.ReadWithErrors);
    ASSERT_EQ(Messages.Texts().size(), 1u);
    EXPECT_EQ(Messages.Texts()[0].rfind("Reading " + file + ":\rThe input file holds invalid", 0),
              0u)
        << Messages.Texts()[0];
}

TEST_F(ModelOpening, AFileThatCannotBeReadIsNamedInTheMessage) {
    const std::string missing = Dir.File("missing.tv12d");
    TReadModel read = ReadModelFile(missing, 1);
    // Whatever model stands for it is not the file's.
    if (read.Model) {
        EXPECT_TRUE(read.ReadWithErrors);
    }
    ASSERT_FALSE(Messages.Texts().empty());
    EXPECT_EQ(Messages.Texts().back().rfind("Reading " + missing + ":\r", 0), 0u);
}

} // namespace
