/*
 * Runs the main window's Data menu commands on a shown form and checks what they leave in the
 * global model GroupData, in the grid tables of MainTables() and in the form's DrawGraph,
 * V3DExists and DataChanged states. Dialogs, file choosers and message boxes are scripted, so a
 * test has to queue its answers before it runs the command that asks. The workbook commands are
 * covered twice: first with an exchange that only records its calls, put in place of the installed
 * one, then with the installed exchange writing and reading workbooks in a temporary folder.
 */
#include "app/ui/MainForm.h"
#include "exchange/WorkbookExchange.h"
#include "model/ExcelExchange.h"
#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "support/FakeDialogs.h"
#include "support/LayoutWorkbookModels.h"
#include "support/LoadingWorkbookModels.h"
#include "support/TempDir.h"
#include "support/ui/MainFormTestCase.h"
#include "support/ui/TableEditing.h"
#include "tables/Column.h"
#include "tables/MainTables.h"
#include "view3d/Dlg3DView.h"

#include <QAction>
#include <QTest>
#include <string>
#include <vector>

namespace {

// Records the calls of the Data menu's imports and exports.
class TRecordingExchange : public IExcelExchange {
public:
    // SetExcelExchange returns the exchange it replaces, and the destructor puts that one back.
    // Several of these objects can be nested as long as they are destroyed in the reverse order of
    // their construction, as local variables are.
    TRecordingExchange() : fPrevious(SetExcelExchange(this)) {}
    ~TRecordingExchange() override { SetExcelExchange(fPrevious); }
    // A copy would run the restoring destructor a second time and could reinstall an exchange
    // after its owner had already put another one back.
    TRecordingExchange(const TRecordingExchange&) = delete;
    TRecordingExchange& operator=(const TRecordingExchange&) = delete;

    // No exchange installed while it lives.
    class TNone {
    public:
        // With a null exchange installed the workbook commands take their "not available" path.
        // The class is nested only for its name; it needs no recorder and keeps its own previous
        // pointer.
        TNone() : fPrevious(SetExcelExchange(nullptr)) {}
        ~TNone() { SetExcelExchange(fPrevious); }
        TNone(const TNone&) = delete;
        TNone& operator=(const TNone&) = delete;

    private:
        IExcelExchange* fPrevious;
    };

    // An export has three outcomes: nullopt when nothing was written, an empty text when all was
    // written, and a text of remarks when something was left out.
    std::optional<std::string> GroupLayoutToExcel(const std::string& f) override {
        return Written(Record("layout to " + f));
    }
    std::optional<std::string> LoadingToExcel(const std::string& f) override {
        return Written(Record("loading to " + f));
    }
    bool GroupLayoutFromExcel(const std::string& f) override {
        return Record("layout from " + f);
    }
    bool LoadingFromExcel(const std::string& f) override { return Record("loading from " + f); }

    // One entry for each call, in call order, such as "layout from /tmp/layout.xlsx". No file is
    // touched, so the paths in the tests need not exist.
    std::vector<std::string> Calls;
    // The result of all four operations. False makes an import return false and an export return
    // nullopt.
    bool Answer = true;
    std::string Remarks; // of a written export

private:
    std::optional<std::string> Written(bool written) const {
        return written ? std::optional<std::string>(Remarks) : std::nullopt;
    }
    // The call is noted before the answer is given, so a failing operation appears in Calls as
    // well.
    bool Record(const std::string& call) {
        Calls.push_back(call);
        return Answer;
    }
    IExcelExchange* fPrevious;
};

// A failing QVERIFY returns from this helper only. The failure is recorded, but the calling test
// goes on with its next line.
void Run(TMainForm& form, const char* command) {
    QVERIFY(form.Commands().Run(command, command));
}

} // namespace

class MainFormDataMenuTest : public TMainFormTestCase {
    Q_OBJECT

private slots:
    // The layout items open the tables of the model's analysis mode.
    void theLayoutItemsFollowTheAnalysisMode() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        TMainTables& t = MainTables();
        // Both items appear once with mode 2 and once with mode 3, so an item that ignored K2D3D
        // would open the wrong table in one of its two cases.
        const struct {
            int K2D3D;
            const char* Item;
            TGridTable* Table;
        } cases[] = {
            {2, "PileGroupsLayout", t.PileGroup2D},
            {2, "PileHeadCoordinates", t.Pile2DXY},
            {3, "PileGroupsLayout", t.PileGroup3D},
            {3, "PileHeadCoordinates", t.Pile3Dxyzt},
        };
        for (const auto& c : cases) {
            GroupData->K2D3D = c.K2D3D;
            // Raised again in each pass; otherwise the check below would pass on the value left by
            // the case before.
            form.DrawGraph = true;
            // The second argument starts the editing and the third runs while the table is open.
            // Here the third does nothing, as it only matters which table opens.
            RunWhileEditing(*c.Table, [&] { form.MenuItem(QString::fromLatin1(c.Item))->trigger(); },
                            [] {});
            QVERIFY(!form.DrawGraph);
            QVERIFY(GroupData->KodeNpile);
        }
        // Running DataMenu brings the items up to date with the model, so it has to come before
        // their visibility is checked.
        Run(form, "DataMenu");
        for (const char* hidden : {"DataPileGroups", "DataPile2dxy", "DataPile3Dxyz"})
            QVERIFY(!form.MenuItem(QString::fromLatin1(hidden))->isVisible());
    }

    // KNLEI stays at 1 throughout and only NEISETS changes, so the switch from disabled to enabled
    // can come from the number of sets alone. DataMenu runs again after the change because the
    // item's state is set there.
    void theEISetsNeedSetsNotTheOption() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        GroupData->KNLEI = 1;
        GroupData->NEISETS = 0;
        Run(form, "DataMenu");
        QVERIFY(!form.MenuItem(QStringLiteral("SetofNonlinearEI"))->isEnabled());
        GroupData->NEISETS = 1;
        Run(form, "DataMenu");
        QVERIFY(form.MenuItem(QStringLiteral("SetofNonlinearEI"))->isEnabled());
    }

    // The plate offsets editor leaves its caption and columns on the table.
    void thePlateOffsetsKeepTheirLooks() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        GroupData->FLEXCAP = 1;
        TGridTable& plates = *MainTables().PlateConnect;
        // The row count is changed while the editor is open; NPLATES is compared with it once the
        // editing is over.
        RunWhileEditing(plates, [&] { Run(form, "CapPlateOff"); }, [&] {
            QCOMPARE(plates.Caption(), std::string("Plate Offsets"));
            plates.SetRowCount(3);
        });
        QCOMPARE(plates.Caption(), std::string("Plate Offsets"));
        // Read after the editor has closed: columns 0 to 5 are hidden and those from 6 on are
        // shown.
        for (int c = 0; c < plates.ColCount(); ++c)
            QCOMPARE(plates.Columns(c).Visible(), c >= 6);
        QCOMPARE(GroupData->NPLATES, 3);
        QVERIFY(GroupData->KodeNplate);

        TGridTable& beams = *MainTables().BeamConnect;
        // The same round trip for the beams: two rows set during the editing arrive as NBEAMS 2.
        RunWhileEditing(beams, [&] { form.MenuItem(QStringLiteral("BeamZones1"))->trigger(); },
                        [&] { beams.SetRowCount(2); });
        QCOMPARE(GroupData->NBEAMS, 2);
        beams.SetRowCount(1);
        plates.SetRowCount(1);
    }

    void theSpringsAndImportsOpenTheirDialogs() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        std::vector<std::string> log;
        TFakeDialogFactory springs("TdlgPlateLoads", log);
        TFakeDialogFactory imports("TDlgMCSets", log);
        form.DrawGraph = true;
        form.MenuItem(QStringLiteral("SpringsBeams1"))->trigger();
        QVERIFY(form.DrawGraph); // the springs leave the plot flag
        // std::get throws when a field holds another type, and at() throws when it was never set,
        // so this also checks that the form filled in the field, and as a bool.
        QCOMPARE(std::get<bool>(springs.Last->Fields.at("springstype")), true);
        QCOMPARE(std::get<int>(springs.Last->Fields.at("loadtype")), 5);
        Run(form, "ImportpycurvesGeneratedbyKorvan1");
        Run(form, "ImportInputDataFromKorvan1");
        // Both import commands use the one TDlgMCSets dialog, so two runs still count a single
        // creation. The CurveType below is read after the second run.
        QCOMPARE(imports.Made, 1); // made once, shown each time
        QCOMPARE(std::get<int>(imports.Last->Fields.at("CurveType")), 3);
    }

    void aCancelledTemplateLeavesANewEmptyModel() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        std::vector<std::string> log;
        TFakeDialogFactory templates("TDlgTemplate", log);
        GroupData->Title = "Old";
        form.SetDataChanged(false);
        // Registered after the TFakeDialogFactory of the same name, so that the command gets this
        // dialog, whose PressOK is already false when it is shown.
        RegisterDialogFactory("TDlgTemplate", [&]() -> std::unique_ptr<IDialogWindow> {
            auto dialog = std::make_unique<TFakeDialog>(log);
            dialog->Fields["PressOK"] = false;
            return dialog;
        });
        Run(form, "NewFromtemplate");
        // Cancelling does not bring the former model back: the title is no longer "Old", and the
        // new model has no piles and no 3D view.
        QCOMPARE(GroupData->Title, std::string("New Group"));
        QCOMPARE(GroupData->NPILEST, 0);
        QVERIFY(!form.V3DExists);
    }

    void anAcceptedTemplateBuildsTheLayoutAndShowsIt() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        std::vector<std::string> log;
        TFakeDialogFactory templates("TDlgTemplate", log);
        RegisterDialogFactory("TDlgTemplate", [&]() -> std::unique_ptr<IDialogWindow> {
            auto dialog = std::make_unique<TFakeDialog>(log);
            // The type of each literal selects the type stored in the field. TargetY has to be
            // 11.0 and not 11, since a reader that expects a double would fail on an int.
            TDialogFields fields = {
                {"PressOK", true},     {"sectiontype", 1},    {"defunits", 1},
                {"propertytype", 0},   {"propertyplatetype", 0}, {"propertybeamtype", 0},
                {"TargetY", 11.0},     {"TargetZ", 10.0},     {"ReferY", 3.0},
                {"ReferZ", 3.0},       {"PileLength2", 30.0}, {"PileDiam2", 12.0},
                {"YoungMod2", 29.0e6}, {"DePoissonRatio2", 0.3}, {"RadioButton2", false}};
            // The remaining numeric fields must exist too, and as doubles; their value is zero
            // because this test does not depend on them.
            for (const char* name :
                 {"CenterX", "CenterY", "CenterZ", "deCapL", "deCapW", "DECapT", "deNelemYdir",
                  "deNelemZdir", "DataEdit6", "DataEdit7", "DataEdit2", "DataEdit8", "DataEdit9",
                  "DataEdit10", "DeCapD", "DePoissonRatio", "DeYoungModulus", "DeYoungModulus3",
                  "DePoissonRatio3", "DeWidth", "DeDepth", "DeAxis", "DeAxisPlate"})
                fields.emplace_back(name, 0.0);
            for (const char* name : {"CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5"})
                fields.emplace_back(name, false);
            // The pairs are copied by name, so if a name were listed twice the later value would
            // win.
            for (const auto& [name, value] : fields)
                dialog->Fields[name] = value;
            return dialog;
        });
        Run(form, "NewFromtemplate");
        // TargetY 11 times TargetZ 10 gives 110 piles, which is also enough to pass the limit of
        // 100 that the wire drawing check below relies on.
        QCOMPARE(GroupData->NPILEST, 110);
        QVERIFY(form.V3DExists);
        QVERIFY(Dlg3DView()->kodewirepile); // more than 100 piles
        QVERIFY(form.DataChanged());
        form.SetDataChanged(false);
    }

    void theExcelCommandsGoThroughTheExchange() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        // Without an exchange each command says so once, asks for no file
        // and changes nothing.
        const TRecordingExchange::TNone none;
        // A title that no command would set by itself, so any replacement of the model shows up in
        // the comparison after the loop.
        GroupData->Title = "Kept";
        form.SetDataChanged(false);
        const std::vector<std::string> notAvailable = {
            "Workbook import and export is not available in this version"};
        for (const char* command :
             {"ExportGroupLayouttoExcelFile1", "ExportLoadingtoExcelFile1",
              "ImportGroupLayoutfromExcelFile1", "ImportLoadingfromExcelFile1"}) {
            // Emptied before each command, so the comparison proves exactly one message per
            // command and not one for all four.
            shown.Messages.Clear();
            Run(form, command);
            QCOMPARE(shown.Messages.Texts(), notAvailable);
        }
        QVERIFY(shown.Dialogs.WorkbookRequests.isEmpty());
        QVERIFY(!form.DataChanged());
        QCOMPARE(GroupData->Title, std::string("Kept"));
        QVERIFY(!form.V3DExists);
        shown.Messages.Clear();

        // Takes over from the null exchange, which it remembers as its predecessor. At the end of
        // the test the recorder goes first and puts null back, then the TNone object restores the
        // exchange that was there at the start.
        TRecordingExchange exchange;
        shown.Dialogs.OpenWorkbookAnswers = {QStringLiteral("/tmp/layout.xlsx")};
        shown.Messages.QueueAnswer(TMessageAnswer::No);
        // A file has been chosen, but the question is answered with No, so the command must stop
        // before it reaches the exchange.
        Run(form, "ImportGroupLayoutfromExcelFile1");
        QVERIFY(exchange.Calls.empty());

        shown.Dialogs.OpenWorkbookAnswers = {QStringLiteral("/tmp/layout.xlsx")};
        shown.Messages.QueueAnswer(TMessageAnswer::Yes);
        Run(form, "ImportGroupLayoutfromExcelFile1");
        // Exactly one entry: the run answered with No has left nothing behind.
        QCOMPARE(exchange.Calls, std::vector<std::string>{"layout from /tmp/layout.xlsx"});
        QVERIFY(form.V3DExists); // the 3D view opens on the imported layout

        shown.Messages.Clear();
        shown.Dialogs.SaveWorkbookAnswers = {QStringLiteral("/tmp/loads.xlsx")};
        Run(form, "ExportLoadingtoExcelFile1");
        // The import's entry still stands first in Calls, so only the last one is compared.
        QCOMPARE(exchange.Calls.back(), std::string("loading to /tmp/loads.xlsx"));
        QCOMPARE(shown.Messages.Texts(),
                 std::vector<std::string>{"Export to Excel Completed\r/tmp/loads.xlsx\r"});

        // What the workbook could not carry follows the file's name.
        shown.Messages.Clear();
        exchange.Remarks = "Foundation stiffness of load case(s) 3 could not be exported\r";
        shown.Dialogs.SaveWorkbookAnswers = {QStringLiteral("/tmp/loads.xlsx")};
        Run(form, "ExportLoadingtoExcelFile1");
        QCOMPARE(shown.Messages.Texts(),
                 std::vector<std::string>{"Export to Excel Completed\r/tmp/loads.xlsx\r"
                                          "Foundation stiffness of load case(s) 3 could not be "
                                          "exported\r"});
        // An export that was not written says nothing more.
        shown.Messages.Clear();
        exchange.Answer = false;
        shown.Dialogs.SaveWorkbookAnswers = {QStringLiteral("/tmp/loads.xlsx")};
        Run(form, "ExportLoadingtoExcelFile1");
        QVERIFY(shown.Messages.Texts().empty());
    }

    // The program installs the workbook exchange: the four commands write
    // and read the workbooks, and an import redraws the 3D view.
    void theWorkbookCommandsRunEndToEnd() {
        // Depends on the other tests having put the installed exchange back, which the destructors
        // of TRecordingExchange and TNone do even when a check fails and the test returns early.
        QVERIFY(ExcelExchange() == &WorkbookExchange());
        TTempDir dir;
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        // Four piles, two load cases and one combination; the same numbers must return from the
        // workbooks further down.
        FillLayout3D(*GroupData, 4);
        FillLoading(*GroupData, {.Cases = 2, .Combs = 1});
        const std::string layout = dir.File("Layout.xlsx");
        const std::string loading = dir.File("Loading.xlsx");

        shown.Dialogs.SaveWorkbookAnswers = {QString::fromStdString(layout)};
        Run(form, "ExportGroupLayouttoExcelFile1");
        QCOMPARE(shown.Messages.Texts(),
                 std::vector<std::string>{"Export to Excel Completed\r" + layout + "\r"});
        shown.Messages.Clear();
        shown.Dialogs.SaveWorkbookAnswers = {QString::fromStdString(loading)};
        Run(form, "ExportLoadingtoExcelFile1");
        QCOMPARE(shown.Messages.Texts(),
                 std::vector<std::string>{"Export to Excel Completed\r" + loading + "\r"});

        // The model is made to differ from the workbooks, with one case instead of two and no
        // piles instead of four. Without this the checks after the imports would pass even if
        // nothing had been read.
        SetCaseCount(*GroupData, 1);
        GroupData->NPILEST = 0;
        form.SetDataChanged(false);
        shown.Messages.Clear();
        shown.Dialogs.OpenWorkbookAnswers = {QString::fromStdString(layout)};
        shown.Messages.QueueAnswer(TMessageAnswer::Yes);
        Run(form, "ImportGroupLayoutfromExcelFile1");
        QCOMPARE(GroupData->NPILEST, 4);
        QVERIFY(form.V3DExists); // opened on the imported layout

        shown.Messages.Clear();
        shown.Dialogs.OpenWorkbookAnswers = {QString::fromStdString(loading)};
        shown.Messages.QueueAnswer(TMessageAnswer::Yes);
        Run(form, "ImportLoadingfromExcelFile1");
        // Only the last message is compared, because the texts also hold the question that was
        // answered with Yes.
        QCOMPARE(shown.Messages.Texts().back(),
                 std::string("Import of Loading from Excel is completed\rNumber of Load Cases : 2\r"
                             "Number of Load Comb. : 1\rPlease check Imported Loading"));
        QCOMPARE(GroupData->NLCASES, 2);
        // The arguments are column, then row: the first load case has its two concentrated loads
        // back, so the nested counts survive the trip as well as the number of cases.
        QCOMPARE(MainTables().LoadCases->GetIntValue(CaseCol::ConcLoadNumber, 0), 2);
        QVERIFY(form.DataChanged());
        QVERIFY(form.V3DExists);
    }
};

// Q_OBJECT is used in a .cpp file, so the generated .moc file has to be included below the class
// for its meta-object code to be compiled.
QTEST_MAIN(MainFormDataMenuTest)
#include "MainFormDataMenuTest.moc"
