/*
 * Runs a small pile model through the engine library, opens the plot window over the files it
 * wrote, and checks the controls, the chart's curves and the request built from the choices. Each
 * test starts with a TPushOverModel, because the window takes its data from the global GroupData
 * and the main tables which that fills. FormActivate then fills the lists and makes the first
 * plot. After that a changed control leaves the chart as it is and enables Button13, the "PLOT"
 * button, and Pending tells what the next plot still has to do.
 */
#include "plots/ui/PushOverPlotDialog.h"

#include "engine/EngineTestModel.h"
#include "model/DialogFactories.h"
#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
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
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// A 3-D model of four piles with a push-over case of factors 0.5, 1 and
// 1.5, run through the engine library, its statuses read into the tables.
// The program's model is made first, as for a model opened in it.
struct TProgramModel {
    // A base class is constructed before the members of the derived one, so GroupData exists by
    // the time TPushOverModel's members are built. A line in the derived constructor's body would
    // come after them.
    TProgramModel() { GroupData = TGroupData::Create(); }
};

// Declare it before the window in a test: locals are destroyed in reverse order, so the window
// goes first, while GroupData and the temporary directory with the results are still there.
struct TPushOverModel : TProgramModel {
    // A second push-over case of two points, without the axial flag, when
    // asked.
    explicit TPushOverModel(bool pushOver = true, bool axial = true, bool second = false) {
        // Four piles of 20 increments each, which gives 21 nodes, numbered 0 to 20, along a pile.
        model.FillPileRow(4, 20);
        const int c = model.AddCase("Push", 111);
        model.AddLoad(c, {2.0e4, 3.0e4, 1.0e4, 0, 0, 2.0e5}, {0, 0, 0});
        if (pushOver)
            model.SetPushOver(c, {0.5, 1.0, 1.5});
        model.SetCaseInt(c, CaseCol::AxialPiles, axial ? 1 : 0);
        if (second) {
            const int d = model.AddCase("Lateral push", 111);
            model.AddLoad(d, {1.0e4, 0, 0, 0, 0, 0}, {0, 0, 0});
            model.SetPushOver(d, {1.0, 2.0});
            model.SetCaseInt(d, CaseCol::AxialPiles, 0);
        }
        model.Save(dir.File("Group.tv12d"));
        names = PrepareEngineRun(model.Model(), dir.Path());
        // The outcome is stored and not checked here, because QVERIFY returns from the function it
        // stands in and would end this constructor but not the test.
        ran = CallEngineLibrary(TORVI_ENGINE_LIBRARY, dir.Path()) ==
              static_cast<std::int32_t>(TEngineResult::Completed);
        // The counts go into GroupData before the results are read, as GetFirstResults is given
        // NLCASES from there.
        GroupData->K2D3D = 3;
        GroupData->NLCASES = model.Model().NLCASES;
        GroupData->NPILEST = model.Model().NPILEST;
        bool load = false, push = false;
        GetFirstResults(names.Companion('s'), *MainTables().LoadCases, GroupData->NLCASES,
                        *MainTables().LoadComb, GroupData->NLCOMBS, load, push, false);
        // The window reads the values along the piles from this file, so a test can redirect it by
        // changing the name before FormActivate.
        GroupData->FileNameAllP = names.Companion('a');
    }
    // GroupData is global, so it is released here to keep one test's model from reaching the next.
    ~TPushOverModel() { GroupData.reset(); }

    TEngineTestModel model{true};
    TTempDir dir;
    TEngineFileNames names;
    bool ran = false;
};

// The results file with the column of the total stress taken out of the
// values along the piles.
void DropStressColumn(const std::string& path) {
    // Read as binary, so the \r of a line ending may be part of the line. It is cut off below, and
    // \r\n is written back after each line.
    std::ifstream in(path, std::ios::binary);
    std::stringstream out;
    std::string line;
    int skip = -1, rows = 0;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::istringstream words(line);
        std::vector<std::string> w((std::istream_iterator<std::string>(words)),
                                   std::istream_iterator<std::string>());
        bool changed = false;
        // A header reads PILE, a word, STATIONS, the number of rows, COLUMNS, the number of
        // columns, and then the numbers of the variables from word 6 on. The lines of values
        // follow it.
        if (w.size() > 6 && w[0] == "PILE" && w[2] == "STATIONS" && w[4] == "COLUMNS") {
            // Reset for each header, so that a pile without the column does not lose the one found
            // for the pile before.
            skip = -1;
            for (std::size_t i = 6; i < w.size(); ++i)
                if (w[i] == "19")
                    skip = static_cast<int>(i) - 6;
            rows = std::stoi(w[3]);
            if (skip >= 0) {
                w.erase(w.begin() + 6 + skip);
                // The stated number of columns has to drop with the column, or the header would no
                // longer match its rows.
                w[5] = std::to_string(std::stoi(w[5]) - 1);
                changed = true;
            }
        } else if (rows > 0) {
            // Counts the rows left for this header. At 0 the lines pass through untouched until
            // the next header.
            --rows;
            if (skip >= 0 && skip < static_cast<int>(w.size())) {
                w.erase(w.begin() + skip);
                changed = true;
            }
        }
        std::string joined;
        for (const std::string& word : w)
            joined += (joined.empty() ? "" : " ") + word;
        // A changed line is joined with single spaces, while an unchanged one keeps its own
        // spacing.
        out << (changed ? joined : line) << "\r\n";
    }
    // The same path is written next, so the reading stream is closed first.
    in.close();
    std::ofstream(path, std::ios::binary) << out.str();
}

// Every shown text of the column of choices fits its control, and the
// groups do not overlap.
void CheckNothingClipped(TDlgPlotPush& window, const char* type) {
    // Lets the layout settle after the caller's last change, since the widths compared below are
    // those of the laid out controls.
    QApplication::processEvents();
    QWidget* column = window.findChild<QWidget*>(QStringLiteral("ControlColumn"));
    for (QAbstractButton* b : column->findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || b->text().isEmpty())
            continue;
        // A push button's hint asks for more than its text.
        const int needed = qobject_cast<QPushButton*>(b)
                               ? b->fontMetrics().horizontalAdvance(b->text()) + 4
                               : b->sizeHint().width();
        // One pixel of tolerance is allowed for rounding in the size hints.
        QVERIFY2(needed <= b->width() + 1, qPrintable(b->text() + " " + type));
    }
    for (QLabel* l : column->findChildren<QLabel*>())
        if (l->isVisible() && !l->text().isEmpty())
            QVERIFY2(l->sizeHint().width() <= l->width() + 1, qPrintable(l->text() + " " + type));
    // A list shows its chosen entry whole; its drop-down widens to its entries.
    for (QComboBox* c : column->findChildren<QComboBox*>())
        if (c->isVisible())
            QVERIFY2(c->fontMetrics().horizontalAdvance(c->currentText()) + 20 <= c->width(),
                     qPrintable(c->objectName()));
    CheckStackedInColumn(*column, type);
}

// Finds an entry by its text, so the tests do not depend on the order of a list. A text that is
// not listed gives -1, and setCurrentIndex(-1) clears the choice.
int Entry(const QComboBox* list, const char* text) {
    return list->findText(QString::fromLatin1(text));
}

} // namespace

// The push-over plot window over the engine's results of a push-over case.
class PushOverPlotDialogTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithEveryPileAtTheFirstPoint() {
        const TPushOverModel m;
        QVERIFY(m.ran);
        TDlgPlotPush window(nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.FormActivate();
        QCOMPARE(window.ComboBox11->count(), 1);
        QCOMPARE(window.Label20->text(), QStringLiteral("( 1 )"));
        // Three points, from the factors 0.5, 1 and 1.5.
        QCOMPARE(window.ComboBox7->count(), 3);
        QCOMPARE(window.Label17->text(), QStringLiteral("( 3 )"));
        QCOMPARE(window.Edit4->text(), QStringLiteral("1-3"));
        QCOMPARE(window.Label22->text(), QStringLiteral("3/3"));
        QCOMPARE(window.Edit1->text(), QStringLiteral("1-4"));
        QCOMPARE(window.Label9->text(), QStringLiteral("4/4"));
        QCOMPARE(window.ListBox3->count(), 21);
        // Disabled, because FormActivate has already plotted the choices that the window shows.
        QVERIFY(!window.Button13->isEnabled());
        TPltForm* holder = window.Holder();
        QVERIFY(holder);
        // One curve for each of the four piles, with a point at each of its 21 nodes.
        QCOMPARE(holder->LineCount(), 4);
        QCOMPARE(holder->Lines(3).Count(), 21);
        QCOMPARE(holder->Lines(3).LineName(), std::string("Pile # 4"));
        QCOMPARE(window.windowTitle(), QStringLiteral(" Pile Movement vs Distance"));
        QCOMPARE(holder->XCaption(), std::string("Deflection y dir (in)"));
        QCOMPARE(holder->YCaption(), std::string("Distance from Pile Top (ft)"));
        QVERIFY(window.Label10->text().startsWith(QStringLiteral(" Xmin: ")));
        QCOMPARE(window.Panel1->size(), QSize(620, 581));
        QCOMPARE(window.CheckBox5->text(), QStringLiteral("Show Incr. Number"));
        QVERIFY(window.GroupBox7->isVisible());
        QVERIFY(window.GroupBox8->isVisible());
        QVERIFY(!window.GroupBox11->isVisible());
        SavePicture(window, "PushOverPlotDialog");
        CheckNothingClipped(window, "piles");
        // Each of these buttons shows and hides different groups, so the texts are checked again
        // in each state.
        window.RadioButton7->setChecked(true);
        CheckNothingClipped(window, "increments");
        window.RadioButton11->setChecked(true);
        for (QRadioButton* at : {window.RadioButton9, window.RadioButton10, window.RadioButton12}) {
            at->setChecked(true);
            CheckNothingClipped(window, "locations");
        }
    }

    void plotsVariousIncrementsAndTheCapAgainstTheFactor() {
        const TPushOverModel m;
        TDlgPlotPush window(nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.FormActivate();
        window.RadioButton7->setChecked(true);
        QVERIFY(window.Button13->isEnabled());
        QCOMPARE(window.CheckBox5->text(), QStringLiteral("Show Pile Number"));
        QVERIFY(window.GroupBox17->isVisible());
        window.Button13Click();
        QVERIFY(!window.Button13->isEnabled());
        TPltForm* holder = window.Holder();
        // The curves now stand for the three points of the push-over at one pile, so the pile
        // moves from the curve names into the caption.
        QCOMPARE(holder->LineCount(), 3);
        QCOMPARE(holder->Lines(2).LineName(), std::string("Incr. # 3"));
        QCOMPARE(holder->UserCaption, std::string("Pile #1"));
        // Unselecting a point only reconverts: it plots nothing anew.
        window.Button23Click();
        QCOMPARE(window.Edit4->text(), QString());
        QCOMPARE(window.Label22->text(), QStringLiteral("0/3"));
        QVERIFY(window.Button13->isEnabled());
        QVERIFY(!window.Pending.AssignPending);
        window.Button13Click();
        // With no point selected the curve stays in the holder but is inactive, so it is neither
        // listed nor counted in the bounds.
        QVERIFY(!holder->Lines(0).Active());

        window.RadioButton11->setChecked(true);
        QVERIFY(window.GroupBox13->isVisible());
        QVERIFY(!window.CheckBox5->isVisible());
        window.ComboBox8->setCurrentIndex(Entry(window.ComboBox8, "Force X"));
        window.Button13Click();
        QCOMPARE(window.windowTitle(), QStringLiteral("Increment Factor vs Cap Force"));
        QCOMPARE(holder->YCaption(), std::string("Force Cap X (lb)"));
        QVERIFY(!holder->XOnTop());
        QCOMPARE(holder->LineCount(), 1);
        // A single curve with one point for each factor: x is the factor and y the force on the
        // cap.
        QCOMPARE(holder->Lines(0).Count(), 3);
        QVERIFY(holder->Lines(0).Active());
        const TFloatPoint a = holder->Lines(0).Data(0), c = holder->Lines(0).Data(2);
        QCOMPARE(a.x, 0.5);
        QCOMPARE(c.x, 1.5);
        // The force grows in proportion to the factor, so y / x is the same at both ends; at 0.5
        // the force is a third of that at 1.5. The tolerance is relative, because the forces are
        // large numbers.
        QVERIFY(std::abs(a.y / a.x - c.y / c.x) < 1e-9 * std::abs(c.y / c.x));
        QCOMPARE(window.Label10->text(), QStringLiteral(" Xmin: 0.5"));
        QCOMPARE(window.Label13->text(), QStringLiteral(" Xmax: 1.5"));

        // A unit change after a new type without "PLOT" reads only what the
        // graph holds.
        window.RadioButton8->setChecked(true);
        window.Pounds1Click(1);
        QCOMPARE(holder->LineCount(), 1);
        QVERIFY(window.Button13->isEnabled());
        window.Button13Click();
        // The count goes from 1 to 4 just with this plot, so the new type waited through the unit
        // change.
        QCOMPARE(holder->LineCount(), 4);
    }

    void visibilityFollowsLocationAxesAndTheCasesAxialFlag() {
        // The case is made without the axial flag, so GroupBox21 with its 17 variables takes the
        // place of GroupBox8.
        const TPushOverModel m(true, false);
        TDlgPlotPush window(nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.FormActivate();
        QVERIFY(window.GroupBox21->isVisible());
        QVERIFY(!window.GroupBox8->isVisible());
        QCOMPARE(window.ComboBox18->count(), 17);
        window.RadioButton11->setChecked(true);
        window.RadioButton10->setChecked(true);
        window.RadioButton13->setChecked(true);
        QVERIFY(window.GroupBox22->isVisible());
        QVERIFY(!window.GroupBox19->isVisible());
        QVERIFY(window.RadioButton13->isVisible());
        window.RadioButton12->setChecked(true);
        QVERIFY(window.GroupBox23->isVisible());
        QVERIFY(!window.GroupBox20->isVisible());
        QVERIFY(!window.RadioButton13->isVisible());
        QVERIFY(window.ListBox3->isVisible());
        QCOMPARE(window.CheckBox5->text(), QStringLiteral("Show Pile, Node"));
        QCOMPARE(window.ComboBox22->count(), 17);
        window.ComboBox22->setCurrentIndex(Entry(window.ComboBox22, "Distributed Load z"));
        window.ListBox2->setCurrentRow(2);
        window.ListBox3->setCurrentRow(7);
        const TPushOverPlotRequest r = window.GetParamData();
        QCOMPARE(r.codeloc, 2);
        // Piles are counted from 1, so row 2 of the list is pile 3. Nodes are counted from 0, so
        // row 7 is node 7.
        QCOMPARE(r.ncpile, 3);
        QCOMPARE(r.nnode, 7);
        // The variable chosen for this location travels in nvarv, and nvar stays 0.
        QCOMPARE(r.nvar, 0);
        QCOMPARE(r.nvarv, 22);
        QCOMPARE(window.Edit3->text(), QStringLiteral("7"));
        // Switched off first, because setChecked with the state it already has sends no signal,
        // and the caption is rewritten from the current pile and node when the box changes.
        window.CheckBox5->setChecked(false);
        window.CheckBox5->setChecked(true);
        QCOMPARE(window.Holder()->UserCaption, std::string("Pile #3, Node #7"));
    }

    void aNewCaseIsReadByTheNextPlotInTheGroupOfItsAxialFlag() {
        // The first case has the axial flag and three points, the second has no flag and two, so a
        // change of case shows in both the group and the lists.
        const TPushOverModel m(true, true, true);
        TDlgPlotPush window(nullptr);
        window.FormActivate();
        QCOMPARE(window.ComboBox11->count(), 2);
        window.ComboBox5->setCurrentIndex(Entry(window.ComboBox5, "Total Shear"));
        window.ComboBox7Change();
        window.Button13Click();
        QVERIFY(!window.Pending.ReadPending);
        // The case's stepper moves on and reads at the next "PLOT".
        window.findChild<QWidget*>(QStringLiteral("SpinButton5"))
            ->findChild<QToolButton*>(QStringLiteral("Up"))
            ->click();
        QCOMPARE(window.ComboBox11->currentText(), QStringLiteral("2"));
        QVERIFY(window.Pending.ReadPending);
        QCOMPARE(window.ComboBox7->count(), 2);
        QCOMPARE(window.Edit4->text(), QStringLiteral("1-2"));
        // The window is not shown in this test. isVisibleTo asks whether the group would be
        // visible if the window were, where isVisible would be false throughout.
        QVERIFY(window.GroupBox21->isVisibleTo(&window));
        QVERIFY(!window.GroupBox8->isVisibleTo(&window));
        // The two groups have separate lists, and the chosen variable is carried over by its text.
        QCOMPARE(window.ComboBox18->currentText(), QStringLiteral("Total Shear"));
        QCOMPARE(window.GetParamData().nvar, 13);
        window.Button13Click();
        // The plot has now read the second case; until then the step had just set ReadPending.
        QCOMPARE(window.PushOverCase().Case, 2);
        QCOMPARE(window.Holder()->LineCount(), 4);
        // "1" goes back to the first case and its full list.
        window.findChild<QWidget*>(QStringLiteral("GroupBox16"))
            ->findChildren<QPushButton*>()
            .first()
            ->click();
        QCOMPARE(window.ComboBox11->currentText(), QStringLiteral("1"));
        QVERIFY(window.GroupBox8->isVisibleTo(&window));
        QCOMPARE(window.ComboBox5->currentText(), QStringLiteral("Total Shear"));
    }

    void aPileOfOtherIncrementsRefillsTheNodes() {
        const TPushOverModel m;
        TDlgPlotPush window(nullptr);
        window.FormActivate();
        // The tables change after FormActivate, so the number of nodes has to be looked up when a
        // pile is chosen. Type 1 has 20 increments and type 2 has 12, and pile 2 is given type 2;
        // the others keep 20.
        TGridTable& types = *MainTables().PileType;
        types.SetRowCount(2);
        types.SetIntValue(1, 0, 20);
        types.SetIntValue(1, 1, 12);
        MainTables().PileGroup3D->SetIntValue(2, 1, 2);
        window.RadioButton11->setChecked(true);
        window.RadioButton12->setChecked(true);
        window.ListBox3->setCurrentRow(5);
        window.ListBox2->setCurrentRow(2); // 20 increments: the node stays
        QCOMPARE(window.ListBox3->count(), 21);
        QCOMPARE(window.GetParamData().nnode, 5);
        window.ListBox2->setCurrentRow(1); // 12 increments
        // 12 increments make 13 nodes. The refilled list starts again at node 0, although node 5
        // would exist in it too.
        QCOMPARE(window.ListBox3->count(), 13);
        QCOMPARE(window.GetParamData().nnode, 0);
        QCOMPARE(window.Edit3->text(), QStringLiteral("0"));
    }

    void aMissingResultsFileShowsTheLineAndNoCurve() {
        const TPushOverModel m;
        // Replaced before FormActivate, which makes the first plot and so opens the file.
        GroupData->FileNameAllP = m.dir.File("missing.all");
        TDlgPlotPush window(nullptr);
        window.FormActivate();
        QVERIFY(window.Label10->text().startsWith(QStringLiteral("No results to show: ")));
        QCOMPARE(window.Holder()->LineCount(), 0);
    }

    void aVariableThePilesDoNotListIsSaid() {
        const TPushOverModel m;
        std::ifstream probe(m.names.Companion('a'));
        std::stringstream text;
        text << probe.rdbuf();
        probe.close();
        // Makes sure that the column is there to begin with; otherwise DropStressColumn would
        // change nothing and the test would not show the effect of its absence.
        QVERIFY(text.str().find(" 19 ") != std::string::npos);
        DropStressColumn(m.names.Companion('a'));
        TDlgPlotPush window(nullptr);
        window.FormActivate();
        // The first plot, of another variable, still works, so the shortened file remains readable
        // and the message below is due to the missing column alone.
        QVERIFY(window.Label10->text().startsWith(QStringLiteral(" Xmin: ")));
        window.ComboBox5->setCurrentIndex(Entry(window.ComboBox5, "Total Stress"));
        window.ComboBox7Change();
        window.Button13Click();
        QCOMPARE(window.Label10->text(), QStringLiteral("Total Stress is not in these results"));
        // The curve is still in the holder but has lost its points, so no values of the variable
        // plotted before remain on view.
        QCOMPARE(window.Holder()->Lines(0).Count(), 0);
    }

    void withoutPushOverResultsNothingIsOffered() {
        // The load case is there and the engine runs, but the case has no factors, so it is not
        // offered in the list of push-over cases.
        const TPushOverModel m(false);
        TDlgPlotPush window(nullptr);
        window.FormActivate();
        QCOMPARE(window.ComboBox11->count(), 0);
        QCOMPARE(window.ComboBox7->count(), 0);
        QVERIFY(!window.Button13->isEnabled());
        QCOMPARE(window.Label10->text(), QStringLiteral("No push-over results to show"));
        QCOMPARE(window.Holder()->LineCount(), 0);
    }

    void theCommandFindsTheWindowByItsName() {
        const TPushOverModel m;
        RegisterPushOverPlotDialog();
        QVERIFY(DialogFactoryRegistered("TDlgPlotPush"));
        // Puts an empty factory under the name again, so that the registration does not outlast
        // the test.
        RegisterDialogFactory("TDlgPlotPush", {});
    }
};

// On an offscreen screen of 1024 x 768 pixels.
int main(int argc, char** argv) {
    // Stands in place of QTEST_MAIN, so that the tests run on a screen of known size; the checks
    // of widths and of the panel's pixel size count on a steady set-up.
    return RunOnOffscreenScreen<PushOverPlotDialogTest>(argc, argv, 1024, 768);
}
#include "PushOverPlotDialogTest.moc"
