// The pile top results window over a view on the offscreen platform.

#include "cap/CapModel.h"
#include "model/DialogFactories.h"
#include "model/GrpData.h"
#include "model/ui/QtDialogWindow.h"
#include "support/GeometryGlWindow.h"
#include "support/RecordingMessageSink.h"
#include "support/TestSceneResults.h"
#include "support/ui/OffscreenScreen.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "tables/ui/DataEdit.h"
#include "view3d/Dlg3DView.h"
#include "view3d/ui/AxialDemandChart.h"
#include "view3d/ui/PileTopResultsWindow.h"
#include "view3d/ui/ToolWindows.h"
#include "view3d/ui/ViewWindowsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <memory>

namespace {

// Every visible control at least as large as it asks to be, so that no text
// is cut; controls of a fixed size are left out.
QString ClippedControl(QWidget& window) {
    // The search goes through all descendants, so controls inside group boxes and panels are
    // measured too. The first one that is too small ends it, and the text returned gives its name
    // and its widths even when it was the height that fell short.
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // isVisibleTo asks whether the control would show once the window does, so controls on a
        // hidden panel are skipped. A caller therefore has to repeat the check in each state of
        // the window that shows other controls.
        if (!control->isVisibleTo(&window) || control->minimumSize() == control->maximumSize())
            continue;
        const QSize hint = control->sizeHint();
        // A plain widget without a layout has an invalid size hint, which sets no demand to
        // compare with.
        if (hint.isValid() && (control->width() < hint.width() || control->height() < hint.height()))
            return control->objectName() + QStringLiteral(" (") +
                   QString::number(control->width()) + QStringLiteral(" < ") +
                   QString::number(hint.width()) + QStringLiteral(")");
    }
    // A null string compares equal to QString(), which is what the callers test for.
    return {};
}

// The value of a field as shown; NaN when it is empty.
double Shown(const TDataEdit& field) {
    // NaN equals no expected number, so a field that is wrongly empty fails its comparison instead
    // of passing as 0.
    return field.text().isEmpty() ? std::nan("") : field.Number();
}

// All twelve values differ, so a field that shows the wrong component, or a transfer that uses the
// wrong axis, changes the number compared.
TResultState CapState() {
    TResultState r;
    r.SDisx = 0.5, r.SDisy = 0.25, r.SDisz = -0.125;
    r.SRotx = 0.01, r.SRoty = 0.02, r.SRotz = 0.04;
    r.Forcex = 10, r.Forcey = 20, r.Forcez = 30;
    r.Momentx = 100, r.Momenty = 200, r.Momentz = 300;
    return r;
}

} // namespace

// Qt Test runs the private slots as tests, with init before each one and cleanup after it, so no
// test may rely on what another has left. A test fills the tables and the results first and then
// opens the window, because the window already shows some of them on opening, such as the pile
// count.
class PileTopResultsWindowTest : public QObject, TViewWindowsFixture {
    Q_OBJECT

    TMainTables& T = MainTables();

    // Opens the window through the view's opener and activates it.
    TPileTopResults& Open() {
        // This Open hides the fixture's template of the same name, so the call has to be
        // qualified.
        return TViewWindowsFixture::Open<TPileTopResults>(&TDlg3DView::PileTopWindow);
    }

    // Three piles of a 3-D (or 2-D) layout, heads at (i, 2i, 3i), and head
    // rows whose columns are base + 10 i + column.
    void Piles(bool twoD) {
        // The dimension also decides which layout and head tables are filled. The other pair keeps
        // the zero rows that init gave it.
        GroupData->K2D3D = twoD ? 2 : 3;
        TGridTable& piles = twoD ? *T.PileGroup2D : *T.PileGroup3D;
        TGridTable& heads = twoD ? *T.Pile2DXY : *T.Pile3Dxyzt;
        piles.SetRowCount(3);
        heads.SetRowCount(3);
        for (int i = 0; i < 3; ++i) {
            // Columns 0, 1 and 2 hold x, y and z. Row 1, which is pile 2, has its head at (1, 2,
            // 3); in 2-D no z is written.
            heads.SetFloatValue(0, i, i);
            heads.SetFloatValue(1, i, 2.0 * i);
            if (!twoD)
                heads.SetFloatValue(2, i, 3.0 * i);
        }
        // The base tells the tables apart: 100 and 200 for local displacements and forces, 300 and
        // 400 for the global ones. With fewer than ten columns a value names its own cell: 415 is
        // 400 + 10 * 1 + 5, the global force table, row 1, column 5.
        const std::pair<TGridTable*, double> tables[] = {
            {T.PileDispl, 100}, {T.PileForces, 200}, {T.PileDispGlobal, 300}, {T.PIleForcesGlobal, 400}};
        for (const auto& [table, base] : tables) {
            table->SetRowCount(3);
            for (int i = 0; i < 3; ++i)
                for (int c = 0; c < table->ColCount(); ++c)
                    table->SetFloatValue(c, i, base + 10 * i + c);
        }
    }

    // Fills one load-displacement curve. The set number counts from 1 and is stored in row set -
    // 1, so it must be at least 1. In each point the displacement comes first and the load second.
    void SetCurve(int set, const std::vector<std::pair<double, double>>& points) {
        TGridTable& sets = *T.LDSetData1;
        // The table only grows here, so a set filled earlier stays when a later one is added.
        sets.SetRowCount(std::max(sets.RowCount(), set));
        // Column 0 of a set's row holds a table of its own, and the points go into that nested
        // table.
        TGridTable& curve = *sets.GetDataValue(0, set - 1);
        curve.SetRowCount(static_cast<int>(points.size()));
        for (int p = 0; p < curve.RowCount(); ++p) {
            curve.SetFloatValue(0, p, points[static_cast<std::size_t>(p)].first);
            curve.SetFloatValue(1, p, points[static_cast<std::size_t>(p)].second);
        }
    }

private slots:
    void initTestCase() { RegisterView3DToolWindows(); }

    void init() {
        // A new model for each test keeps settings such as K2D3D, KAX or FLEXCAP from reaching the
        // next one.
        GroupData = TGroupData::Create();
        // The tables are reached through T, which is bound once for the whole run, so their rows
        // are cleared by hand. Emptying LDSetData1 also matters to SetCurve, which never removes a
        // set.
        for (TGridTable* table : std::initializer_list<TGridTable*>{T.PileGroup2D, T.PileGroup3D, T.Pile2DXY, T.Pile3Dxyzt, T.PileDispl,
                                  T.PileForces, T.PileDispGlobal, T.PIleForcesGlobal, T.LDSetData1})
            table->SetRowCount(0);
        ShowMainAndView(QPoint(100, 100));
    }
    // Qt Test calls this after a failed test as well. The test's local results object has already
    // been destroyed by then.
    void cleanup() { CloseViewAndModel(); }

    // The cap's response is carried to the entered point as for a rigid body: displacements gain
    // the rotation times the offset, and moments change by the force times the offset. Rotations
    // and forces are the same at every point.
    void capModeMovesTheResponseToThePoint() {
        TTestSceneResults results;
        results.State = CapState();
        const TResultState& r = results.State;
        GroupData->SetSIUnits(true);
        Piles(false);
        TPileTopResults& w = Open();
        w.CapResultsCheckBox->setChecked(true);
        QCOMPARE(w.windowTitle(), QStringLiteral("Pile Cap Results"));
        // The cap mode swaps the inputs: the pile number is locked and the coordinates can be
        // edited.
        QVERIFY(!w.PileNumberField->isEnabled());
        QVERIFY(w.CoordX->isEnabled());
        w.CoordX->setText(QStringLiteral("0"));
        w.CoordY->setText(QStringLiteral("2"));
        w.CoordZ->setText(QStringLiteral("0"));
        // With the point at (0, 2, 0) this is 0.5 - 2 * 0.04 = 0.42. An offset along y leaves the
        // y displacement and the y moment alone, while Moment X becomes 100 - 2 * 30 = 40 and
        // Moment Z 300 + 2 * 10 = 320.
        QCOMPARE(Shown(*w.DispX), r.SDisx - 2 * r.SRotz);
        QCOMPARE(Shown(*w.DispY), r.SDisy);
        QCOMPARE(Shown(*w.DispZ), r.SDisz + 2 * r.SRotx);
        QCOMPARE(Shown(*w.MomentX), r.Momentx - 2 * r.Forcez);
        QCOMPARE(Shown(*w.MomentY), r.Momenty);
        QCOMPARE(Shown(*w.MomentZ), r.Momentz + 2 * r.Forcex);
        QCOMPARE(Shown(*w.RotatZ), r.SRotz);
        QCOMPARE(Shown(*w.ForceZ), r.Forcez);
        QCOMPARE(w.MomentX->EditLabel()->text(), QStringLiteral("Moment X (kN-m)"));
        QCOMPARE(w.Displacements->title(), QStringLiteral("Pile Cap Displacements"));
        QCOMPARE(w.Reactions->title(), QStringLiteral("Applied Forces in Pile Cap"));
        // The button takes the point back to the origin, where the fields must show the stored
        // response itself.
        w.Button1->click();
        // The order follows ValueFields(): displacements, rotations, forces, moments, each as x,
        // y, z.
        const double stored[] = {r.SDisx,  r.SDisy,  r.SDisz,  r.SRotx,   r.SRoty,   r.SRotz,
                                 r.Forcex, r.Forcey, r.Forcez, r.Momentx, r.Momenty, r.Momentz};
        for (int i = 0; i < 12; ++i)
            QCOMPARE(w.ValueFields()[static_cast<std::size_t>(i)]->text(),
                     QString::number(stored[i]));
        // In English units the point is in feet.
        GroupData->SetSIUnits(false);
        // One foot is 12 inches, so Displacement X is 0.5 + 12 * 0.02 = 0.74 and Moment Y is 200 -
        // 12 * 10 = 80. This counts on the button having zeroed y, which would otherwise add its
        // own term to Displacement X.
        w.CoordZ->setText(QStringLiteral("1"));
        QCOMPARE(Shown(*w.DispX), r.SDisx + 12 * r.SRoty);
        QCOMPARE(Shown(*w.MomentY), r.Momenty - 12 * r.Forcex);
    }

    void aCoordinateIsReadOnceItsExpressionIsComplete() {
        TTestSceneResults results;
        results.State = CapState();
        GroupData->SetSIUnits(true);
        Piles(false);
        TPileTopResults& w = Open();
        w.CapResultsCheckBox->setChecked(true);
        w.Button1->click();
        // At the origin the rotations have no effect, so this is the stored 0.5.
        const double at0 = Shown(*w.DispX);
        // A change of the results shows at the next refresh only.
        results.State.SRotz = 0.5;
        // An unfinished expression must neither refresh the fields nor be reported. Had the
        // leading 2 been read as the coordinate, the field would show 0.5 - 2 * 0.5 = -0.5.
        w.CoordY->setText(QStringLiteral("2*"));
        QCOMPARE(Shown(*w.DispX), at0);
        w.CoordY->setText(QStringLiteral("2*3"));
        // The finished text evaluates to 6, and the refresh also picks up the changed rotation:
        // 0.5 - 6 * 0.5 = -2.5.
        QCOMPARE(Shown(*w.DispX), results.State.SDisx - 6 * 0.5);

        // The sink starts here, so its count covers only the texts entered below.
        TRecordingMessageSink messages;
        w.CoordX->setText(QStringLiteral("2*y"));
        // An expression that cannot be evaluated gives one message and empties the value fields,
        // so no values of the former point stay on show.
        QCOMPARE(messages.Texts().size(), std::size_t(1));
        QVERIFY(w.DispX->text().isEmpty());
        QVERIFY(w.MomentZ->text().isEmpty());
        // Other refreshes do not report it again; another bad text does.
        View().UpdateOtherWindows();
        w.RadioButton1->setChecked(true);
        QCOMPARE(messages.Texts().size(), std::size_t(1));
        // The text differs from the one already reported, so it counts as a new error.
        w.CoordX->setText(QStringLiteral("2*yy"));
        QCOMPARE(messages.Texts().size(), std::size_t(2));
        // A valid coordinate is enough to bring the values back.
        w.CoordX->setText(QStringLiteral("1"));
        QVERIFY(!w.DispX->text().isEmpty());
    }

    void theMatricesByLoadFactor() {
        TTestSceneResults results;
        // The reference is not const because the test changes the results while the window is
        // open.
        TResultState& r = results.State;
        r.nfactors = 2;
        r.factorstiff[0] = 0.5;
        r.factorstiff[1] = 1;
        r.itypeflexi = 1;
        r.itypestiff = 1;
        // The indices are load factor, then the two matrix indices, all from 0. The two factors
        // get values of different size, so the cell shows which factor was read and in which
        // number format.
        r.CapFlexibility[0][0][0] = 99999.5;
        r.CapFlexibility[1][0][0] = 2500000;
        r.CapStiffness[0][1][1] = 42;
        GroupData->SetSIUnits(true);
        Piles(true);
        TPileTopResults& w = Open();
        QCOMPARE(w.ComboBox1->count(), 2);
        // An entry is the factor followed by its number counted from 1.
        QCOMPARE(w.ComboBox1->itemText(0), QStringLiteral("0.5 (1)"));
        QCOMPARE(w.ComboBox1->itemText(1), QStringLiteral("1 (2)"));
        QCOMPARE(w.ComboBox1->currentIndex(), 0);
        w.CapResultsCheckBox->setChecked(true);
        QVERIFY(w.Panel1->isVisibleTo(&w));
        // In 2-D the cap has no z coordinate to enter.
        QVERIFY(!w.CoordZ->isEnabled());
        w.RadioButton2->setChecked(true);
        QVERIFY(w.Panel2->isVisibleTo(&w));
        QVERIFY(!w.Displacements->isVisibleTo(&w));
        QVERIFY(!w.Button1->isVisibleTo(&w));
        QCOMPARE(w.Label18->text(), QStringLiteral("Flexibility Matrix"));
        QTableWidget& grid = *w.StringGrid1;
        QCOMPARE(grid.rowCount(), 4);
        QCOMPARE(grid.columnCount(), 4);
        // Row 0 and column 0 hold the headings, so matrix element [0][0] is in cell (1, 1) and a 3
        // x 3 matrix needs a 4 x 4 grid. 99999.5 is shown with three decimals, while 0 and 2500000
        // take the exponent form.
        QCOMPARE(grid.item(1, 1)->text(), QStringLiteral("99999.500"));
        QCOMPARE(grid.item(2, 2)->text(), QStringLiteral("0.000E+00"));
        QCOMPARE(grid.item(0, 3)->text(), QStringLiteral("3"));
        w.ComboBox1->setCurrentIndex(1);
        // QComboBox sends activated only when a user makes the choice, not from setCurrentIndex,
        // so the test has to emit it.
        emit w.ComboBox1->activated(1);
        QCOMPARE(grid.item(1, 1)->text(), QStringLiteral("2.500E+06"));
        w.RadioButton5->setChecked(true);
        // With this button checked the cells hold the units of the elements in place of their
        // values.
        QCOMPARE(grid.item(1, 3)->text(), QStringLiteral("rad/kN"));
        QCOMPARE(grid.item(3, 3)->text(), QStringLiteral("rad/m-kN"));
        // The cells go back to values before the stiffness matrix is chosen, and then to factor 0,
        // the only one with a stiffness element set.
        w.RadioButton4->setChecked(true);
        w.RadioButton3->setChecked(true);
        QCOMPARE(w.Label18->text(), QStringLiteral("Stiffness Matrix"));
        w.ComboBox1->setCurrentIndex(0);
        emit w.ComboBox1->activated(0);
        QCOMPARE(grid.item(2, 2)->text(), QStringLiteral("42.000"));

        // Results without matrices: no matrix buttons, and the choice left
        // checked shows an empty grid.
        r.itypeflexi = 0;
        // The stored matrix elements keep their numbers, so the empty cells asserted below come
        // from these two flags and not from zeros.
        r.itypestiff = 0;
        View().UpdateOtherWindows();
        QVERIFY(!w.Panel1->isVisibleTo(&w));
        QVERIFY(w.Panel2->isVisibleTo(&w));
        for (int row = 0; row < grid.rowCount(); ++row)
            for (int col = 0; col < grid.columnCount(); ++col)
                QVERIFY(grid.item(row, col)->text().isEmpty());
        // In 3-D the grid is 7 x 7.
        r.itypestiff = 1;
        // RadioButton3 is still checked, so the stiffness matrix returns without another click.
        // Six components and the headings make seven rows, and element [1][1] stays in cell (2,
        // 2).
        GroupData->K2D3D = 3;
        View().UpdateOtherWindows();
        QCOMPARE(grid.rowCount(), 7);
        QCOMPARE(grid.item(2, 2)->text(), QStringLiteral("42.000"));
    }

    void theAxialDemandOfAUserCurve() {
        TTestSceneResults results;
        Piles(false);
        // With this set the curve's loads are divided by 1000 before they are drawn.
        GroupData->UseKipsLoading = 1;
        GroupData->KAX = 1;
        GroupData->RFAL = 1;
        // Column 4 names the pile's curve set, counted from 1, and column 12 holds the factor
        // applied to the curve's loads.
        T.PileGroup3D->SetIntValue(4, 0, 2);
        T.PileGroup3D->SetFloatValue(12, 0, 0.8);
        // Set 1 is not used by pile 1. Its different points make the test fail if the wrong set is
        // drawn.
        SetCurve(1, {{0, 0}, {1, 1000}, {2, 2000}});
        SetCurve(2, {{0, 0}, {0.5, 50000}, {1.5, 100000}});
        // Only two sets exist, so pile 2 refers to one past the end of the table.
        T.PileGroup3D->SetIntValue(4, 1, 3);
        TPileTopResults& w = Open();
        w.PileNumberField->setText(QStringLiteral("1"));
        QVERIFY(w.CheckBoxAxialDemand->isVisibleTo(&w));
        // The window is 492 wide without the chart and 847 with it. The chart starts at x = 491,
        // beside the other controls.
        QCOMPARE(w.width(), 492);
        w.CheckBoxAxialDemand->setChecked(true);
        QCOMPARE(w.width(), 847);
        QVERIFY(w.ChartAxialDemand->isVisibleTo(&w));
        QCOMPARE(w.ChartAxialDemand->mapTo(&w, QPoint(0, 0)).x(), 491);
        const QList<QPointF> curve = w.LineSeries32->points();
        QCOMPARE(curve.size(), 3);
        // Load is on the horizontal axis and displacement on the vertical, the reverse of the
        // table's columns: 50000 / 1000 * 0.8 = 40 at a displacement of 0.5.
        QCOMPARE(curve[1], QPointF(50000 / 1000.0 * 0.8, 0.5));
        QCOMPARE(curve[2], QPointF(100000 / 1000.0 * 0.8, 1.5));
        // The pile's own point is its axial force and displacement, 200 and 100 from column 0 of
        // the local tables. They are plotted as stored; only the curve is scaled.
        QCOMPARE(w.Series1->points(), QList<QPointF>{QPointF(200, 100)});
        QVERIFY(w.LabelAxialDemand->text().isEmpty());
        // Pile 2 names a set the curve table does not hold: its point only.
        w.PileNumberField->setText(QStringLiteral("2"));
        QVERIFY(w.LineSeries32->points().isEmpty());
        QCOMPARE(w.Series1->points(), QList<QPointF>{QPointF(210, 110)});
        QCOMPARE(w.LabelAxialDemand->text(),
                 QStringLiteral("No axial load-displacement curve for pile 2"));
        // A number the entry refuses leaves the chart on the pile shown.
        w.PileNumberField->setText(QStringLiteral("7"));
        QCOMPARE(w.LabelAxialDemand->text(),
                 QStringLiteral("No axial load-displacement curve for pile 2"));
        QCOMPARE(w.Series1->points(), QList<QPointF>{QPointF(210, 110)});
        // Global axes hide the box and the chart.
        w.GlobalAxesRadioButton->setChecked(true);
        QVERIFY(!w.CheckBoxAxialDemand->isVisibleTo(&w));
        QCOMPARE(w.width(), 492);
        // The box kept its check while hidden, so local axes bring the chart back without another
        // click.
        w.LocalAxesRadioButton->setChecked(true);
        QCOMPARE(w.width(), 847);
    }

    void theAxialDemandOfAGeneratedCurve() {
        TTestSceneResults results;
        Piles(false);
        // With KAX at 0 the curve comes from the results' GeneratedLD, not from the user's sets in
        // LDSetData1.
        GroupData->KAX = 0;
        GroupData->RFAL = 1;
        T.PileGroup3D->SetFloatValue(12, 0, 0.8);
        // Column 17 is the number of the generated curve, counted from 1. Pile 1 takes curve 2,
        // which is GeneratedLD[1]; pile 2 has 0, meaning none; pile 3 names a third curve where
        // only two exist.
        T.PileGroup3D->SetIntValue(17, 0, 2);
        T.PileGroup3D->SetIntValue(17, 1, 0);
        T.PileGroup3D->SetIntValue(17, 2, 3);
        results.State.GeneratedLD.resize(2);
        // Here the load comes first and the displacement second, unlike the points given to
        // SetCurve.
        for (int p = 0; p < kGeneratedLDPoints; ++p)
            results.State.GeneratedLD[1][static_cast<std::size_t>(p)] = {1000.0 * p, 0.05 * p};
        TPileTopResults& w = Open();
        w.PileNumberField->setText(QStringLiteral("1"));
        w.CheckBoxAxialDemand->setChecked(true);
        const QList<QPointF> curve = w.LineSeries32->points();
        // Each load is multiplied by the pile's 0.8 and stays in pounds, so point 1 is (800,
        // 0.05).
        QCOMPARE(curve.size(), 19);
        for (int p = 0; p < 19; ++p)
            QCOMPARE(curve[p], QPointF(1000.0 * p * 0.8, 0.05 * p));
        QCOMPARE(w.ChartAxialDemand->chart()->axes(Qt::Horizontal).front()->titleText(),
                 QStringLiteral("Axial Force (lb)"));
        // No curve and a curve number past the end give the same result: an empty series and a
        // label naming the pile.
        for (const char* pile : {"2", "3"}) {
            w.PileNumberField->setText(QString::fromLatin1(pile));
            QVERIFY(w.LineSeries32->points().isEmpty());
            QCOMPARE(w.LabelAxialDemand->text(),
                     QStringLiteral("No axial load-displacement curve for pile ") +
                         QString::fromLatin1(pile));
        }
    }

    void thePileNumber() {
        TTestSceneResults results;
        Piles(false);
        // The sink is in place before the window opens, so it also shows that opening and the
        // numbers refused below give no message.
        TRecordingMessageSink messages;
        TPileTopResults& w = Open();
        QCOMPARE(w.PileNumberField->text(), QStringLiteral("0"));
        QCOMPARE(w.Label14->text(), QStringLiteral("(3)"));
        // Pile 0: nothing highlighted, the values 0, no axial demand box.
        QCOMPARE(w.DispX->text(), QStringLiteral("0"));
        QVERIFY(!w.CheckBoxAxialDemand->isVisibleTo(&w));
        w.PileNumberField->setText(QStringLiteral("2"));
        // The field counts piles from 1 and the view from 0, so 2 highlights index 1, and 0 in the
        // field stands for -1, no highlight.
        QCOMPARE(View().Selection.i_highlightpile, 1);
        // Pile 2 is row 1: 100 + 10 * 1 + 0 = 110. Global axes read the other pair of tables,
        // which gives 310.
        QCOMPARE(Shown(*w.DispX), 110.0);
        QCOMPARE(Shown(*w.CoordZ), 3.0);
        QCOMPARE(w.windowTitle(), QStringLiteral("Pile Top Results"));
        QCOMPARE(w.ForceX->EditLabel()->text(), QStringLiteral("Axial Force (lbs)"));
        w.GlobalAxesRadioButton->setChecked(true);
        QCOMPARE(Shown(*w.DispX), 310.0);
        QCOMPARE(Shown(*w.MomentZ), 415.0);
        QCOMPARE(w.ForceX->EditLabel()->text(), QStringLiteral("Force X (lbs)"));
        // Above the count: the pile shown stays.
        w.PileNumberField->setText(QStringLiteral("4"));
        QCOMPARE(View().Selection.i_highlightpile, 1);
        QCOMPARE(w.PileTopIndex(), 1);
        QCOMPARE(Shown(*w.DispX), 310.0);
        // The spin button stops at the count and at 0.
        w.PileNumberField->setText(QStringLiteral("3"));
        // The field already holds the count, 3, so the step up changes nothing.
        w.SpinButtonHighlightPileUp->click();
        QCOMPARE(w.PileNumberField->text(), QStringLiteral("3"));
        w.PileNumberField->setText(QStringLiteral("1"));
        w.SpinButtonHighlightPileDown->click();
        QCOMPARE(w.PileNumberField->text(), QStringLiteral("0"));
        QCOMPARE(View().Selection.i_highlightpile, -1);
        w.SpinButtonHighlightPileDown->click();
        QCOMPARE(w.PileNumberField->text(), QStringLiteral("0"));
        QVERIFY(messages.Texts().empty());
        // A picked pile's number lands in the field.
        View().CompanionWindow("PileTopResults")->SetField("EditHighlightPile", 3);
        // SetField takes the number as the field shows it, so the highlight becomes index 2.
        QCOMPARE(w.PileNumberField->text(), QStringLiteral("3"));
        QCOMPARE(View().Selection.i_highlightpile, 2);
        // Not an integer: the conversion's message, nothing changed.
        w.PileNumberField->setText(QStringLiteral("2.5"));
        QCOMPARE(messages.Texts(),
                 std::vector<std::string>{"'2.5' is not a valid integer value"});
        QCOMPARE(View().Selection.i_highlightpile, 2);
        // Activation takes the view's highlighted pile and local axes.
        View().Selection.i_highlightpile = 0;
        // The highlight was changed behind the window's back. Activation reads it again, turns
        // index 0 into number 1 and leaves the global axes chosen earlier.
        w.FormActivate();
        QCOMPARE(w.PileNumberField->text(), QStringLiteral("1"));
        QVERIFY(w.LocalAxesRadioButton->isChecked());
        QCOMPARE(Shown(*w.DispX), 100.0);
        QVERIFY(w.CapResultsCheckBox->isEnabled());
        // The cap results are offered only while FLEXCAP is not set, and the window notices the
        // change on its next activation.
        GroupData->FLEXCAP = 1;
        w.FormActivate();
        QVERIFY(!w.CapResultsCheckBox->isEnabled());
    }

    void aSelectionWithoutResultsShowsNoValues() {
        TTestSceneResults results;
        // With this status the view has no results to show, although the tables still hold values
        // from Piles.
        results.Status = 9;
        Piles(false);
        TPileTopResults& w = Open();
        w.PileNumberField->setText(QStringLiteral("2"));
        // The selection works without results; only the values are withheld.
        QCOMPARE(View().Selection.i_highlightpile, 1);
        for (TDataEdit* field : w.ValueFields())
            QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
        QVERIFY(w.CoordX->text().isEmpty());
        QVERIFY(w.LabelResults->isVisibleTo(&w));
        QCOMPARE(w.LabelResults->text().toStdString(), View().NoResultsText());
        // The comparison above would also hold for two empty texts, so the message itself must not
        // be empty.
        QVERIFY(!w.LabelResults->text().isEmpty());
        w.CapResultsCheckBox->setChecked(true);
        for (TDataEdit* field : w.ValueFields())
            QVERIFY(field->text().isEmpty());
        // A status with results, followed by a refresh of the view's windows, fills the fields and
        // hides the message without reopening.
        results.Status = 1;
        View().UpdateOtherWindows();
        QVERIFY(!w.DispX->text().isEmpty());
        QVERIFY(!w.LabelResults->isVisibleTo(&w));
    }

    void aTwoDPileShowsItsRotationAboutZ() {
        TTestSceneResults results;
        Piles(true);
        TPileTopResults& w = Open();
        w.PileNumberField->setText(QStringLiteral("3"));
        // Pile 3 is row 2. The first three columns of a 2-D row are x, y and the rotation about z,
        // so 122 belongs in RotatZ and not in DispZ; the forces follow the same pattern.
        QCOMPARE(Shown(*w.DispX), 120.0);
        QCOMPARE(Shown(*w.DispY), 121.0);
        QCOMPARE(Shown(*w.RotatZ), 122.0);
        QCOMPARE(Shown(*w.ForceX), 220.0);
        QCOMPARE(Shown(*w.ForceY), 221.0);
        QCOMPARE(Shown(*w.MomentZ), 222.0);
        // Components a 2-D pile does not have are left empty rather than shown as 0.
        for (TDataEdit* field : {w.DispZ, w.RotatX, w.RotatY, w.ForceZ, w.MomentX, w.MomentY})
            QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
        QCOMPARE(Shown(*w.CoordY), 4.0);
        // The z coordinate is different: it shows 0, and an empty field would fail here because
        // Shown gives NaN.
        QCOMPARE(Shown(*w.CoordZ), 0.0);
    }

    void placedThreeQuartersAcrossAndDownWithNothingClipped() {
        TTestSceneResults results;
        // A load factor and both matrix flags make the matrix controls appear, so the clipping
        // checks below cover them too.
        results.State.nfactors = 1;
        results.State.itypeflexi = 1;
        results.State.itypestiff = 1;
        GroupData->UseKipsLoading = 1;
        Piles(false);
        TPileTopResults& w = Open();
        // The frame geometry is read only after the window is exposed, when it has been placed.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QRect frame = fMain->frameGeometry();
        const QPoint centre = w.frameGeometry().center();
        // The window's centre belongs three quarters across the main window's frame: a frame with
        // left edge 100 and width 800 would put it at 700. Two pixels are allowed for rounding.
        QVERIFY2(std::abs(centre.x() - (frame.left() + frame.width() * 3 / 4)) <= 2,
                 qPrintable(QString::number(centre.x())));
        // Downwards the centre may miss the three-quarter mark as long as the window's bottom edge
        // stays within the main frame.
        QVERIFY2(std::abs(centre.y() - (frame.top() + frame.height() * 3 / 4)) <= 2 ||
                     w.frameGeometry().bottom() <= frame.bottom(),
                 qPrintable(QString::number(centre.y())));
        QVERIFY(frame.contains(w.frameGeometry()) || w.height() > frame.height());
        // Each step below shows another set of controls, and ClippedControl sees only the visible
        // ones, so it runs again after each.
        w.PileNumberField->setText(QStringLiteral("1"));
        w.CheckBoxAxialDemand->setChecked(true);
        QCOMPARE(ClippedControl(w), QString());
        w.CapResultsCheckBox->setChecked(true);
        QCOMPARE(ClippedControl(w), QString());
        w.RadioButton3->setChecked(true);
        QCOMPARE(ClippedControl(w), QString());
        w.RadioButton5->setChecked(true);
        QCOMPARE(ClippedControl(w), QString());
        // Showing the chart and changing modes must not have pushed the window out of the main
        // frame.
        QVERIFY(frame.contains(w.frameGeometry()));
    }

    void closingClearsTheFlagAndKeepsTheHighlight() {
        TTestSceneResults results;
        Piles(false);
        TPileTopResults& w = Open();
        QVERIFY(View().PileTopResultsExists);
        QVERIFY(View().Selection.SelectPileEnabled);
        w.PileNumberField->setText(QStringLiteral("2"));
        // From this click on w is not used, because the fixture no longer finds a window behind
        // it.
        w.Button3->click();
        QVERIFY(!View().PileTopResultsExists);
        QVERIFY(!Window<TPileTopResults>());
        // The highlight belongs to the view's selection and not to the window, so it outlives the
        // window.
        QCOMPARE(View().Selection.i_highlightpile, 1);
    }
};

// On an offscreen screen larger than the main windows of the tests.
int main(int argc, char** argv) {
    return RunOnOffscreenScreen<PileTopResultsWindowTest>(argc, argv, 1920, 1080);
}
#include "PileTopResultsWindowTest.moc"
