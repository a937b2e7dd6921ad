/*
 * Checks the special-plot window against results that the engine library computes during the test.
 * TCasesModel saves a model in a temporary directory, runs the engine there, reads the statuses
 * into the shared tables and gives GroupData the name of the results file. TOpenWindow then sets
 * the current selection and calls FormActivate, which fills the lists and makes the first plot.
 * The checks change controls, call the window's handlers directly and read the outcome from the
 * request and from the curves in Holder. GroupData and MainTables are global, so a model is made
 * before the window, and what a check puts there has to be cleared before the next one.
 */
#include "plots/ui/PlotSpcDialog.h"

#include "engine/EngineTestModel.h"
#include "model/DialogFactories.h"
#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "platform/Exception.h"
#include "plots/ui/PltForm.h"
#include "results/ResultsReading.h"
#include "tables/MainTables.h"

#include "support/TempDir.h"
#include "support/ui/ClippedControls.h"
#include "support/ui/OffscreenScreen.h"
#include "support/ui/WindowPicture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace {

// Makes the global GroupData but does not release it, so a check that uses this type alone ends
// with a reset of its own. As a base of TCasesModel it runs before that type's members are built,
// so GroupData exists by the time the engine model is made.
struct TProgramModel {
    TProgramModel() { GroupData = TGroupData::Create(); }
};

// A 3-D rigid-cap model of four piles with three load cases and a
// combination of cases 1 and 3, run through the engine library, its
// statuses read into the tables. The program's model is made first, as for
// a model opened in it.
struct TCasesModel : TProgramModel {
    // axial sets the flag of the first case only, and the window shows its full or its reduced
    // lists by it. envelopes goes both to the engine's model, for the computation, and to
    // GroupData, for what the window offers, and the two have to agree.
    explicit TCasesModel(bool axial = true, int envelopes = 0) {
        model.FillPileRow(4, 20);
        const double loads[3][6] = {{2.0e4, 0, 0, 0, 0, 0},
                                    {3.0e4, 1.0e4, 0, 0, 0, 1.0e5},
                                    {4.0e4, 2.0e4, 5.0e4, 0, 2.0e5, 0}};
        for (int i = 0; i < 3; ++i) {
            const int c = model.AddCase("Case " + std::to_string(i + 1), 111);
            model.AddLoad(c, {loads[i][0], loads[i][1], loads[i][2], loads[i][3], loads[i][4],
                              loads[i][5]},
                          {0, 0, 0});
            model.SetCaseInt(c, CaseCol::AxialPiles, axial && i == 0 ? 1 : 0);
        }
        model.AddComb({{1, 1.0}, {3, 1.0}});
        MainTables().LoadComb->SetIntValue(CombCol::AxialPiles, 0, 0);
        model.Model().KodeCASESEnv = envelopes;
        model.Model().KodeCASESEnvPrint = 111;
        // The order matters: the model is saved and the run prepared first, the engine then works
        // in the same directory, and only after that is there a status file to read.
        model.Save(dir.File("Group.tv12d"));
        names = PrepareEngineRun(model.Model(), dir.Path());
        // A failed QVERIFY in a constructor could not end the calling check, so the outcome is
        // kept in ran for the check to test.
        ran = CallEngineLibrary(TORVI_ENGINE_LIBRARY, dir.Path()) ==
              static_cast<std::int32_t>(TEngineResult::Completed);
        // The window takes the dimension and the counts from GroupData and not from the engine's
        // model, so they are copied over here.
        GroupData->K2D3D = 3;
        GroupData->NLCASES = model.Model().NLCASES;
        GroupData->NLCOMBS = model.Model().NLCOMBS;
        GroupData->NPILEST = model.Model().NPILEST;
        GroupData->KodeCASESEnv = envelopes;
        bool load = false, push = false;
        GetFirstResults(names.Companion('s'), *MainTables().LoadCases, GroupData->NLCASES,
                        *MainTables().LoadComb, GroupData->NLCOMBS, load, push, false);
        // The statuses came from the 's' companion, while the curves are read from the 'a'
        // companion under this name.
        GroupData->FileNameAllP = names.Companion('a');
    }
    // Members are destroyed after this body, so GroupData goes before the model and the directory.
    // A window declared after the model in a check is destroyed earlier still, while GroupData is
    // there.
    ~TCasesModel() { GroupData.reset(); }

    std::string AllResults() const {
        // Binary mode keeps the CR LF line ends, so the text can be cut by position and written
        // back with the rest unchanged.
        std::ifstream in(names.Companion('a'), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Case 2 as a case the engine did not analyse: its status 9, in the
    // table and in the results file, and its block without results.
    bool UnsolveCase2() {
        const std::string text = AllResults();
        // Everything before the heading of case 2 and everything from its end mark on is kept.
        // Only a heading, a name and a status go in between, so the block is still there but holds
        // no results.
        const std::size_t from = text.find("LOAD CASE : 2");
        const std::size_t to = text.find("END LOAD CASE 2");
        // With either mark missing the file and the table are left as they were, and the caller's
        // QVERIFY stops the check.
        if (from == std::string::npos || to == std::string::npos)
            return false;
        // Opening for output empties the file, which is why its text was read into memory first.
        // The stream is a temporary, so the file is written and closed when this statement ends,
        // before a window reads it.
        std::ofstream(names.Companion('a'), std::ios::binary)
            << text.substr(0, from) << "LOAD CASE : 2\r\nNAME Case 2\r\nSTATUS 9\r\n"
            << text.substr(to);
        // Rows count from 0, so row 1 is case 2.
        MainTables().LoadCases->SetIntValue(CaseCol::Status, 1, 9);
        return true;
    }

    TEngineTestModel model{true};
    // A member and not a local of the constructor, since AllResults and the window read the
    // engine's files after the constructor has returned.
    TTempDir dir;
    TEngineFileNames names;
    bool ran = false;
};

// The window over the current selection of the main window.
struct TOpenWindow {
    // CaseComb is 1 for load cases and 2 for combinations. number counts from 1, so number 2
    // becomes index 1 of the window's list. These fields have to be set before FormActivate, which
    // goes by them.
    explicit TOpenWindow(int CaseComb = 1, int number = 1, bool shown = true) {
        window.CurrentCaseComb = CaseComb;
        window.CurrentLoadCaseComb = number;
        window.SomeResults = true;
        if (shown) {
            window.show();
            Exposed = QTest::qWaitForWindowExposed(&window);
        }
        // Called on both paths, so a window that is never shown gets its lists as well.
        window.FormActivate();
    }
    TDlgPlotSpc window{nullptr};
    bool Exposed = false;
};

// Every shown text of the column of choices fits its control, and the
// groups do not overlap.
void CheckNothingClipped(TDlgPlotSpc& window, const char* type) {
    // The last choice may have swapped groups in the column, and the sizes are right only after
    // the pending layout events have run.
    QApplication::processEvents();
    QWidget* column = window.findChild<QWidget*>(QStringLiteral("ControlColumn"));
    for (QAbstractButton* b : column->findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || b->text().isEmpty())
            continue;
        // The size hint of a push button includes padding it can lose without cutting its text, so
        // the text and 4 pixels are enough. Check boxes and radio buttons also need room for their
        // indicator, so their whole hint counts.
        const int needed = qobject_cast<QPushButton*>(b)
                               ? b->fontMetrics().horizontalAdvance(b->text()) + 4
                               : b->sizeHint().width();
        QVERIFY2(needed <= b->width() + 1,
                 qPrintable(b->text() + QStringLiteral(" needs %1, has %2 ").arg(needed).arg(b->width()) + type));
    }
    for (QGroupBox* g : column->findChildren<QGroupBox*>())
        if (g->isVisible())
            QVERIFY2(g->fontMetrics().horizontalAdvance(g->title()) + 12 <= g->width(),
                     qPrintable(g->title() + " " + type));
    for (QLabel* l : column->findChildren<QLabel*>())
        if (l->isVisible() && !l->text().isEmpty())
            QVERIFY2(l->sizeHint().width() <= l->width() + 1, qPrintable(l->text() + " " + type));
    // Every entry of a list shows whole in the list's field when chosen.
    for (QComboBox* c : column->findChildren<QComboBox*>()) {
        if (!c->isVisible())
            continue;
        QStyleOptionComboBox option;
        option.initFrom(c);
        // initFrom copies what every widget has, such as size and font. The frame belongs to combo
        // boxes alone and has to be set by hand, or the style would work out a different field.
        option.frame = c->hasFrame();
        // The room for the text without the arrow button. All entries are measured against it, not
        // only the current one, because any of them may be chosen later.
        const int field =
            c->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, c).width();
        for (int i = 0; i < c->count(); ++i)
            QVERIFY2(c->fontMetrics().horizontalAdvance(c->itemText(i)) <= field,
                     qPrintable(c->objectName() + " " + c->itemText(i) +
                                QStringLiteral(" %1 in %2").arg(c->fontMetrics().horizontalAdvance(c->itemText(i))).arg(field)));
    }
    CheckStackedInColumn(*column, type);
}

void Choose(QComboBox* list, const char* text) {
    // findText gives -1 for a text that is not in the list. That leaves the list without a choice,
    // so a misspelt entry shows up only in the comparisons that follow.
    list->setCurrentIndex(list->findText(QString::fromLatin1(text)));
}

} // namespace

// The special-plot window over the engine's results of load cases.
class PlotSpcDialogTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithEveryPileAtTheCurrentCase() {
        const TCasesModel m;
        QVERIFY(m.ran);
        TOpenWindow open(1, 2);
        QVERIFY(open.Exposed);
        TDlgPlotSpc& w = open.window;
        QCOMPARE(w.ComboBox7->count(), 3);
        QCOMPARE(w.ComboBox7->currentIndex(), 1);
        QCOMPARE(w.Label17->text(), QStringLiteral("( 3 )"));
        QCOMPARE(w.Edit1->text(), QStringLiteral("1-4"));
        QCOMPARE(w.Label9->text(), QStringLiteral("4/4"));
        QCOMPARE(w.ComboBox5->count(), 23);
        QCOMPARE(w.ComboBox5->currentText(), QStringLiteral("Deflection y"));
        // For case 1 the request is {0, 1, 1, 1, 1, 0}, so the case number stands in the second
        // and the fourth place. The last place turns to 1 when envelopes are asked for.
        QCOMPARE(w.ReadRequest(), (TSpecialPlotRequest{0, 2, 1, 2, 1, 0}));
        // The initial plot leaves "PLOT" on.
        QVERIFY(w.Button13->isEnabled());
        TPltForm* holder = w.Holder();
        QVERIFY(holder);
        QVERIFY(holder->ViewSpc);
        QCOMPARE(holder->LineCount(), 4);
        QCOMPARE(holder->Lines(3).Count(), 21);
        QCOMPARE(holder->Lines(3).LineName(), std::string("Pile # 4"));
        QCOMPARE(holder->UserCaption, std::string("Load Case # 2"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Deflection y dir vs Distance"));
        QCOMPARE(holder->XCaption(), std::string("Deflection y dir (in)"));
        QCOMPARE(holder->YCaption(), std::string("Distance from Pile Top (ft)"));
        QVERIFY(w.Label10->text().endsWith(QStringLiteral(", at Pile:1")) ||
                w.Label10->text().contains(QStringLiteral(", at Pile:")));
        QCOMPARE(w.CheckBox5->text(), QStringLiteral("Show Case Number"));
        QVERIFY(w.GroupBox8->isVisible());
        QVERIFY(!w.GroupBox13->isVisible());
        QVERIFY(w.width() >= 800 && w.height() >= 600);
        SavePicture(w, "SpecialPlotDialog");
        CheckNothingClipped(w, "piles");
        // RadioButton8 asks for a curve per pile, RadioButton7 for a curve per case and
        // RadioButton11 for the cap, while RadioButton9 and RadioButton10 choose between load
        // cases and combinations. The choices show different groups, so the column is measured
        // again after each.
        w.RadioButton7->setChecked(true);
        CheckNothingClipped(w, "cases");
        w.RadioButton11->setChecked(true);
        CheckNothingClipped(w, "cap");
        w.RadioButton10->setChecked(true);
        w.RadioButton8->setChecked(true);
        CheckNothingClipped(w, "combinations");
    }

    void theDemandCapacityPairFollowsTheLastChoice() {
        const TCasesModel m(true, 1);
        TOpenWindow open;
        TDlgPlotSpc& w = open.window;
        QCOMPARE(w.ComboBox5->count(), 23);
        w.RadioButton10->setChecked(true);
        // setChecked has already changed the lists, so the handler runs a second time here. The
        // two ratios must not be added twice: 23 entries become 25, not 27.
        w.RadioButton10Click();
        QCOMPARE(w.ComboBox5->count(), 25);
        QCOMPARE(w.ComboBox18->count(), 19);
        QCOMPARE(w.ComboBox5->itemText(24), QStringLiteral("Dem/Cap Shear"));
        // A chosen ratio gone with "Load Cases": back to "Deflection y".
        Choose(w.ComboBox5, "Dem/Cap Bending");
        w.RadioButton9->setChecked(true);
        QCOMPARE(w.ComboBox5->count(), 23);
        QCOMPARE(w.ComboBox5->currentText(), QStringLiteral("Deflection y"));
        QVERIFY(w.Button13->isEnabled());
        QVERIFY(w.CheckEnvelopes->isEnabled());
        w.CheckEnvelopes->setChecked(true);
        QCOMPARE(w.ComboBox5->count(), 25);
        // The envelopes are the one-of list now, and the request reads them.
        QCOMPARE(w.ComboBox7->count(), 2);
        QCOMPARE(w.GroupBox10->title(), QStringLiteral("Select Env. Load Case"));
        w.ComboBox7->setCurrentIndex(1);
        // Index 1 of the two envelopes gives 2 in the second and fourth places, just as case 2
        // would. Only the 1 at the end tells them apart.
        QCOMPARE(w.GetParamData(), (TSpecialPlotRequest{0, 2, 1, 2, 1, 1}));
        // Setting a state the box already has sends no signal, so it goes off and on again to have
        // the title written for the envelope chosen now.
        w.CheckBox5->setChecked(false);
        w.CheckBox5->setChecked(true);
        QCOMPARE(w.Holder()->UserCaption, std::string("Maximum Envelope, Load Cases"));
        w.RadioButton7->setChecked(true);
        QCOMPARE(w.ListBox1->count(), 2);
        QCOMPARE(w.Edit1->text(), QStringLiteral("1-2"));
        QCOMPARE(w.GroupBox7->title(), QStringLiteral("Select Envelope"));
        w.Button13Click();
        QCOMPARE(w.Holder()->Lines(1).LineName(), std::string("Max. Env."));
        QVERIFY(w.Holder()->Lines(1).Count() > 0);
        // The next opening asks for the current case, as its lists show.
        w.FormActivate();
        QVERIFY(!w.EnvelopesOn());
        QCOMPARE(w.ComboBox7->count(), 3);
        QCOMPARE(w.ComboBox5->count(), 23);
        QCOMPARE(w.ReadRequest(), (TSpecialPlotRequest{0, 1, 1, 1, 1, 0}));
        // On and off again has to end where it began, with the ratios added and then removed.
        w.CheckEnvelopes->setChecked(true);
        w.CheckEnvelopes->setChecked(false);
        QCOMPARE(w.ComboBox5->count(), 23);
    }

    void withoutAxialVariationTheReducedListsShow() {
        // With no case flagged for axial piles the window shows GroupBox21 with its shorter list
        // in place of GroupBox8.
        const TCasesModel m(false);
        TOpenWindow open;
        TDlgPlotSpc& w = open.window;
        QVERIFY(w.GroupBox21->isVisible());
        QVERIFY(!w.GroupBox8->isVisible());
        QCOMPARE(w.ComboBox18->count(), 17);
        Choose(w.ComboBox18, "Total Stress");
        // The list has 17 entries, yet the request says 18, so the number stands for the chosen
        // variable and is not its place in the reduced list.
        QCOMPARE(w.GetParamData().nvar, 18);
        w.Button13Click();
        // The plot also sets the full list to the variable just chosen in the reduced one, so the
        // two lists stay in step.
        QCOMPARE(w.ComboBox5->currentText(), QStringLiteral("Total Stress"));
        QCOMPARE(w.Holder()->XCaption(), std::string("Total Stress (lb/in^2)"));
    }

    void aPlaneModelsListsNeverHoldTheRatios() {
        // No engine runs here. GroupData and the tables are filled by hand, which is enough for
        // the lists but leaves the window without results.
        const TProgramModel program;
        GroupData->K2D3D = 2;
        GroupData->NLCASES = 2;
        GroupData->NLCOMBS = 1;
        GroupData->NPILESG = 2;
        MainTables().LoadCases->SetRowCount(2);
        MainTables().LoadComb->SetRowCount(1);
        for (int row = 0; row < 2; ++row)
            MainTables().LoadCases->SetIntValue(CaseCol::AxialPiles, row, 0);
        MainTables().LoadComb->SetIntValue(CombCol::AxialPiles, 0, 0);
        TOpenWindow open(1, 1, false);
        TDlgPlotSpc& w = open.window;
        QVERIFY(w.Label10->text().startsWith(QStringLiteral("No results to show: ")));
        QCOMPARE(w.ComboBox17->count(), 7);
        w.RadioButton10->setChecked(true);
        QCOMPARE(w.ComboBox4->count(), 11);
        QCOMPARE(w.ComboBox17->count(), 7);
        Choose(w.ComboBox17, "Flexural Rigidity");
        // As with the other reduced list, the variable number 9 is beyond the 7 entries and cannot
        // be a place among them.
        QCOMPARE(w.GetParamData().nvar, 9);
        w.ReadData();
        QCOMPARE(w.ComboBox4->currentText(), QStringLiteral("Flexural Rigidity"));
        w.RadioButton11->setChecked(true);
        Choose(w.ComboBox6, "Moment Z");
        Choose(w.ComboBox9, "Rotation Z");
        // In a plane model Moment Z and Rotation Z both give 2. The 2 in the third place stands
        // for the combinations chosen above; with load cases it is 1.
        QCOMPARE(w.GetParamData(), (TSpecialPlotRequest{2, 2, 2, 2, 2, 0}));
        // The tables are shared and outlast this check, so the rows made above are taken out
        // again.
        MainTables().LoadCases->SetRowCount(0);
        MainTables().LoadComb->SetRowCount(0);
        GroupData.reset();
    }

    void anUnsolvedCurrentCaseWaitsForASolvedOne() {
        TCasesModel m;
        QVERIFY(m.UnsolveCase2());
        TOpenWindow open(1, 2);
        TDlgPlotSpc& w = open.window;
        QCOMPARE(w.ComboBox7->count(), 3);
        QCOMPARE(w.ListBox1->count(), 4);
        // The lists are filled although case 2 has no results. Only the plot button is held back
        // until a solved case is chosen.
        QVERIFY(!w.Button13->isEnabled());
        QCOMPARE(w.Holder()->LineCount(), 0);
        QCOMPARE(w.Label10->text(), QStringLiteral("No results to show: Analysis not performed"));
        w.ComboBox7->setCurrentIndex(2);
        // Calling the handler directly keeps the check independent of the signal the list is wired
        // to.
        w.ComboBox7Change();
        QVERIFY(w.Button13->isEnabled());
        w.ComboBox7->setCurrentIndex(1);
        w.ComboBox7Change();
        QVERIFY(!w.Button13->isEnabled());
        // The stepper's down arrow goes on to case 3 and opens the gate.
        w.findChild<QWidget*>(QStringLiteral("SpinButton1"))
            ->findChild<QToolButton*>(QStringLiteral("Down"))
            ->click();
        // Down moves on through the list, from index 1 to 2, and so to a higher case number.
        QCOMPARE(w.ComboBox7->currentIndex(), 2);
        QVERIFY(w.Button13->isEnabled());
        w.Button13Click();
        QCOMPARE(w.Holder()->LineCount(), 4);
        QCOMPARE(w.Holder()->UserCaption, std::string("Load Case # 3"));
        // With the envelopes any entry may be plotted.
        GroupData->KodeCASESEnv = 1;
        // The choice goes to the combinations and back so that the window looks at the flag just
        // changed. Checking RadioButton9 while it is already on would do nothing.
        w.RadioButton10->setChecked(true);
        w.RadioButton9->setChecked(true);
        w.CheckEnvelopes->setChecked(true);
        QVERIFY(w.EnvelopesOn());
        // Entry 1 was the unsolved case 2 in the list of cases, but here it is an envelope. The
        // status of a case must not be looked up by the index of an envelope.
        for (int entry : {0, 1}) {
            w.Button13Click();
            // The plot has turned the button off, so finding it on again below is the work of
            // ComboBox7Change.
            QVERIFY(!w.Button13->isEnabled());
            w.ComboBox7->setCurrentIndex(entry);
            w.ComboBox7Change();
            QVERIFY(w.Button13->isEnabled());
        }
    }

    void theEnvelopesFollowTheKindChosen() {
        const TCasesModel m;
        GroupData->KodeCOMBSEnv = 1;
        GroupData->KodeCASESEnv = 0;
        TOpenWindow open(2, 1);
        TDlgPlotSpc& w = open.window;
        QVERIFY(w.RadioButton10->isChecked());
        QCOMPARE(w.ComboBox7->count(), 1);
        // Only the combinations have envelopes here, so the box is usable while they are chosen
        // and no longer once RadioButton9 is on.
        QVERIFY(w.CheckEnvelopes->isEnabled());
        QCOMPARE(w.ComboBox5->count(), 25);
        w.RadioButton9->setChecked(true);
        QVERIFY(!w.CheckEnvelopes->isEnabled());
        // Code can check a disabled box, so the check mark alone does not tell whether envelopes
        // are wanted. The window has to regard the enabled state too.
        w.CheckEnvelopes->setChecked(true);
        // Disabled, the check asks for no envelope.
        QCOMPARE(w.GetParamData().kenve, 0);
        QVERIFY(!w.EnvelopesOn());
    }

    void endToEndOverACaseWithoutResults() {
        TCasesModel m;
        QVERIFY(m.ran);
        QVERIFY(m.UnsolveCase2());
        TOpenWindow open;
        TDlgPlotSpc& w = open.window;
        TPltForm* holder = w.Holder();
        // The cap: Force X against Displacement X, a point per solved case.
        w.RadioButton11->setChecked(true);
        QVERIFY(!w.GroupBox7->isVisible());
        QVERIFY(w.GroupBox13->isVisible());
        w.Button13Click();
        QCOMPARE(w.ReadRequest(), (TSpecialPlotRequest{2, 0, 1, 0, 0, 0}));
        QCOMPARE(holder->LineCount(), 1);
        // Case 2 is left out instead of being drawn as zero. The two y values below are the X
        // loads given to cases 1 and 3, 2.0e4 and 4.0e4.
        QCOMPARE(holder->Lines(0).Count(), 2);
        QVERIFY(holder->Lines(0).Active());
        QVERIFY(!holder->XOnTop());
        QCOMPARE(holder->XCaption(), std::string("Displacement X (in)"));
        QCOMPARE(holder->YCaption(), std::string("Force X (lb)"));
        QCOMPARE(holder->Lines(0).Data(0).y, 2.0e4);
        QCOMPARE(holder->Lines(0).Data(1).y, 4.0e4);
        QCOMPARE(w.Label10->text(), QStringLiteral("No results: Load Case 2"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Pile Cap Movement vs Acting Force"));
        // Moment Y against Rotation X.
        Choose(w.ComboBox8, "Moment Y");
        Choose(w.ComboBox10, "Rotation X");
        // The cap's lists count from 0: Force X and Displacement X gave 0 above, Moment Y gives 4
        // and Rotation X gives 3.
        QCOMPARE(w.GetParamData(), (TSpecialPlotRequest{2, 4, 1, 4, 3, 0}));
        w.Button13Click();
        QCOMPARE(holder->YCaption(), std::string("Moment Y (lb-in)"));
        QCOMPARE(holder->XCaption(), std::string("Rotation X ( radian )"));

        // Pile 1 through the cases: case 2 is an empty, inactive curve.
        w.RadioButton7->setChecked(true);
        QCOMPARE(w.GroupBox7->title(), QStringLiteral("Select Load Case"));
        QCOMPARE(w.ListBox1->count(), 3);
        w.Button13Click();
        // Pile curves have their X axis on top, while the cap plot before had it below, so the
        // same holder has to switch over.
        QVERIFY(holder->XOnTop());
        QCOMPARE(holder->LineCount(), 3);
        // The empty curve keeps its place, so index and case number stay in step and index 2 is
        // still case 3.
        QCOMPARE(holder->Lines(1).Count(), 0);
        QVERIFY(!holder->Lines(1).Active());
        QVERIFY(holder->Lines(0).Active() && holder->Lines(2).Active());
        QCOMPARE(holder->Lines(2).LineName(), std::string("Case # 3"));
        QCOMPARE(holder->UserCaption, std::string("Pile #1"));
        QCOMPARE(w.Label10->text(), QStringLiteral("No results: Load Case 2"));
        // "Uns. All" then "PLOT": nothing shown, without a new read.
        w.Button14Click();
        // A changed selection only switches curves on or off. ReadPending stays false because the
        // curves already read are still the right ones.
        QVERIFY(!w.Pending.ReadPending);
        w.Button13Click();
        QVERIFY(!holder->Lines(0).Active() && !holder->Lines(2).Active());
        w.Button11Click();
        w.Button13Click();
        QVERIFY(holder->Lines(2).Active());

        // A unit change before the next read converts the curves held as
        // what they are.
        w.RadioButton8->setChecked(true);
        // RadioButton8 now asks for four pile curves, but none has been read. The three case
        // curves are still held, and the conversion has to go by them and not by the new choice.
        w.Pounds1Click(1);
        QCOMPARE(holder->LineCount(), 3);
        QCOMPARE(holder->Lines(2).LineName(), std::string("Case # 3"));

        // The ratios of a combination the results do not list.
        w.RadioButton10->setChecked(true);
        Choose(w.ComboBox5, "Dem/Cap Bending");
        w.ComboBox7Change();
        QVERIFY(w.Button13->isEnabled());
        w.Button13Click();
        QCOMPARE(w.Label10->text(), QStringLiteral("Dem/Cap Bending is not in these results"));
        // Curves may remain in the holder, but without points, so that no earlier values stand
        // under a ratio that was not found.
        for (int q = 0; q < holder->LineCount(); ++q)
            QCOMPARE(holder->Lines(q).Count(), 0);
    }

    void aMissingResultsFileShowsTheLineAndNoCurve() {
        const TCasesModel m;
        // GroupData is global, so the name can be replaced after the engine run even though m is
        // const. It has to happen before the window opens and reads.
        GroupData->FileNameAllP = m.dir.File("missing.all");
        TOpenWindow open;
        QVERIFY(open.window.Label10->text().startsWith(QStringLiteral("No results to show: ")));
        QCOMPARE(open.window.Holder()->LineCount(), 0);
    }

    void theCommandFindsTheWindowAndGivesItTheSelection() {
        const TProgramModel program;
        RegisterSpecialPlotDialog();
        QVERIFY(DialogFactoryRegistered("TDlgPlotSpc"));
        // The window is made by name and reached through SetField and Field, so the caller does
        // not need its class.
        std::unique_ptr<IDialogWindow> dialog = CreateDialog("TDlgPlotSpc");
        dialog->SetField("CurrentCaseComb", 2);
        dialog->SetField("CurrentLoadCaseComb", 3);
        dialog->SetField("SomeResults", true);
        QCOMPARE(std::get<int>(dialog->Field("CurrentLoadCaseComb")), 3);
        QCOMPARE(std::get<bool>(dialog->Field("SomeResults")), true);
        // An unknown field name raises an assertion, so a misspelt name cannot pass unnoticed.
        QVERIFY_THROWS_EXCEPTION(EAssertionFailed, dialog->SetField("Envelope", 1));
        // Puts an empty factory in place of the registered one, so that the registration does not
        // last beyond this check.
        RegisterDialogFactory("TDlgPlotSpc", {});
        GroupData.reset();
    }
};

// On an offscreen screen of 1024 x 768 pixels.
int main(int argc, char** argv) {
    // A fixed screen size keeps the checks of window size and clipped texts from depending on the
    // display of the machine they run on.
    return RunOnOffscreenScreen<PlotSpcDialogTest>(argc, argv, 1024, 768);
}
#include "PlotSpcDialogTest.moc"
