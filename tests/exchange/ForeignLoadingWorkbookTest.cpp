// Loading workbooks that other producers saved again: LibreOffice Calc (the
// fixture made by foreign/make_libreoffice_fixtures.sh) and a user's openpyxl
// script (foreign/edit_loading_workbook.py, run here).
#include "exchange/LoadingWorkbook.h"
#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "model/VersionTags.h"
#include "support/FileModel.h"
#include "support/LoadingWorkbookModels.h"
#include "support/RecordingMainServices.h"
#include "support/RecordingMessageSink.h"
#include "support/TempDir.h"
#include "tables/MainTables.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Every test starts from the filled loading in the global GroupData, and the import goes back into
// that same model.
class ForeignLoadingWorkbook : public ::testing::Test {
protected:
    void SetUp() override { Fill(); }
    void TearDown() override { GroupData.reset(); }

    static TGroupData& Model() { return *GroupData; }

    // The probe's model and loading.
    static void Fill() {
        GroupData = NewFileModel();
        Model().K2D3D = 3;
        FillLoading(Model(), ForeignLoading);
    }

    // The loading as an import gives it back.
    static std::map<std::string, std::vector<std::vector<std::string>>> Imported() {
        // An import puts the version of the running program in the fourth cell of the counts,
        // whatever version the workbook was written by. The same text is set here, or the
        // comparison would fail on that cell alone.
        auto texts = LoadingTexts(Model());
        texts["counts"][0][3] = GetProgramVersionReleaseUpper();
        return texts;
    }

    // The last message recorded, or an empty text when there is none, since back() on an empty
    // list is undefined.
    std::string Messages() const {
        return fMessages.Texts().empty() ? "" : fMessages.Texts().back();
    }

    TTempDir fDir;
    TRecordingMainServices fServices;
    TRecordingMessageSink fMessages;
};

TEST_F(ForeignLoadingWorkbook, SavedAgainByLibreOfficeItReadsAsWritten) {
    const auto written = Imported();
    // Cuts the loading down once its texts are taken, so the import has to bring back what was
    // dropped.
    SetCaseCount(Model(), 1, 1);
    ASSERT_TRUE(LoadingFromExcel(
        Model(), MainTables(), FixturePath("exchange/foreign/libreoffice/rigid-cap-loading.xlsx")))
        << Messages();
    EXPECT_EQ(LoadingTexts(Model()), written);
}

TEST_F(ForeignLoadingWorkbook, EditedByAnOpenpyxlScriptItReadsAsEdited) {
    const std::string exported = fDir.File("Exported.xlsx");
    ASSERT_TRUE(LoadingToExcel(Model(), MainTables(), exported));
    const std::string edited = fDir.File("Edited.xlsx");
    const std::string command = std::string(TORVI_SYSTEM_PYTHON) + " \"" +
                                FixturePath("exchange/foreign/edit_loading_workbook.py") + "\" \"" +
                                exported + "\" \"" + edited + "\"";
    // Stops here when the script fails; the import below would otherwise be blamed for a workbook
    // that was never edited.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    // The edits made in the model instead.
    const int last = ForeignLoading.Cases;
    TGridTable& cases = *MainTables().LoadCases;
    cases.SetStringValue(CaseCol::Name, 0, "Edited case");
    // CaseTable counts the cases from 1 but the rows of LoadCases count from 0, so the same case
    // is row last - 1 further down.
    TGridTable& conc = CaseTable(last, CaseCol::ConcLoads);
    const int rows = conc.RowCount();
    // The old count is the index of the new row, and rows - 1 that of the row copied into it; the
    // table must have a row already.
    conc.SetRowCount(rows + 1);
    for (int column = 0; column < conc.ColCount(); ++column)
        conc.SetFloatValue(column, rows, conc.GetFloatValue(column, rows - 1));
    conc.SetFloatValue(0, rows, 4321.5);
    // The count of loads is kept in the case's own row and does not come from the table here, so
    // it is raised by hand with the added row.
    cases.SetIntValue(CaseCol::ConcLoadNumber, last - 1, rows + 1);
    CombTable(1, CombCol::Cases).SetFloatValue(CombCaseCol::Factor, 0, 0.75);
    // Has to be taken before SetCaseCount, which cuts down the edited loading.
    const auto expected = Imported();

    SetCaseCount(Model(), 1, 1);
    ASSERT_TRUE(LoadingFromExcel(Model(), MainTables(), edited)) << Messages();
    EXPECT_EQ(LoadingTexts(Model()), expected);
}

} // namespace
