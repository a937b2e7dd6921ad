// The section-cut and node results windows of the flexible cap over a view
// on an offscreen screen of 1024 x 768.

#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "model/ui/QtDialogWindow.h"
#include "support/GeometryGlWindow.h"
#include "support/GridCapMesh.h"
#include "support/RecordingMessageSink.h"
#include "support/TestSceneResults.h"
#include "support/ui/ClippedControls.h"
#include "support/ui/OffscreenScreen.h"
#include "tables/ui/DataEdit.h"
#include "view3d/Dlg3DView.h"
#include "view3d/ui/CapSectionCutWindow.h"
#include "view3d/ui/NodeResultsWindow.h"
#include "view3d/ui/ToolWindows.h"
#include "view3d/ui/ViewWindowsFixture.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTest>
#include <QToolButton>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QScatterSeries>
#include <QtCharts/QValueAxis>
#include <memory>

// Opens the section-cut and node results windows over a 3D view, works their controls as a user
// would and compares the view's Cap fields, the chart and the texts with values worked out by
// hand. Strip and ThreeNodes write the global mesh and its node results directly, so they have to
// run before Cut or Nodes opens a window that reads them. Settings pass both ways: a window starts
// from what the view holds and writes changes back to it. init makes a new group, view and results
// for each test, and cleanup takes them down again.
class CapResultWindowsTest : public QObject, TViewWindowsFixture {
    Q_OBJECT

    std::unique_ptr<TTestSceneResults> fResults;

    TCapMesh& Mesh() { return CapModel().Mesh(); }

    // Goes through the view's own CapSectionCutWindow, so the window starts from whatever the view
    // and the mesh hold at the time of the call.
    TDlgCapSectionCut& Cut() { return Open<TDlgCapSectionCut>(&TDlg3DView::CapSectionCutWindow); }
    TDlgNodeResults& Nodes() { return Open<TDlgNodeResults>(&TDlg3DView::CapNodeResultsWindow); }

    // Four plates of 2.5 along Y, one across Z, and node results whose
    // displacement X (and slab moment yy) is value(node column a).
    template <class F> void Strip(F value) {
        // Makes 5 x 2 = 10 nodes with the two of a column next to each other, so that i / 2 below
        // is the column: nodes 4 and 5 both lie at Y = 5.
        BuildGridCapMesh(Mesh(), 4, 1, [](int a, int b) {
            return std::array<double, 3>{0.0, 2.5 * a, double(b)};
        });
        // Node numbers run from 1 to 10, while the rows of results are indexed from 0.
        Mesh().nmnnodes = 1;
        Mesh().nmxnodes = Mesh().nnodes;
        Mesh().NodeResults.assign(11, std::vector<double>(23, 0.0));
        Mesh().NodeResultsKode.assign(11, 1);
        for (int i = 0; i < Mesh().nnodes; ++i) {
            Mesh().NodeResults[std::size_t(i)][0] = value(i / 2);
            Mesh().NodeResults[std::size_t(i)][12] = value(i / 2);
        }
        // The cut runs along the middle of the plates from Y = 0 to 10. Four steps put its five
        // stations at 0, 2.5, 5, 7.5 and 10, right on the node columns, so the value at a station
        // is value(a) itself.
        View().CapCutStartY = 0.0;
        View().CapCutStartZ = 0.5;
        View().CapCutEndY = 10.0;
        View().CapCutEndZ = 0.5;
        View().CapCutNinc = 4;
        View().CapContourType = 0;
        View().CapContourSelected = 0;
    }
    // Three nodes numbered 10, 20, 30 with displacements 1, 2, 3 (times k
    // for the k-th value) and no plates.
    void ThreeNodes() {
        // Zero plates across leave a single row of 2 + 1 = 3 nodes, at Y = 0, 1 and 2.
        BuildGridCapMesh(Mesh(), 2, 0, [](int a, int) {
            return std::array<double, 3>{0.0, double(a), 0.0};
        });
        // The gaps keep a node's number apart from its position and its place in the count: node
        // 20 is at position 1 and is the second of three.
        Mesh().NodeIndex = {10, 20, 30};
        Mesh().nmnnodes = 10;
        Mesh().nmxnodes = 30;
        Mesh().NodeResults.assign(4, std::vector<double>(23, 0.0));
        Mesh().NodeResultsKode.assign(4, 1);
        for (std::size_t i = 0; i < 3; ++i)
            for (std::size_t k = 0; k < 23; ++k)
                Mesh().NodeResults[i][k] = double(i + 1) * double(k + 1);
    }
    static double Number(TDataEdit& field) { return field.Number(); }

private slots:
    // QtTest runs this once before the first init, so the tool windows are registered by the time
    // a view opens one.
    void initTestCase() { RegisterView3DToolWindows(); }

    void init() {
        GroupData = TGroupData::Create();
        GroupData->FLEXCAP = 1;
        GroupData->UseKipsLoading = 0;
        ShowMainAndView(QPoint(0, 0), QSize(1000, 700));
        fResults = std::make_unique<TTestSceneResults>();
    }
    void cleanup() {
        // The view closes first, so that its windows are gone before the results and the model
        // they show.
        CloseView();
        fResults.reset();
        ResetModel();
    }

    void theChartFollowsThePositionBothWays() {
        GroupData->SetSIUnits(true);
        Strip([](int a) { return a + 1.0; });
        TDlgCapSectionCut& w = Cut();
        QCOMPARE(w.StationSeries->count(), 5);
        // Station 2 lies at 2 * 10 / 4 = 5 along the cut, on node column 2, whose value is 2 + 1 =
        // 3.
        QCOMPARE(w.StationSeries->at(2), QPointF(5.0, 3.0));
        QCOMPARE(w.Label14->text(), QStringLiteral("10"));
        QCOMPARE(w.ValueAxis->titleText(), QStringLiteral("Displacement X (m)"));
        QCOMPARE(w.DistanceAxis->titleText(), QStringLiteral("S Location along cut line (m)"));

        // 3.75 is halfway between the stations at 2.5 and 5, so the value is halfway between 2 and
        // 3. The slider moves in whole hundredths of the length, and 37.5 becomes 38; the view
        // still keeps the typed 3.75 and not the 3.8 of the slider.
        w.PosDataEdit->setText(QStringLiteral("3.75"));
        QCOMPARE(Number(*w.ValueDataEdit), 2.5);
        QCOMPARE(w.MarkerSeries->count(), 1);
        QCOMPARE(w.TrackBarIncr->value(), 38);
        QCOMPARE(View().CapCutPosition, 3.75);

        // Now the slider leads: 50 hundredths of a length of 10 is position 5. It is read again at
        // the end because filling the position field must not move it.
        w.TrackBarIncr->setValue(50);
        QCOMPARE(Number(*w.PosDataEdit), 5.0);
        QCOMPARE(Number(*w.ValueDataEdit), 3.0);
        QCOMPARE(w.TrackBarIncr->value(), 50);

        // A position before the start of the cut has no value: the field shows 0, the marker goes
        // and the slider rests at its lower end.
        w.PosDataEdit->setText(QStringLiteral("-1"));
        QCOMPARE(Number(*w.ValueDataEdit), 0.0);
        QCOMPARE(w.MarkerSeries->count(), 0);
        QCOMPARE(w.TrackBarIncr->value(), 0);
    }

    void applyIsEnabledWhileAnyValueDiffersAndAppliesThemAll() {
        Strip([](int a) { return a + 1.0; });
        TRecordingMessageSink messages;
        TDlgCapSectionCut& w = Cut();
        QVERIFY(!w.ApplyButton->isEnabled());
        // Z leaves its value and comes back while Y still differs. The button has to stay enabled,
        // since it depends on the fields together and not on the one edited last.
        w.StartYDataEdit->setText(QStringLiteral("1"));
        w.StartZDataEdit->setText(QStringLiteral("0.7"));
        w.StartZDataEdit->setText(QStringLiteral("0.5"));
        QVERIFY(w.ApplyButton->isEnabled());
        w.StartYDataEdit->setText(QStringLiteral("0"));
        QVERIFY(!w.ApplyButton->isEnabled());
        // Refused entries keep what was typed before and the button's state.
        w.StartYDataEdit->setText(QStringLiteral("2"));
        w.StartZDataEdit->setText(QStringLiteral("1+"));
        w.NumberDataEdit->setText(QStringLiteral("0"));
        // Each refusal gives one message: the first for 1+, which is not a number, the second for
        // 0 steps. The 2 typed for Y still differs from the view's 0, so the button stays enabled.
        QCOMPARE(messages.Texts().size(), std::size_t(2));
        QCOMPARE(messages.Texts()[1], std::string(TSectionCutEdit::StepsRefused));
        QVERIFY(w.ApplyButton->isEnabled());
        w.StartZDataEdit->setText(QStringLiteral("0.25"));
        w.NumberDataEdit->setText(QStringLiteral("8"));
        // One click writes the fields to the view and to the copies whose names end in 0, the
        // untouched end Y among them. Eight steps give nine distances and nine stations.
        w.ApplyButton->click();
        QVERIFY(!w.ApplyButton->isEnabled());
        QCOMPARE(View().CapCutStartY, 2.0);
        QCOMPARE(View().CapCutStartY0, 2.0);
        QCOMPARE(View().CapCutStartZ, 0.25);
        QCOMPARE(View().CapCutStartZ0, 0.25);
        QCOMPARE(View().CapCutEndY0, 10.0);
        QCOMPARE(View().CapCutNinc, 8);
        QCOMPARE(View().CapCutDist.size(), std::size_t(9));
        QCOMPARE(w.StationSeries->count(), 9);
    }

    void theQuantityListFollowsTheType() {
        Strip([](int a) { return a + 1.0; });
        View().CapContourSelected = 5;
        View().CapContourInterType = 0;
        TDlgCapSectionCut& w = Cut();
        QCOMPARE(w.ComboBoxContourPlot->currentText(), QStringLiteral("Rotation Z"));
        QVERIFY(w.InterRadioGroup->isHidden());
        // The last quantity is already chosen, so Up has nowhere to go and the index stays at 5.
        w.SpinButtonComboBoxUp->click();
        QCOMPARE(w.ComboBoxContourPlot->currentIndex(), 5);
        // The list of type 2 ends at index 4, so the selection of 5 falls back to that. The view's
        // name and units have to change with it, or they would still describe the rotation.
        w.TypeButtons->button(2)->setChecked(true);
        QCOMPARE(w.ComboBoxContourPlot->currentText(), QStringLiteral("Force Qxz"));
        QCOMPARE(View().CapContourType, 2);
        QCOMPARE(View().CapContourSelected, 4);
        QCOMPARE(View().CapContourString, std::string("Force Qxz"));
        QCOMPARE(View().CapContourUnitsString, std::string("* lbs/ft *"));
        QVERIFY(!w.InterRadioGroup->isHidden());
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // signal is sent by hand. Down at index 0 then leaves the selection where it is.
        w.ComboBoxContourPlot->setCurrentIndex(0);
        emit w.ComboBoxContourPlot->activated(0);
        w.SpinButtonComboBoxDown->click();
        QCOMPARE(View().CapContourSelected, 0);
        QCOMPARE(w.ValueAxis->titleText(), QStringLiteral("Moment yy (lbs-in/ft)"));
        // Moment yy comes from column 12 of the results, which Strip fills as well; the last
        // station is on node column 4 and reads 4 + 1 = 5.
        QCOMPARE(w.StationSeries->at(4).y(), 5.0);
    }

    void theValueAxisAndTheLineTakeTheirFormatsAndColour_data() {
        QTest::addColumn<double>("largest");
        QTest::addColumn<bool>("exponent");
        // The two rows lie on either side of the size at which the labels change to exponents.
        QTest::newRow("2,000,000") << 2000000.0 << true;
        QTest::newRow("999,999.5") << 999999.5 << false;
    }
    void theValueAxisAndTheLineTakeTheirFormatsAndColour() {
        QFETCH(double, largest);
        QFETCH(bool, exponent);
        Strip([largest](int a) { return largest * a / 4.0; });
        TDlgCapSectionCut& w = Cut();
        const QStringList labels = w.ValueAxis->categoriesLabels();
        // With no labels at all the loop below would pass without comparing anything.
        QVERIFY(!labels.isEmpty());
        for (const QString& label : labels)
            QCOMPARE(label.contains(QStringLiteral("E+")), exponent);
        const int teal = w.LineColorComboBox->findText(QStringLiteral("Teal"));
        QCOMPARE(teal, 6);
        w.LineColorComboBox->setCurrentIndex(teal);
        emit w.LineColorComboBox->activated(teal);
        QCOMPARE(View().CapCutLineColor, 6);
        QCOMPARE(w.StationSeries->pen().color(), QColor(0x00, 0x80, 0x80));
        // This box governs CapCutHorGrid, the lines that belong to the value axis; those of the
        // distance axis have to stay.
        w.GridXCheckBox->setChecked(false);
        QVERIFY(!View().CapCutHorGrid);
        QVERIFY(!w.ValueAxis->isGridLineVisible());
        QVERIFY(w.DistanceAxis->isGridLineVisible());
    }

    void aCutOfLengthZeroHasNoSlider() {
        Strip([](int a) { return a + 1.0; });
        // Start and end now coincide. Position 3 lies beyond a cut of length 0 and is brought back
        // to 0, in the field and in the view, where node column 0 gives the value 1.
        View().CapCutEndY = 0.0;
        View().CapCutPosition = 3.0;
        TDlgCapSectionCut& w = Cut();
        QVERIFY(!w.TrackBarIncr->isEnabled());
        QCOMPARE(Number(*w.PosDataEdit), 0.0);
        QCOMPARE(Number(*w.ValueDataEdit), 1.0);
        QCOMPARE(View().CapCutPosition, 0.0);
    }

    void withoutCapResultsTheWindowsSayWhy() {
        Strip([](int a) { return a + 1.0; });
        // Set before the windows open. The node results themselves are all in place, so it is the
        // status alone that makes the windows show none.
        fResults->Status = 9;
        TDlgCapSectionCut& cut = Cut();
        QCOMPARE(cut.StationSeries->count(), 0);
        QCOMPARE(cut.ChartSectionCut->chart()->title().toStdString(), View().NoResultsText());
        // Two empty texts would also have compared equal, so the reason must have words.
        QVERIFY(!View().NoResultsText().empty());
        TDlgNodeResults& nodes = Nodes();
        QCOMPARE(nodes.NoResultsLabel->text().toStdString(), View().NoResultsText());
        QVERIFY(nodes.NoResultsLabel->isVisibleTo(&nodes));
        for (TDataEdit* field : nodes.Values)
            QVERIFY(field->text().isEmpty());
    }

    void closingTheCutWindowClearsItsFlag() {
        Strip([](int a) { return a + 1.0; });
        TDlgCapSectionCut& w = Cut();
        QVERIFY(View().CapSectionCutExists);
        w.Button3->click();
        QVERIFY(!View().CapSectionCutExists);
        QVERIFY(!Window<TDlgCapSectionCut>());
    }

    void theNodeFieldsFollowTheTypeAndUnits() {
        BuildGridCapMesh(Mesh(), 1, 1, [](int a, int b) {
            return std::array<double, 3>{0.0, double(a), double(b)};
        });
        Mesh().nmnnodes = 1;
        Mesh().nmxnodes = 4;
        // With 1.5 everywhere a field shows the same whichever column it reads; labels, units and
        // the choice of visible fields are what this test tells apart.
        Mesh().NodeResults.assign(5, std::vector<double>(23, 1.5));
        Mesh().NodeResultsKode.assign(5, 1);
        View().CapContourType = 2;
        TDlgNodeResults& w = Nodes();
        QVERIFY(w.TypeRadioGroup->isVisibleTo(&w));
        QCOMPARE(w.Values[0]->EditLabel()->text(), QStringLiteral("Moment yy (lbs-in/ft)"));
        QCOMPARE(w.Values[4]->EditLabel()->text(), QStringLiteral("Force Qxz (lbs/ft)"));
        // Type 2 has five quantities, so the sixth field is hidden; type 1 below brings it back.
        QVERIFY(!w.Values[5]->isVisibleTo(&w));
        QCOMPARE(Number(*w.Values[4]), 1.5);
        // The switch to kips is made while the window is open, and the change of type that follows
        // is where the fields have to take up the new units.
        GroupData->UseKipsLoading = 1;
        w.TypeButtons->button(1)->setChecked(true);
        QCOMPARE(View().CapContourType, 1);
        QCOMPARE(w.Values[0]->UnitsString(), QStringLiteral("F1"));
        QCOMPARE(w.Values[3]->UnitsString(), QStringLiteral("F1-L"));
        QVERIFY(w.Values[5]->isVisibleTo(&w));
    }

    void theNodeNumberWalksTheMesh() {
        ThreeNodes();
        Mesh().nelemns = 0;
        View().CapContourType = 3;
        TDlgNodeResults& w = Nodes();
        // Without plates only displacements and reactions are offered.
        QVERIFY(w.TypeBeamRadioGroup->isVisibleTo(&w));
        QVERIFY(!w.TypeRadioGroup->isVisibleTo(&w));
        // Type 3 is not offered here, so opening the window has put the view back to type 0.
        QCOMPARE(View().CapContourType, 0);
        QCOMPARE(w.EditHighlightPileField->text(), QStringLiteral("10"));
        QCOMPARE(w.Label14->text(), QStringLiteral("(1/3)"));
        w.EditHighlightPileField->setText(QStringLiteral("20"));
        // The selection holds the position in the mesh, not the node number: node 20 is at 1. Its
        // second value is (1 + 1) * (1 + 1) = 4.
        QCOMPARE(View().Selection.i_highlightFEMnode, 1);
        QCOMPARE(Number(*w.Values[1]), 4.0);
        w.SpinButtonHighlightPileUp->click();
        QCOMPARE(w.EditHighlightPileField->text(), QStringLiteral("30"));
        // A further step at the last node stays there and does not go round to the first.
        w.SpinButtonHighlightPileUp->click();
        QCOMPARE(w.EditHighlightPileField->text(), QStringLiteral("30"));
        QCOMPARE(w.Label14->text(), QStringLiteral("(3/3)"));
        QCOMPARE(View().Selection.i_highlightFEMnode, 2);
        // 40 lies above nmxnodes, so the entry changes nothing: node 30 keeps its highlight, its
        // count and its values.
        w.EditHighlightPileField->setText(QStringLiteral("40"));
        QCOMPARE(View().Selection.i_highlightFEMnode, 2);
        QCOMPARE(w.Label14->text(), QStringLiteral("(3/3)"));
        QCOMPARE(Number(*w.Values[0]), 3.0);
        // 25 lies within 10 to 30, but no node has that number. Unlike 40 it clears the highlight
        // and the fields.
        w.EditHighlightPileField->setText(QStringLiteral("25"));
        QCOMPARE(w.Label14->text(), QStringLiteral("(0/3)"));
        QCOMPARE(View().Selection.i_highlightFEMnode, -1);
        for (TDataEdit* field : w.Values)
            QVERIFY(field->text().isEmpty());
        // With no node highlighted Down begins at the first node, 10, and not at 20, the next
        // number below 25.
        w.SpinButtonHighlightPileDown->click();
        QCOMPARE(w.EditHighlightPileField->text(), QStringLiteral("10"));
        // A pick hands its node number over.
        IDialogWindow* window = View().CompanionWindow("DlgNodeResults");
        QVERIFY(window);
        window->SetField("EditHighlightPile", 20);
        QCOMPARE(w.EditHighlightPileField->text(), QStringLiteral("20"));
        QCOMPARE(View().Selection.i_highlightFEMnode, 1);
        w.CheckBox2->setChecked(true);
        QVERIFY(View().ShowPileCapNodeNumbers);
        // Closing also takes the highlight away, so that no node stays marked without its window.
        w.Button3->click();
        QCOMPARE(View().Selection.i_highlightFEMnode, -1);
        QVERIFY(!View().CapNodeResultsExists);
    }

    void aMeshWithoutNodesShowsNone() {
        TRecordingMessageSink messages;
        // Neither Strip nor ThreeNodes has run, so the mesh has no nodes.
        TDlgNodeResults& w = Nodes();
        QCOMPARE(w.Label14->text(), QStringLiteral("(0)"));
        w.SpinButtonHighlightPileUp->click();
        w.EditHighlightPileField->setText(QStringLiteral("1"));
        QCOMPARE(w.Label14->text(), QStringLiteral("(0)"));
        QCOMPARE(View().Selection.i_highlightFEMnode, -1);
        for (TDataEdit* field : w.Values)
            QVERIFY(field->text().isEmpty());
        // This is the only entry that brings a message: the 1 above is a number, though no node
        // has it, while x is not a number.
        w.EditHighlightPileField->setText(QStringLiteral("x"));
        QCOMPARE(messages.Texts().size(), std::size_t(1));
    }

    void theWindowsArePlacedInsideTheMainWindowUnclipped_data() {
        QTest::addColumn<bool>("si");
        QTest::addColumn<bool>("kips");
        QTest::newRow("pounds") << false << false;
        QTest::newRow("kips") << false << true;
        QTest::newRow("SI") << true << false;
    }
    void theWindowsArePlacedInsideTheMainWindowUnclipped() {
        QFETCH(bool, si);
        QFETCH(bool, kips);
        GroupData->SetSIUnits(si);
        GroupData->UseKipsLoading = kips ? 1 : 0;
        Strip([](int a) { return 1000.0 * a; });
        View().CapContourType = 3;
        const QRect screen = fMain->screen()->availableGeometry();
        // The placement checks below count on a screen of this size, so another size ends the test
        // here.
        QCOMPARE(screen.size(), QSize(1024, 768));
        const QRect frame = fMain->frameGeometry();
        // The braces evaluate in order, so the cut window opens first, and both windows are open
        // while each is checked.
        for (QWidget* w : std::initializer_list<QWidget*>{&Cut(), &Nodes()}) {
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QCOMPARE(ClippedControl(*w), QString());
            // For a top-level window Qt counts the frame in pos but not in size.
            const QRect placed(w->pos(), w->size());
            // A window larger than the main window cannot lie inside it and is held to the screen
            // instead.
            const bool fits = w->width() <= frame.width() && w->height() <= frame.height();
            QVERIFY2((fits ? frame : screen).contains(placed), qPrintable(w->objectName()));
            // Centred over the main window where it fits.
            if (fits)
                QVERIFY(std::abs(placed.center().x() - frame.center().x()) <= 20);
        }
    }
};

// On an offscreen screen of 1024 x 768.
int main(int argc, char** argv) {
    return RunOnOffscreenScreen<CapResultWindowsTest>(argc, argv, 1024, 768);
}
#include "CapResultWindowsTest.moc"
