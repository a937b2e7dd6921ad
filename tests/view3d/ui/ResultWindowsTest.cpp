// The 3D view's result windows along a pile, at a plate and along a beam on
// the offscreen platform: what they show for the model and the selection's
// results, and how the view and they hand the current item to each other.

#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "support/GeometryGlWindow.h"
#include "support/RecordingMessageSink.h"
#include "support/TestSceneResults.h"
#include "support/TopViewModel.h"
#include "support/ui/ClippedControls.h"
#include "support/ui/OffscreenScreen.h"
#include "tables/MainTables.h"
#include "tables/ui/DataEdit.h"
#include "view3d/CapScene.h"
#include "view3d/Dlg3DView.h"
#include "view3d/ViewOptionServices.h"
#include "view3d/ui/CapResultWindows.h"
#include "view3d/ui/PileLateralWindow.h"
#include "view3d/ui/ToolWindows.h"
#include "view3d/ui/ViewWindowsFixture.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace {

// Which piles' results hold global displacements: all of them.
class TGlobalDisplacements : public TNullViewOptionServices {
public:
    // Puts itself in place of the registered services and keeps those it replaces. A failing check
    // returns from the test early, and the destructor still puts them back.
    TGlobalDisplacements() : fPrevious(SetViewOptionServices(this)) {}
    ~TGlobalDisplacements() override { SetViewOptionServices(fPrevious); }
    // A copy would restore the earlier services when it dies, while the first object is still
    // meant to be in place.
    TGlobalDisplacements(const TGlobalDisplacements&) = delete;
    TGlobalDisplacements& operator=(const TGlobalDisplacements&) = delete;
    bool GetShowAxialDisp(int) const override { return true; }

private:
    // Held but not owned: it has to outlive this object, which hands it back at the end.
    IViewOptionServices* fPrevious;
};

} // namespace

// The tests fill the model and the selection, open a window through the view and then drive its
// widgets, comparing its texts with View().Selection. The selection counts piles, nodes and plates
// from 0 with -1 for none, whereas the windows show numbers: piles and nodes from 1, plates by
// their own number.
class ResultWindowsTest : public QObject, TViewWindowsFixture {
    Q_OBJECT

    TPileLateralResults& Lateral() {
        return Open<TPileLateralResults>(&TDlg3DView::PileLateralWindow);
    }
    TDlgPlateResults& Plates() {
        return Open<TDlgPlateResults>(&TDlg3DView::CapPlateResultsWindow);
    }
    TDlgBeamResults& Beams() { return Open<TDlgBeamResults>(&TDlg3DView::CapBeamResultsWindow); }

    // Plates numbered 7, 8, 20, 21 and beams numbered 3, 5 on four nodes,
    // nine result points each; the value of every column at point j is
    // (j + 1) times the column's own factor (column + 1), plate or beam
    // index times 100 added.
    void Cap() {
        GroupData->FLEXCAP = 1;
        TCapMesh& m = CapModel().Mesh();
        CapScene::Clear(m);
        // Plates and beams name these nodes by their index 0 to 3, not by their numbers 31 to 34.
        for (int n = 0; n < 4; ++n)
            CapScene::AddNode(m, 31 + n, 0.0, n, 0.0);
        // The gap between 8 and 20 keeps number and index apart: plate 20 has index 2. The tests
        // of the arrows and of unknown numbers depend on it.
        for (int number : {7, 8, 20, 21})
            CapScene::AddPlate(m, number, {0, 1, 2, 3});
        CapScene::AddBeam(m, 3, 0, 1);
        CapScene::AddBeam(m, 5, 1, 2);
        // The smallest and largest plate and beam numbers, set by hand; they have to change
        // together with the numbers added above.
        m.nmnelems = 7;
        m.nmxelems = 21;
        m.nmnbeams = 3;
        m.nmxbeams = 5;
        // Must equal the nine points that fill gives every plate and beam.
        m.nelemip = 9;
        m.nbeamip = 9;
        auto fill = [](std::size_t items, std::size_t columns) {
            std::vector<std::vector<std::vector<double>>> r(
                items, std::vector<std::vector<double>>(9, std::vector<double>(columns, 0.0)));
            // Plate index 2 at point j = 4 in column 4 gets 200 + 5 * 5 = 225. As j + 1 averages 5
            // over the nine points, the mean of a column equals its value at j = 4.
            for (std::size_t i = 0; i < items; ++i)
                for (std::size_t j = 0; j < 9; ++j)
                    for (std::size_t c = 0; c < columns; ++c)
                        r[i][j][c] = 100.0 * static_cast<double>(i) +
                                     static_cast<double>((j + 1) * (c + 1));
            return r;
        };
        // Plates have columns 0 to 13, and the stress test reads the last of them; beams have one
        // column fewer.
        m.ElemResults = fill(4, 14);
        m.ElemResultsKode.assign(4, 1);
        m.BeamResults = fill(2, 13);
        m.BeamResultsKode.assign(2, 1);
    }

    // Finds an arrow by object name, the spin button's name with Up or Down added, such as
    // "SpinButtonHighlightPileUp". A missing one throws with the spin button's name, since QVERIFY
    // returns without a value and cannot be used in a function that returns a reference.
    static QToolButton& Arrow(QWidget& window, const char* spin, bool up) {
        auto* button = window.findChild<QToolButton*>(QString::fromLatin1(spin) +
                                                      (up ? QStringLiteral("Up") : QStringLiteral("Down")));
        if (!button)
            throw std::runtime_error(spin);
        return *button;
    }

    // Piles of two properties: property 1 of `increments` over `length` (as
    // the table holds it: feet or metres),
    // property 2 of 8 increments over half of it; the piles' types in order.
    void Piles(int increments, double length, const std::vector<int>& types) {
        // Both properties use section 1. Properties count from 1 but table rows from 0, so
        // property 1 is row 0; column 1 takes the increments and column 2 the length.
        SetSectionDiameters({24.0});
        SetPileTypeSections({1, 1});
        MainTables().PileType->SetIntValue(1, 0, increments);
        MainTables().PileType->SetFloatValue(2, 0, length);
        MainTables().PileType->SetIntValue(1, 1, 8);
        MainTables().PileType->SetFloatValue(2, 1, length / 2);
        std::vector<TTestPile> piles;
        // The piles stand 10 apart on one axis, at 0, 10, 20 and so on, so that no two coincide.
        for (std::size_t i = 0; i < types.size(); ++i)
            piles.push_back({10.0 * static_cast<double>(i), 0.0, types[i]});
        SetPiles3D(piles);
    }

private slots:
    void initTestCase() { RegisterView3DToolWindows(); }

    // Qt Test runs this before each test function and each data row. The tables are reached
    // through MainTables() and outlast a test, so rows left by an earlier one are dropped before
    // the view is shown.
    void init() {
        GroupData = TGroupData::Create();
        for (TGridTable* table : {MainTables().PileGroup3D, MainTables().Pile3Dxyzt,
                                  MainTables().PileType, MainTables().Sections})
            table->SetRowCount(0);
        ShowMainAndView();
    }
    // Runs after a failed test as well, so the next one does not meet an old view.
    void cleanup() { CloseViewAndModel(); }

    void theNodeControlsFollowThePileAndTellItsDepth() {
        TTestSceneResults results;
        GroupData->SetSIUnits(true);
        // Pile 1 has 16 increments of 12 / 16 = 0.75 m and therefore 17 nodes; pile 2 has 8
        // increments over 6 m and 9 nodes.
        Piles(16, 12.0, {1, 2});
        // Set before the window opens, which takes its pile from the selection.
        View().Selection.i_highlightpile = 0;
        TPileLateralResults& w = Lateral();
        QCOMPARE(w.Label14->text(), QStringLiteral("(2)"));
        QCOMPARE(w.TrackBarIncrPile->maximum(), 17);
        w.EditIncrPile->setText(QStringLiteral("5"));
        // Node 5 lies four increments below the head: 4 * 0.75 = 3 m.
        QCOMPARE(w.Label16->text(), QStringLiteral("(Depth:3 m)"));
        QCOMPARE(w.TrackBarIncrPile->value(), 5);
        // The entry counts nodes from 1, the selection from 0.
        QCOMPARE(View().Selection.i_highlightnode, 4);
        QCOMPARE(w.Label23->text(), QStringLiteral("(17)"));
        QCOMPARE(w.Label24->text(), QStringLiteral("(0)"));
        // A node beyond the shorter pile's tip moves to its tip.
        w.EditIncrPile->setText(QStringLiteral("15"));
        w.EditPileNumber->setText(QStringLiteral("2"));
        // Entry 15 is index 14 on pile 1, beyond the last index 8 of pile 2; the entry then reads
        // 9 and the track bar ends there as well.
        QCOMPARE(View().Selection.i_highlightnode, 8);
        QCOMPARE(w.EditIncrPile->text(), QStringLiteral("9"));
        QCOMPARE(w.TrackBarIncrPile->maximum(), 9);
        // n + 2 is ignored.
        w.EditIncrPile->setText(QStringLiteral("11"));
        QCOMPARE(View().Selection.i_highlightnode, 8);
        // The up arrow on the last pile changes nothing.
        Arrow(w, "SpinButtonHighlightPile", true).click();
        // Pile 2 is the last of the two, so neither the entry nor the selection, index 1, moves.
        QCOMPARE(w.EditPileNumber->text(), QStringLiteral("2"));
        QCOMPARE(View().Selection.i_highlightpile, 1);
        // The track bar sets the node.
        w.TrackBarIncrPile->setValue(3);
        QCOMPARE(w.EditIncrPile->text(), QStringLiteral("3"));
        QCOMPARE(View().Selection.i_highlightnode, 2);
    }

    void headAndTipChooseTheEndsOfAnEnglishPile() {
        TTestSceneResults results;
        // 40 ft in the table: 480 in.
        Piles(32, 40.0, {1});
        View().Selection.i_highlightpile = 0;
        TPileLateralResults& w = Lateral();
        // 32 increments over 40 ft are 1.25 ft each, and node 9 lies eight of them down: 10 ft.
        w.EditIncrPile->setText(QStringLiteral("9"));
        QCOMPARE(w.Label16->text(), QStringLiteral("(Depth:10 ft)"));
        // This button goes to the tip: 32 increments end at node 33, index 32, at the full 40 ft.
        w.Button1->click();
        QCOMPARE(w.EditIncrPile->text(), QStringLiteral("33"));
        QCOMPARE(w.TrackBarIncrPile->value(), 33);
        QCOMPARE(w.Label16->text(), QStringLiteral("(Depth:40 ft)"));
        QCOMPARE(View().Selection.i_highlightnode, 32);
        // And this one to the head, node 1 at depth 0.
        w.Button2->click();
        QCOMPARE(w.EditIncrPile->text(), QStringLiteral("1"));
        QCOMPARE(w.Label16->text(), QStringLiteral("(Depth:0 ft)"));
        QCOMPARE(w.TrackBarIncrPile->tickInterval(), 2);
    }

    void pileZeroChoosesNoPileAndEveryFieldReadsZero() {
        TTestSceneResults results;
        Piles(10, 120.0, {1, 1});
        results.SizePiles(2, 12);
        // The indices are pile, node and result column; the MomentZ field reads column 9.
        results.At(0, 0, 9) = 7.5;
        View().Selection.i_highlightpile = 0;
        View().Selection.i_highlightnode = 0;
        TPileLateralResults& w = Lateral();
        QCOMPARE(w.Field("MomentZ")->Number(), 7.5);
        w.EditPileNumber->setText(QStringLiteral("0"));
        // Entry 0 gives index -1, the selection's value for no pile.
        QCOMPARE(View().Selection.i_highlightpile, -1);
        QVERIFY(!w.EditIncrPile->isEnabled());
        QVERIFY(!w.TrackBarIncrPile->isEnabled());
        QVERIFY(w.Label16->text().isEmpty() && w.Label23->text().isEmpty() &&
                w.Label24->text().isEmpty());
        // The 7.5 read before must not stay in the field once no pile is chosen.
        QCOMPARE(w.Field("MomentZ")->Number(), 0.0);
        // A pile beyond the results reads zeros, not a crash.
        View().Selection.i_highlightpile = 1;
        View().Selection.i_highlightnode = 11;
        // Now one pile of three nodes has results, so pile index 1 and node index 11 both lie
        // outside them.
        results.SizePiles(1, 3);
        // The selection was written directly, without the window's controls; activating the window
        // makes it read the selection again.
        w.FormActivate();
        QCOMPARE(w.Field("MomentZ")->Number(), 0.0);
    }

    void theFieldsTakeTheirColumnsAndUnits() {
        // In force until the test returns; it reports global displacements for any pile, and the
        // DispxG3D field is expected to be visible below.
        TGlobalDisplacements global;
        TTestSceneResults results;
        GroupData->UseKipsLoading = 1;
        Piles(10, 120.0, {1});
        results.SizePiles(1, 12);
        // Each column holds its own number, so the value in a field tells which column it reads:
        // FlexZ shows 20 and therefore reads column 20.
        for (int k = 1; k <= 25; ++k)
            results.At(0, 2, k) = k;
        View().Selection.i_highlightpile = 0;
        View().Selection.i_highlightnode = 2;
        // With these loads the ratio fields are hidden; with {2, 0, 1} further down they appear.
        results.Loads = {1, 1, 0};
        TPileLateralResults& w = Lateral();
        TDataEdit& flex = *w.Field("FlexZ");
        QCOMPARE(flex.EditLabel()->text(), QStringLiteral("Flex. Rig. y (kips-in^2)"));
        QCOMPARE(flex.Number(), 20.0);
        QCOMPARE(w.Field("FlexY")->Number(), 21.0);
        QCOMPARE(w.Field("DispxG3D")->Number(), 5.0);
        QVERIFY(w.Field("DispxG3D")->isVisibleTo(&w));
        QVERIFY(!w.Field("RatioBM3D")->isVisibleTo(&w));
        // The label is a widget of its own and has to be hidden along with its field.
        QVERIFY(!w.Field("RatioBM3D")->EditLabel()->isVisibleTo(&w));
        results.Loads = {2, 0, 1};
        w.FormActivate();
        QVERIFY(w.Field("RatioBM3D")->isVisibleTo(&w));
        // The shear ratio is the last column filled, 25.
        QCOMPARE(w.Field("RatioSF3D")->Number(), 25.0);
        QCOMPARE(w.Field("RatioSF3D")->EditLabel()->text(), QStringLiteral("Dem/Cap Shear"));
        // Results that do not list the ratios leave their fields empty.
        std::array<int, kPileResultColumns> listed{};
        listed.fill(0);
        // A -1 marks a column as not listed; 24 and 25 are the two ratios, while the zeros leave
        // the other columns readable.
        listed[24] = listed[25] = -1;
        results.State.kodeIndexDepthValues = {listed};
        w.UpdateWindows();
        // Empty and not 0, so that a ratio without a result is not taken for a ratio of zero.
        QVERIFY(w.Field("RatioBM3D")->text().isEmpty());
        QVERIFY(w.Field("RatioSF3D")->text().isEmpty());
        QCOMPARE(w.Field("FlexY")->Number(), 21.0);
        // Without a listing again, so the checks below do not depend on it.
        results.State.kodeIndexDepthValues.clear();

        GroupData->SetSIUnits(true);
        w.FormActivate();
        QCOMPARE(w.Field("SoilZ")->EditLabel()->text(), QStringLiteral("Soil React. z (kN/m)"));
        QVERIFY(w.GroupBox1->isVisibleTo(&w));
        QVERIFY(!w.GroupBox2->isVisibleTo(&w));
        // This value swaps the group of fields: GroupBox2 takes the place of GroupBox1.
        GroupData->K2D3D = 2;
        w.FormActivate();
        QVERIFY(!w.GroupBox1->isVisibleTo(&w));
        QVERIFY(w.GroupBox2->isVisibleTo(&w));
        // The fields of the second group read the same columns as MomentZ and FlexZ in the first,
        // 9 and 20.
        QCOMPARE(w.Field("Moment")->Number(), 9.0);
        QCOMPARE(w.Field("Flex")->Number(), 20.0);
    }

    void withoutResultsALineSaysWhy() {
        TTestSceneResults results;
        // Set before the window opens, so the line has to be there from the start.
        results.Status = 0;
        Piles(10, 120.0, {1});
        TPileLateralResults& w = Lateral();
        QVERIFY(w.LabelNoResults->isVisibleTo(&w));
        QCOMPARE(w.LabelNoResults->text().toStdString(), NoSceneResultsText());
        results.Status = 1;
        // The open window must follow the view's refresh; it is neither activated nor opened
        // again.
        View().UpdateOtherWindows();
        QVERIFY(!w.LabelNoResults->isVisibleTo(&w));
    }

    void aPickAndAnotherLoadCaseReachTheOpenWindow() {
        TTestSceneResults results;
        Piles(10, 120.0, {1, 1, 1});
        results.SizePiles(3, 12);
        // Pile index 2 at its first node; column 12 feeds the ForceY field.
        results.At(2, 0, 12) = 4.0;
        View().Selection.i_highlightnode = 0;
        TPileLateralResults& w = Lateral();
        // The view knows its windows by name and behind an interface, so a pick can hand over an
        // item without knowing the window's class.
        IDialogWindow* hold = View().CompanionWindow("PileLateralResults");
        QVERIFY(hold);
        // The value is the pile's number as the user sees it, so 3 selects index 2.
        hold->SetField("EditHighlightPile", 3);
        QCOMPARE(w.EditPileNumber->text(), QStringLiteral("3"));
        QCOMPARE(View().Selection.i_highlightpile, 2);
        QCOMPARE(w.Field("ForceY")->Number(), 4.0);
        // A new value in the same place stands for another load case; the field has to follow on
        // the view's refresh, with the pile unchanged.
        results.At(2, 0, 12) = 6.0;
        View().UpdateOtherWindows();
        QCOMPARE(w.Field("ForceY")->Number(), 6.0);
        // Closing takes the node mark away at once.
        fGL->Calls.clear();
        w.Button3->click();
        QCOMPARE(View().Selection.i_highlightnode, -1);
        // The calls were cleared just before the click, so a redraw counted here comes from the
        // closing.
        QVERIFY(fGL->Count("Invalidate") >= 1);
        QVERIFY(!View().PileLateralResultsExists);
    }

    void thePlateEntryAndItsSpinButtonsWalkTheNumberedPlates() {
        TTestSceneResults results;
        Cap();
        // Index 1 is plate 8, and the window shows the number.
        View().Selection.i_highlightFEMelem = 1;
        TDlgPlateResults& w = Plates();
        QCOMPARE(w.EditNumber->text(), QStringLiteral("8"));
        // The arrow goes to the next plate that exists, from 8 to 20 and not to 9. The label then
        // gives the place in the list, third of four.
        Arrow(w, "SpinButtonHighlightPile", true).click();
        QCOMPARE(w.EditNumber->text(), QStringLiteral("20"));
        QCOMPARE(w.Label14->text(), QStringLiteral("(3/4)"));
        QCOMPARE(View().Selection.i_highlightFEMelem, 2);
        w.EditNumber->setText(QStringLiteral("7"));
        // Plate 7 is the first, so the down arrow stays on it.
        Arrow(w, "SpinButtonHighlightPile", false).click();
        QCOMPARE(w.EditNumber->text(), QStringLiteral("7"));
        QCOMPARE(View().Selection.i_highlightFEMelem, 0);
        // 15 lies between the smallest and largest number but belongs to no plate: the selection
        // is cleared, the place reads 0 and every field shows zero.
        w.EditNumber->setText(QStringLiteral("15"));
        QCOMPARE(w.Label14->text(), QStringLiteral("(0/4)"));
        QCOMPARE(View().Selection.i_highlightFEMelem, -1);
        for (TDataEdit* field : w.Fields)
            QCOMPARE(field->Number(), 0.0);
        w.EditNumber->setText(QStringLiteral("21"));
        // 30 is above the largest number, 21, and unlike 15 it is ignored: plate 21 at index 3
        // stays selected.
        w.EditNumber->setText(QStringLiteral("30"));
        QCOMPARE(View().Selection.i_highlightFEMelem, 3);
        QCOMPARE(w.Label14->text(), QStringLiteral("(4/4)"));
        // A pick hands the plate's number over.
        View().CompanionWindow("DlgPlateResults")->SetField("EditHighlightPile", 8);
        // The field name is the one used for piles, but here the value is a plate number: 8 gives
        // index 1.
        QCOMPARE(View().Selection.i_highlightFEMelem, 1);
        // Closing takes the highlight away at once.
        fGL->Calls.clear();
        w.close();
        QCOMPARE(View().Selection.i_highlightFEMelem, -1);
        QVERIFY(fGL->Count("Invalidate") >= 1);
    }

    void thePlateFieldsShowAPointOrTheMeanOfTheNine() {
        TTestSceneResults results;
        Cap();
        GroupData->SetSIUnits(true);
        // A type this window has no button for; on opening it goes to its first button, which
        // stands for type 2. The second button stands for type 3.
        View().CapContourType = 1;
        TDlgPlateResults& w = Plates();
        QCOMPARE(w.TypeButtons->checkedId(), 0);
        QCOMPARE(View().CapContourType, 2);
        // No plate was highlighted, so the window starts with the first one.
        QCOMPARE(w.EditNumber->text(), QStringLiteral("7"));
        QCOMPARE(w.Label14->text(), QStringLiteral("(1/4)"));
        // Moment zz is column 4: 5 (j + 1) at point j.
        QCOMPARE(w.Fields[1]->EditLabel()->text(), QStringLiteral("Moment zz (kN-m/m)"));
        // Entry 0 of the list is the mean over the nine points: j + 1 averages 5, times 5 is 25.
        QCOMPARE(w.Fields[1]->Number(), 25.0);
        // This field is hidden for the first type and comes into use with the stresses of the
        // second.
        QVERIFY(!w.Fields[5]->isVisibleTo(&w));
        w.ComboBoxContourPlot->setCurrentIndex(4);
        // Qt sends activated for a choice made by the user, not for setCurrentIndex, so the test
        // sends it itself.
        emit w.ComboBoxContourPlot->activated(4);
        QCOMPARE(View().Selection.i_highlightIPnumber, 4);
        // Entry 4 is the fourth point, j = 3: 5 * 4 = 20.
        QCOMPARE(w.Fields[1]->Number(), 20.0);
        Arrow(w, "SpinButtonComboBox", true).click();
        QCOMPARE(w.ComboBoxContourPlot->currentText(), QStringLiteral("5"));
        w.ComboBoxContourPlot->setCurrentIndex(9);
        emit w.ComboBoxContourPlot->activated(9);
        Arrow(w, "SpinButtonComboBox", true).click();
        // Entries 1 to 9 are the points, so 9 is the last one and the up arrow stays there.
        QCOMPARE(w.ComboBoxContourPlot->currentIndex(), 9);

        GroupData->SetSIUnits(false);
        GroupData->UseKipsLoading = 1;
        w.TypeButtons->button(1)->setChecked(true);
        QCOMPARE(View().CapContourType, 3);
        QVERIFY(w.Fields[5]->isVisibleTo(&w));
        QCOMPARE(w.Fields[4]->EditLabel()->text(), QStringLiteral("Sigma zz Bottom (kips/in^2)"));
        QCOMPARE(w.Fields[5]->EditLabel()->text(), QStringLiteral("Sigma yz Bottom (kips/in^2)"));
        // Another load case: the open window shows its values.
        CapModel().Mesh().ElemResults[0][8][13] = -1.0;
        View().UpdateOtherWindows();
        // Point 9 is still chosen, and the last field reads column 13 of plate index 0 at j = 8,
        // the value just changed.
        QCOMPARE(w.Fields[5]->Number(), -1.0);
    }

    void withoutCapResultsTheWindowsShowZerosAndSayWhy() {
        TTestSceneResults results;
        Cap();
        // The mesh keeps the values from Cap(); these flags alone must make the windows show none
        // of them.
        results.Plates = false;
        results.Beams = false;
        TDlgPlateResults& plates = Plates();
        for (TDataEdit* field : plates.Fields)
            QCOMPARE(field->Number(), 0.0);
        QVERIFY(plates.LabelNoResults->isVisibleTo(&plates));
        QCOMPARE(plates.LabelNoResults->text(), QStringLiteral("No results to show."));
        TDlgBeamResults& beams = Beams();
        // The chart is opened as well: it has to stay empty and carry the message as its title.
        beams.CheckBoxPLot->setChecked(true);
        QCOMPARE(beams.LineSeries32->count(), 0);
        QCOMPARE(beams.Series1->count(), 0);
        QCOMPARE(beams.ChartSectionCut->chart()->title(), QStringLiteral("No results to show."));
        results.Status = 9;
        beams.UpdateWindows();
        QCOMPARE(beams.LabelNoResults->text().toStdString(), NoSceneResultsText(false));
        // With this status a reason follows the colon, where the plain message ended in a full
        // stop.
        QVERIFY(beams.LabelNoResults->text().startsWith(QStringLiteral("No results to show: ")));
    }

    void theBeamWindowPlotsAQuantityAlongTheBeam() {
        TTestSceneResults results;
        Cap();
        GroupData->SetSIUnits(true);
        // The beam window keeps its own type in BeamContourType and must leave this one as it is.
        View().CapContourType = 3;
        TDlgBeamResults& w = Beams();
        // Kept to check that the window returns to this width when the chart is closed.
        const int narrow = w.width();
        QVERIFY(!w.ChartSectionCut->isVisibleTo(&w));
        QVERIFY(!w.Label2->isVisibleTo(&w));
        for (QRadioButton* button : w.PlotButtons)
            QVERIFY(!button->isVisibleTo(&w));
        // Beam 3, point "Average": position column 0 averages 5 (j + 1) / 9 * 9.
        QCOMPARE(w.Label1->text(), QStringLiteral("x = 5 m"));
        w.TypeButtons->button(1)->setChecked(true);
        QCOMPARE(View().BeamContourType, 1);
        QCOMPARE(View().CapContourType, 3);
        QCOMPARE(w.Fields[1]->EditLabel()->text(), QStringLiteral("Displacement y (m)"));
        w.CheckBoxPLot->setChecked(true);
        QVERIFY(w.width() > narrow);
        QVERIFY(w.ChartSectionCut->isVisibleTo(&w));
        // Plot button 1 belongs to the quantity of field 1, so the axis takes that field's label
        // as its title.
        w.PlotButtons[1]->setChecked(true);
        QCOMPARE(w.LeftAxis()->titleText(), QStringLiteral("Displacement y (m)"));
        QCOMPARE(w.BottomAxis()->titleText(), QStringLiteral("Position along beam (m)"));
        QCOMPARE(w.LineSeries32->count(), 9);
        // Displacement y is column 8: 9 (j + 1); the marker at the means.
        QCOMPARE(w.Series1->count(), 1);
        // The mean position is 5 and the mean of 9 (j + 1) is 9 * 5 = 45.
        QCOMPARE(w.Series1->at(0), QPointF(5.0, 45.0));
        QCOMPARE(w.LeftAxisFormat(), std::string_view("#,##0.#"));
        const double before = w.Fields[0]->Number();
        w.PlotButtons[5]->setChecked(true);
        // A plot button changes the curve alone; the fields keep the quantities of the chosen
        // type.
        QCOMPARE(w.Fields[0]->Number(), before);
        QCOMPARE(w.LeftAxis()->titleText(), QStringLiteral("Rotation z (rad)"));
        w.ComboBoxContourPlot->setCurrentIndex(1);
        emit w.ComboBoxContourPlot->activated(1);
        // Entry 1 is the first point, so the marker lies exactly on the first point of the curve.
        QCOMPARE(w.Series1->at(0), w.LineSeries32->at(0));
        QCOMPARE(View().Selection.i_highlightIPbeam, 1);
        w.CheckBoxPLot->setChecked(false);
        QCOMPARE(w.width(), narrow);
    }

    void noTextIsClipped_data() { UnitSystemRows(); }
    void noTextIsClipped() {
        TTestSceneResults results;
        // These loads bring up the ratio fields, so their labels are measured too.
        results.Loads = {2, 0, 1};
        Cap();
        UseRowUnits();
        Piles(10, 30.0, {1});
        View().Selection.i_highlightpile = 0;
        View().CapContourType = 3;
        TDlgBeamResults& beams = Beams();
        // Opens the chart, so that the window is measured with all its controls on show.
        beams.CheckBoxPLot->setChecked(true);
        // The list is built before the loop starts, so all three windows are open when the first
        // one is measured.
        for (QWidget* w : std::initializer_list<QWidget*>{&Lateral(), &Plates(), &beams}) {
            QVERIFY(QTest::qWaitForWindowExposed(w));
            // The helper returns the clipped control as text and an empty string for none, so a
            // failure names the control.
            QCOMPARE(ClippedControl(*w), QString());
            // Over the main window, inside its frame where it fits.
            const QRect frame = fMain->frameGeometry();
            // A window larger than the main window's frame cannot lie inside it and is left out of
            // this check.
            if (w->width() <= frame.width() && w->height() <= frame.height())
                QVERIFY2(frame.contains(QRect(w->pos(), w->size())), qPrintable(w->objectName()));
        }
    }

    void aBadPileEntryIsReportedAndChangesNothing() {
        TRecordingMessageSink messages;
        TTestSceneResults results;
        Piles(10, 120.0, {1, 1});
        View().Selection.i_highlightpile = 1;
        TPileLateralResults& w = Lateral();
        w.EditPileNumber->setText(QStringLiteral("x"));
        // Comparing the whole list also shows that the entry is reported once and not a second
        // time.
        QCOMPARE(messages.Texts(), std::vector<std::string>{"'x' is not a valid integer value"});
        QCOMPARE(View().Selection.i_highlightpile, 1);
    }
};

// On an offscreen screen larger than the main windows of the tests.
int main(int argc, char** argv) {
    // Takes the place of QTEST_MAIN, which would not set the screen's size.
    return RunOnOffscreenScreen<ResultWindowsTest>(argc, argv, 1920, 1080);
}
#include "ResultWindowsTest.moc"
