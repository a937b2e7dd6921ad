/*
 * Checks the import of a model workbook: which files and Parameters sheets are accepted, what a
 * refusal reports, how cells and units convert, and what accepted parameters store in the model.
 * The tests that need a file write a real workbook to a temporary directory, several of them
 * through FrameOf, and read it back from there. The model is the global GroupData, which the
 * fixture creates and drops around its tests, and the writing and importing code work on that same
 * object. Where a workbook is refused, the model's saved bytes are taken before the import and
 * compared afterwards.
 */
#include "exchange/ModelWorkbook.h"
#include "exchange/ModelWorkbookImport.h"
#include "model/GrpData.h"
#include "platform/TextFile.h"
#include "support/RecordingMessageSink.h"
#include "support/TempDir.h"
#include "support/UserNumberFormat.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using TQ = TWorkbookQuantity;

class ModelWorkbookImport : public ::testing::Test {
protected:
    void SetUp() override { GroupData = TGroupData::Create(); }
    void TearDown() override { GroupData.reset(); }

    static TGroupData& Model() { return *GroupData; }

    TTempDir fDir;
};

// A workbook of the frame as the program writes it for a model of those
// units and mode, with the Parameters cells then changed.
TWorkbook FrameOf(bool si, int mode, int flexCap, int kips) {
    // The workbook is built from the test's own model, so the four settings are kept, overwritten
    // for the build and then put back. Frames can therefore be made inside a case table without
    // disturbing the model they are later imported into.
    TGroupData& model = *GroupData;
    const bool siBefore = model.SIUnits();
    const int modeBefore = model.K2D3D, flexBefore = model.FLEXCAP, kipsBefore = model.UseKipsLoading;
    model.SetSIUnits(si);
    model.K2D3D = mode;
    model.FLEXCAP = flexCap;
    model.UseKipsLoading = kips;
    TModelWorkbook book(TModelWorkbookKind::Layout, model);
    book.AddCommentsSheet(10);
    book.WriteSummary();
    model.SetSIUnits(siBefore);
    model.K2D3D = modeBefore;
    model.FLEXCAP = flexBefore;
    model.UseKipsLoading = kipsBefore;
    return std::move(book.Workbook());
}

TEST_F(ModelWorkbookImport, TheParametersSheetIsCheckedAndAWorkbookRefusedChangesNothing) {
    using TEdit = std::function<void(TWorkbook&)>;
    auto cell = [](int row, const char* text) {
        // Captures by value, because the edit runs after cell has returned; the pointer stays
        // valid because the callers pass string literals. Column 3 is C, and SetText stores a text
        // even for digits, so cell(5, "0") makes a text cell.
        return [=](TWorkbook& w) { w.Worksheet("Parameters")->SetText(row, 3, text); };
    };
    struct TCase {
        const char* Name;
        int ModelMode;    // the model's K2D3D
        bool ModelSI;
        TWorkbook Book;
        TEdit Edit;
        std::string Message; // empty: the workbook passes
        // The facts a passing workbook must yield. They are not looked at for a refused one.
        bool FlexibleCap = false, SIUnits = false, Kips = false;
    };
    // TORVI2022.1 is the beginning of TORVI2022.12, so this refusal shows that a shorter tag is
    // not taken for a match.
    const std::string tooOld =
        "Version in excel file (TORVI2022.1) is not compatible with current version of TORVI "
        "(TORVI2022.12)\rPlease check";
    const std::string kode = "Use Kips Kode is neither 0 nor 1\rPlease check";
    // The arguments of FrameOf are units, mode, cap and kips. In C5 the value counts and not the
    // cell type: the number 1 and the text "0" pass, while "01", an empty text and the number 2
    // are refused. An SI workbook passes even with "x" there, because kips belong to English
    // units. The array is not const, since the loop edits each Book in place.
    TCase cases[] = {
        {"release only", 3, false, FrameOf(false, 3, 0, 0), cell(2, "TORVI2022.12"), ""},
        {"later update", 3, false, FrameOf(false, 3, 0, 0), cell(2, "xTORVI2022.12.9"), ""},
        {"other release", 3, false, FrameOf(false, 3, 0, 0), cell(2, "TORVI2022.1"), tooOld},
        {"3d", 3, false, FrameOf(false, 3, 0, 0), cell(3, "3d"),
         "Analysis mode in excel file (3d) is not compatible with current TORVI model (3D)\rPlease check"},
        {"3D into 2-D", 2, false, FrameOf(false, 3, 0, 0), nullptr,
         "Analysis mode in excel file (3D) is not compatible with current TORVI model (2D)\rPlease check"},
        {"2D into 3-D", 3, false, FrameOf(false, 2, 0, 0), nullptr,
         "Analysis mode in excel file (2D) is not compatible with current TORVI model (3D)\rPlease check"},
        {"flexible cap", 3, true, FrameOf(true, 3, 1, 0), nullptr, "", true, true},
        {"2-D", 2, true, FrameOf(false, 2, 0, 1), nullptr, "", false, false, true},
        {"Si", 3, false, FrameOf(true, 3, 0, 0), cell(4, "Si"),
         "Units in excel file is neither English, EN, nor Standard International, SI. (Si)\rPlease check"},
        {"C5 01", 3, false, FrameOf(false, 3, 0, 0), cell(5, "01"), kode},
        {"C5 empty", 3, false, FrameOf(false, 3, 0, 0), cell(5, ""), kode},
        {"C5 2", 3, false, FrameOf(false, 3, 0, 1),
         [](TWorkbook& w) { w.Worksheet("Parameters")->SetNumber(5, 3, 2); }, kode},
        {"C5 the number 1", 3, false, FrameOf(false, 3, 0, 0),
         [](TWorkbook& w) { w.Worksheet("Parameters")->SetNumber(5, 3, 1); }, "", false, false, true},
        {"C5 the text 0", 3, true, FrameOf(false, 3, 0, 1), cell(5, "0"), ""},
        {"SI with C5 x", 3, false, FrameOf(true, 3, 0, 0), cell(5, "x"), "", false, true},
        {"Parameters fourth", 3, false, FrameOf(false, 3, 0, 0),
         [](TWorkbook& w) {
             // Each name goes in at place 1 and pushes the others back: C, then B C, then A B C,
             // which leaves Parameters fourth. The sheet is thus found by name and not by place.
             for (const char* name : {"C", "B", "A"})
                 w.InsertWorksheet(1, name);
         },
         ""},
        {"only parameters", 3, false, FrameOf(false, 3, 0, 0),
         [](TWorkbook& w) {
             // The texts of the sheet are copied under a lower-case name into a second workbook,
             // which replaces the first only after the copying. The refusal shows that the sheet's
             // name is matched with its case.
             TWorkbook other;
             TWorksheet& lower = other.AddWorksheet("parameters");
             for (const auto& [place, c] : w.Worksheet("Parameters")->Cells())
                 if (c.Text())
                     lower.SetText(place.first, place.second, *c.Text());
             w = std::move(other);
         },
         "There is no Parameters sheet in the currrent file\rPlease check"},
    };
    int n = 0;
    for (TCase& c : cases) {
        if (c.Edit)
            c.Edit(c.Book);
        const std::string path = fDir.File("Case" + std::to_string(++n) + ".xlsx");
        SaveWorkbook(c.Book, path);

        Model().SetSIUnits(c.ModelSI);
        Model().K2D3D = c.ModelMode;
        Model().FLEXCAP = 7;
        const std::string tables = Model().FileBytes();
        // Read after FileBytes, so that the later comparison uses the value the model has once
        // saved and not simply the 7 set above.
        const int flexCap = Model().FLEXCAP; // as the model stands saved
        Model().Version = "TORVI2021.1.1";
        TRecordingMessageSink messages;
        bool imported = false;
        TWorkbookParameters facts;
        // The callback takes the place of an import and is run only when the checks have passed.
        // This one stores nothing, so the model must be unchanged even after a passing case.
        const bool passed = RunModelWorkbookImport(path, Model(), [&](const TModelWorkbookImport& w) {
            imported = true;
            facts = w.Parameters();
        });
        EXPECT_EQ(passed, c.Message.empty()) << c.Name;
        EXPECT_EQ(imported, passed) << c.Name;
        if (c.Message.empty()) {
            EXPECT_TRUE(messages.Texts().empty()) << c.Name;
            // The tag is the bare release, without the update number or anything in front:
            // xTORVI2022.12.9 in C2 yields TORVI2022.12.
            EXPECT_EQ(facts.ReleaseTag, "TORVI2022.12") << c.Name;
            EXPECT_EQ(facts.FlexibleCap, c.FlexibleCap) << c.Name;
            EXPECT_EQ(facts.SIUnits, c.SIUnits) << c.Name;
            EXPECT_EQ(facts.Kips, c.Kips) << c.Name;
        } else {
            // The whole list is compared, so a second message fails the case just as a wrong one
            // does.
            EXPECT_EQ(messages.Texts(), std::vector<std::string>{c.Message}) << c.Name;
        }
        // The frame only reads: the model, its tables and its Version as they were.
        EXPECT_EQ(Model().Version, "TORVI2021.1.1") << c.Name;
        EXPECT_EQ(Model().FLEXCAP, flexCap) << c.Name;
        EXPECT_EQ(Model().FileBytes(), tables) << c.Name;
    }
}

// For a 3-D model the flag becomes the cap code whatever was there before: true turns 0 into 1,
// and false turns 2 into 0.
TEST_F(ModelWorkbookImport, TheImportStoresTheReleaseAndTheCapWithItsTables) {
    TWorkbookParameters facts;
    facts.ReleaseTag = "TORVI2022.12";
    facts.FlexibleCap = true;
    Model().K2D3D = 3;
    Model().FLEXCAP = 0;
    StoreParameters(facts, Model());
    EXPECT_EQ(Model().Version, "TORVI2022.12");
    EXPECT_EQ(Model().FLEXCAP, 1);
    facts.FlexibleCap = false;
    Model().FLEXCAP = 2;
    StoreParameters(facts, Model());
    EXPECT_EQ(Model().FLEXCAP, 0);
    // A 2-D model keeps its cap code.
    Model().K2D3D = 2;
    // The flag is still false, which would store 0 in a 3-D model, so the 1 that remains shows
    // that the mode decides.
    Model().FLEXCAP = 1;
    StoreParameters(facts, Model());
    EXPECT_EQ(Model().FLEXCAP, 1);
}

TEST(UnitFactors, BringTheWorkbookIntoTheModelsUnits) {
    const TUnitFactors same;
    // The cast relies on the quantities being numbered from 0 without gaps.
    for (int q = 0; q < WorkbookQuantityCount; ++q) {
        EXPECT_EQ(same.Of(TQ(q)), 1.0);
        EXPECT_EQ(TUnitFactors::Between(false, false, false).Of(TQ(q)), 1.0) << q;
        EXPECT_EQ(TUnitFactors::Between(true, false, true).Of(TQ(q)), 1.0) << q;
        // An SI workbook has no kips.
        EXPECT_EQ(TUnitFactors::Between(true, true, true).Of(TQ(q)), 1.0) << q;
    }
    struct TCase {
        const char* Name;
        bool WorkbookSI, Kips, ModelSI;
        TQ Quantity;
        double Factor;
    };
    // The factors multiply a workbook value and are built from a few base ones. Force from kips to
    // kN is 1000 / 224.808943871 = 4.4482216, and a moment takes the inch in metres as well:
    // 4.4482216 * 0.0254000457 = 0.112985032. In a rotational spring per length, lb-in/in, the
    // inches cancel and the force factor for pounds remains, 0.0044482216.
    const TCase cases[] = {
        {"kips force", false, true, false, TQ::Force, 1000},
        {"kips moment", false, true, false, TQ::Moment, 1000},
        {"kips pressure", false, true, false, TQ::Pressure, 1000},
        {"kips length", false, true, false, TQ::LengthFeet, 1},
        {"kips short length", false, true, false, TQ::LengthInches, 1},
        {"kips rotation", false, true, false, TQ::Rotation, 1},
        {"kips into SI, force", false, true, true, TQ::Force, 4.448221599999244},
        {"kips into SI, moment", false, true, true, TQ::Moment, 0.11298503201308362},
        {"kips into SI, short length", false, true, true, TQ::LengthInches, 0.025400045720092454},
        {"kips into SI, displacement", false, true, true, TQ::Displacement, 0.025400045720092454},
        {"pounds into SI, length", false, false, true, TQ::LengthFeet, 0.30480054864110945},
        {"pounds into SI, rotational spring", false, false, true, TQ::RotationalSpring, 0.00011298503201308362},
        {"pounds into SI, nodal spring", false, false, true, TQ::SpringPerLength, 0.17512651941726715},
        {"pounds into SI, rotational spring per length", false, false, true, TQ::RotationalSpringPerLength,
         0.004448221599999244},
        {"pounds into SI, rotation", false, false, true, TQ::Rotation, 1},
        {"SI into English, length", true, false, false, TQ::LengthFeet, 3.2808339895},
        {"SI into English, moment", true, false, false, TQ::Moment, 8850.729890346895},
        {"SI into English, spring per volume", true, false, false, TQ::SpringPerVolume, 0.0036839784444386964},
        {"SI into English, spring per area", true, false, false, TQ::SpringPerArea, 0.14503826036519776},
        {"SI into English, rotational spring per area", true, false, false, TQ::RotationalSpringPerArea,
         5.710157452609098},
        {"SI into English, kips ignored", true, true, false, TQ::Force, 224.808943871},
    };
    // EXPECT_EQ compares doubles without a tolerance, so even a reordered multiplication that
    // changes the last digit fails here.
    for (const TCase& c : cases)
        EXPECT_EQ(TUnitFactors::Between(c.WorkbookSI, c.Kips, c.ModelSI).Of(c.Quantity), c.Factor) << c.Name;
}

// Row 9 holds one kind of content per column. Columns 11 to 22 are K to V in the messages, and V
// is left unwritten to stand for a missing cell.
TEST_F(ModelWorkbookImport, CellsConvertOnceForEveryImport) {
    TWorkbook book;
    TWorksheet& s = book.AddWorksheet("2D_Layout");
    s.SetText(9, 11, "abc");
    s.SetText(9, 12, "12.5");
    s.SetText(9, 13, "12,5");
    s.SetNumber(9, 14, 0.1);
    s.SetNumber(9, 15, 3);
    s.SetNumber(9, 16, 3.5);
    s.SetText(9, 17, " 4 ");
    s.SetText(9, 18, "1.5E-05");
    s.SetText(9, 19, "   ");
    s.SetFormat(9, 20, 9, 20, {true, false, ""}); // a formatted blank
    s.SetText(9, 21, "1e10");
    SaveWorkbook(book, fDir.File("Cells.xlsx"));
    const TWorkbookReader reader(fDir.File("Cells.xlsx"));
    const TImportSheet cells(reader.Sheet("2D_Layout"));

    // Turns a refusal into its message for comparison. Only EWorkbookRefused is caught, so an
    // unrelated exception still fails the test.
    auto refusal = [&](const std::function<void()>& read) {
        try {
            read();
        } catch (const EWorkbookRefused& e) {
            return e.Message();
        }
        return std::string("no refusal");
    };
    // In force to the end of the test. The point is accepted beside the user's comma, so "12.5"
    // and "12,5" both give 12.5.
    const TUserNumberFormat comma(',');
    EXPECT_EQ(refusal([&] { cells.Real(9, 11); }),
              "The value \"abc\" in cell K9 of sheet 2D_Layout is not a number\rPlease check");
    EXPECT_EQ(refusal([&] { cells.Real(9, 22); }), "Cell V9 of sheet 2D_Layout is empty\rPlease check");
    // Spaces alone count as empty when a number is wanted, although IsEmpty answers false for the
    // same cell below.
    EXPECT_EQ(refusal([&] { cells.Real(9, 19); }), "Cell S9 of sheet 2D_Layout is empty\rPlease check");
    EXPECT_EQ(refusal([&] { cells.Real(9, 20); }), "Cell T9 of sheet 2D_Layout is empty\rPlease check");
    EXPECT_EQ(refusal([&] { cells.Integer(9, 16); }),
              "The value \"3.5\" in cell P9 of sheet 2D_Layout is not a whole number\rPlease check");
    // 1e10 is a whole number but too large for a 32-bit integer, and it is refused rather than cut
    // down.
    EXPECT_EQ(refusal([&] { cells.Integer(9, 21); }),
              "The value \"1e10\" in cell U9 of sheet 2D_Layout is not a whole number\rPlease check");
    EXPECT_EQ(cells.Real(9, 12), 12.5);
    EXPECT_EQ(cells.Real(9, 13), 12.5); // the user's separator
    EXPECT_EQ(cells.Real(9, 14), 0.1);
    EXPECT_EQ(cells.Integer(9, 15), 3);
    // Spaces around a number are ignored in the conversion, while Text returns them unchanged.
    EXPECT_EQ(cells.Integer(9, 17), 4);
    EXPECT_EQ(cells.Real(9, 18), 1.5e-5);
    EXPECT_EQ(cells.Text(9, 14), "0.1");
    EXPECT_EQ(cells.Text(9, 15), "3");
    EXPECT_EQ(cells.Text(9, 17), " 4 ");
    EXPECT_TRUE(cells.IsEmpty(9, 20));
    EXPECT_TRUE(cells.IsEmpty(9, 22));
    EXPECT_FALSE(cells.IsEmpty(9, 19));
    EXPECT_EQ(cells.Name(), "2D_Layout");
    {
        // Takes over from the comma inside this block, where the cell M9 that gave 12.5 above is
        // refused.
        const TUserNumberFormat point('.');
        EXPECT_NE(refusal([&] { cells.Real(9, 13); }), "no refusal");
    }
}

TEST_F(ModelWorkbookImport, AFileThatIsNoWorkbookIsNamedAndChangesNothing) {
    struct TCase {
        const char* Name;
        std::string Bytes;
    };
    TWorkbook book = FrameOf(false, 3, 0, 0);
    SaveWorkbook(book, fDir.File("Good.xlsx"));
    const std::string good = ReadFileBytes(fDir.File("Good.xlsx"));
    // No bytes at all, 8 bytes followed by 1024 letters, and the first half of a good workbook. A
    // zip archive keeps its directory at the end, so the half begins like a valid file but has
    // lost the part needed to open it.
    const TCase cases[] = {
        {"Empty.xlsx", ""},
        {"Old.xls", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + std::string(1024, 'x')},
        {"Half.xlsx", good.substr(0, good.size() / 2)},
    };
    Model().K2D3D = 3;
    for (const TCase& c : cases) {
        const std::string path = fDir.File(c.Name);
        WriteFileBytesAtomically(path, c.Bytes);
        const std::string tables = Model().FileBytes();
        Model().Version = "TORVI2021.1.1";
        TRecordingMessageSink messages;
        EXPECT_FALSE(RunModelWorkbookImport(path, Model(), [](const TModelWorkbookImport&) {
            ADD_FAILURE() << "the import ran";
        })) << c.Name;
        // An ASSERT, because the next line indexes the first message and must not run on an empty
        // list.
        ASSERT_EQ(messages.Texts().size(), 1u) << c.Name;
        EXPECT_NE(messages.Texts()[0].find("\"" + path + "\""), std::string::npos) << messages.Texts()[0];
        EXPECT_EQ(Model().Version, "TORVI2021.1.1");
        EXPECT_EQ(Model().FileBytes(), tables) << c.Name;
    }
}

TEST_F(ModelWorkbookImport, MissingSheetsAreRefusedWithTheImportsMessage) {
    SaveWorkbook(FrameOf(false, 3, 0, 0), fDir.File("Frame.xlsx"));
    Model().K2D3D = 3;
    Model().SetSIUnits(false);
    // Opened directly and not through RunModelWorkbookImport, so a refusal arrives here as an
    // exception and not as a recorded message.
    const TModelWorkbookImport workbook(fDir.File("Frame.xlsx"), Model());
    EXPECT_TRUE(workbook.HasSheet("Comments"));
    EXPECT_FALSE(workbook.HasSheet("3D_Layout"));
    EXPECT_EQ(workbook.Sheet("Comments", "none").Text(2, 2), "Note");
    try {
        workbook.Sheet("3D_Layout", "There is no 3D_Layout sheet\rPlease check");
        ADD_FAILURE() << "a missing sheet was found";
    } catch (const EWorkbookRefused& e) {
        EXPECT_EQ(e.Message(), "There is no 3D_Layout sheet\rPlease check");
    }
    // Workbook and model are both English and kips are off, so forces pass unchanged.
    EXPECT_EQ(workbook.Factors().Of(TQ::Force), 1.0);
}

} // namespace
