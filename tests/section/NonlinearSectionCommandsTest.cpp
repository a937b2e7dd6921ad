// The nonlinear section editor's commands on the working copy: the section
// file, the bar, strand and thrust tables, the stress-strain curve choice,
// the diagram command and copying another section.
#include "NonlinearSectionSupport.h"

#include "model/DialogFactories.h"
#include "model/GrpData.h"
#include "model/SectionColumns.h"
#include "platform/Numbers.h"
#include "platform/TemporaryFolder.h"
#include "platform/TextFile.h"
#include "section/BarStrandCatalogues.h"
#include "section/NonlinearSection.h"
#include "section/NonlinearSectionColumns.h"
#include "section/NonlinearSectionFile.h"
#include "support/RecordingMainServices.h"
#include "support/TempDir.h"
#include "tables/FloatColumn.h"
#include "tables/MainTables.h"
#include "tables/WordRead.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using E = TSectionEntry;

// Gives each test a stored section and an editor S working on a copy of it. Tests change S through
// its entries and commands or set its fields directly, then compare SectionFileLines, which serves
// throughout as a snapshot of what the section holds.
class NonlinearCommands : public TNonlinearSectionTest {
protected:
    TRecordingMainServices Services;
    TNonlinearSection S;

    // Each test its own folder: the test processes run side by side.
    TTempDir Dir;

    void TearDown() override {
        // The number format outlives a test, so a decimal comma set by one would change how later
        // tests read and show numbers. TearDown also runs after a failed assertion.
        SetUserNumberFormat({});
        TNonlinearSectionTest::TearDown();
    }

    std::string FileName() const { return Dir.File("section.scn"); }

    // A 12 x 24 rectangle with 8 #8 bars in the rectangular layout (3 by 3)
    // and three thrusts entered by hand.
    void StoredRectangle(int layout = blRectangular) {
        // This fills the stored record, not the editor; S holds none of it until Activate.
        Rectangle(12, 24, 0.79, 2);
        TGridTable& bars = *Record().GetDataValue(NLCol::CoordsReinf, 0);
        for (int i = 0; i < bars.RowCount(); ++i)
            bars.SetIntValue(BarCol::Bar, i, 6); // "US Std. #8"
        // The record stores the catalogue index counted from 0, here 6, while the bar table window
        // counts its choices from 1.
        SetI(NLCol::kodereinf, 6);
        SetF(NLCol::areareinf, 0.79);
        SetF(NLCol::diamreinf, 1.0);
        SetI(NLCol::kodereinflayout, layout);
        SetI(NLCol::nreinfX, 3);
        SetI(NLCol::nreinfY, 3);
        SetF(NLCol::fcConc, 4000);
        SetF(NLCol::fyreinf, 60000);
        SetF(NLCol::Esreinf, 29000000);
        SetThrusts({500, -200, 0});
        SetI(NLCol::kodeforces, 2);
        SetF(NLCol::minforce, -200);
        SetF(NLCol::maxforce, 500);
    }

    void Activate() {
        // Number and name come first, because the activation works on the section they name. The
        // loaded values are then shown in the entries before AddBtnClick acts on them.
        S.sectionnumber = 1;
        S.sectionname = "S1";
        S.PrepareActivation();
        S.ShowLoadedSection();
        S.AddBtnClick();
    }

    void ActivateRectangle(int layout = blRectangular) {
        StoredRectangle(layout);
        Activate();
        // The number of bars has to be settled before the bars are laid out, since the rectangular
        // layout derives it from the counts along the sides.
        S.SetNReinf();
        S.UpdateReinfVals();
    }
};

// ---- Number forms ----

TEST(SectionFileNumbers, RealAndLongForms) {
    // The short form has eight significant digits and an exponent of at least two digits, which
    // grows to three when needed, as in E+120.
    const std::vector<std::pair<double, std::string>> reals = {
        {12.5, "1.2500000E+01"}, {-0.5, "-5.0000000E-01"}, {0, "0.0000000E+00"},
        {500, "5.0000000E+02"},  {-200, "-2.0000000E+02"}, {1e120, "1.0000000E+120"}};
    for (const auto& [value, text] : reals)
        EXPECT_EQ(SaveFormat(value), text) << value;
    // The long form puts a blank where a minus sign would stand, so positive and negative values
    // are equally wide: sign, digit, point, 14 decimals, E, exponent sign and four digits make 23
    // characters.
    EXPECT_EQ(LongFormat(1000), " 1.00000000000000E+0003");
    EXPECT_EQ(LongFormat(-2.5), "-2.50000000000000E+0000");
    EXPECT_EQ(LongFormat(-200), "-2.00000000000000E+0002");
    EXPECT_EQ(LongFormat(7).size(), 23u);
}

// ---- Writing ----

TEST_F(NonlinearCommands, RectangleFileHoldsItsBlocksInOrder) {
    ActivateRectangle();
    // The bars stand on the perimeter, with the corners counted once: 2 * 3 + 2 * (3 - 2) = 8.
    ASSERT_EQ(S.nreinf, 8);
    const std::vector<std::string> lines = S.SectionFileLines();
    // Two opening lines, one of dimensions, three for the reinforcement, eight bars, the thrust
    // header, three thrusts and the axis flags: 19 in all. The thrust header is therefore at index
    // 2 + 1 + 3 + 8 = 14.
    ASSERT_EQ(lines.size(), 2u + 1 + 3 + 8 + 1 + 3 + 1);
    EXPECT_EQ(lines[0], "1");
    EXPECT_EQ(lines[1], "1");
    EXPECT_EQ(lines[2], "1.2000000E+01 2.4000000E+01 4.0000000E+03");
    // The bar size, the layout, the counts along X and Y, and last the number of bars that follow.
    EXPECT_EQ(lines[3], "6 1 3 3 8");
    // The header opens with the number of thrusts and ends with the smallest and largest force in
    // the long form; the thrusts themselves use the short one.
    EXPECT_EQ(lines[14], "3 2 0 -2.00000000000000E+0002  5.00000000000000E+0002");
    EXPECT_EQ(lines[15], "5.0000000E+02");
    EXPECT_EQ(lines[16], "-2.0000000E+02");
    EXPECT_EQ(lines.back(), "1 " + std::to_string(S.mykode) + " ");
}

TEST_F(NonlinearCommands, KindFileHoldsOnlyItsOwnBlocks) {
    ActivateRectangle();
    // Setting the field directly changes what is written without running any of the editor's
    // actions. The bars are still held in S, but this kind writes none, so the thrust header moves
    // up to index 2.
    S.isection = nkUserEI;
    std::vector<std::string> lines = S.SectionFileLines();
    ASSERT_EQ(lines.size(), 2u + 1 + 3 + 1);
    EXPECT_EQ(lines[1], "10");
    EXPECT_EQ(lines[2].substr(0, 6), "3 2 0 ");

    S.isection = nkSteelPipe;
    // The pipe has a line of dimensions and one further line before the thrusts.
    EXPECT_EQ(S.SectionFileLines().size(), 2u + 1 + 1 + 3 + 1);

    S.isection = nkOctagonalPrestressed;
    S.widthd = 20;
    S.voiddiameter = 10;
    // Without strands no coordinate lines are written, yet the two lines of strand settings
    // remain.
    S.nstrand = 0;
    lines = S.SectionFileLines();
    EXPECT_EQ(lines[2], "2.0000000E+01 1.0000000E+01 4.0000000E+03");
    EXPECT_EQ(lines[4].front(), ' '); // the strand values' line begins with a blank

    S.isection = nkRoundCased;
    S.isteel = esShape;
    S.AISCname = "W 12 X 26";
    lines = S.SectionFileLines();
    // For the cased kind, index 4 holds the steel choice, index 5 its values and index 6 the
    // shape's name.
    EXPECT_EQ(lines[4], "3");
    EXPECT_EQ(lines[6], "W 12 X 26");
    S.isteel = esIH;
    lines = S.SectionFileLines();
    EXPECT_EQ(std::count(lines[5].begin(), lines[5].end(), ' '), 6); // 7 values
    // S still holds the name, so its absence shows that the line depends on the steel choice and
    // not on whether a name is set.
    EXPECT_NE(lines[6], "W 12 X 26");
}

// ---- Reading ----

TEST_F(NonlinearCommands, FileReadsBackTheSameSectionUnderACommaLocale) {
    ActivateRectangle();
    S.coordxreinf[2] = 1.234567;
    // The comma format is set before saving, so both writing and reading run under it. The file
    // has to keep the decimal point regardless.
    SetUserNumberFormat({',', ';', '.'});
    S.filename = FileName();
    S.SaveFile();
    const std::string bytes = ReadFileBytes(FileName());
    EXPECT_EQ(bytes.find(','), std::string::npos);
    EXPECT_NE(bytes.find("\r\n"), std::string::npos);

    TNonlinearSection read;
    read.ReadSectionFile(FileName());
    EXPECT_EQ(read.SectionFileLines(), S.SectionFileLines());
    EXPECT_EQ(read.widthd, 12);
    EXPECT_EQ(read.nreinf, 8);
    EXPECT_DOUBLE_EQ(read.coordxreinf[2], 1.234567);
    EXPECT_EQ(read.thrusts, (std::vector<double>{500, -200, 0}));
    EXPECT_EQ(read.filename, FileName());
    EXPECT_EQ(read.Entries[E::WidthRectEdt], 12);
    // The grid has a heading row above the three thrusts.
    EXPECT_EQ(read.ThrustGrid.RowCount(), 4);
    // The grid shows numbers in the user's format, unlike the file. With the heading in row 0, the
    // third bar is in row 3.
    EXPECT_EQ(read.ReinfGrid.Cell(1, 3), "1,234567");
}

TEST_F(NonlinearCommands, PrestressedFileSetsTheFlagAndSquareExtents) {
    // A hand-written file with surplus figures: the 7 and 8 after the dimensions and the 99 after
    // the second strand are passed over. The strand count is the last figure of its line, here 2,
    // and two coordinate lines follow.
    WriteFileBytesAtomically(FileName(), "1\r\n4\r\n3.0000000E+01 1.0000000E+01 5.0E+03 7 8\r\n"
                                         "0 0 0 0 2\r\n 0.1 0.2 1.5 270000 1000\r\n"
                                         "5 0\r\n-5 0 99\r\n"
                                         "1 2 0  1.0E+03  2.0E+03\r\n150\r\n1 1 \r\n");
    S.ReadSectionFile(FileName());
    EXPECT_TRUE(S.prestress);
    // The file gives one side length, and a square section takes it for both extents.
    EXPECT_EQ(S.widthm, 30);
    EXPECT_EQ(S.heightm, 30);
    EXPECT_EQ(S.voiddiameter, 10);
    EXPECT_EQ(S.fcconc, 5000);
    EXPECT_EQ(S.coordxstrand, (std::vector<double>{5, -5}));
    EXPECT_EQ(S.thrusts, (std::vector<double>{150}));
    EXPECT_EQ(S.mykode, 1);
}

// The block of exact values after the lines: a manual layout of two bar
// sizes, values of more than 8 digits and the concrete strength of a kind
// whose lines do not hold it come back as saved.
TEST_F(NonlinearCommands, FileKeepsEveryBarAndEveryValueExactly) {
    ActivateRectangle(blManual);
    // A manual layout keeps the four bars stored in the record instead of deriving a number from
    // the side counts.
    ASSERT_EQ(S.nreinf, 4);
    S.indexreinf[1] = 4; // "US Std. #5"
    S.areabreinf[1] = 0.31;
    S.diambreinf[1] = 0.625;
    // Neither a third nor the width below survives eight digits: the width would come back as
    // 12.123457. The exact comparisons further down pass only if the values are taken from the
    // exact block.
    S.coordxreinf[2] = 1.0 / 3.0;
    S.widthd = 12.123456789012;
    S.thrusts[0] = 500.00000001;
    S.filename = FileName();
    S.SaveFile();
    TNonlinearSection read;
    read.ReadSectionFile(FileName());
    EXPECT_EQ(read.indexreinf, S.indexreinf);
    EXPECT_EQ(read.areabreinf, S.areabreinf);
    EXPECT_EQ(read.diambreinf, S.diambreinf);
    EXPECT_EQ(read.coordxreinf, S.coordxreinf);
    EXPECT_EQ(read.widthd, S.widthd);
    // The file replaces the overall width along with the entered one, so the two agree after
    // reading.
    EXPECT_EQ(read.widthm, S.widthd);
    EXPECT_EQ(read.thrusts, S.thrusts);
    EXPECT_EQ(read.ExactValueLines(), S.ExactValueLines());

    S.isection = nkSteelPipe;
    S.diametersteel = 16;
    S.thicknesssteel = 0.5;
    S.fcconc = 5500;
    S.SaveFile();
    // Cleared so that the strength can come from the file alone and not from the earlier read into
    // the same object.
    read.fcconc = 0;
    read.ReadSectionFile(FileName());
    EXPECT_EQ(read.fcconc, 5500);
    EXPECT_EQ(read.diametersteel, 16);
}

// The lines alone (a file of a reader that knows no exact values) read as
// before; exact values that do not match the lines are refused.
TEST_F(NonlinearCommands, ExactValuesMustMatchTheLines) {
    ActivateRectangle(blManual);
    S.filename = FileName();
    S.SaveFile();
    std::vector<std::string> lines = SplitLines(ReadTextFile(FileName()));
    // This line opens the exact block; all that precedes it is the plain file.
    const auto block = std::find(lines.begin(), lines.end(), "Exact Values");
    ASSERT_NE(block, lines.end());
    std::vector<std::string> older(lines.begin(), block);
    std::string text;
    for (const std::string& line : older)
        text += line + "\r\n";
    WriteFileBytesAtomically(FileName(), text);
    TNonlinearSection read;
    read.ReadSectionFile(FileName());
    EXPECT_EQ(read.SectionFileLines(), S.SectionFileLines());

    // The exact block repeats the number of bars. Changing it to 3 contradicts the four bars in
    // the plain lines.
    const auto bars = std::find(lines.begin(), lines.end(), "bars 4");
    ASSERT_NE(bars, lines.end());
    *bars = "bars 3";
    text.clear();
    for (const std::string& line : lines)
        text += line + "\r\n";
    WriteFileBytesAtomically(FileName(), text);
    // The object already holds a good section, which a refused file must leave untouched.
    const std::vector<std::string> before = read.SectionFileLines();
    EXPECT_THROW(read.ReadSectionFile(FileName()), EInOutError);
    EXPECT_EQ(read.SectionFileLines(), before);
}

// A file that fails anywhere leaves the editor as it was.
TEST_F(NonlinearCommands, BadFileLeavesTheSectionAsItWas) {
    // Kind 10 has no dimensions or bars, so its thrust header comes third and keeps these files
    // short. In the third case the header announces three thrusts and two lines follow.
    const std::vector<std::pair<const char*, std::string>> files = {
        {"negative count", "1\r\n10\r\n-1 0 0 0 0\r\n1 1 \r\n"},
        {"huge count", "1\r\n10\r\n2000000000 0 0 0 0\r\n1 1 \r\n"},
        {"too few thrusts", "1\r\n10\r\n3 0 0 0 0\r\n1\r\n2\r\n"},
        {"no number", "1\r\n1\r\nwide 2 3\r\n"},
        {"empty", ""},
    };
    ActivateRectangle();
    // Taken once before the loop: S is not reloaded between files, so a change left by one failure
    // would also show in the later ones.
    const std::vector<std::string> before = S.SectionFileLines();
    const std::string filename = S.filename;
    for (const auto& [what, text] : files) {
        SCOPED_TRACE(what);
        WriteFileBytesAtomically(FileName(), text);
        EXPECT_THROW(S.ReadSectionFile(FileName()), EInOutError);
        EXPECT_EQ(S.SectionFileLines(), before);
        EXPECT_EQ(S.filename, filename);
    }
    // A file that does not exist raises the same exception type as one with bad content.
    EXPECT_THROW(S.ReadSectionFile(FileName() + ".missing"), EInOutError);
}

// ---- Bar, strand and thrust tables ----

TEST_F(NonlinearCommands, BarTableRoundTripWithCatalogueSizes) {
    ActivateRectangle(blManual);
    ASSERT_EQ(S.GetNReinf(), 4);
    TGridTable& table = *MainTables().BarAreaCoordsChart;
    S.WriteBarPositionTable(table);
    ASSERT_EQ(table.RowCount(), 4);
    EXPECT_EQ(table.Caption(), "Input Rebar Coordinates");
    EXPECT_EQ(table.Columns(BarCol::Bar).GetEnumCount(), BarSizeCount);
    // The cell counts the choices from 1 and the list of names counts from 0, hence the minus one.
    EXPECT_EQ(table.Columns(BarCol::Bar).GetEnumStr(table.GetIntValue(BarCol::Bar, 0) - 1),
              "US Std. #8");
    EXPECT_DOUBLE_EQ(table.GetFloatValue(BarCol::Area, 0), 0.79);

    table.SetRowCount(6);
    table.SetIntValue(BarCol::Bar, 4, 4); // "US Std. #5"
    // This area contradicts the chosen size on purpose: for a catalogue size the area and diameter
    // come from the catalogue, so 1.0 gives way to 0.31.
    table.SetFloatValue(BarCol::Area, 4, 1.0);
    table.SetFloatValue(BarCol::YCoord, 4, 2.5);
    table.SetIntValue(BarCol::Bar, 5, 1); // "User-Defined"
    table.SetFloatValue(BarCol::Area, 5, 0.79);
    table.SetFloatValue(BarCol::Diam, 5, 5);
    S.ReadBarPositionTable(table);
    S.AddBtnClick();
    EXPECT_EQ(S.Entries[E::NumberReinfEdt], 6);
    EXPECT_EQ(S.nreinf, 6);
    ASSERT_EQ(S.areabreinf.size(), 6u);
    // The 4 chosen in the table becomes index 3 in the section, and the 1 of a user-defined bar
    // becomes index 0.
    EXPECT_EQ(S.indexreinf[4], 3);
    EXPECT_DOUBLE_EQ(S.areabreinf[4], 0.31);
    EXPECT_DOUBLE_EQ(S.diambreinf[4], 0.625);
    // What was entered in the YCoord column arrives in coordxreinf.
    EXPECT_EQ(S.coordxreinf[4], 2.5);
    EXPECT_EQ(S.indexreinf[5], 0);
    // For a user-defined bar the entered area counts and the diameter follows from it: the square
    // root of 4 * 0.79 / pi is 1.002925, so the 5 typed in the table is dropped.
    EXPECT_NEAR(S.diambreinf[5], 1.002925, 1e-6);
    EXPECT_EQ(S.ReinfGrid.RowCount(), 7);
}

TEST_F(NonlinearCommands, StrandTableOffersTheSizesOfTheType) {
    ActivateRectangle();
    int type = 0;
    // Searching by name keeps the test independent of the type's place in the catalogue; the
    // assertion after the loop catches a name that is not there.
    while (type < StrandTypeCount && StrandTypeName(type) != "Gr. 270 Lo-Lax")
        ++type;
    ASSERT_LT(type, StrandTypeCount);
    S.Choices.StrandTypeCombo = type;
    S.Choices.StrandLayout = blManual;
    S.Entries[E::NumberStrandEdt] = 1;
    TGridTable& table = *MainTables().BarAreaCoordsChart;
    S.WriteStrandPositionTable(table);
    // The list holds the sizes of the chosen strand type, so the type has to be set before the
    // table is written.
    EXPECT_EQ(table.Columns(BarCol::Bar).GetEnumCount(), 9);
    EXPECT_EQ(table.Caption(), "Input Strands Coordinates");
    table.SetIntValue(BarCol::Bar, 0, 5); // size 4, 1/2" 7-wire
    S.ReadStrandPositionTable(table);
    ASSERT_EQ(S.areabstrand.size(), 1u);
    EXPECT_DOUBLE_EQ(S.areabstrand[0], 0.153);
    EXPECT_DOUBLE_EQ(S.diambstrand[0], 0.5);
}

TEST_F(NonlinearCommands, ThrustTableTakesTheAddedRowsAndKipsToken) {
    // Set before the table is written, since writing it picks the unit and scales the forces: the
    // stored -200 appears as -0.2.
    GroupData->UseKipsLoading = 1;
    ActivateRectangle();
    S.ThrustBtnClick();
    TGridTable& table = *MainTables().ThrustChart;
    S.WriteThrustTable(table);
    auto* force = dynamic_cast<TFloatColumn*>(&table.Columns(0));
    ASSERT_NE(force, nullptr);
    EXPECT_EQ(force->UnitsString(), "F1");
    ASSERT_EQ(table.RowCount(), 3);
    EXPECT_EQ(table.GetFloatValue(0, 1), -0.2);
    // Rows added in the window count as thrusts, and the number entry follows the table's rows.
    table.SetRowCount(5);
    table.SetFloatValue(0, 3, 7);
    table.SetFloatValue(0, 4, 8);
    S.ReadThrustTable(table);
    // Reading the table also puts the column's unit back, because the same table object is used
    // again later.
    EXPECT_EQ(force->UnitsString(), "F");
    EXPECT_EQ(S.Entries[E::NumberThrustEdt], 5);
    EXPECT_EQ(S.thrusts, (std::vector<double>{0.5, -0.2, 0, 7, 8}));
}

// ---- Commands ----

TEST_F(NonlinearCommands, StressCurveTypeFollowsKindAndItem) {
    struct TCase {
        int Kind, View, Confined, Steel, Type;
    };
    // The cases come in pairs that differ in one input. Confinement turns type 1 into 2 for kind 1
    // and item 1, but leaves kind 3 at 1; for kind 3 and item 4 the steel choice decides between 0
    // and 5.
    const std::vector<TCase> cases = {
        {1, 1, 0, 0, 1}, {1, 1, 1, 0, 2}, {2, 3, 1, 0, 2}, {1, 2, 1, 0, 3}, {1, 4, 0, 0, 0},
        {3, 1, 1, 0, 1}, {3, 3, 0, 0, 6}, {3, 4, 0, 0, 0}, {3, 4, 0, 2, 5}, {4, 2, 0, 0, 4},
        {6, 1, 0, 0, 1}, {6, 3, 0, 0, 0}, {8, 2, 0, 0, 5}, {10, 1, 0, 0, 0}};
    for (const TCase& c : cases) {
        S.isection = c.Kind;
        S.iview = c.View;
        S.kodeconfined = c.Confined;
        S.isteel = c.Steel;
        EXPECT_EQ(S.StressCurveType(), c.Type) << c.Kind << " " << c.View;
    }
}

// The diagram window as the commands see it: the fields set and the showing.
class TRecordedDialog : public IDialogWindow {
public:
    // Static, because the factory creates the window inside the command and the test has no hold
    // on that object. The values persist between tests, so a test clears them before use.
    static inline TDialogFields Fields;
    static inline int Shown = 0;
    void SetField(const std::string& name, const TDialogValue& value) override {
        Fields.emplace_back(name, value);
    }
    TDialogValue Field(const std::string&) const override { return 0; }
    // Returns at once and counts the call, so the command runs to its end without a user.
    void ShowModal() override { ++Shown; }
    void Show() override {}
    bool Closed() const override { return true; }
};

TEST_F(NonlinearCommands, ShowDiagramsStoresComputesAndOpensSectionMode) {
    ActivateRectangle();
    TRecordedDialog::Fields.clear();
    TRecordedDialog::Shown = 0;
    // The factory registry is shared, so the previous factory is kept and put back right after the
    // command, ahead of any assertion that could leave the test early.
    const TDialogFactory previous = RegisterDialogFactory(
        "TPlotMCDlg", [] { return std::make_unique<TRecordedDialog>(); });
    // Changed in the editor alone; finding 5000 in the record afterwards shows that the command
    // stores the section before it computes.
    S.fcconc = 5000;
    S.filename = FileName();
    const bool shown = S.ShowDiagrams();
    RegisterDialogFactory("TPlotMCDlg", previous);
    EXPECT_EQ(Record().GetFloatValue(NLCol::fcConc, 0), 5000);
    ASSERT_TRUE(shown);
    EXPECT_EQ(TRecordedDialog::Shown, 1);
    // The fields are recorded as a sequence, so the order in which the command sets them is
    // compared too.
    const TDialogFields expected = {{"filename", FileName()}, {"kodeunits", 1},
                                    {"mzkode", 1},            {"mykode", S.mykode},
                                    {"plotgener", false},     {"plotStressStrain", false}};
    EXPECT_EQ(TRecordedDialog::Fields, expected);
    ASSERT_NE(MCEng, nullptr);
    EXPECT_EQ(MCEng->sectionnumber, 1);
    for (const char* ext : {"", ".scz", ".scy"})
        std::remove((FileName() + ext).c_str());
}

// Before a section file is opened or saved, the reports are named after the
// section and lie beside the model's input file, or in the program's
// temporary folder while the model has none: never in the working folder.
TEST_F(NonlinearCommands, ShowDiagramsWritesItsReportsBesideTheModel) {
    const TTempDir working;
    const TWorkingFolder inWorking(working.Path());
    const TDialogFactory previous =
        RegisterDialogFactory("TPlotMCDlg", [] { return std::make_unique<TRecordedDialog>(); });
    for (const bool saved : {true, false}) {
        SCOPED_TRACE(saved ? "saved model" : "new model");
        // No section file name is set in this test, so the model's file name decides where the
        // reports go.
        GroupData->FileName = saved ? Dir.File("Piers.tv12d") : NewModelFileName;
        const std::filesystem::path reports =
            saved ? Dir.Path() : std::filesystem::path(ProgramTemporaryFolder());
        ActivateRectangle();
        EXPECT_FALSE(S.HasSectionFile());
        TRecordedDialog::Fields.clear();
        ASSERT_TRUE(S.ShowDiagrams());
        EXPECT_TRUE(std::filesystem::is_empty(working.Path()));
        EXPECT_TRUE(std::filesystem::exists(reports / "Section1.sczp"));
        ASSERT_FALSE(TRecordedDialog::Fields.empty());
        // The window receives the same base name as the reports, without an extension, and
        // receives it before its other fields.
        EXPECT_EQ(TRecordedDialog::Fields.front(),
                  (TDialogFields::value_type{"filename", (reports / "Section1").string()}));
    }
    RegisterDialogFactory("TPlotMCDlg", previous);
}

TEST_F(NonlinearCommands, CopyTakesTheOtherSectionWithItsName) {
    Sections().SetRowCount(3);
    // Rows 1 and 2 are sections 2 and 3; both are marked nonlinear before one is copied into the
    // other.
    for (int row = 1; row < 3; ++row)
        Sections().SetIntValue(SectionColumn::Nonlinear, row, 1);
    Sections().SetStringValue(SectionColumn::Name, 2, "Third");
    TGridTable& third = *Sections().GetDataValue(SectionColumn::Record, 2);
    third.SetIntValue(NLCol::isection, 0, nkSteelPipe);
    third.SetFloatValue(NLCol::DiameterSteel, 0, 16);
    S.sectionnumber = 2;
    S.sectionname = "Second";
    S.PrepareActivation();
    S.ShowLoadedSection();
    S.CopySection(3);
    EXPECT_EQ(S.sectionname, "Third");
    // The name goes into the table row of the receiving section as well as into the editor.
    EXPECT_EQ(Sections().GetStringValue(SectionColumn::Name, 1), "Third");
    EXPECT_EQ(S.isection, nkSteelPipe);
    EXPECT_EQ(S.Entries[E::DiameterPipeEdt], 16);
}

// The fields' change actions: a negative number runs no Update, the bar area
// acts only for user-defined bars, a count lays the bars out anew.
TEST_F(NonlinearCommands, EntryChangesRunTheirFieldsActions) {
    ActivateRectangle();
    S.Entries[E::WidthRectEdt] = -5;
    // A refused value returns false and leaves the section's width as it was, although the entry
    // still shows the typed number.
    EXPECT_FALSE(S.EntryChanged(E::WidthRectEdt));
    EXPECT_EQ(S.widthd, 12);
    S.Entries[E::WidthRectEdt] = 14;
    EXPECT_TRUE(S.EntryChanged(E::WidthRectEdt));
    EXPECT_EQ(S.widthd, 14);
    S.Entries[E::AreaReinfEdt] = 2;
    EXPECT_FALSE(S.EntryChanged(E::AreaReinfEdt)); // a catalogue size is chosen
    S.Entries[E::NumberReinfXEdt] = 4;
    EXPECT_TRUE(S.EntryChanged(E::NumberReinfXEdt));
    // Four along X and three along Y give 2 * 4 + 2 * (3 - 2) = 10 bars, and the entry for the
    // total follows.
    EXPECT_EQ(S.nreinf, 10);
    EXPECT_EQ(S.coordxreinf.size(), 10u);
    EXPECT_EQ(S.Entries[E::NumberReinfEdt], 10);
}

TEST_F(NonlinearCommands, RoundKindLaysItsBarsOutAnew) {
    ActivateRectangle();
    S.Choices.ReinfLayout = blCircular;
    S.Entries[E::NumberReinfEdt] = 6;
    // Choosing the kind is enough to lay out the bars from the layout and number already entered;
    // the grid then has six bars and its heading.
    S.KindButtonClick(nkRoundConcrete);
    ASSERT_EQ(S.coordxreinf.size(), 6u);
    EXPECT_EQ(S.ReinfGrid.RowCount(), 7);
}

// ---- Counts the tables bound ----

// More thrusts, bars or strands than a section's tables hold are refused
// where they are typed, with the limit in the message, and the count entry
// goes back to what the section holds; counts within the limits are taken.
TEST_F(NonlinearCommands, CountsBeyondTheTablesAreRefusedWhereTyped) {
    struct TCase {
        const char* What;
        int Kind, Layout;
        E Entry;
        double Typed;
        // A null refusal marks a count that has to be accepted.
        const char* Refusal;
    };
    const char* const thrusts = "Please define at most 25 Thrust Values: the moment-curvature "
                                "results of a section hold 25 sets";
    const char* const bars =
        "Please define at most 1000 Reinforcement Bars: the bar table of a section holds 1000 rows";
    const char* const strands =
        "Please define at most 1000 Strands: the strand table of a section holds 1000 rows";
    // Each limit is tried at or next to its edge. By the perimeter rule, 499 by 3 bars make 2 *
    // 499 + 2 = 1000, which fits, and 500 by 3 make 1002. Sides of 252 strands make 4 * 251 =
    // 1004.
    const std::vector<TCase> cases = {
        {"26 thrusts", nkRectangularConcrete, blRectangular, E::NumberThrustEdt, 26, thrusts},
        {"25 thrusts", nkRectangularConcrete, blRectangular, E::NumberThrustEdt, 25, nullptr},
        {"1001 bars in a circle", nkRoundConcrete, blCircular, E::NumberReinfEdt, 1001, bars},
        {"1000 bars in a circle", nkRoundConcrete, blCircular, E::NumberReinfEdt, 1000, nullptr},
        {"499 by 3 bars", nkRectangularConcrete, blRectangular, E::NumberReinfXEdt, 499, nullptr},
        {"500 by 3 bars", nkRectangularConcrete, blRectangular, E::NumberReinfXEdt, 500, bars},
        {"1001 strands", nkRoundPrestressed, blCircular, E::NumberStrandEdt, 1001, strands},
        {"sides of 252 strands", nkSquarePrestressed, blRectangular, E::NumberStrandSideEdt, 252,
         strands},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        ActivateRectangle();
        S.Choices.ReinfLayout = S.Choices.StrandLayout = c.Layout;
        S.KindButtonClick(c.Kind);
        // Gives the section a small number of strands first, so that a refused entry has a valid
        // state to go back to.
        S.Entries[E::NumberStrandEdt] = 4;
        S.UpdateStrandVals(true);
        if (c.Entry == E::NumberThrustEdt)
            S.ThrustBtnClick();
        // Taken after the kind and strands are set, since those steps change the lines themselves.
        const auto before = S.SectionFileLines();
        Messages.Clear();
        S.Entries[c.Entry] = c.Typed;
        EXPECT_EQ(S.EntryChanged(c.Entry), c.Refusal == nullptr);
        if (c.Refusal) {
            EXPECT_EQ(Messages.Texts(), std::vector<std::string>{c.Refusal});
            EXPECT_EQ(S.SectionFileLines(), before);
            // This command takes over what the entries hold. Unchanged lines afterwards show that
            // the refused number was also removed from its entry and cannot slip in here.
            S.AddBtnClick();
            EXPECT_EQ(S.SectionFileLines(), before);
        } else {
            EXPECT_TRUE(Messages.Texts().empty());
            EXPECT_NE(S.SectionFileLines(), before);
        }
    }
}

TEST_F(NonlinearCommands, TableWindowsOfMoreRowsThanASectionHoldsAreRefused) {
    ActivateRectangle(blManual);
    S.ThrustBtnClick();
    TGridTable& thrusts = *MainTables().ThrustChart;
    S.WriteThrustTable(thrusts);
    thrusts.SetRowCount(26);
    S.ReadThrustTable(thrusts);
    // The whole table is refused; the first 25 rows are not taken over either.
    EXPECT_EQ(S.thrusts, (std::vector<double>{500, -200, 0}));
    EXPECT_EQ(S.Entries[E::NumberThrustEdt], 3);
    TGridTable& bars = *MainTables().BarAreaCoordsChart;
    S.WriteBarPositionTable(bars);
    const std::vector<double> x = S.coordxreinf;
    bars.SetRowCount(1001);
    S.ReadBarPositionTable(bars);
    EXPECT_EQ(S.coordxreinf, x);
    // One message for each refused table, in the order in which they were read.
    ASSERT_EQ(Messages.Texts().size(), 2u);
    EXPECT_NE(Messages.Texts()[0].find("at most 25 Thrust Values"), std::string::npos);
    EXPECT_NE(Messages.Texts()[1].find("at most 1000 Reinforcement Bars"), std::string::npos);
}

// A section file of more than a section holds is refused, naming the limit,
// and changes nothing; a section held with more (read from a model) is not
// saved to a file that could not be read back.
TEST_F(NonlinearCommands, SectionFilesOfMoreThanASectionHoldsAreRefused) {
    std::string thrusts = "1\r\n10\r\n26 2 0 0 0\r\n";
    // All 26 lines are present, so the count is the one thing wrong with this file.
    for (int t = 0; t < 26; ++t)
        thrusts += "1.0000000E+00\r\n";
    thrusts += "1 1 \r\n";
    // The bar and strand files stop right after the line with the count, so the expected text also
    // shows that the count is checked before any of the rows is looked for.
    const std::vector<std::pair<std::string, std::string>> files = {
        {thrusts, "The count 26 of Thrust Values lies above 25"},
        {"1\r\n2\r\n3.0E+01 4.0E+03\r\n0 0 0 0 1001\r\n",
         "The count 1001 of Reinforcement Bars lies above 1000"},
        {"1\r\n4\r\n3.0E+01 0 4.0E+03\r\n0 0 0 0 1001\r\n",
         "The count 1001 of Strands lies above 1000"},
    };
    ActivateRectangle();
    const std::vector<std::string> before = S.SectionFileLines();
    for (const auto& [text, refusal] : files) {
        SCOPED_TRACE(refusal);
        WriteFileBytesAtomically(FileName(), text);
        // Caught by hand because the message is examined as well as the type; a read that succeeds
        // is reported as a failure.
        try {
            S.ReadSectionFile(FileName());
            ADD_FAILURE() << "read";
        } catch (const EInOutError& error) {
            EXPECT_NE(error.Message().find(refusal), std::string::npos) << error.Message();
        }
        EXPECT_EQ(S.SectionFileLines(), before);
    }

    S.filename = FileName();
    WriteFileBytesAtomically(FileName(), "kept");
    // Set directly, past the limit that the entries enforce, with the count and the list kept in
    // step.
    S.nthrust = 26;
    S.thrusts.assign(26, 1.0);
    EXPECT_THROW(S.SaveFile(), EFileError);
    // The refusal has to come before the file is opened for writing, or the earlier content would
    // be lost.
    EXPECT_EQ(ReadFileBytes(FileName()), "kept");
}

} // namespace
