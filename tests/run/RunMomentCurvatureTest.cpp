// The moment-curvature step before a run: the sections computed on threads
// store what one section after another would, the model saved afterwards
// reads back with every curve, what the result tables cannot hold stops the
// run, and the bending report never goes to the working folder.
#include "run/RunMomentCurvature.h"

#include "model/GrpData.h"
#include "platform/TemporaryFolder.h"
#include "platform/TextFile.h"
#include "section/MCEngine.h"
#include "section/NonlinearSectionColumns.h"
#include "support/FileModel.h"
#include "support/NonlinearSections.h"
#include "support/RecordingMessageSink.h"
#include "support/TempDir.h"
#include "tables/FloatColumn.h"
#include "tables/MainTables.h"
#include "tables/Table.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>

namespace {

// Gives each test a model named Piers.tv12d in a temporary folder of its own. GroupData is shared
// by the whole program, so TearDown releases the model while the folder and the message sink,
// members of the fixture, still exist.
class RunMomentCurvature : public ::testing::Test {
protected:
    void SetUp() override {
        GroupData = NewFileModel(Dir.File("Piers.tv12d"));
        GroupData->KSYMEI = 1;
        GroupData->GetFilenames();
    }
    void TearDown() override { GroupData.reset(); }

    // The next section (Count of them so far).
    void AddSection(int kind, int thrusts) {
        // NSECTPR takes the index of the section, counted from 0, before Count moves on; it is set
        // ahead of the helper that adds the section.
        GroupData->NSECTPR = Count++;
        AddNonlinearSection(kind, thrusts);
    }

    // Every number of the four result tables, nested tables included, as its
    // bits.
    static std::vector<std::uint64_t> Results() {
        // Bits make the comparison exact: 0.0 and -0.0 differ, and a NaN equals itself when its
        // bits are the same, which a comparison of doubles would not give.
        std::vector<std::uint64_t> bits;
        const TMainTables& t = MainTables();
        for (const TGridTable* table :
             {t.NonLinearEI2, t.NonLinearEI3, t.NonLinearEI2_EP, t.NonLinearEI3_EP})
            Collect(*table, bits);
        return bits;
    }
    // Goes column by column and calls itself for nested tables. The row count comes first in each
    // table, so that equal numbers spread over tables of other lengths do not pass as equal. A
    // cell without a nested table adds nothing.
    static void Collect(const TGridTable& table, std::vector<std::uint64_t>& bits) {
        bits.push_back(static_cast<std::uint64_t>(table.RowCount()));
        for (int c = 0; c < table.ColCount(); ++c) {
            const TColumn& column = table.Columns(c);
            for (int r = 0; r < table.RowCount(); ++r) {
                if (column.IsNestedTableColumn()) {
                    if (const TGridTable* nested = table.GetDataValue(c, r))
                        Collect(*nested, bits);
                } else if (dynamic_cast<const TFloatColumn*>(&column)) {
                    bits.push_back(std::bit_cast<std::uint64_t>(table.GetFloatValue(c, r)));
                } else {
                    bits.push_back(static_cast<std::uint64_t>(table.GetIntValue(c, r)));
                }
            }
        }
    }
    // Called between computations, so that a later match cannot come from values left by the one
    // before.
    static void EmptyResults() {
        const TMainTables& t = MainTables();
        for (TGridTable* table :
             {t.NonLinearEI2, t.NonLinearEI3, t.NonLinearEI2_EP, t.NonLinearEI3_EP})
            table->SetRowCount(0);
    }

    TTempDir Dir;
    TRecordingMessageSink Messages;
    int Count = 0; // sections added
};

TEST_F(RunMomentCurvature, SectionsComputedOnThreadsStoreWhatOneAfterAnotherWould) {
    // Two kinds appear twice, so sections of the same kind are also computed within one run.
    for (int kind : {nkRectangularConcrete, nkRoundConcrete, nkSteelPipe, nkSteelIH,
                     nkRectangularConcrete, nkRoundConcrete})
        AddSection(kind, 6);
    EmptyResults();
    ASSERT_TRUE(ComputeRunMomentCurvature(*GroupData, MainTables(), true, 1));
    const std::vector<std::uint64_t> serial = Results();
    // Read now, because the next computation writes the same file.
    const std::string serialReport = ReadFileBytes(GroupData->FileNameBend);
    EmptyResults();
    ASSERT_TRUE(ComputeRunMomentCurvature(*GroupData, MainTables(), true, 4));
    EXPECT_EQ(Results(), serial);
    // The report must keep the order of the sections, whichever thread finishes first.
    EXPECT_EQ(ReadFileBytes(GroupData->FileNameBend), serialReport);
    // And what each section's own computation appends to the report.
    EmptyResults();
    // The engine appends to the report, so the text of the run before has to go first or it would
    // stand in front of the new one.
    WriteFileBytesAtomically(GroupData->FileNameBend, "");
    for (int row = 0; row < Count; ++row) {
        TMCEng engine;
        engine.kodeunits = 1;
        // Sections are numbered from 1, rows from 0. These settings must agree with what the run
        // itself uses, as the reports are compared byte for byte.
        engine.sectionnumber = row + 1;
        engine.sectionname = "Pier" + std::to_string(row + 1);
        EXPECT_EQ(engine.ComputeMomentCurvature(false, row, 1, GroupData->FileNameBend), 1);
    }
    EXPECT_EQ(Results(), serial);
    EXPECT_EQ(ReadFileBytes(GroupData->FileNameBend), serialReport);
    EXPECT_TRUE(Messages.Texts().empty());
    // Six sections, two axes, both directions: 24 reports in one file.
    int titles = 0;
    for (const std::string& line : SplitLines(serialReport))
        titles += line.find("Section: ") != std::string::npos ? 1 : 0;
    EXPECT_EQ(titles, 24);
}

TEST_F(RunMomentCurvature, ModelSavedAfterTheRunReopensWithEveryCurve) {
    // 25 thrusts are the most a section may have, so the fullest set of curves goes through the
    // file.
    AddSection(nkRectangularConcrete, 25);
    AddSection(nkSteelPipe, 3);
    ASSERT_TRUE(ComputeRunMomentCurvature(*GroupData, MainTables(), true));
    GroupData->Save();
    // Emptied after saving, so that the curves checked below can only come from the file.
    EmptyResults();
    GroupData = TGroupData::CreateFromFile(Dir.File("Piers.tv12d"), 1);
    ASSERT_NE(GroupData, nullptr);
    EXPECT_TRUE(Messages.Texts().empty());
    // Column 0 holds the sets of the first section, one row for each thrust, and column 3 of a set
    // holds its curve as a further nested table.
    TGridTable& sets = *MainTables().NonLinearEI3->GetDataValue(0, 0);
    ASSERT_EQ(sets.RowCount(), 25);
    for (int t = 0; t < 25; ++t)
        EXPECT_GT(sets.GetDataValue(3, t)->RowCount(), 2) << t;
}

TEST_F(RunMomentCurvature, MoreThrustsThanTheResultsHoldStopTheRunBeforeAnyIsComputed) {
    AddSection(nkSteelPipe, 3);
    // The first section is within the limit and only the second, with 26, exceeds it. Still no
    // result row and no report may exist afterwards: all sections are checked before the first is
    // computed.
    AddSection(nkRectangularConcrete, 26);
    EmptyResults();
    EXPECT_FALSE(ComputeRunMomentCurvature(*GroupData, MainTables(), true));
    EXPECT_EQ(Messages.Texts(),
              std::vector<std::string>{"Please define at most 25 Thrust Values: the "
                                       "moment-curvature results of a section hold 25 sets"});
    EXPECT_EQ(MainTables().NonLinearEI2->RowCount(), 0);
    EXPECT_FALSE(std::filesystem::exists(GroupData->FileNameBend));
}

TEST_F(RunMomentCurvature, ReportOfANewModelGoesToTheTemporaryFolder) {
    // Replaces the model of SetUp by one without a file name. The section is added after that, so
    // that it goes into the new model.
    GroupData = NewFileModel();
    GroupData->GetFilenames();
    AddSection(nkSteelPipe, 2);
    const TTempDir working;
    // An empty working folder makes any stray file visible. This object is declared after the
    // folder and so destroyed before it, while the folder still exists.
    const TWorkingFolder inWorking(working.Path());
    ASSERT_TRUE(ComputeRunMomentCurvature(*GroupData, MainTables(), true));
    EXPECT_TRUE(std::filesystem::is_empty(working.Path()));
    const std::filesystem::path report =
        std::filesystem::path(ProgramTemporaryFolder()) / GroupData->FileNameBend;
    EXPECT_NE(ReadFileBytes(report.string()).find("Section: 1"), std::string::npos);
}

} // namespace
