// Layout workbooks that other producers saved again: LibreOffice Calc (the
// fixture made by foreign/make_libreoffice_fixtures.sh) and a user's openpyxl
// script (foreign/edit_layout_workbook.py, run here).
#include "exchange/LayoutWorkbook.h"
#include "model/GrpData.h"
#include "support/FileModel.h"
#include "support/LayoutWorkbookModels.h"
#include "support/RecordingMainServices.h"
#include "support/RecordingMessageSink.h"
#include "support/TempDir.h"
#include "tables/MainTables.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// The model lives in the global GroupData, which the static helpers replace as a whole, so a
// reference from Model() must not be kept across FillCap or NewModel.
class ForeignLayoutWorkbook : public ::testing::Test {
protected:
    void SetUp() override { GroupData = NewFileModel(); }
    void TearDown() override { GroupData.reset(); }

    static TGroupData& Model() { return *GroupData; }

    // The English model in kips of the foreign producers' cap.
    static void FillCap() {
        GroupData = NewFileModel();
        Model().UseKipsLoading = 1;
        FillFlexibleCap(Model(), RoundTripCap);
    }

    // A new model of the same mode and units.
    static void NewModel() {
        GroupData = NewFileModel();
        Model().K2D3D = 3;
        Model().UseKipsLoading = 1;
        Model().IFA = Model().IFAD = Model().RFAL = Model().KAX = Model().KTM = 1;
    }

    // The cell texts of the eight tables compared, by table, row and cell. The casts give the list
    // one pointer type, which the loop over a braced list needs.
    static std::vector<std::vector<std::vector<std::string>>> CapTables() {
        TMainTables& t = MainTables();
        std::vector<std::vector<std::vector<std::string>>> texts;
        for (const TGridTable* table :
             {static_cast<TGridTable*>(t.Pile3Dxyzt), static_cast<TGridTable*>(t.PileGroup3D),
              static_cast<TGridTable*>(t.NodeCoordinates), static_cast<TGridTable*>(t.PlateConnect),
              static_cast<TGridTable*>(t.BeamConnect), static_cast<TGridTable*>(t.NodalConcSprings),
              static_cast<TGridTable*>(t.DistSpringPlates),
              static_cast<TGridTable*>(t.DistSpringBeams)})
            texts.push_back(TableTexts(*table));
        return texts;
    }

    TTempDir fDir;
    TRecordingMainServices fServices;
    // Keeps the messages of an import; the first one is printed when the import returns false.
    TRecordingMessageSink fMessages;
};

// The fixture holds the cap that FillCap makes, so a change to RoundTripCap needs the fixture made
// again.
TEST_F(ForeignLayoutWorkbook, SavedAgainByLibreOfficeItReadsAsWritten) {
    FillCap();
    // Taken before NewModel replaces the model; the import then has to bring the same texts back.
    const auto written = CapTables();
    NewModel();
    ASSERT_TRUE(GroupLayoutFromExcel(
        Model(), MainTables(), FixturePath("exchange/foreign/libreoffice/flex-cap-layout.xlsx")))
        << (fMessages.Texts().empty() ? "" : fMessages.Texts().front());
    EXPECT_EQ(CapTables(), written);
    EXPECT_EQ(Model().FLEXCAP, 1);
    EXPECT_EQ(Model().NBEAMS, RoundTripCap.Beams);
}

TEST_F(ForeignLayoutWorkbook, EditedByAnOpenpyxlScriptItReadsAsEdited) {
    FillCap();
    const std::string exported = fDir.File("Exported.xlsx");
    ASSERT_TRUE(GroupLayoutToExcel(Model(), MainTables(), exported));
    TMainTables& t = MainTables();
    // Copies of the texts before the edit. The lines after the import change them by hand as the
    // script changes the workbook.
    auto heads = TableTexts(*t.Pile3Dxyzt);
    auto piles = TableTexts(*t.PileGroup3D);
    const std::string edited = fDir.File("Edited.xlsx");
    const std::string command = std::string(TORVI_SYSTEM_PYTHON) + " \"" +
                                FixturePath("exchange/foreign/edit_layout_workbook.py") + "\" \"" +
                                exported + "\" \"" + edited + "\"";
    // A command that fails stops the test here, so a script that did not run is not mistaken for
    // an import that reads wrongly. The paths are in quotes because they may hold blanks.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    NewModel();
    ASSERT_TRUE(GroupLayoutFromExcel(Model(), MainTables(), edited))
        << (fMessages.Texts().empty() ? "" : fMessages.Texts().front());
    ASSERT_EQ(Model().NPILEST, 5);
    heads[0][0] = "2.5";
    heads[1][1] = "12.5";
    // The script adds a fifth pile as a copy of the fourth: its row of heads differs in the first
    // cell only, and its row in PileGroup3D not at all.
    heads.push_back(heads[3]);
    heads[4][0] = "99.5";
    piles.push_back(piles[3]);
    EXPECT_EQ(TableTexts(*t.Pile3Dxyzt), heads);
    EXPECT_EQ(TableTexts(*t.PileGroup3D), piles);
    // The pile was added without a node of its own, so the node count stays that of the cap.
    EXPECT_EQ(Model().NNODESC, RoundTripCap.Nodes);
}

} // namespace
