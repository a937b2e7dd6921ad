/*
 * Checks how the analysis line and the pile cap section of a model file are written and read back.
 * Most tests fill a model in a temporary directory, save it, and then compare either the lines of
 * the section or the model that reading returns. Older or faulty lines go through ReadWithLine,
 * which hands back both the messages and the model that was read. The grid tables behind
 * MainTables() are shared by writer and reader, so a read changes the same tables a test filled
 * before saving.
 */
#include "ModelFileSupport.h"
#include "support/RecordingMessageSink.h"
#include "support/TempDir.h"
#include "tables/MainTables.h"

#include <gtest/gtest.h>

namespace {

const std::string kAnalysis = "* Analysis Parameters";
const std::string kCap = "* Pile Cap Dimensions";

// Drops the words at the given 1-based positions, which turns a full line into that of an older
// release. The positions must be in ascending order and lie within the line, because neither is
// checked before the erase.
std::string WithoutPositions(const std::string& line, std::vector<int> positions) {
    std::vector<std::string> words = Words(line);
    // Erasing from the back keeps the remaining positions valid. For {21, 22, 23} the indices 22,
    // 21 and 20 go in turn; from the front, removing word 21 would already have moved word 22 into
    // its place.
    for (auto p = positions.rbegin(); p != positions.rend(); ++p)
        words.erase(words.begin() + (*p - 1));
    return JoinWords(words);
}

// Compares the whole line at once, so a swapped or added word shows up. Word 2 is K2D3D, and the 2
// at word 9 is the row count given to NonLinearEI4, not a field of the model.
TEST(AnalysisParametersFile, FullLineHoldsTheOptionsInOrder) {
    TTempDir dir;
    auto model = NewFileModel(dir.File("m.tv12d"));
    model->K2D3D = 2;
    model->KSYMEI = model->RFAL = model->UseKipsLoading = model->KODERIGID = 1;
    model->IEXTEND = model->KSHEARDEF = model->KSECONDORDER = 0;
    MainTables().NonLinearEI4->SetRowCount(2);
    model->Save();
    EXPECT_EQ(SectionLines(FileLines(model->FileName), kAnalysis),
              std::vector<std::string>{"1 2 0 0 0 0 0 1 2 1 1 0 0 1 1 1 0 1 0 1 0 0 1 0 0 0 1"});
}

// Releases of version 12 wrote the line with 23, 24, 26 and 27 words; the
// values they lack keep the model's initial ones.
TEST(AnalysisParametersFile, LineOfEachReleaseReadsItsOwnValues) {
    struct Case {
        // Must be ascending, as WithoutPositions requires.
        std::vector<int> missing; // 1-based positions of the full line
        int KSYMEI, KSHEARDEF, KSECONDORDER, KODERIGID;
    };
    // Word 10 carries KSYMEI, so dropping it yields 0 although the line holds 1 there. Without
    // words 21 to 23, KSHEARDEF and KSECONDORDER become 1 and KODERIGID 0. When 23 alone is
    // missing, the zeros at 21 and 22 are read again and KODERIGID still falls back to 0.
    const Case cases[] = {
        {{10, 21, 22, 23}, 0, 1, 1, 0},
        {{21, 22, 23}, 1, 1, 1, 0},
        {{23}, 1, 0, 0, 0},
        {{}, 1, 0, 0, 1},
    };
    for (const Case& c : cases) {
        // The trace shows the word count of the failing line: 23, 24, 26 or 27.
        SCOPED_TRACE(27 - c.missing.size());
        TTempDir dir;
        auto model = NewFileModel(dir.File("m.tv12d"));
        model->K2D3D = 2;
        model->KSYMEI = model->RFAL = model->UseKipsLoading = model->KODERIGID = 1;
        model->IEXTEND = model->KSHEARDEF = model->KSECONDORDER = 0;
        // MSOIL 1 and KodeBin 0 show that the last four words are read as such.
        const std::string full = "1 2 0 0 0 0 0 1 1 1 1 0 0 1 1 1 0 1 0 1 0 0 1 0 1 0 0";
        // Filled by ReadWithLine through a reference, so the model can be inspected next to the
        // returned messages.
        std::unique_ptr<TGroupData> read;
        const auto messages =
            ReadWithLine(*model, kAnalysis, 0, WithoutPositions(full, c.missing), read);
        // The streamed messages[0] is evaluated only when the check fails, which means that at
        // least one message exists. An empty list is therefore not indexed.
        EXPECT_TRUE(messages.empty()) << messages[0];
        EXPECT_EQ(read->KSYMEI, c.KSYMEI);
        EXPECT_EQ(read->KSHEARDEF, c.KSHEARDEF);
        EXPECT_EQ(read->KSECONDORDER, c.KSECONDORDER);
        EXPECT_EQ(read->KODERIGID, c.KODERIGID);
        EXPECT_EQ(read->RFAL, 1);
        EXPECT_EQ(read->IEXTEND, 0);
        EXPECT_EQ(read->UseKipsLoading, 1);
        EXPECT_EQ(read->IFAD, 0);
        EXPECT_EQ(read->MSOIL, 0);
        EXPECT_EQ(read->KodeSoilR, 0);
        EXPECT_EQ(read->KodeBin, 0);
    }
}

// Save changes the model as well as the file: FLEXCAP goes from 1 to 0, KNLEI and KodeBin from 0
// to 1, and the fields are checked on the saved model too. NonLinearEI4 and NonLinearEI1 start
// with different row counts to show which one supplies word 9.
TEST(AnalysisParametersFile, WriterNormalisesFlexibleCapEIAndBinaryOutput) {
    TTempDir dir;
    auto model = NewFileModel(dir.File("m.tv12d"));
    model->K2D3D = 2;
    model->FLEXCAP = 1;
    model->KodeBin = 0;
    model->KNLEI = 0;
    MainTables().NonLinearEI4->SetRowCount(3);
    MainTables().NonLinearEI1->SetRowCount(1);
    model->Save();
    const auto words = Words(SectionLines(FileLines(model->FileName), kAnalysis).at(0));
    // An assertion, since the checks below index up to words[26]. These indices are 0-based, so
    // words[8] is item 9 of the line.
    ASSERT_EQ(words.size(), 27u);
    EXPECT_EQ(words[3], "0");
    EXPECT_EQ(words[8], "3");
    EXPECT_EQ(words[26], "1");
    EXPECT_EQ(model->FLEXCAP, 0);
    EXPECT_EQ(model->KNLEI, 1);
    EXPECT_EQ(model->KodeBin, 1);

    // Reading brings both tables to the 3 rows named in the line, although NonLinearEI1 had 1 row
    // before the save.
    auto read = ReadModelFile(model->FileName);
    EXPECT_EQ(MainTables().NonLinearEI1->RowCount(), 3);
    EXPECT_EQ(MainTables().NonLinearEI4->RowCount(), 3);
    EXPECT_EQ(read->KNLEI, 1);
    EXPECT_EQ(read->FLEXCAP, 0);
}

// Each field is saved with a value that differs from the one expected afterwards, for example
// MAXIT 7 against 100. A field that kept its saved value would therefore fail.
TEST(AnalysisParametersFile, ReaderSetsWhatTheFileNoLongerCarries) {
    for (int k2d3d : {2, 3}) {
        TTempDir dir;
        auto model = NewFileModel(dir.File("m.tv12d"));
        model->K2D3D = k2d3d;
        model->KCYCL = model->RCYCL = model->IW = model->KEAP = 1;
        model->KDATA = model->K2DFLEX = 0;
        model->MAXFD = model->MAXIT = 7;
        model->TOLFD = model->TOLP = model->DELTAT = model->DELTATMIN = 5.0;
        model->FV1 = model->FV6 = 3.0;
        model->Save();
        auto read = ReadModelFile(model->FileName);
        // One sum covers four flags that were saved as 1, so the number reported on failure tells
        // how many came back set but not which.
        EXPECT_EQ(read->KCYCL + read->RCYCL + read->IW + read->KEAP, 0);
        EXPECT_EQ(read->KDATA, 1);
        EXPECT_EQ(read->K2DFLEX, 1);
        EXPECT_EQ(read->MAXFD, 100);
        EXPECT_EQ(read->MAXIT, 100);
        EXPECT_EQ(read->TOLFD, 0.0001);
        EXPECT_EQ(read->TOLP, 0.0001);
        EXPECT_EQ(read->DELTAT, 1.0);
        EXPECT_EQ(read->DELTATMIN, 1.0);
        EXPECT_EQ(read->FV1, 0.0);
        EXPECT_EQ(read->FV6, 0.0);
        EXPECT_EQ(MainTables().SoilMove->Columns(2).Visible(), k2d3d == 3);
    }
}

// The model being read is not yet the program's model, so the layout columns
// must follow the options of the file, not those of GroupData.
TEST(AnalysisParametersFile, LayoutColumnsFollowTheOptionsRead) {
    // One directory serves both rounds, so the second save goes to the same path as the first.
    TTempDir dir;
    for (int klp : {1, 0}) {
        auto model = NewFileModel(dir.File("m.tv12d"));
        model->KLP = klp;
        // Exactly one of KLP and KAX is on in each round. With KLP 1 column 3 is visible and
        // column 4 of the 3D table hidden, and with KLP 0 the reverse, so a column left over from
        // the first round fails the second.
        model->KAX = 1 - klp;
        model->Save();
        // Must come between saving and reading: with GroupData empty, a reader that took its
        // options from there would have none to follow.
        GroupData.reset();
        auto read = ReadModelFile(model->FileName);
        EXPECT_EQ(MainTables().PileGroup2D->Columns(3).Visible(), klp == 1) << klp;
        EXPECT_EQ(MainTables().PileGroup3D->Columns(3).Visible(), klp == 1) << klp;
        EXPECT_EQ(MainTables().PileGroup3D->Columns(4).Visible(), klp == 0) << klp;
    }
}

// With IFA 2 the cap header follows the analysis line directly and IFADY comes back as 1.0 instead
// of the saved 0.5. With 3 or 4 an extra line carries both values.
TEST(AnalysisParametersFile, ReferenceMovementOnlyForItsOwnOptions) {
    for (int ifa : {2, 3, 4}) {
        SCOPED_TRACE(ifa);
        TTempDir dir;
        auto model = NewFileModel(dir.File("m.tv12d"));
        model->IFA = ifa;
        model->IFADY = 0.5;
        model->IFADZ = 1.0 / 3.0;
        model->Save();
        const auto lines = FileLines(model->FileName);
        // LineAfterHeader gives the index of the analysis line itself, so one more is the line
        // behind it.
        const std::string next = lines[LineAfterHeader(lines, kAnalysis) + 1];
        auto read = ReadModelFile(model->FileName);
        if (ifa == 2) {
            EXPECT_EQ(next, kCap);
            EXPECT_EQ(read->IFADY, 1.0);
        } else {
            EXPECT_EQ(next, "0.5 0.33333333");
            EXPECT_EQ(read->IFADY, 0.5);
            // The file keeps eight decimals, so the value read equals 0.33333333 and not the 1.0 /
            // 3.0 that was saved.
            EXPECT_EQ(read->IFADZ, 0.33333333);
        }
    }
}

// The ninth word asks for 51 sets. What stood before it is kept (K2D3D 2), the table stays at 1
// row, and the cap section is not reached, which shows in CapL being 0 instead of the saved 10.
TEST(AnalysisParametersFile, CountOfEISetsBeyondTheTableStopsReading) {
    TTempDir dir;
    auto model = NewFileModel(dir.File("m.tv12d"));
    model->K2D3D = 2;
    model->CapL = 10;
    std::unique_ptr<TGroupData> read;
    const auto messages = ReadWithLine(
        *model, kAnalysis, 0, "1 2 0 0 0 0 0 1 51 0 0 0 0 1 1 1 0 1 1 0 1 1 0 0 0 0 1", read);
    ASSERT_EQ(messages.size(), 1u);
    // rfind with position 0 matches at the start of the text alone, so the wording after "of" is
    // left open.
    EXPECT_EQ(messages[0].rfind("Error on Line 4 Item 9\rThe count 51 of ", 0), 0u) << messages[0];
    EXPECT_EQ(read->K2D3D, 2);
    EXPECT_EQ(read->CapL, 0.0);
    EXPECT_EQ(MainTables().NonLinearEI4->RowCount(), 1);
}

// Releases of version 12 wrote the cap line with 6, 7, 8 and 12 words.
TEST(PileCapFile, LineOfEachReleaseReadsItsOwnValues) {
    struct Case {
        const char* line;
        int KCAPRECT, CAPSetRedFact, KCAPAUTODRAW;
        double centreX;
    };
    // Word 7 is KCAPRECT, which is 1 when missing, and word 8 is CAPSetRedFact, which is 0 when
    // missing. The last four words bring KCAPAUTODRAW 0 and the centre 1.5; shorter lines leave
    // automatic drawing at 1 and the centre at 0.
    const Case cases[] = {
        {"10 8 1.5 0 -0.5 0", 1, 0, 1, 0.0},
        {"10 8 1.5 0 -0.5 0 0", 0, 0, 1, 0.0},
        {"10 8 1.5 0 -0.5 0 0 2", 0, 2, 1, 0.0},
        {"10 8 1.5 0 -0.5 0 0 2 0 1.5 -2 3", 0, 2, 0, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TTempDir dir;
        auto model = NewFileModel(dir.File("m.tv12d"));
        model->K2D3D = 2;
        std::unique_ptr<TGroupData> read;
        const auto messages = ReadWithLine(*model, kCap, 0, c.line, read);
        EXPECT_TRUE(messages.empty()) << messages[0];
        EXPECT_EQ(read->CapL, 10.0);
        EXPECT_EQ(read->CapD, 1.5);
        EXPECT_EQ(read->CapTOP, -0.5);
        EXPECT_EQ(read->KCAPGEN, 0);
        EXPECT_EQ(read->KCAPRECT, c.KCAPRECT);
        EXPECT_EQ(read->CAPSetRedFact, c.CAPSetRedFact);
        EXPECT_EQ(read->KCAPAUTODRAW, c.KCAPAUTODRAW);
        EXPECT_EQ(MainTables().CenterGroupTable->GetFloatValue(0, 0), c.centreX);
    }
}

TEST(PileCapFile, CapSurfacesWithTheirCorners) {
    TTempDir dir;
    auto model = NewFileModel(dir.File("m.tv12d"));
    model->KCAPGEN = 1;
    model->CapL = 12;
    TGridTable& surfaces = *MainTables().CapSurfaces;
    surfaces.SetRowCount(2);
    for (int row = 0; row < 2; ++row) {
        surfaces.SetIntValue(1, row, row + 5);
        TGridTable* corners = surfaces.GetDataValue(0, row);
        corners->SetRowCount(3 + row);
        // Every cell gets its own value: surface 1, corner 3, column 1 gives 10 + 3 + 0.125 =
        // 13.125. Eighths are exact in binary, so the values can be compared without a tolerance.
        for (int corner = 0; corner < 3 + row; ++corner)
            for (int col = 0; col < 4; ++col)
                corners->SetFloatValue(col, corner, 10 * row + corner + col / 8.0);
    }
    model->Save();
    const auto section = SectionLines(FileLines(model->FileName), kCap);
    // One cap line, one count, two surface heads and 3 + 4 corners make 11 lines. The second head
    // therefore stands at index 6, behind the three corners of the first surface.
    ASSERT_EQ(section.size(), 1u + 1 + 2 + 7);
    EXPECT_EQ(section[1], "2");
    EXPECT_EQ(section[2], "3 5");
    EXPECT_EQ(section[3], "0 0.125 0.25 0.375");
    EXPECT_EQ(section[6], "4 6");
    EXPECT_EQ(section[10], "13 13.125 13.25 13.375");

    // The sink has to exist before the read to record its messages. The returned model is dropped
    // because the surfaces live in the shared tables.
    TRecordingMessageSink messages;
    ReadModelFile(model->FileName);
    EXPECT_TRUE(messages.Texts().empty());
    ASSERT_EQ(surfaces.RowCount(), 2);
    EXPECT_EQ(surfaces.GetIntValue(1, 1), 6);
    TGridTable* corners = surfaces.GetDataValue(0, 1);
    ASSERT_EQ(corners->RowCount(), 4);
    EXPECT_EQ(corners->GetFloatValue(2, 3), 13.25);
}

TEST(PileCapFile, CapSoilLineOfEachEmbeddedCap) {
    struct Case {
        int KCAP;
        const char* line; // the last line of the section
    };
    // KCAP 2 writes CAPAnalysis and CAPNsprs alone; KCAP 3 adds the soil and its three values.
    // What the short line leaves out comes back as 0, not as the value set before saving.
    const Case cases[] = {{2, "1 12"}, {3, "1 2 12 1500 0.5 0.02"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.KCAP);
        TTempDir dir;
        auto model = NewFileModel(dir.File("m.tv12d"));
        model->KCAP = c.KCAP;
        model->CAPAnalysis = 1;
        model->CAPSoil = 2;
        model->CAPNsprs = 12;
        model->CAPK50 = 1500;
        model->CAPFult = 0.5;
        model->CAPymax = 0.02;
        model->Save();
        const auto section = SectionLines(FileLines(model->FileName), kCap);
        ASSERT_EQ(section.size(), 2u);
        EXPECT_EQ(section[1], c.line);
        auto read = ReadModelFile(model->FileName);
        EXPECT_EQ(read->KCAP, c.KCAP);
        EXPECT_EQ(read->CAPAnalysis, 1);
        EXPECT_EQ(read->CAPNsprs, 12);
        EXPECT_EQ(read->CAPSoil, c.KCAP == 3 ? 2 : 0);
        EXPECT_EQ(read->CAPymax, c.KCAP == 3 ? 0.02 : 0.0);
    }
}

// The cap values set here are not restored: NelemY 7 returns as 4 and CapPoisson 0.2 as 0.3.
// CapYoung depends on the units read from the same file, 3000000 without SI units and 20000000
// with them.
TEST(PileCapFile, RigidCapGetsTheDefaultFlexibleCapOfItsUnits) {
    for (bool si : {false, true}) {
        SCOPED_TRACE(si);
        TTempDir dir;
        auto model = NewFileModel(dir.File("m.tv12d"));
        model->SetSIUnits(si);
        model->NelemY = 7;
        model->CapYoung = 5;
        model->CapPoisson = 0.2;
        model->GNumber = 2;
        model->Save();
        auto read = ReadModelFile(model->FileName);
        EXPECT_EQ(read->SIUnits(), si);
        EXPECT_EQ(read->CapYoung, si ? 20000000.0 : 3000000.0);
        EXPECT_EQ(read->NelemY, 4);
        EXPECT_EQ(read->CapPoisson, 0.3);
        EXPECT_EQ(read->GNumber, 0);
    }
}

} // namespace
