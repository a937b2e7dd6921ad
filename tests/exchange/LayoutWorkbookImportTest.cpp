/*
 * Checks the import of a pile group layout by sending it through real .xlsx files. A test fills
 * the model and its tables, saves the workbook built from them, at times after an edit, and
 * imports the result into a model of other content. The model in GroupData and the tables of
 * MainTables() are global, so the order of steps matters: expected texts and counts are copied out
 * before NewModel replaces what they came from. Outcomes are read from the tables, from the
 * model's counts and flags, and from two recorders that hold the messages shown and the
 * data-changed flag.
 */
#include "cap/CapMesh.h"
#include "cap/CapModel.h"
#include "exchange/LayoutWorkbook.h"
#include "model/GrpData.h"
#include "support/FileModel.h"
#include "support/LayoutWorkbookModels.h"
#include "support/RecordingMainServices.h"
#include "support/RecordingMessageSink.h"
#include "support/TempDir.h"
#include "tables/MainTables.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

using TEdit = std::function<void(TWorkbook&)>;
using TTableTexts = std::map<std::string, std::vector<std::vector<std::string>>>;

// The import is handed neither recorder, yet reports to both, so they are members and live as long
// as the test does.
class LayoutWorkbookImport : public ::testing::Test {
protected:
    void SetUp() override { GroupData = NewFileModel(); }
    void TearDown() override { GroupData.reset(); }

    // Looks the model up on each call, so it follows NewModel. A reference kept from before
    // NewModel would refer to the replaced object.
    static TGroupData& Model() { return *GroupData; }

    // A new model of that analysis mode and units that uses every option of
    // the layout, as the filled layouts do.
    static void NewModel(int mode, bool si = false) {
        // The model must be replaced first, because units, mode and option flags set earlier would
        // go with the old one. Callers fill the layout after this, when the units and mode are
        // already in place.
        GroupData = NewFileModel();
        Model().SetSIUnits(si);
        Model().K2D3D = mode;
        Model().IFA = Model().IFAD = Model().RFAL = Model().KAX = Model().KTM = 1;
    }

    // The workbook of the current model, changed by `edit`, saved.
    std::string Saved(const TEdit& edit = nullptr) {
        // Each call builds a fresh workbook from the model and tables as they are now, so an edit
        // made for one file does not reach the next. The edit runs before Save, or it would miss
        // the file.
        TModelWorkbook book = LayoutWorkbook(Model(), MainTables());
        if (edit)
            edit(book.Workbook());
        // The counter gives Layout1.xlsx, Layout2.xlsx and so on, so a test can hold several saved
        // workbooks at once.
        const std::string path = fDir.File("Layout" + std::to_string(++fFiles) + ".xlsx");
        book.Save(path);
        return path;
    }

    bool Import(const std::string& path) {
        // Both recorders are reset first, so what a test reads afterwards belongs to the latest
        // import alone, also when it imports twice.
        fServices.SetDataChanged(false);
        fMessages.Clear();
        return GroupLayoutFromExcel(Model(), MainTables(), path);
    }

    TTempDir fDir;
    int fFiles = 0;
    TRecordingMainServices fServices;
    TRecordingMessageSink fMessages;
};

// Every cell of the tables the layout workbook carries.
TTableTexts LayoutTables() {
    TMainTables& t = MainTables();
    // The names are only keys for the comparison and for lookups such as after.at("PlateConnect").
    // They are not the sheet names of the workbook.
    const std::pair<const char*, const TGridTable*> tables[] = {
        {"Pile2DXY", t.Pile2DXY},
        {"PileGroup2D", t.PileGroup2D},
        {"Pile3Dxyzt", t.Pile3Dxyzt},
        {"PileGroup3D", t.PileGroup3D},
        {"NodeCoordinates", t.NodeCoordinates},
        {"PlateConnect", t.PlateConnect},
        {"BeamConnect", t.BeamConnect},
        {"NodalConcSprings", t.NodalConcSprings},
        {"DistSpringPlates", t.DistSpringPlates},
        {"DistSpringBeams", t.DistSpringBeams}};
    // The texts are copied, so the result stays as a snapshot when the tables are refilled, and
    // two snapshots compare cell by cell with ==.
    TTableTexts texts;
    for (const auto& [name, table] : tables)
        texts[name] = TableTexts(*table);
    return texts;
}

// The order is relied on by index: counts[2] is NNODESC and counts[5] is NSPRNODE in the last
// test. A new count belongs at the end.
std::vector<int> Counts(const TGroupData& m) {
    return {m.NPILESG, m.NPILEST,  m.NNODESC,   m.NPLATES,
            m.NBEAMS,  m.NSPRNODE, m.NSPRPLATE, m.NSPRBEAM};
}

// The name must be that of a sheet in the workbook, since the pointer is dereferenced as it comes.
TWorksheet& SheetOf(TWorkbook& workbook, const char* name) {
    return *workbook.Worksheet(name);
}

// The workbook without the sheet of that name.
void RemoveSheet(TWorkbook& workbook, const std::string& name) {
    // The other sheets are copied in their order into a new workbook, which then replaces the old
    // one. References taken with SheetOf before this call must not be used after it.
    TWorkbook other;
    for (const TWorkbook::TSheet& sheet : workbook.Sheets())
        if (sheet.Name != name)
            other.AddWorksheet(sheet.Name) = *sheet.Worksheet;
    workbook = std::move(other);
}

TEST_F(LayoutWorkbookImport, ALayoutReadBackIntoANewModelIsTheLayoutThatWasWritten) {
    struct TCase {
        const char* Name;
        int Mode;
        bool SI;
        // A function and not a filled model, because filling has to wait until NewModel has run
        // for the case.
        std::function<void()> Fill;
        std::string Message;
    };
    const TCase cases[] = {
        {"flexible cap", 3, false, [] { FillFlexibleCap(Model(), RoundTripCap); },
         "Import of 3D Pile Layout from Excel is completed\rNumber of Piles : 4\rNumber of Nodes : "
         "12\r"
         "Number of Plates : 6\rNumber of Beams : 5\rPlease check Imported Pile Group Layout"},
        {"rigid cap in SI units", 3, true, [] { FillLayout3D(Model(), 7); },
         "Import of 3D Pile Layout from Excel is completed\rNumber of Piles : 7\r"
         "Please check Imported Pile Group Layout"},
        {"2-D", 2, false, [] { FillLayout2D(Model(), 5); },
         "Import of 2D Pile Layout from Excel is completed\rNumber of Pile Groups : 5\r"
         "Please check Imported Pile Group Layout"},
    };
    for (const TCase& c : cases) {
        NewModel(c.Mode, c.SI);
        c.Fill();
        // Tables, counts and the cap flag are recorded before the second NewModel. Taken later,
        // they would describe the empty target and not the layout written.
        const TTableTexts tables = LayoutTables();
        const std::vector<int> counts = Counts(Model());
        const int flexCap = Model().FLEXCAP;
        const std::string path = Saved();

        // The target has the same mode and units as the source, so the texts must match exactly,
        // with no conversion between them.
        NewModel(c.Mode, c.SI);
        ASSERT_TRUE(Import(path)) << c.Name;
        EXPECT_EQ(LayoutTables(), tables) << c.Name;
        EXPECT_EQ(Counts(Model()), counts) << c.Name;
        EXPECT_EQ(Model().FLEXCAP, flexCap) << c.Name;
        EXPECT_EQ(Model().Version, "TORVI2022.12") << c.Name;
        EXPECT_TRUE(Model().KodeNpile) << c.Name;
        EXPECT_TRUE(fServices.DataChanged()) << c.Name;
        // The whole list is compared, so a second message would fail the case as well as a wrong
        // text. The rigid and 2-D messages carry no node, plate or beam lines.
        EXPECT_EQ(fMessages.Texts(), std::vector<std::string>{c.Message}) << c.Name;
    }
    // The flexible cap's mesh was rebuilt from the tables read.
    NewModel(3);
    FillFlexibleCap(Model(), {.Piles = 4, .Nodes = 12, .Plates = 6, .Beams = 5});
    const std::string path = Saved();
    NewModel(3);
    // The global mesh is emptied after the save, so the 12 nodes, 6 plates and 5 beams found below
    // can only come from the import.
    CapModel().Mesh() = TCapMesh{};
    ASSERT_TRUE(Import(path));
    EXPECT_TRUE(Model().KodeNplate && Model().KodeNnodes && Model().KodeNbeams);
    const TCapMesh& mesh = CapModel().Mesh();
    EXPECT_EQ(mesh.nnodes, 12);
    EXPECT_EQ(mesh.nelemns, 6);
    EXPECT_EQ(mesh.ntbeams, 5);
}

TEST_F(LayoutWorkbookImport, ValuesComeIntoTheModelsUnits) {
    TMainTables& t = MainTables();
    // The values written next are in the source model's units, which are not SI. Each is a round
    // 100, 12 or 1, so the result shows the conversion factor directly.
    FillFlexibleCap(Model(), {.Piles = 2, .Nodes = 4, .Plates = 1, .NodeSprings = 1});
    t.Pile3Dxyzt->SetFloatValue(0, 0, 100);
    t.Pile3Dxyzt->SetFloatValue(3, 0, 12);
    t.PileGroup3D->SetFloatValue(6, 0, 1);
    t.NodalConcSprings->SetFloatValue(3, 0, 1);
    t.NodalConcSprings->SetFloatValue(6, 0, 1);
    const std::string path = Saved();

    // Only the importing model is in SI units, so the import has to convert what the workbook
    // holds.
    NewModel(3, true);
    ASSERT_TRUE(Import(path));
    // 100 becomes about 30.48, the ratio of feet to metres. Column 3 of the same table holds no
    // converted quantity, so its 12 stays 12.
    EXPECT_DOUBLE_EQ(t.Pile3Dxyzt->GetFloatValue(0, 0), 30.480054864110945);
    EXPECT_EQ(t.Pile3Dxyzt->GetFloatValue(3, 0), 12);
    // Moments and spring rates have their own factors: 1 in-lb is about 0.000113 kN-m, and 1 lb/in
    // is about 0.1751 kN/m. A column given the wrong kind of unit would show here.
    EXPECT_DOUBLE_EQ(t.PileGroup3D->GetFloatValue(6, 0), 0.00011298503201308362);
    EXPECT_DOUBLE_EQ(t.NodalConcSprings->GetFloatValue(3, 0), 0.17512651941726715);
    EXPECT_DOUBLE_EQ(t.NodalConcSprings->GetFloatValue(6, 0), 0.00011298503201308362);
}

TEST_F(LayoutWorkbookImport, AModelInKipsWritesKipsAndReadsPoundsBack) {
    TMainTables& t = MainTables();
    FillLayout3D(Model(), 3);
    Model().UseKipsLoading = 1;
    // The table keeps pounds even when the model uses kips; only the workbook is scaled. 4.2e6 in
    // the table is written as 4200 and has to come back as 4.2e6.
    t.PileGroup3D->SetFloatValue(6, 1, 4.2e6);
    const std::string x = t.Pile3Dxyzt->GetStringValue(0, 1);
    TModelWorkbook book = LayoutWorkbook(Model(), t);
    const TWorksheet& layout = *book.Workbook().Worksheet("3D_Layout");
    // Cells are addressed by row, then column, both from 1. The second table row stands in sheet
    // row 8, since the data begin in row 7.
    EXPECT_EQ(*layout.Cell(8, 15)->Number(), 4200);
    EXPECT_EQ(*book.Workbook().Worksheet("Parameters")->Cell(5, 3)->Number(), 1.0);
    const std::string path = fDir.File("Kips.xlsx");
    book.Save(path);

    // Both cells are cleared after the save, because the import goes into the same model and old
    // values would otherwise pass for imported ones.
    t.PileGroup3D->SetFloatValue(6, 1, 0);
    t.Pile3Dxyzt->SetFloatValue(0, 1, 0);
    ASSERT_TRUE(Import(path));
    EXPECT_DOUBLE_EQ(t.PileGroup3D->GetFloatValue(6, 1), 4.2e6);
    EXPECT_EQ(t.Pile3Dxyzt->GetStringValue(0, 1), x); // to 8 digits, as written
}

// Each case writes a workbook with one reason for refusal, then imports it into a model filled
// with other values. The refusal must leave one message and an untouched model, so the import has
// to check everything before it stores anything.
TEST_F(LayoutWorkbookImport, AWorkbookRefusedChangesNothing) {
    struct TCase {
        const char* Name;
        int Mode;
        std::function<void()> Fill; // the model the workbook is written from
        TEdit Edit;
        std::string Message; // without "\rPlease check"
    };
    // Returns a function that holds its argument by value, as the filling happens later in the
    // loop, after this call has returned.
    const auto layout3D = [](int piles) { return [piles] { FillLayout3D(Model(), piles); }; };
    const auto cap = [](TCapCounts counts) {
        return [counts] { FillFlexibleCap(Model(), counts); };
    };
    // The limit appears twice in the message: more(2500, "piles") gives "There are more than 2500
    // piles defined. Maximum allowed is 2500."
    const auto more = [](int limit, const char* what) {
        const std::string n = std::to_string(limit);
        return "There are more than " + n + " " + what + " defined. Maximum allowed is " + n + ".";
    };
    // An edit names the cell by row and column while the message uses the sheet's name for it:
    // SetText(9, 12, ...) is reported as L9. The cases on size go one past the limit, such as 2501
    // piles, and need no edit.
    const TCase cases[] = {
        {"a text in a real column", 2, [] { FillLayout2D(Model(), 4); },
         [](TWorkbook& w) { SheetOf(w, "2D_Layout").SetText(9, 12, "abc"); },
         "The value \"abc\" in cell L9 of sheet 2D_Layout is not a number"},
        {"an empty cell", 3, layout3D(4),
         [](TWorkbook& w) { SheetOf(w, "3D_Layout").SetText(8, 8, ""); },
         "Cell H8 of sheet 3D_Layout is empty"},
        {"a connection code 4", 3, layout3D(4),
         [](TWorkbook& w) { SheetOf(w, "3D_Layout").SetNumber(7, 10, 4); },
         "The value \"4\" in cell J7 of sheet 3D_Layout is not a pile-head connection code (1 to "
         "3)"},
        {"a connection code 0", 2, [] { FillLayout2D(Model(), 2); },
         [](TWorkbook& w) { SheetOf(w, "2D_Layout").SetText(8, 6, "0"); },
         "The value \"0\" in cell F8 of sheet 2D_Layout is not a pile-head connection code (1 to "
         "3)"},
        {"a fraction in an integer column", 3, layout3D(4),
         [](TWorkbook& w) { SheetOf(w, "3D_Layout").SetNumber(8, 11, 1.5); },
         "The value \"1.5\" in cell K8 of sheet 3D_Layout is not a whole number"},
        {"no layout sheet", 3, layout3D(4), [](TWorkbook& w) { RemoveSheet(w, "3D_Layout"); },
         "There is no 3D_Layout sheet in the currrent file"},
        {"no 2-D layout sheet", 2, [] { FillLayout2D(Model(), 2); },
         [](TWorkbook& w) { RemoveSheet(w, "2D_Layout"); },
         "There is no 2D_Layout sheet in the currrent file"},
        {"no piles", 3, layout3D(0), nullptr, "No piles are defined in the current file"},
        {"one 3-D pile", 3, layout3D(1), nullptr, "Only one pile is defined"},
        {"one 2-D pile", 2, [] { FillLayout2D(Model(), 1, 1); }, nullptr,
         "Only one pile is defined"},
        {"a bad cell of a cap sheet", 3, cap({.Nodes = 4, .Plates = 1}),
         [](TWorkbook& w) { SheetOf(w, "Node_Coordinates").SetText(8, 3, "x"); },
         "The value \"x\" in cell C8 of sheet Node_Coordinates is not a number"},
        {"2501 piles", 3, layout3D(2501), nullptr, more(2500, "piles")},
        {"10001 nodes", 3, cap({.Nodes = 10001, .Plates = 0}), nullptr, more(10000, "nodes")},
        {"10001 plates", 3, cap({.Nodes = 4, .Plates = 10001}), nullptr, more(10000, "plates")},
        {"10001 beams", 3, cap({.Nodes = 4, .Plates = 1, .Beams = 10001}), nullptr,
         more(10000, "beams")},
        {"1001 nodal springs", 3, cap({.Nodes = 4, .Plates = 1, .NodeSprings = 1001}), nullptr,
         more(1000, "nodal springs")},
        {"1001 plate springs", 3, cap({.Nodes = 4, .Plates = 1, .PlateSprings = 1001}), nullptr,
         more(1000, "plate springs")},
        {"1001 beam springs", 3, cap({.Nodes = 4, .Plates = 1, .BeamSprings = 1001}), nullptr,
         more(1000, "beam springs")},
    };
    for (const TCase& c : cases) {
        NewModel(c.Mode);
        c.Fill();
        const std::string path = Saved(c.Edit);

        // A model of other values, whose cap (if any) is rigid.
        NewModel(c.Mode);
        // The target differs from the workbook in its numbers of piles and cap parts, so a table
        // or count stored before the refusal would change the bytes compared below.
        if (c.Mode == 2) {
            FillLayout2D(Model(), 6, 2);
        } else {
            FillFlexibleCap(Model(), {.Piles = 6,
                                      .Nodes = 8,
                                      .Plates = 3,
                                      .Beams = 2,
                                      .NodeSprings = 1,
                                      .PlateSprings = 1,
                                      .BeamSprings = 1});
            // Cleared after the fill, so that a refused flexible-cap workbook that had already
            // switched the flag would be noticed.
            Model().FLEXCAP = 0;
        }
        // Recorded after the last change to the target. FileBytes covers what the model would
        // write to its file, while version, cap flag and data-changed flag are checked separately.
        const std::string before = Model().FileBytes();
        const std::string version = Model().Version;
        EXPECT_FALSE(Import(path)) << c.Name;
        EXPECT_EQ(fMessages.Texts(), std::vector<std::string>{c.Message + "\rPlease check"})
            << c.Name;
        EXPECT_EQ(Model().Version, version) << c.Name;
        EXPECT_EQ(Model().FLEXCAP, 0) << c.Name;
        EXPECT_EQ(Model().FileBytes(), before) << c.Name;
        EXPECT_FALSE(fServices.DataChanged()) << c.Name;
    }
}

// The counterpart of the refusals above: exactly 2500 piles, 10000 nodes or 1000 nodal springs
// must still be accepted, which fixes the limits as inclusive.
TEST_F(LayoutWorkbookImport, SheetsAtTheirLimitsAreRead) {
    const struct {
        const char* Name;
        TCapCounts Counts;
    } cases[] = {
        {"2500 piles", {.Piles = 2500, .Nodes = 0, .Plates = 0}},
        {"10000 nodes", {.Nodes = 10000, .Plates = 0}},
        {"1000 nodal springs", {.NodeSprings = 1000}},
    };
    for (const auto& c : cases) {
        NewModel(3);
        FillFlexibleCap(Model(), c.Counts);
        const TTableTexts tables = LayoutTables();
        const std::string path = Saved();
        NewModel(3);
        ASSERT_TRUE(Import(path)) << c.Name;
        // The expected numbers are taken from the case itself, so counts it does not name are
        // compared at the defaults of TCapCounts.
        EXPECT_EQ(Model().NPILEST, c.Counts.Piles) << c.Name;
        EXPECT_EQ(Model().NNODESC, c.Counts.Nodes) << c.Name;
        EXPECT_EQ(Model().NSPRNODE, c.Counts.NodeSprings) << c.Name;
        EXPECT_EQ(LayoutTables(), tables) << c.Name;
    }
}

TEST_F(LayoutWorkbookImport, RowsAreCountedDownColumnAToItsFirstEmptyCell) {
    TMainTables& t = MainTables();
    FillLayout2D(Model(), 8);
    // Eight groups fill sheet rows 7 to 14. Clearing A12 and A13 leaves rows 7 to 11, so five are
    // read, and row 14 is ignored although its column A is filled.
    const std::string gap = Saved([](TWorkbook& w) {
        for (int row : {12, 13})
            SheetOf(w, "2D_Layout").SetText(row, 1, "");
    });
    NewModel(2);
    // One group is enough when it holds more than one pile: this one holds 4, while a group of 1
    // is refused as "Only one pile is defined".
    FillLayout2D(Model(), 1, 4);
    const std::string single = Saved();

    // A column the sheet does not carry keeps its values in the rows that
    // were there; the rows added hold the defaults.
    NewModel(2);
    t.PileGroup2D->SetIntValue(12, 0, 7);
    ASSERT_TRUE(Import(gap));
    EXPECT_EQ(Model().NPILESG, 5);
    EXPECT_EQ(t.PileGroup2D->RowCount(), 5);
    EXPECT_EQ(t.Pile2DXY->RowCount(), 5);
    // The 7 in the first row was there before the import and survives it. The fifth row was added
    // by the import, so it shows the default 0.
    EXPECT_EQ(t.PileGroup2D->GetIntValue(12, 0), 7);
    EXPECT_EQ(t.PileGroup2D->GetIntValue(12, 4), 0);

    // The second import goes into the five-row model left by the first, so both tables have to
    // shrink to one row.
    ASSERT_TRUE(Import(single));
    EXPECT_EQ(Model().NPILESG, 1);
    // Exactly one row: the input file would take a second for a sub-group.
    EXPECT_EQ(t.PileGroup2D->RowCount(), 1);
    EXPECT_EQ(t.Pile2DXY->RowCount(), 1);
    EXPECT_EQ(t.PileGroup2D->GetIntValue(1, 0), 4);
    EXPECT_EQ(
        fMessages.Texts(),
        std::vector<std::string>{"Import of 2D Pile Layout from Excel is completed\rNumber of Pile "
                                 "Groups : 1\rPlease check Imported Pile Group Layout"});
}

TEST_F(LayoutWorkbookImport, OptionsTheModelDoesNotUseAreResetAsRead) {
    TMainTables& t = MainTables();
    FillLayout3D(Model(), 3);
    const std::string threeD = Saved();
    NewModel(2);
    FillLayout2D(Model(), 3);
    const std::string twoD = Saved();

    NewModel(3);
    // The workbook was filled with the options in use, and this model has them switched off, so
    // the columns that belong to them must not keep what was read.
    Model().IFA = Model().RFAL = Model().IFAD = Model().KAX = Model().KTM = 0;
    ASSERT_TRUE(Import(threeD));
    // Unused factors and the like go to 1, while the columns in the next loop go to 0. The last of
    // the three rows is checked, so a reset of the first row alone would fail.
    for (int column = 8; column <= 12; ++column)
        EXPECT_EQ(t.PileGroup3D->GetFloatValue(column, 2), 1) << column;
    for (int column : {4, 5, 13, 14})
        EXPECT_EQ(t.PileGroup3D->GetIntValue(column, 2), 0) << column;

    // The 2-D import keeps the axial load-settlement set as read.
    NewModel(2);
    Model().IFA = Model().RFAL = Model().IFAD = Model().KAX = 0;
    ASSERT_TRUE(Import(twoD));
    for (int column = 7; column <= 9; ++column)
        EXPECT_EQ(t.PileGroup2D->GetFloatValue(column, 1), 1) << column;
    EXPECT_EQ(t.PileGroup2D->GetIntValue(10, 1), 0);
    EXPECT_EQ(t.PileGroup2D->GetIntValue(4, 1), 2);
}

TEST_F(LayoutWorkbookImport, CapSheetsTheWorkbookLacksAndCapsItDoesNotHaveKeepTheModels) {
    TMainTables& t = MainTables();
    FillFlexibleCap(Model(), {.Piles = 3, .Nodes = 10, .Plates = 1});
    // Row 7, column 4 of the plate sheet is read into column 2 of the first table row, where the
    // 99 is looked for below.
    const std::string flexible = Saved([](TWorkbook& w) {
        RemoveSheet(w, "Dist.Springs_Plates");
        SheetOf(w, "Plate_Connectivity").SetNumber(7, 4, 99); // a node that does not exist
    });
    // Saved again from the same model, so the sheet removed above is present here. Only the cap
    // type in C3 of Parameters differs from a flexible-cap workbook.
    const std::string rigid =
        Saved([](TWorkbook& w) { SheetOf(w, "Parameters").SetText(3, 3, "3D"); });

    // A flexible cap's plate springs stay when their sheet is missing; a
    // plate corner at no node is stored as read and meets no node.
    NewModel(3);
    FillFlexibleCap(Model(),
                    {.Piles = 5, .Nodes = 8, .Plates = 3, .PlateSprings = 2, .BeamSprings = 1});
    const auto plateSprings = TableTexts(*t.DistSpringPlates);
    ASSERT_TRUE(Import(flexible));
    EXPECT_EQ(Model().NSPRPLATE, 2);
    EXPECT_EQ(TableTexts(*t.DistSpringPlates), plateSprings);
    // A sheet that is present but empty clears the model's one beam spring, unlike a missing
    // sheet. The table still keeps one row, with empty text.
    EXPECT_EQ(Model().NSPRBEAM, 0); // the sheet holds no rows
    EXPECT_EQ(t.DistSpringBeams->RowCount(), 1);
    EXPECT_EQ(t.DistSpringBeams->GetStringValue(0, 0), "");
    EXPECT_EQ(t.PlateConnect->GetIntValue(2, 0), 99);
    const TCapMesh& mesh = CapModel().Mesh();
    ASSERT_EQ(mesh.nnodes, 10);
    ASSERT_EQ(mesh.nelemns, 1);
    // The mesh has 10 nodes, so corner 99 matches none and becomes -1. The next corner is still
    // resolved, which shows that one bad corner does not spoil the plate.
    EXPECT_EQ(mesh.ElemConnect[0][0], -1);
    EXPECT_EQ(mesh.ElemConnect[0][1], 1);

    // A "3D" workbook makes the cap rigid and reads no cap sheet.
    NewModel(3);
    FillFlexibleCap(Model(), {.Piles = 5, .Nodes = 8, .Plates = 3, .NodeSprings = 1});
    // The model has a flexible cap with other counts than the workbook, so any cap sheet read by
    // mistake would change these texts.
    const TTableTexts before = LayoutTables();
    const std::vector<int> counts = Counts(Model());
    ASSERT_TRUE(Import(rigid));
    EXPECT_EQ(Model().FLEXCAP, 0);
    // The piles are still imported, 3 in place of 5, while the cap's node and spring counts stay
    // as they were.
    EXPECT_EQ(Model().NPILEST, 3);
    EXPECT_EQ(Model().NNODESC, counts[2]);
    EXPECT_EQ(Model().NSPRNODE, counts[5]);
    const TTableTexts after = LayoutTables();
    for (const char* cap : {"NodeCoordinates", "PlateConnect", "BeamConnect", "NodalConcSprings"})
        EXPECT_EQ(after.at(cap), before.at(cap)) << cap;
    EXPECT_TRUE(fServices.DataChanged());
}

} // namespace
