#include "OlderFileSupport.h"
#include "model/ModelTables.h"
#include "platform/TextFile.h"
#include "tables/WordRead.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using TLines = std::vector<std::string>;

std::string Zeros(int count) {
    std::string line;
    for (int i = 0; i < count; ++i)
        line += "0 ";
    return line;
}

// A small 2-D file of version 8 in English units with one load case, one
// combination, one sub-group, pile type, section and soil layer.
TLines MinimalFile(const std::string& tag = "TORVI8.0.3") {
    return {"Minimal",
            tag,
            "* Analysis Parameters",
            "1 2 0 0 0 0 0 0 0 0 0 0 0 0 0 1",
            "* Pile Cap Dimensions",
            "120 96 36",
            "* Load Cases",
            "1 0 0 0 0",
            "0 0 4 1 1 100 100  ",
            "0.0001 0.0001 1 1  ",
            "Case one",
            "12 0 0 0 1 0 0 0  ",
            "2 1 1 0 0.002 0.003 0 0  ",
            "1 ",
            Zeros(25),
            "1 ",
            "0 -20000 0 0 0 0 0 -24 0  ",
            "0 ",
            "0 ",
            "* Load Combinations",
            "1 0 0 0 0",
            "0 0 4 1 1 100 100  ",
            "0.0001 0.0001 1 1  ",
            "Combination one",
            "1.5 0 1 ",
            "0 1 1 0.002 0.003 0 0  ",
            "1 ",
            Zeros(25),
            "1 ",
            "1 1.5  ",
            "* Distributed Load Sets",
            "0",
            "* Pile Group Configuration",
            "1",
            "1 2 1 0 0 0  ",
            "0 0 1 1 1  ",
            "0 0 0 0  ",
            "* Pile Properties",
            "1",
            "0 1 ",
            "100 600 1  ",
            "0 600 1 29000000 0 0  ",
            "* Pile Cross Sections",
            "1",
            "0 0 0  ",
            "Pipe",
            "24 23 1 1 0 0 0.1 0.1 11200000 36.91 2549.7 2549.7 5099.4 0 0 0  ",
            "0 0  ",
            "* Soil Layers",
            "1",
            "0 1  ",
            "0 600  ",
            "2 17 ",
            "0.0625 5 0 0 0 0.01 0 0 0 0 0 0 0 0 0 0 0  ",
            "0.0625 10 0 0 0 0.01 0 0 0 0 0 0 0 0 0 0 0  ",
            "* End of file"};
}

// The lines from the one at offset Offset after Header on, Count of them,
// replaced by Replacement.
TLines Replaced(TLines Lines, const std::string& Header, size_t Offset, size_t Count,
                const TLines& Replacement) {
    const auto at = Lines.begin() + static_cast<long>(LineAfterHeader(Lines, Header) + Offset);
    Lines.erase(at, at + static_cast<long>(Count));
    Lines.insert(at, Replacement.begin(), Replacement.end());
    return Lines;
}

class ReadVersion8 : public ::testing::Test, public TOlderFileTest {
protected:
    std::unique_ptr<TGroupData> Read(const TLines& Lines) {
        return TOlderFileTest::Read(Lines, ReadVersion8Body);
    }
    TMainTables& T = MainTables();
};

TEST_F(ReadVersion8, MinimalFileIsReadAsStored) {
    auto m = Read(MinimalFile());
    EXPECT_TRUE(Messages.Texts().empty());
    EXPECT_TRUE(m->FileReadCompletely);
    EXPECT_FALSE(m->SIUnits());
    EXPECT_EQ(m->CapL, 120);
    EXPECT_EQ(T.LoadCases->GetStringValue(11, 0), "Case one");
    EXPECT_EQ(T.LoadCases->GetFloatValue(26, 0), 0.002);
    EXPECT_EQ(T.LoadCases->GetFloatValue(27, 0), 0.003);
    EXPECT_EQ(T.LoadCases->GetDataValue(19, 0)->GetFloatValue(7, 0), -24);
    EXPECT_EQ(T.LoadComb->GetDataValue(15, 0)->GetFloatValue(1, 0), 1.5);
    EXPECT_EQ(T.Pile2DXY->RowCount(), 1);
    EXPECT_EQ(T.PileType->GetDataValue(0, 0)->GetFloatValue(3, 0), 29000000);
    EXPECT_EQ(T.Sections->GetStringValue(2, 0), "Pipe");
    EXPECT_EQ(T.Sections->GetFloatValue(12, 0), 36.91);
    EXPECT_EQ(T.NewSoilLayer->GetDataValue(3, 0)->GetFloatValue(1, 1), 10);
    // The fields that version 8 no longer stores.
    EXPECT_EQ(m->K2DFLEX, 1);
    EXPECT_EQ(m->KDATA, 1);
    EXPECT_EQ(m->MAXIT, 100);
    EXPECT_EQ(m->CapYoung, 3000000);
}

// Lines that older releases of versions 8 and 9 wrote without their last
// values, each with what the reader makes of it.
TEST_F(ReadVersion8, OlderFormsOfLinesLackTheirOptionalValues) {
    struct TCase {
        const char* Name;
        TLines Lines;
        std::function<void(const TGroupData&, const TGroupData& Defaults)> Check;
    };
    auto defaults = TGroupData::Create();
    defaults->InitValues();
    const TCase cases[] = {
        {"analysis line of 12 values",
         Replaced(MinimalFile(), "* Analysis Parameters", 0, 1, {"1 2 0 0 0 0 0 0 0 0 0 0"}),
         [](const TGroupData& m, const TGroupData& d) {
             EXPECT_EQ(m.IFAD, d.IFAD);
             EXPECT_EQ(m.MSOIL, d.MSOIL);
             EXPECT_EQ(m.KodeSoilR, d.KodeSoilR);
             EXPECT_EQ(m.KodeBin, d.KodeBin);
         }},
        {"cap line of three values", MinimalFile(),
         [&](const TGroupData& m, const TGroupData& d) {
             EXPECT_EQ(m.KCAPGEN, d.KCAPGEN);
             EXPECT_EQ(T.CapSurfaces->RowCount(), 0);
         }},
        {"cap line with a general shape",
         Replaced(MinimalFile(), "* Pile Cap Dimensions", 0, 1,
                  {"120 96 36 1", "1", "2 1", "0 0 0 36", "120 96 0 36"}),
         [&](const TGroupData& m, const TGroupData&) {
             EXPECT_EQ(m.KCAPGEN, 1);
             ASSERT_EQ(T.CapSurfaces->RowCount(), 1);
             EXPECT_EQ(T.CapSurfaces->GetDataValue(0, 0)->GetFloatValue(1, 1), 96);
         }},
        {"case line of seven integers",
         Replaced(MinimalFile(), "* Load Cases", 4, 1, {"12 0 0 0 1 0 0"}),
         [&](const TGroupData&, const TGroupData&) {
             EXPECT_EQ(T.LoadCases->GetIntValue(31, 0), 0);
             EXPECT_EQ(T.LoadCases->GetIntValue(22, 0), 2);
         }},
        {"solution line of four values", Replaced(MinimalFile(), "* Load Cases", 5, 3, {"2 1 1 7"}),
         [&](const TGroupData&, const TGroupData&) {
             EXPECT_EQ(T.LoadCases->GetIntValue(25, 0), 7);
             EXPECT_EQ(T.LoadCases->GetFloatValue(26, 0), MainServices().DefTOLFD1());
             EXPECT_EQ(T.LoadCases->GetFloatValue(27, 0), MainServices().DefTOLFD2());
             EXPECT_EQ(T.LoadCases->GetIntValue(28, 0), 0);
             EXPECT_EQ(T.LoadCases->GetDataValue(19, 0)->RowCount(), 1);
         }},
        {"combination solution line of four values",
         Replaced(MinimalFile(), "* Load Combinations", 5, 3, {"0 1 7 9"}),
         [&](const TGroupData&, const TGroupData&) {
             EXPECT_EQ(T.LoadComb->GetIntValue(18, 0), 7);
             EXPECT_EQ(T.LoadComb->GetFloatValue(19, 0), MainServices().DefTOLFD1());
             EXPECT_EQ(T.LoadComb->GetDataValue(15, 0)->GetIntValue(0, 0), 1);
         }},
        {"soil properties of nine values",
         Replaced(MinimalFile(), "* Soil Layers", 3, 3,
                  {"2 9 ", "1 2 3 4 5 6 7 8 9", "1 2 3 4 5 6 7 8 9"}),
         [&](const TGroupData&, const TGroupData&) {
             const TGridTable& props = *T.NewSoilLayer->GetDataValue(3, 0);
             EXPECT_EQ(props.GetFloatValue(6, 1), 7);
             EXPECT_EQ(props.GetIntValue(7, 1), NewRowValue(*T.NSoilSoftClay, 7));
             EXPECT_EQ(props.GetFloatValue(8, 1), 8);
             EXPECT_EQ(props.GetFloatValue(9, 1), 9);
         }},
        {"modulus of the whole pile type",
         Replaced(MinimalFile(), "* Pile Properties", 2, 2, {"100 600 3000000 1  ", "0 600 1 0 0"}),
         [&](const TGroupData&, const TGroupData&) {
             const TGridTable& segments = *T.PileType->GetDataValue(0, 0);
             EXPECT_EQ(segments.GetFloatValue(3, 0), 3000000);
             EXPECT_EQ(segments.GetIntValue(5, 0), 0);
             EXPECT_EQ(T.PileType->GetIntValue(3, 0), 1);
         }},
        {"pile numbers of a distributed load",
         Replaced(MinimalFile(), "* Load Cases", 10, 1, {"1 ", "1 0 3 4 0 1 1 0 1  "}),
         [&](const TGroupData&, const TGroupData&) {
             const TGridTable& loads = *T.LoadCases->GetDataValue(20, 0);
             EXPECT_EQ(loads.GetStringValue(2, 0), "3");
             EXPECT_EQ(loads.GetIntValue(3, 0), 4);
         }},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        auto m = Read(c.Lines);
        EXPECT_TRUE(Messages.Texts().empty());
        EXPECT_TRUE(m->FileReadCompletely);
        c.Check(*m, *defaults);
    }
}

TEST_F(ReadVersion8, SpecifiedDisplacementPointIsStoredTimesTwelve) {
    for (const char* units : {"1", "2"}) {
        SCOPED_TRACE(units);
        TLines lines = Replaced(MinimalFile(), "* Load Cases", 4, 1, {"12 0 0 0 1 0 0 1  "});
        lines = Replaced(lines, "* Load Cases", 12, 0,
                         {"1 1 0 0 0 0  ", "0.01 0 0 0 0 0  ", Zeros(6), "120 24 -6  "});
        lines[3].replace(0, 1, units);
        auto m = Read(lines);
        EXPECT_TRUE(m->FileReadCompletely);
        const TGridTable& disp = *T.LoadCases->GetDataValue(32, 0);
        EXPECT_EQ(disp.GetFloatValue(18, 0), 10);
        EXPECT_EQ(disp.GetFloatValue(19, 0), 2);
        EXPECT_EQ(disp.GetFloatValue(20, 0), -0.5);
        EXPECT_EQ(disp.GetFloatValue(6, 0), 0.01);
    }
}

// Version 8 ran on one processor: the column is 1 whatever the file holds.
TEST_F(ReadVersion8, TheSameBodyUnderVersion8And9DiffersOnlyInTheProcessors) {
    auto version8 = Read(MinimalFile("TORVI8.0.3"));
    EXPECT_EQ(T.LoadCases->GetIntValue(2, 0), 1);
    EXPECT_EQ(T.LoadComb->GetIntValue(2, 0), 1);
    T.LoadCases->SetIntValue(2, 0, 4);
    T.LoadComb->SetIntValue(2, 0, 4);
    version8->FileName = Path("version8.tv9d");
    version8->SaveVersion9();

    auto version9 = Read(MinimalFile("TORVI2014.9.2"));
    EXPECT_EQ(T.LoadCases->GetIntValue(2, 0), 4);
    EXPECT_EQ(T.LoadComb->GetIntValue(2, 0), 4);
    version9->FileName = Path("version9.tv9d");
    version9->SaveVersion9();
    EXPECT_EQ(ReadFileBytes(version8->FileName), ReadFileBytes(version9->FileName));
}

TEST_F(ReadVersion8, ATagOfAnotherVersionIsRefused) {
    for (const char* tag : {"TORVI8.0.16", "TORVI2014.9.5", "TORVI2022.12.6"}) {
        SCOPED_TRACE(tag);
        auto m = Read(MinimalFile(tag));
        EXPECT_EQ(Messages.Texts(),
                  TLines{"Version (" + std::string(tag) + ") in input file is not recognized"});
        EXPECT_EQ(T.LoadCases->RowCount(), 0);
        EXPECT_FALSE(m->FileReadCompletely);
    }
}

// Values that read as numbers but cannot be taken stop the reading like a
// missing value: the message names the place, what was read stays.
TEST_F(ReadVersion8, InvalidValuesStopTheReadingWithTheirPlace) {
    struct TCase {
        TLines Lines;
        std::string Message;
    };
    const TCase cases[] = {
        {Replaced(MinimalFile(), "* Soil Layers", 0, 1, {"21"}),
         "Error on Line 50 Item 1\rThe count 21 of Soil Layers lies outside 0 to 20."},
        {Replaced(MinimalFile(), "* Soil Layers", 1, 1, {"0 15  "}),
         "Error on Line 51 Item 2\rThe soil type 15 is not one of 1 to 14."},
        {Replaced(MinimalFile(), "* Soil Layers", 3, 1, {"2 18 "}),
         "Error on Line 53 Item 2\rThe soil layer's properties have 18 values a row; its soil "
         "model has 17."},
        {Replaced(MinimalFile(), "* Load Cases", 1, 1, {"0 0 4 1 x 100 100"}),
         "Error on Line 9 Item 5\rAn integer was expected but not found."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Message);
        auto m = Read(c.Lines);
        EXPECT_EQ(Messages.Texts(), TLines{c.Message});
        EXPECT_FALSE(m->FileReadCompletely);
        EXPECT_EQ(m->CapL, 120);
    }
}

// The cases the file did not begin are not made up: the model keeps the one
// it read and a count that agrees, so that it saves.
TEST_F(ReadVersion8, FileEndingInTheLoadCasesKeepsWhatWasRead) {
    TLines lines = MinimalFile();
    lines[LineAfterHeader(lines, "* Load Cases")] = "2 0 0 0 0";
    lines.resize(LineAfterHeader(lines, "* Load Cases") + 4);
    const std::string path = Path("cut.tv8d");
    WriteFileLines(path, lines);
    auto m = TGroupData::CreateFromFile(path, 5);
    EXPECT_EQ(Messages.Texts(), TLines{"This file either invalid or incomplete."});
    EXPECT_TRUE(Services.DataChanged());
    EXPECT_EQ(m->CapL, 10);
    ASSERT_EQ(T.LoadCases->RowCount(), 1);
    EXPECT_EQ(m->NLCASES, 1);
    EXPECT_EQ(T.LoadCases->GetStringValue(11, 0), "Case one");
    EXPECT_EQ(T.PileGroup2D->RowCount(), T.PileGroup2D->MinRows());
    EXPECT_EQ(T.NewerSoilLayer->RowCount(), T.NewerSoilLayer->MinRows());
}

// The version-8 file of the acceptance: English units, a cap of 120 x 96 x 36
// in and two 2-D sub-groups.
TEST_F(ReadVersion8, Version8FileOpensAsTheCurrentFile) {
    const std::string saved = SavedAsCurrent("model/fixtures/Version8English.tv8d", 5);
    EXPECT_TRUE(Messages.Texts().empty());
    EXPECT_EQ(saved, ReadFileBytes(FixturePath("model/fixtures/Version8English.tv12d")));
    const TLines lines = SplitLines(saved);
    EXPECT_EQ(SectionLines(lines, "* Pile Cap Dimensions")[0], "10 8 3 0 0 1 0 0 1 0 0 0");
    EXPECT_EQ(lines[LineAfterHeader(lines, "* Load Cases") + 5],
              "111 1 1 0 0.0001 1E-6 0 0 0 0 0 0  ");
}

// A 3-D file in SI units with every optional section, opened by its own
// version-9 tag.
TEST_F(ReadVersion8, Version9FileOpensAsTheCurrentFile) {
    const std::string path = FixturePath("model/fixtures/Version9SI3D.tv9d");
    auto m = TGroupData::CreateFromFile(path, 4);
    EXPECT_TRUE(Messages.Texts().empty());
    EXPECT_FALSE(Services.DataChanged());
    EXPECT_TRUE(m->Version9);
    m->FileName = Path("saved.tv12d");
    m->Save();
    EXPECT_EQ(ReadFileBytes(m->FileName),
              ReadFileBytes(FixturePath("model/fixtures/Version9SI3D.tv12d")));
}

// The writer of the layout takes the current model, as opening the file
// makes it: what it writes is the stored file, and it opens again as the same
// current model (its printing codes mapped once, not twice).
TEST_F(ReadVersion8, SaveVersion9WritesTheStoredFileBack) {
    const std::string fixture = "model/fixtures/Version8English.tv8d";
    TLines stored = FileLines(FixturePath(fixture));
    auto m = TGroupData::CreateFromFile(FixturePath(fixture), 5);
    EXPECT_EQ(m->CapL, 10);
    Services.SetDataChanged(true);
    const std::string version = m->Version;
    m->FileName = Path("saved.tv9d");
    m->SaveVersion9();
    EXPECT_FALSE(Services.DataChanged());
    EXPECT_EQ(m->Version, version);
    stored[1] = "TORVI2014.9.4";
    std::string expected;
    for (const std::string& line : stored)
        expected += line + "\r\n";
    EXPECT_EQ(ReadFileBytes(m->FileName), expected);

    auto again = TGroupData::CreateFromFile(m->FileName, 4);
    EXPECT_TRUE(Messages.Texts().empty());
    again->FileName = Path("again.tv12d");
    again->Save();
    EXPECT_EQ(ReadFileBytes(again->FileName),
              ReadFileBytes(FixturePath("model/fixtures/Version8English.tv12d")));
}

// A version-9 file of one section whose two segments give it two moduli:
// opening it copies the section for the second.
void WriteChainedFile(const std::string& path) {
    WriteFileLines(path, Replaced(MinimalFile("TORVI2014.9.4"), "* Pile Properties", 1, 3,
                                  {"0 2 ", "100 600 1  ", "0 300 1 29000000 0 0  ",
                                   "300 600 1 30000000 0 0  "}));
}

// A version-9 file written again in its own layout opens as the same current
// model as the file itself: the sections the upgrade copies for the segments
// (and the chain that links the copies) come out as they came the first time.
TEST_F(ReadVersion8, SaveVersion9OfAVersion9FileOpensAsTheSameCurrentFile) {
    // The fixture: its cap soil, its soil movement and its sets; and a
    // section whose two segments give it two moduli, which opening copies.
    WriteChainedFile(Path("chained.tv9d"));
    for (const std::string& fixture :
         {FixturePath("model/fixtures/Version9SI3D.tv9d"), Path("chained.tv9d")}) {
        SCOPED_TRACE(fixture);
        auto direct = TGroupData::CreateFromFile(fixture, 4);
        direct->FileName = Path("direct.tv12d");
        direct->Save();
        const std::string expected = ReadFileBytes(direct->FileName);
        auto m = TGroupData::CreateFromFile(fixture, 4);
        m->FileName = Path("saved.tv9d");
        m->SaveVersion9();
        auto again = TGroupData::CreateFromFile(m->FileName, 4);
        EXPECT_TRUE(Messages.Texts().empty());
        again->FileName = Path("again.tv12d");
        again->Save();
        EXPECT_EQ(ReadFileBytes(again->FileName), expected);
    }
    // The copy is linked to its section as the file gives it.
    const TLines lines =
        SectionLines(SplitLines(ReadFileBytes(Path("again.tv12d"))), "* Pile Cross Sections");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "0 0 0 0 2 0  "), lines.end());
    EXPECT_EQ(T.Sections->RowCount(), 2);
}

// A copy the user has changed since is written as a section of its own: what
// it holds outlives the layout.
TEST_F(ReadVersion8, SaveVersion9KeepsACopyThatDiffersFromItsSection) {
    WriteChainedFile(Path("chained.tv9d"));
    auto m = TGroupData::CreateFromFile(Path("chained.tv9d"), 4);
    ASSERT_EQ(T.Sections->RowCount(), 2);
    T.Sections->SetFloatValue(3, 1, 30);
    m->FileName = Path("saved.tv9d");
    m->SaveVersion9();
    EXPECT_EQ(SectionLines(FileLines(m->FileName), "* Pile Cross Sections")[0], "2");
    auto again = TGroupData::CreateFromFile(m->FileName, 4);
    ASSERT_EQ(T.Sections->RowCount(), 2);
    EXPECT_EQ(T.Sections->GetFloatValue(3, 0), 24);
    EXPECT_EQ(T.Sections->GetFloatValue(3, 1), 30);
    EXPECT_EQ(T.Sections->GetFloatValue(38, 1), 30000000);
    EXPECT_EQ(T.PileType->GetDataValue(0, 0)->GetIntValue(2, 1), 2);
}

// Each current printing code is written as the older code that prints the
// most of what it asks for; the upgrade to version 12 maps it back.
TEST_F(ReadVersion8, SaveVersion9WritesTheOlderPrintingCodes) {
    auto m = TGroupData::CreateFromFile(FixturePath("model/fixtures/Version8English.tv8d"), 5);
    const struct {
        int Code, Stored, Current;
    } cases[] = {{1, 0, 1}, {11, 1, 11}, {111, 2, 111}, {101, 2, 111}, {0, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Code);
        T.LoadCases->SetIntValue(22, 0, c.Code);
        m->KodeCASESEnvPrint = c.Code;
        m->FileName = Path("codes.tv9d");
        m->SaveVersion9();
        const TLines lines = FileLines(m->FileName);
        const size_t first = LineAfterHeader(lines, "* Load Cases");
        EXPECT_EQ(Words(lines[first])[2], std::to_string(c.Stored));
        EXPECT_EQ(Words(lines[first + 5])[0], std::to_string(c.Stored));
        auto again = TGroupData::CreateFromFile(m->FileName, 4);
        EXPECT_EQ(again->KodeCASESEnvPrint, c.Current);
        EXPECT_EQ(T.LoadCases->GetIntValue(22, 0), c.Current);
        m = std::move(again);
    }
}

TEST_F(ReadVersion8, SaveVersion9RefusesAFirstPileThatIsNoNumber) {
    auto m = Read(MinimalFile());
    T.LoadCases->SetIntValue(17, 0, 1);
    TGridTable& loads = *T.LoadCases->GetDataValue(20, 0);
    loads.SetRowCount(1);
    loads.SetStringValue(2, 0, "CORNERS");
    m->FileName = Path("refused.tv9d");
    EXPECT_THROW(m->SaveVersion9(), EConvertError);
    EXPECT_FALSE(std::filesystem::exists(m->FileName));
}

} // namespace
