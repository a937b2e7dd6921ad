/*
 * Opens files of versions 10 and 11 and checks them at two stages: after the version's reader
 * alone, through Read, and after the reader with its upgrades, through Open or CreateFromFile. The
 * same fixture thus shows a value as the file holds it and as the current model means it. Tests
 * that need a variant edit a copy of the fixture's lines, found by section header. The tables are
 * shared and hold the model read last, so checks on them must come before the next reading.
 */
#include "ModelFileSupport.h"
#include "OlderFileSupport.h"
#include "model/InputFileSections.h"
#include "platform/TextFile.h"
#include "tables/WordRead.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using TLines = TFileTest::TLines;

const char* const kVersion11 = "model/fixtures/Version11.tv11d";
const char* const kVersion10 = "model/fixtures/Version10.tv10d";

class OlderInputFiles : public ::testing::Test, public TOlderFileTest {
protected:
    // Opens the lines as a file, the reader and the upgrades of its tag.
    std::unique_ptr<TGroupData> Open(const TLines& lines) {
        return TFileTest::Open(lines, "older.tvd");
    }

    // The offset counts from the line after the header, so 0 is the section's first data line. A
    // whole line is replaced, which leaves other offsets as they were.
    static void SetLine(TLines& lines, const std::string& header, size_t offset,
                        const std::string& line) {
        lines[LineAfterHeader(lines, header) + offset] = line;
    }

    // The lines behind the erased one move up by one, so offsets into the rest of the section
    // shrink by one after this call.
    static void EraseLine(TLines& lines, const std::string& header, size_t offset) {
        lines.erase(lines.begin() + static_cast<long>(LineAfterHeader(lines, header) + offset));
    }

    TMainTables& t = MainTables();
};

TEST_F(OlderInputFiles, FilesOfVersions11And10SaveAsTheirCurrentFiles) {
    struct TCase {
        const char* Older;
        const char* Current;
        // Passed on to CreateFromFile: 2 for a file of version 11, 3 for version 10 and 1 for a
        // current file.
        int TorviPrev;
        // A pointer to member, so that one loop can check a different flag for each case.
        bool TGroupData::*Flag;
    };
    const TCase cases[] = {
        {kVersion11, "model/fixtures/Version11.tv12d", 2, &TGroupData::Version11},
        {kVersion10, "model/fixtures/Version10.tv12d", 3, &TGroupData::Version10},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Older);
        Messages.Clear();
        auto model = TGroupData::CreateFromFile(FixturePath(c.Older), c.TorviPrev);
        EXPECT_TRUE(Messages.Texts().empty());
        EXPECT_TRUE(model->FileReadCompletely);
        // A complete older file opens without being marked changed, even though the upgrades
        // altered the model. Refused and broken files, tested further down, are marked.
        EXPECT_FALSE(Services.DataChanged());
        EXPECT_TRUE((*model).*c.Flag);
        // The upgrades give the data its current form, but the model still carries the flag of the
        // version it was read from.
        EXPECT_FALSE(model->Version12);
        // Save writes to FileName, so the name must be changed first; otherwise the fixture itself
        // would be overwritten.
        model->FileName = Path("saved.tv12d");
        model->Save();
        // Bytes are compared, so spacing, line ends and number formats must agree as well as the
        // values.
        EXPECT_EQ(ReadFileBytes(model->FileName), ReadFileBytes(FixturePath(c.Current)));

        // The current file is one: it opens and saves unchanged.
        auto current = TGroupData::CreateFromFile(FixturePath(c.Current), 1);
        // The messages were not cleared after the first opening, so this also catches one raised
        // by the Save above.
        EXPECT_TRUE(Messages.Texts().empty());
        current->FileName = Path("again.tv12d");
        current->Save();
        EXPECT_EQ(ReadFileBytes(current->FileName), ReadFileBytes(FixturePath(c.Current)));
    }
}

TEST_F(OlderInputFiles, Version11OpensWithTheMeaningsOfVersion12) {
    auto model = TGroupData::CreateFromFile(FixturePath(kVersion11), 2);
    EXPECT_EQ(t.LoadCases->GetIntValue(1, 0), 0);   // status 3 in the file
    EXPECT_EQ(t.LoadCases->GetIntValue(22, 0), 11); // printing code 1
    EXPECT_EQ(t.LoadComb->GetIntValue(16, 0), 1);   // printing code 0
    EXPECT_EQ(model->KodeCASESEnvPrint, 11);
    ASSERT_EQ(t.NewerSoilLayer->RowCount(), 1);
    // Type 4 is the file's number in the older numbering. The upgrade translates it and moves the
    // layer from NewSoilLayer to NewerSoilLayer.
    EXPECT_EQ(t.NewerSoilLayer->GetIntValue(0, 0), TGroupData::GetNewSoilType(4));
    const TGridTable& properties = *t.NewerSoilLayer->GetDataValue(3, 0);
    // The reader alone leaves 2.5 and 40.0 in columns 8 and 9, as the next test shows in row 0;
    // after the upgrade the same numbers stand in columns 15 and 16, checked here in row 1.
    EXPECT_EQ(properties.GetFloatValue(15, 1), 2.5);
    EXPECT_EQ(properties.GetFloatValue(16, 1), 40.0);
    // A file of version 11 brings no sets. The upgrade gives each of these eight tables a single
    // row named ALL.
    for (TGridTable* sets :
         std::initializer_list<TGridTable*>{t.PileSets, t.NOdeSets, t.ElemSets, t.BeamSets,
                                            t.PIleSets2, t.NOdeSets2, t.ElemSets2, t.BeamSets2}) {
        ASSERT_EQ(sets->RowCount(), 1);
        EXPECT_EQ(sets->GetStringValue(0, 0), "ALL");
    }
    // The flexible cap's parameters of the file, and no mesh.
    EXPECT_EQ(model->FLEXCAP, 1);
    EXPECT_EQ(model->CenterY, 0.5);
    EXPECT_EQ(model->CenterZ, -0.5);
    EXPECT_EQ(model->NelemY, 6);
    EXPECT_EQ(model->NelemZ, 4);
    EXPECT_EQ(model->CapYoung, 4000000.0);
    EXPECT_EQ(model->CapPoisson, 0.25);
    // One sum covers the four counts; it shows each of them to be 0 as long as none is negative.
    EXPECT_EQ(model->NNODESC + model->NPLATES + model->NBEAMS + model->NRIGID, 0);
    // The recorded calls show that opening a file neither resets nor builds a mesh, even with
    // FLEXCAP at 1.
    const auto& calls = Services.Calls;
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "ResetFEM"), calls.end());
    EXPECT_EQ(std::find(calls.begin(), calls.end(), "InitFEM"), calls.end());
}

TEST_F(OlderInputFiles, Version11ReaderLeavesTheShapeOfVersion11) {
    // A pointer to a member function fits TReader: std::function calls it on the model that Read
    // passes as the first argument.
    auto model = Read(FileLines(FixturePath(kVersion11)), &TGroupData::ReadVersion11);
    EXPECT_TRUE(Messages.Texts().empty());
    EXPECT_TRUE(model->FileReadCompletely);
    // The file's own codes: the upgrades turn this status 3 into 0 and the printing code 1 below
    // into 11.
    EXPECT_EQ(t.LoadCases->GetIntValue(1, 0), 3);
    EXPECT_EQ(t.LoadCases->GetIntValue(22, 0), 1);
    EXPECT_EQ(t.LoadComb->GetIntValue(1, 0), 2);
    EXPECT_EQ(model->MSOIL, 0);
    EXPECT_EQ(model->KSHEARDEF, 1);
    EXPECT_EQ(model->KCAPRECT, 1);
    EXPECT_EQ(model->KCAPAUTODRAW, 1);
    EXPECT_EQ(model->KCAP, 3);
    EXPECT_EQ(model->CAPymax, 0.5);
    // The layer in the old table and numbering; value 7 of a property row
    // and those after it one column further on.
    EXPECT_EQ(t.NewerSoilLayer->RowCount(), 0);
    ASSERT_EQ(t.NewSoilLayer->RowCount(), 1);
    EXPECT_EQ(t.NewSoilLayer->GetIntValue(0, 0), 4);
    EXPECT_EQ(model->SOILTYPE, 4);
    const TGridTable& properties = *t.NewSoilLayer->GetDataValue(3, 0);
    // Counted from 1, value 7 would belong in column 6. That column stays 0 and the value goes to
    // column 7, so values 8 and 9, here 2.5 and 40.0, land in columns 8 and 9.
    EXPECT_EQ(properties.GetFloatValue(6, 0), 0.0);
    EXPECT_EQ(properties.GetIntValue(7, 0), 1);
    EXPECT_EQ(properties.GetFloatValue(8, 0), 2.5);
    EXPECT_EQ(properties.GetFloatValue(9, 0), 40.0);
    // No set, no mesh: the sets come with the upgrade to version 12.
    EXPECT_EQ(t.PIleSets2->RowCount(), 0);
    EXPECT_EQ(t.NodeCoordinates->RowCount(), 0);
    // The tapered section has no bottom Poisson's ratio, the nonlinear record
    // no strand modulus: both keep the defaults.
    EXPECT_EQ(t.Sections->GetFloatValue(58, 0), 0.25);
    EXPECT_EQ(t.Sections->GetFloatValue(50, 0), 56.52);
    EXPECT_EQ(t.Sections->GetDataValue(45, 1)->GetFloatValue(78, 0), 28500000.0);
    EXPECT_EQ(t.LateralResponseDisp->RowCount(), 2);
}

// Without a flexible cap a file of version 10 or 11 leaves the mesh
// divisions at 0 and the mesh options of the model as they are.
TEST(OlderInputFileSections, CapWithoutFlexibleCap) {
    TSectionFixture fx;
    struct TCase {
        bool SI;
        int Version;
        double CapYoung;
        int Divisions;
        int FlexType;
    };
    // The modulus follows the units: 3000000 without SI, 20000000 with SI. The other two follow
    // the version: 10 and 11 give 0 divisions and keep FlexType at 2, while 12 gives 4 divisions
    // and sets FlexType to 0.
    const TCase cases[] = {
        {false, 11, 3000000.0, 0, 2}, {true, 10, 20000000.0, 0, 2}, {true, 12, 20000000.0, 4, 0}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Version);
        // The units must be set before the section is read, because the default modulus is chosen
        // by them.
        fx.Model().SetSIUnits(c.SI);
        fx.Model().FLEXCAP = 0;
        fx.Model().KCAP = 0;
        // FlexType and CenterY start from values that differ from a reset, so the checks can tell
        // a value that was left alone from one that was cleared. CenterY must return to 0 in each
        // version.
        fx.Model().FlexType = 2;
        fx.Model().CenterY = 3.0;
        fx.Read(ReadPileCapDimensions, {"10 6 3 0 0 0"}, c.Version);
        EXPECT_EQ(fx.Model().CapYoung, c.CapYoung);
        EXPECT_EQ(fx.Model().NelemY, c.Divisions);
        EXPECT_EQ(fx.Model().NelemZ, c.Divisions);
        EXPECT_EQ(fx.Model().CenterY, 0.0);
        EXPECT_EQ(fx.Model().CapPoisson, 0.3);
        EXPECT_EQ(fx.Model().FlexType, c.FlexType);
    }
}

TEST_F(OlderInputFiles, Version10ReaderLeavesTheShapeOfVersion10) {
    auto model = Read(FileLines(FixturePath(kVersion10)), &TGroupData::ReadVersion10);
    EXPECT_TRUE(Messages.Texts().empty());
    EXPECT_TRUE(model->FileReadCompletely);
    // The soil movement is still in the form of version 10: MSOIL is on and one table, SoilMove,
    // holds three rows. The sets in SoilMoveDataSet are made by the upgrade.
    EXPECT_EQ(model->MSOIL, 1);
    ASSERT_EQ(t.SoilMove->RowCount(), 3);
    EXPECT_EQ(t.SoilMove->GetFloatValue(1, 0), 0.5);
    EXPECT_EQ(t.SoilMove->GetFloatValue(2, 1), 0.1);
    EXPECT_EQ(model->NSMSETS, 0);
    EXPECT_EQ(t.SoilMoveDataSet->RowCount(), 0);
    // The embedded cap's six values of version 10.
    EXPECT_EQ(model->KCAP, 2);
    EXPECT_EQ(model->CAPSoil, 4);
    EXPECT_EQ(model->CAPNsprs, 10);
    EXPECT_EQ(model->CAPFult, 2000.0);
    EXPECT_EQ(model->NelemY, 0);
    EXPECT_EQ(model->CapYoung, 3000000.0);
    // Status and the first pile of a distributed load as the file holds them.
    EXPECT_EQ(t.LoadCases->GetIntValue(1, 0), 1);
    EXPECT_EQ(t.LoadCases->GetDataValue(20, 0)->GetStringValue(2, 0), "2");
    // Column 45 stays 0 until the upgrade links the load case to soil movement sets and makes it
    // 1.
    EXPECT_EQ(t.LoadCases->GetIntValue(45, 0), 0);
    // Bars and strands as coordinates in the lists of version 10.
    const TGridTable& record = *t.Sections->GetDataValue(45, 1);
    const TGridTable& bars = *record.GetDataValue(43, 0);
    ASSERT_EQ(bars.RowCount(), 2);
    EXPECT_EQ(bars.GetFloatValue(0, 1), -14.0);
    EXPECT_EQ(record.GetDataValue(54, 0)->RowCount(), 1);
    EXPECT_EQ(record.GetFloatValue(53, 0), 1000.0);
    EXPECT_EQ(t.Sections->GetFloatValue(17, 0), 1500000.0);
    EXPECT_EQ(t.Sections->GetFloatValue(49, 0), 0.0);
    // The moment-curvature curves in their one-sided forms only.
    EXPECT_EQ(t.NonLinearEI1->RowCount(), 1);
    EXPECT_EQ(t.NonLinearEI4->RowCount(), 0);
    EXPECT_EQ(t.NonLinearEI2->RowCount(), 2);
    EXPECT_EQ(t.NonLinearEI3->RowCount(), 0);
    EXPECT_EQ(t.NonLinearEI2_EP->RowCount(), 0);
    EXPECT_EQ(t.NewSoilLayer->RowCount(), 1);
    EXPECT_EQ(model->IGENLD, 1);
    EXPECT_EQ(model->UseKipsLoading, 0);
}

TEST_F(OlderInputFiles, Version10OpensWithItsSoilMovementAsSets) {
    auto model = TGroupData::CreateFromFile(FixturePath(kVersion10), 3);
    // The upgrade switches MSOIL off and turns the three rows of SoilMove into two data sets. The
    // load case then refers to them through column 45 and the nested table in column 46.
    EXPECT_EQ(model->MSOIL, 0);
    EXPECT_EQ(model->NSMSETS, 2);
    ASSERT_EQ(t.SoilMoveDataSet->RowCount(), 2);
    EXPECT_EQ(t.SoilMoveDataSet->GetDataValue(0, 1)->GetFloatValue(1, 0), 0.2);
    EXPECT_EQ(t.LoadCases->GetIntValue(45, 0), 1);
    const TGridTable& moves = *t.LoadCases->GetDataValue(46, 0);
    ASSERT_EQ(moves.RowCount(), 1);
    EXPECT_EQ(moves.GetIntValue(5, 0), 1);
    EXPECT_EQ(moves.GetIntValue(7, 0), 2);
    // The cap's soil values are kept where the current model has them.
    EXPECT_EQ(model->KCAP, 3);
    EXPECT_EQ(model->CAPK50, 0.01);
    EXPECT_EQ(t.Sections->GetDataValue(45, 1)->GetDataValue(74, 0)->GetFloatValue(2, 0), 14.0);
}

// UseKipsLoading came within version 10: a line of 20 words lacks it.
TEST_F(OlderInputFiles, Version10AnalysisLineWithAndWithoutKipsLoading) {
    const TLines fixture = FileLines(FixturePath(kVersion10));
    struct TCase {
        std::vector<std::string> Line;
        int Kips;
    };
    // The first line has 20 words, the second 21: its run of four ones has become five, which
    // moves the words behind it along by one. Expecting the same IFAD, MSOIL, KodeSoilR and
    // KodeBin from both lines shows that the reader allows for the extra word.
    const TCase cases[] = {
        {{"1", "3", "2", "0", "0", "0", "0", "0", "1", "0",
          "0", "0", "1", "1", "1", "1", "0", "1", "0", "1"},
         0},
        {{"1", "3", "2", "0", "0", "0", "0", "0", "1", "0", "0",
          "0", "1", "1", "1", "1", "1", "0", "1", "0", "1"},
         1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Line.size());
        TLines lines = fixture;
        SetLine(lines, "* Analysis Parameters", 0, JoinWords(c.Line));
        auto model = Read(lines, &TGroupData::ReadVersion10);
        EXPECT_TRUE(Messages.Texts().empty());
        EXPECT_EQ(model->UseKipsLoading, c.Kips);
        EXPECT_EQ(model->IFAD, 0);
        EXPECT_EQ(model->MSOIL, 1);
        EXPECT_EQ(model->KodeSoilR, 0);
        EXPECT_EQ(model->KodeBin, 1);
    }
}

TEST_F(OlderInputFiles, Version10UserMomentCurvatureSets) {
    const TLines fixture = FileLines(FixturePath(kVersion10));
    const std::string header = "* User defined MC curves";

    // The first set may follow the count on its line.
    TLines sameLine = fixture;
    // The count and the set's own first line become one line, and the old line at offset 1 must
    // then go, or its words would be read twice. The result has to equal the fixture's: one set
    // whose nested table has three rows.
    SetLine(sameLine, header, 0, "1 1 1");
    EraseLine(sameLine, header, 1);
    auto model = Read(sameLine, &TGroupData::ReadVersion10);
    EXPECT_TRUE(Messages.Texts().empty());
    ASSERT_EQ(t.NonLinearEI1->RowCount(), 1);
    EXPECT_EQ(t.NonLinearEI1->GetDataValue(0, 0)->GetDataValue(1, 0)->RowCount(), 3);

    // Without sets in the analysis parameters the section is not there.
    TLines none = fixture;
    std::vector<std::string> words = SectionLines(none, "* Analysis Parameters");
    // The vector held the section's lines and now holds the words of the first of them, so KNLEI
    // is the ninth word of that line.
    words = Words(words[0]);
    words[8] = "0"; // KNLEI
    SetLine(none, "* Analysis Parameters", 0, JoinWords(words));
    // The index of the header itself. Erased are the header and the lines of its section, which
    // gives the 1 + size below; both ends are computed before erase changes the vector.
    const size_t first = LineAfterHeader(none, header) - 1;
    none.erase(none.begin() + static_cast<long>(first),
               none.begin() + static_cast<long>(first + 1 + SectionLines(none, header).size()));
    auto opened = Open(none);
    EXPECT_TRUE(Messages.Texts().empty());
    EXPECT_TRUE(opened->FileReadCompletely);
    EXPECT_EQ(opened->NEISETS, 0);
    // These two rows do not come from the erased section, so they must survive its removal.
    EXPECT_EQ(t.NonLinearEI2->RowCount(), 2);
}

TEST_F(OlderInputFiles, TagsTheReadersRefuse) {
    struct TCase {
        const char* Fixture;
        const char* Tag;
    };
    // Each tag lies one step beyond a release that opens as version 10, TORVI2016.10.13 and
    // TORVI2015.10.1. For version 10 the family in the tag is therefore not enough; the release
    // must be a known one.
    const TCase cases[] = {{kVersion10, "TORVI2016.10.14"}, {kVersion10, "TORVI2015.10.2"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Tag);
        TLines lines = FileLines(FixturePath(c.Fixture));
        // Index 1 is the tag line. The body stays that of the fixture, so the tag alone causes the
        // refusal.
        lines[1] = c.Tag;
        auto model = Open(lines);
        EXPECT_EQ(Messages.Texts(),
                  TLines{"Version (" + std::string(c.Tag) + ") in input file is not recognized"});
        // The fixture has one load case, so 0 shows that the body was not read after the refusal.
        EXPECT_EQ(model->NLCASES, 0);
        EXPECT_TRUE(Services.DataChanged());
        // The upgrades still run on the empty model.
        EXPECT_EQ(t.PIleSets2->GetStringValue(0, 0), "ALL");
    }

    // Any update of the releases of version 11 is one.
    TLines lines = FileLines(FixturePath(kVersion11));
    lines[1] = "TORVI2018.11.7";
    auto model = Open(lines);
    EXPECT_TRUE(Messages.Texts().empty());
    EXPECT_TRUE(model->Version11);
    EXPECT_EQ(model->NLCASES, 1);
}

// Invalid data ends the reading with the word reader's message; what was
// read before it is kept.
TEST_F(OlderInputFiles, InvalidDataEndsTheReadingAndKeepsWhatWasRead) {
    struct TCase {
        const char* Fixture;
        const char* Header;
        size_t Offset;
        const char* Line;
        std::string Message;
    };
    // Offset 1 replaces the line with the layer's soil type, offset 3 the line that gives the
    // number of values in a property row: 18, where the layer's soil model has 17.
    const TCase cases[] = {
        {kVersion11, "* Soil Layers", 1, "0 15  ", "\rThe soil type 15 is not one of 1 to 14."},
        {kVersion11, "* Soil Layers", 3, "2 18 ",
         "\rThe soil layer's properties have 18 values a row; its soil model has 17."},
        {kVersion10, "* Soil Layers", 3, "2 18 ",
         "\rThe soil layer's properties have 18 values a row; its soil model has 17."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Line);
        TLines lines = FileLines(FixturePath(c.Fixture));
        SetLine(lines, c.Header, c.Offset, c.Line);
        auto model = Open(lines);
        ASSERT_EQ(Messages.Texts().size(), 1u);
        // A part of the text is compared, because the message starts with the line and item where
        // reading stopped, and these depend on the fixture.
        EXPECT_NE(Messages.Texts()[0].find(c.Message), std::string::npos) << Messages.Texts()[0];
        EXPECT_FALSE(model->FileReadCompletely);
        EXPECT_TRUE(Services.DataChanged());
        // Load cases and sections are read before the soil layers, so their counts survive the
        // error.
        EXPECT_EQ(model->NLCASES, 1);
        EXPECT_EQ(model->NSECTPR, 2);
    }

    // A file cut off within a section.
    TLines lines = FileLines(FixturePath(kVersion11));
    // LineAfterHeader gives an index, which equals the number of lines up to and including the
    // header. Adding 3 therefore leaves the header and three lines of its section.
    lines.resize(LineAfterHeader(lines, "* Pile Cross Sections") + 3);
    auto model = Open(lines);
    EXPECT_EQ(Messages.Texts(), TLines{"This file either invalid or incomplete."});
    EXPECT_TRUE(Services.DataChanged());
    // The file holds printing code 1 here, so 11 shows that the upgrades run even after a reading
    // that broke off.
    EXPECT_EQ(t.LoadCases->GetIntValue(22, 0), 11);
    EXPECT_EQ(model->NPILEST, 2);
}

} // namespace
