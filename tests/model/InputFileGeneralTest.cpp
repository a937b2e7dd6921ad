/*
 * Checks saving a whole model and reading it back: the bytes of the file, independence from the
 * user's number format, and what remains after a failed save or a damaged file. RichModel fills a
 * model together with the tables behind MainTables(), which are shared, so reading a file replaces
 * what the saved model had put there. A test therefore saves first and then reads. Messages are
 * caught by a TRecordingMessageSink and the changed flag by TRecordingMainServices, each created
 * before the step it observes.
 */
#include "ModelFileSupport.h"
#include "model/InputFileWriter.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "support/RecordingMainServices.h"
#include "support/RecordingMessageSink.h"
#include "support/TempDir.h"
#include "tables/MainTables.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Saves the model, replaces the tag of its file and reads the file back into
// `read`; the messages of the reading are returned.
std::vector<std::string> ReadWithTag(TGroupData& model, const std::string& tag,
                                     std::unique_ptr<TGroupData>& read) {
    model.Save();
    auto lines = FileLines(model.FileName);
    // The tag is the second line of the file, after the title.
    lines[1] = tag;
    WriteFileLines(model.FileName, lines);
    // Created after the save, so that it holds the messages of the reading only.
    TRecordingMessageSink messages;
    read = ReadModelFile(model.FileName);
    return messages.Texts();
}

// A three-dimensional model that uses every part of the first four sections.
std::unique_ptr<TGroupData> RichModel(const std::string& path) {
    auto model = NewFileModel(path);
    TMainTables& t = MainTables();
    // The two blanks in a row show that the title is kept as a line and not split into words. The
    // accented letter is two bytes here (C3 A9) and one byte in the file (E9).
    model->Title = "Bridge pier  P3 (r\xC3\xA9vision 2)";
    model->K2D3D = 3;
    model->FLEXCAP = 1;
    model->IFA = 3;
    model->IFADY = 0.5;
    // One third has no finite decimal form: the file keeps 0.33333333, which is written the same
    // way again, so a second save still gives an identical file.
    model->IFADZ = 1.0 / 3.0;
    model->KCAP = 3;
    model->CAPAnalysis = 1;
    model->CAPSoil = 2;
    model->CAPNsprs = 12;
    model->CAPK50 = 1500;
    model->CAPFult = 2.5e-6;
    model->CAPymax = 123456789;
    model->KCAPGEN = 1;
    model->CapL = 12.5;
    model->CapTOP = -0.75;
    t.CapSurfaces->SetRowCount(1);
    t.CapSurfaces->SetIntValue(1, 0, 7);
    TGridTable* corners = t.CapSurfaces->GetDataValue(0, 0);
    corners->SetRowCount(2);
    corners->SetFloatValue(0, 1, 4.25);
    corners->SetFloatValue(3, 1, -1.5);
    model->NLCASES = 2;
    model->KodeCASESEnv = 1;
    t.LoadCases->SetRowCount(2);
    t.LoadCases->SetStringValue(11, 0, "Wind");
    t.LoadCases->SetStringValue(11, 1, "Wave and current");
    t.LoadCases->SetFloatValue(24, 1, 0.3);
    t.LoadCases->SetIntValue(16, 1, 1);
    t.LoadCases->GetDataValue(19, 1)->SetFloatValue(3, 0, -2500.5);
    t.LoadCases->SetIntValue(53, 0, 1);
    // Node references are turned into capitals: this one reads back as "N12".
    t.LoadCases->GetDataValue(54, 0)->SetStringValue(0, 0, "n12");
    model->NLCOMBS = 1;
    t.LoadComb->SetRowCount(1);
    t.LoadComb->SetIntValue(14, 0, 2);
    TGridTable* combined = t.LoadComb->GetDataValue(15, 0);
    combined->SetRowCount(2);
    combined->SetIntValue(0, 1, 2);
    combined->SetFloatValue(1, 1, 1.35);
    return model;
}

TEST(InputFileGeneral, WindowsTextWithCrLfAfterEveryLine) {
    TTempDir dir;
    auto model = RichModel(dir.File("pier.tv12d"));
    model->Save();
    const std::string bytes = ReadFileBytes(model->FileName);
    // rfind with position 0 looks for the text at the very start, so 0 means that the file begins
    // with it. The closing line below is 13 characters plus CR and LF, hence 15.
    EXPECT_EQ(bytes.rfind("Bridge pier  P3 (r\xE9vision 2)\r\nTORVI2022.12.6\r\n", 0), 0u);
    EXPECT_EQ(bytes.substr(bytes.size() - 15), "* End of file\r\n");
    // Checks the pairs from both sides, so neither a lone CR nor a lone LF passes. A CR as the
    // last byte is compared with the string's terminating null and fails too.
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            ASSERT_EQ(bytes[i + 1], '\n') << "at " << i;
        }
        if (bytes[i] == '\n') {
            ASSERT_EQ(bytes[i - 1], '\r') << "at " << i;
        }
    }
}

TEST(InputFileGeneral, ReadingBackAndSavingAgainGivesTheSameFile) {
    TTempDir dir;
    auto model = RichModel(dir.File("pier.tv12d"));
    model->Save();
    const std::string first = ReadFileBytes(model->FileName);

    TRecordingMessageSink messages;
    auto read = ReadModelFile(model->FileName);
    EXPECT_TRUE(messages.Texts().empty());
    EXPECT_EQ(read->Title, "Bridge pier  P3 (r\xC3\xA9vision 2)");
    EXPECT_EQ(read->Version, "TORVI2022.12.6");
    read->FileName = dir.File("again.tv12d");
    read->Save();
    EXPECT_EQ(ReadFileBytes(read->FileName), first);
}

TEST(InputFileGeneral, UsersDecimalCommaChangesNothingInTheFile) {
    TTempDir dir;
    auto model = RichModel(dir.File("point.tv12d"));
    model->Save();
    const TNumberFormat previous = UserNumberFormat();
    SetUserNumberFormat({',', ';'});
    model->FileName = dir.File("comma.tv12d");
    model->Save();
    // Saving must not leave the user's format changed.
    EXPECT_EQ(UserNumberFormat().DecimalSeparator, ',');
    // Put back before the ASSERT below, which would leave the test early and let the comma reach
    // later tests.
    SetUserNumberFormat(previous);
    EXPECT_EQ(ReadFileBytes(model->FileName), ReadFileBytes(dir.File("point.tv12d")));
    const auto cap = SectionLines(FileLines(model->FileName), "* Pile Cap Dimensions");
    ASSERT_FALSE(cap.empty());
    EXPECT_EQ(cap[0], "12.5 0 0 0 -0.75 1 1 0 1 0 0 0");
}

TEST(InputFileGeneral, SuccessfulSaveClearsTheChangedFlag) {
    TTempDir dir;
    TRecordingMainServices services;
    auto model = RichModel(dir.File("pier.tv12d"));
    // Raised after the model is built, so that it is the save that has to clear it.
    services.SetDataChanged(true);
    model->Save();
    EXPECT_FALSE(services.DataChanged());
}

// Every failure leaves the previous file as it was and the model marked as
// changed, and says what stopped the save.
TEST(InputFileGeneral, FailedSaveKeepsThePreviousFileAndTheChangedFlag) {
    // spoil makes the model unfit for saving, either through its fields or through the shared
    // tables; message is a part of the error text that tells the user where the fault lies.
    struct Case {
        const char* name;
        std::function<void(TGroupData&)> spoil;
        const char* message;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"blank in a node reference",
         [](TGroupData&) {
             MainTables().LoadCases->GetDataValue(54, 0)->SetStringValue(0, 0, "n 12");
         },
         "\"N 12\""},
        {"empty node reference",
         [](TGroupData&) { MainTables().LoadCases->GetDataValue(54, 0)->SetStringValue(0, 0, ""); },
         "has no name"},
        {"NaN in the cap", [&](TGroupData& m) { m.CapW = nan; }, "\"Pile Cap Dimensions\""},
        {"infinite load",
         [&](TGroupData&) {
             MainTables().LoadCases->GetDataValue(19, 1)->SetFloatValue(0, 0, inf);
         },
         "\"Load Cases\""},
        {"folder gone",
         [](TGroupData& m) {
             m.FileName =
                 (std::filesystem::path(m.FileName).parent_path() / "gone" / "pier.tv12d").string();
         },
         "Cannot create file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTempDir dir;
        TRecordingMainServices services;
        auto model = RichModel(dir.File("pier.tv12d"));
        // Stands in for an earlier save; the check at the end of the loop finds these bytes again.
        WriteFileBytesAtomically(model->FileName, "previous\r\n");
        services.SetDataChanged(true);
        c.spoil(*model);
        try {
            model->Save();
            // Reached only if Save does not throw, which is a failure in every one of these cases.
            ADD_FAILURE() << "saved";
        } catch (const Exception& error) {
            EXPECT_NE(error.Message().find(c.message), std::string::npos) << error.Message();
        }
        EXPECT_TRUE(services.DataChanged());
        // Uses the path in dir because the "folder gone" case has changed FileName.
        EXPECT_EQ(ReadFileBytes(dir.File("pier.tv12d")), "previous\r\n");
        // One entry means that the failed save left no temporary file beside the previous one.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
    }
}

TEST(InputFileGeneral, UnknownTagReadsNothingButTheSetRows) {
    TTempDir dir;
    auto model = RichModel(dir.File("pier.tv12d"));
    std::unique_ptr<TGroupData> read;
    const auto messages = ReadWithTag(*model, "PILEX2022.1", read);
    EXPECT_EQ(messages,
              std::vector<std::string>{"Version (PILEX2022.1) in input file is not recognized"});
    EXPECT_EQ(read->IFA, 1); // the default, not the 3 of the file
    EXPECT_EQ(read->CapL, 0.0);
    // The count and the values stay at their defaults although the file holds two load cases:
    // after an unknown tag the sections are not read.
    EXPECT_EQ(read->NLCASES, 0);
    EXPECT_EQ(MainTables().PIleSets2->RowCount(), 1);
    EXPECT_EQ(MainTables().PIleSets2->GetStringValue(0, 0), "ALL");
}

TEST(InputFileGeneral, VersionElevenTagIsRead) {
    TTempDir dir;
    auto model = RichModel(dir.File("pier.tv12d"));
    std::unique_ptr<TGroupData> read;
    // Only the tag differs from a version 12 file; it is accepted without a message and the
    // sections are read as usual.
    const auto messages = ReadWithTag(*model, "TORVI2019.11.1", read);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(read->NLCASES, 2);
    EXPECT_EQ(MainTables().LoadCases->GetStringValue(11, 1), "Wave and current");
}

TEST(InputFileGeneral, FileCutInsideLoadCasesKeepsWhatWasRead) {
    TTempDir dir;
    auto model = RichModel(dir.File("pier.tv12d"));
    model->Save();
    auto lines = FileLines(model->FileName);
    // Cut in the middle of the second case: right after its name line.
    size_t cut = 0;
    // Save ends the name line with a blank, and the search needs exactly that text.
    while (lines[cut] != "Wave and current ")
        ++cut;
    lines.resize(cut + 1);
    WriteFileLines(model->FileName, lines);

    TRecordingMessageSink messages;
    auto read = ReadModelFile(model->FileName);
    EXPECT_EQ(messages.Texts(),
              std::vector<std::string>{"This file either invalid or incomplete."});
    EXPECT_EQ(read->IFA, 3);
    EXPECT_EQ(read->IFADZ, 0.33333333);
    EXPECT_EQ(read->CapL, 12.5);
    // The count precedes the cases, so both rows exist although the second case is cut after its
    // name. The combinations come later in the file and stay at 0.
    EXPECT_EQ(read->NLCASES, 2);
    TGridTable& cases = *MainTables().LoadCases;
    ASSERT_EQ(cases.RowCount(), 2);
    EXPECT_EQ(cases.GetStringValue(11, 0), "Wind");
    EXPECT_EQ(cases.GetDataValue(54, 0)->GetStringValue(0, 0), "N12");
    EXPECT_EQ(cases.GetStringValue(11, 1), "Wave and current");
    EXPECT_EQ(read->NLCOMBS, 0);
}

} // namespace
