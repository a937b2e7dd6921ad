// The pile and cap contour windows and the values format window over a view
// on the offscreen platform.

#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "model/ui/QtDialogWindow.h"
#include "support/GeometryGlWindow.h"
#include "support/RecordingMessageSink.h"
#include "support/TestSceneResults.h"
#include "support/ui/ClippedControls.h"
#include "support/ui/OffscreenScreen.h"
#include "tables/MainTables.h"
#include "view3d/CapScene.h"
#include "view3d/Dlg3DView.h"
#include "view3d/ui/CapContourPlotWindow.h"
#include "view3d/ui/CapResponseWindow.h"
#include "view3d/ui/ContourPlotWindow.h"
#include "view3d/ui/ToolWindows.h"
#include "view3d/ui/ValuesFormatWindow.h"
#include "view3d/ui/ViewWindowsFixture.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <memory>

// The tests write to the view, open a window over it and check both directions: that the window
// shows what the view holds, and that a change in a control reaches the view. The model and the
// view are made anew for each test, so settings such as ContourMin do not carry over.
class ToolWindowsTest : public QObject, TViewWindowsFixture {
    Q_OBJECT

    TDlgContourPlot& Pile() { return Open<TDlgContourPlot>(&TDlg3DView::ContourPlotWindow); }
    TDlgCapContourPlot& Cap() {
        return Open<TDlgCapContourPlot>(&TDlg3DView::CapContourPlotWindow);
    }
    TDlgProp& Format() { return Open<TDlgProp>(&TDlg3DView::OptionValuesWindow); }
    TDlgCapResponse& Response() { return Open<TDlgCapResponse>(&TDlg3DView::CapResponseWindow); }

private slots:
    void initTestCase() { RegisterView3DToolWindows(); }

    // The group data must exist before the main window and the view are shown over it.
    void init() {
        GroupData = TGroupData::Create();
        ShowMainAndView();
    }
    void cleanup() { CloseViewAndModel(); }

    void theRangeFieldsStayConsistentAndRefuseBadCounts() {
        TTestSceneResults results;
        TDlgContourPlot& w = Pile();
        w.CheckBoxContourPlot->setChecked(true);
        w.EditMinValue->setText(QStringLiteral("-50"));
        w.EditMaxValue->setText(QStringLiteral("50"));
        // Giving the count sets the increment: (50 - -50) / 4 = 25.
        w.EditNumberInc->setText(QStringLiteral("4"));
        QCOMPARE(w.EditIncValue->text(), QStringLiteral("25"));
        QCOMPARE(View().ContourInc, 25.0);
        QCOMPARE(View().ContourDiv, 4);
        w.EditMinValue->setText(QStringLiteral("0"));
        w.EditMaxValue->setText(QStringLiteral("100"));
        // Giving the increment sets the count: 100 / 40 = 2.5 becomes 2.
        w.EditIncValue->setText(QStringLiteral("40"));
        QCOMPARE(w.EditNumberInc->text(), QStringLiteral("2"));
        // 100 / 30 = 3.33 becomes 3, and the increment stays 30 instead of being stretched to
        // 33.3.
        w.EditIncValue->setText(QStringLiteral("30"));
        QCOMPARE(View().ContourDiv, 3);
        // 300 is wider than the whole range of 100, and 0 would give no finite count; the view
        // keeps its last good pair of 3 and 30.
        for (const char* refused : {"300", "0"}) {
            w.EditIncValue->setText(QString::fromLatin1(refused));
            QCOMPARE(View().ContourDiv, 3);
            QCOMPARE(View().ContourInc, 30.0);
        }
        // A count of 0 cannot divide the range, and 150 is above the highest count of 100.
        for (const char* refused : {"0", "150"}) {
            w.EditNumberInc->setText(QString::fromLatin1(refused));
            QCOMPARE(View().ContourDiv, 3);
            QCOMPARE(View().ContourInc, 30.0);
        }
        TRecordingMessageSink messages;
        // A lone minus sign is what the field holds while a negative number is being typed. It is
        // reported, and the view keeps its minimum and increment.
        w.EditMinValue->setText(QStringLiteral("-"));
        QCOMPARE(messages.Texts(), std::vector<std::string>{"'-' is not a valid floating point value"});
        QCOMPARE(View().ContourMin, 0.0);
        QCOMPARE(View().ContourInc, 30.0);
    }

    void theSpinButtonsStepOnTheLadder() {
        TTestSceneResults results;
        TDlgContourPlot& w = Pile();
        w.CheckBoxContourPlot->setChecked(true);
        w.EditMinValue->setText(QStringLiteral("0.7"));
        w.findChild<QToolButton*>(QStringLiteral("SpinButtonMinValueUp"))->click();
        QCOMPARE(w.EditMinValue->text(), QStringLiteral("0.8"));
        // QCOMPARE allows doubles a small relative difference, so a rounding error in the last
        // digits of the step does not matter.
        QCOMPARE(View().ContourMin, 0.8);
        w.findChild<QToolButton*>(QStringLiteral("SpinButtonMinValueDown"))->click();
        w.findChild<QToolButton*>(QStringLiteral("SpinButtonMinValueDown"))->click();
        // Two steps down from 0.8 in steps of 0.1.
        QCOMPARE(w.EditMinValue->text(), QStringLiteral("0.6"));
        w.EditNumberInc->setText(QStringLiteral("100"));
        w.findChild<QToolButton*>(QStringLiteral("SpinButtonNumberIncUp"))->click();
        // 100 is the highest count, so the arrow leaves it there.
        QCOMPARE(w.EditNumberInc->text(), QStringLiteral("100"));
        // The last quantity is the end of the list's spin button.
        w.ComboBoxContourPlot->setCurrentIndex(w.ComboBoxContourPlot->count() - 1);
        w.findChild<QToolButton*>(QStringLiteral("SpinButtonComboBoxUp"))->click();
        QCOMPARE(w.ComboBoxContourPlot->currentIndex(), w.ComboBoxContourPlot->count() - 1);
    }

    void theUnitsFollowTheModel() {
        Units(true, false, true);
        // Set before the window opens, which turns the stored index into an entry of its list.
        View().ContourSelected = 5;
        TDlgContourPlot& pile = Pile();
        QCOMPARE(pile.ComboBoxContourPlot->currentText(), QStringLiteral("Soil_Reaction"));
        QCOMPARE(pile.Label6->text(), QStringLiteral("* kN/m *"));
        // The window is closed and opened again, so that it loads the list and the index for the
        // changed model.
        pile.close();
        Units(false, false, false);
        View().ContourSelected = 14;
        TDlgContourPlot& pile3D = Pile();
        QCOMPARE(pile3D.ComboBoxContourPlot->currentText(), QStringLiteral("Total_Stress"));
        QCOMPARE(pile3D.Label6->text(), QStringLiteral("* lbs/in^2 *"));
        Units(true, false, false);
        // With the window left open, activating it is enough to bring in the new units.
        pile3D.FormActivate();
        QCOMPARE(pile3D.Label6->text(), QStringLiteral("* kN/m^2 *"));

        View().CapContourType = 2;
        View().CapContourSelected = 3;
        TDlgCapContourPlot& cap = Cap();
        QCOMPARE(cap.ComboBoxContourPlot->currentText(), QStringLiteral("Force Qxy"));
        QCOMPARE(cap.Label6->text(), QStringLiteral("* kN/m *"));
        Units(false, false, false);
        cap.TypeButtons->button(3)->setChecked(true);
        // After a click on a type button the cap list carries names with underscores, while
        // opening or activating the window fills it with blanks. The text to choose and the text
        // compared below therefore differ.
        Choose(*cap.ComboBoxContourPlot, QStringLiteral("Sigma_zz_Bottom"));
        cap.FormActivate();
        QCOMPARE(cap.ComboBoxContourPlot->currentText(), QStringLiteral("Sigma zz Bottom"));
        QCOMPARE(cap.Label6->text(), QStringLiteral("* psi *"));
    }

    // The view's refresh reloads the fields; the window's own writes run no
    // handler, so an increment the view holds is not recomputed.
    void theViewsRefreshReloadsTheFieldsWithoutApplyingThem() {
        TTestSceneResults results;
        TDlgContourPlot& w = Pile();
        View().ContourMin = 1;
        View().ContourMax = 3;
        View().ContourDiv = 2;
        // On purpose not the increment that fits: (3 - 1) / 2 is 1. A handler run by the window's
        // own writes would turn 0.7 into 1.
        View().ContourInc = 0.7;
        View().UpdateOtherWindows();
        QCOMPARE(w.EditMinValue->text(), QStringLiteral("1"));
        QCOMPARE(w.EditMaxValue->text(), QStringLiteral("3"));
        QCOMPARE(w.EditNumberInc->text(), QStringLiteral("2"));
        QCOMPARE(w.EditIncValue->text(), QStringLiteral("0.7"));
        QCOMPARE(View().ContourInc, 0.7);
        QCOMPARE(View().ContourDiv, 2);
    }

    void aFreshWindowOverAShownContourResetsTheRangeAndSwitchesOthersOff() {
        TTestSceneResults results;
        // All three displays are on before the window opens; the pile contour stays and the other
        // two have to go.
        View().ShowContourPlot = true;
        View().ShowCapContourPlot = true;
        View().ShowPushOverResults = true;
        View().ContourMin = -7;
        // Differs from the 10 expected below, so the check can tell a reset from a value left
        // alone.
        View().ContourDiv = 3;
        TDlgContourPlot& w = Pile();
        QVERIFY(w.CheckBoxContourPlot->isChecked());
        QVERIFY(!View().ShowCapContourPlot);
        QVERIFY(!View().ShowPushOverResults);
        QCOMPARE(View().ContourDiv, 10);
        QCOMPARE(w.EditNumberInc->text(), QStringLiteral("10"));
    }

    void slabForcesTakeAnIndexOfSixToTheirLast() {
        TTestSceneResults results;
        View().CapContourType = 0;
        // Index 5 is the sixth quantity of type 0, but type 2 has five, so the change of type
        // below has to bring it down to 4.
        View().CapContourSelected = 5;
        TDlgCapContourPlot& w = Cap();
        QCOMPARE(w.ComboBoxContourPlot->currentText(), QStringLiteral("Rotation Z"));
        w.TypeButtons->button(2)->setChecked(true);
        QCOMPARE(w.ComboBoxContourPlot->currentText(), QStringLiteral("Force_Qxz"));
        QCOMPARE(View().CapContourSelected, 4);
        QCOMPARE(View().CapContourString, std::string("Force_Qxz"));
        // Going back keeps the reduced index 4, so the fifth quantity is chosen and not the sixth
        // the test began with.
        w.TypeButtons->button(0)->setChecked(true);
        QCOMPARE(w.ComboBoxContourPlot->currentText(), QStringLiteral("Rotation_Y"));
    }

    void aStoredIndexOutsideTheListChoosesTheFirst() {
        Units(false, false, true);
        // Beyond the end of the shorter list for this model. The view's index has to change along
        // with the list, or the two would name different quantities.
        View().ContourSelected = 16;
        TDlgContourPlot& w = Pile();
        QCOMPARE(w.ComboBoxContourPlot->currentIndex(), 0);
        QCOMPARE(View().ContourSelected, 0);
    }

    void thePileContourSwitchesTheCapContourOffButNotTheOtherWay() {
        TTestSceneResults results;
        View().ShowCapContourPlot = true;
        TDlgContourPlot& pile = Pile();
        pile.CheckBoxContourPlot->setChecked(true);
        QVERIFY(View().ShowContourPlot);
        QVERIFY(!View().ShowCapContourPlot);
        pile.CheckBoxContourPlot->setChecked(false);
        // Switching the pile contour off does not bring back the cap contour it had switched off.
        QVERIFY(!View().ShowCapContourPlot);
        pile.CheckBoxContourPlot->setChecked(true);
        TDlgCapContourPlot& cap = Cap();
        // From this side nothing is switched off, so both contours are shown at the end.
        cap.CheckBoxContourPlot->setChecked(true);
        QVERIFY(View().ShowCapContourPlot);
        QVERIFY(View().ShowContourPlot);
    }

    void theInterpolationShowsForSlabResultsAndChangesTheLabels() {
        TTestSceneResults results;
        GroupData->FLEXCAP = 1;
        TCapMesh& m = CapModel().Mesh();
        CapScene::Clear(m);
        for (int n = 0; n < 4; ++n)
            CapScene::AddNode(m, 21 + n, 0.0, n, 0.0);
        CapScene::AddPlate(m, 11, {0, 1, 2, 3});
        m.NodeResults.assign(5, std::vector<double>(23, 1.0));
        m.NodeResultsKode.assign(5, 1);
        // Must match the four points each plate gets in the next assignment.
        m.nelemip = 4;
        m.ElemResults.assign(2, std::vector<std::vector<double>>(4, std::vector<double>(14, 2.0)));
        m.ElemResultsKode.assign(2, 1);
        // The mesh is built directly here, so the view's flags are given their one entry for the
        // single plate by hand.
        View().Selection.HiddenPlateFlags.assign(1, 0);
        View().Selection.SelectedPlateFlags.assign(1, 0);
        // 0 makes the label name a node, 1 a plate; the test goes from the first to the second.
        View().CapContourInterType = 0;
        TDlgCapContourPlot& w = Cap();
        w.CheckBoxContourPlot->setChecked(true);
        w.TypeButtons->button(1)->setChecked(true);
        // The choice of interpolation is hidden for type 1 and appears with type 3.
        QVERIFY(w.InterRadioGroup->isHidden());
        w.TypeButtons->button(3)->setChecked(true);
        QVERIFY(!w.InterRadioGroup->isHidden());
        w.CheckBoxOnlyMaxs->setChecked(true);
        QVERIFY2(w.Label8->text().contains(QStringLiteral(", Node: ")), qPrintable(w.Label8->text()));
        // Kept to show that changing the interpolation leaves the chosen quantity alone.
        const QString quantity = w.ComboBoxContourPlot->currentText();
        w.InterButtons->button(1)->setChecked(true);
        QCOMPARE(View().CapContourInterType, 1);
        QVERIFY2(w.Label8->text().contains(QStringLiteral(", Plate: ")), qPrintable(w.Label8->text()));
        QCOMPARE(w.ComboBoxContourPlot->currentText(), quantity);
    }

    void withoutResultsTheWindowsSayWhy() {
        TTestSceneResults results;
        results.Status = 0;
        TDlgContourPlot& w = Pile();
        QCOMPARE(w.Label8->text().toStdString(), View().NoResultsText());
        QVERIFY(!w.Label8->text().isEmpty());
    }

    void closingFreesTheWindowAndClearsItsFlag() {
        TDlgContourPlot& w = Pile();
        QVERIFY(View().ContourPlotExists);
        // The window is gone after this click, so w must not be used any more; Window() finds
        // none.
        w.Button3->click();
        QVERIFY(!View().ContourPlotExists);
        QVERIFY(!Window<TDlgContourPlot>());
        // Opening once more has to make a new window and set the flag again.
        Pile();
        QVERIFY(View().ContourPlotExists);
        QVERIFY(Window<TDlgContourPlot>());
    }

    void theValuesFormatSetsTheViewsLabels() {
        TRecordingMessageSink messages;
        TDlgProp& w = Format();
        // In the first mode the digits cannot be typed, yet the arrows are enabled and setText
        // still works from code.
        QVERIFY(!w.EditDigits->isEnabled());
        QVERIFY(w.SpinButtonNumberDown->isEnabled());
        w.EditDigits->setText(QStringLiteral("1"));
        // The down arrow stops at 1, although 0 is accepted as an entry further down.
        w.SpinButtonNumberDown->click();
        QCOMPARE(w.EditDigits->text(), QStringLiteral("1"));
        w.EditDigits->setText(QStringLiteral("10"));
        // The up arrow stops at 10, the upper limit of the entry.
        w.SpinButtonNumberUp->click();
        QCOMPARE(View().i_numberdigits, 10);
        w.RadioButton2->setChecked(true);
        QVERIFY(w.EditDigits->isEnabled());
        w.EditDigits->setText(QStringLiteral("0"));
        // With no decimals 12.75 is rounded to 13.
        QCOMPARE(View().GetValueLabel(12.75), std::string("13"));
        w.RadioButton3->setChecked(true);
        // The third mode writes an exponent: 1.275E+01 without decimals is 1E+01.
        QCOMPARE(View().GetValueLabel(12.75), std::string("1E+01"));
        QVERIFY(messages.Texts().empty());
        // One step outside each end of the range; each is reported once and the view keeps the 0
        // from before.
        for (const char* refused : {"11", "-1"}) {
            w.EditDigits->setText(QString::fromLatin1(refused));
            QCOMPARE(View().i_numberdigits, 0);
        }
        QCOMPARE(messages.Texts(),
                 std::vector<std::string>(2, "The number of decimals must be from 0 to 10."));
        w.RadioButton1->setChecked(true);
        QCOMPARE(View().i_numbermode, 0);
        QVERIFY(!w.EditDigits->isEnabled());
    }

    void theWindowsOpenInsideTheMainWindow_data() {
        QTest::addColumn<QSize>("mainSize");
        QTest::newRow("1280 x 800") << QSize(1280, 800);
        QTest::newRow("800 x 600") << QSize(800, 600);
    }
    void theWindowsOpenInsideTheMainWindow() {
        QFETCH(QSize, mainSize);
        const QRect screen = fMain->screen()->availableGeometry();
        fMain->resize(mainSize);
        // Pushes the main window against the right edge of the screen, where a window placed too
        // far right would leave the screen. QRect's right() is one less than left plus width,
        // hence the + 1: a frame 1280 wide on a screen 1920 wide starts at 640.
        fMain->move(screen.right() + 1 - fMain->frameGeometry().width(), screen.top());
        const QRect frame = fMain->frameGeometry();
        for (QWidget* w : std::initializer_list<QWidget*>{&Pile(), &Cap(), &Format(), &Response()}) {
            const QRect placed(w->pos(), w->size());
            const bool fits = w->width() <= frame.width() && w->height() <= frame.height();
            // A window too large for the main window's frame has to be inside the screen instead.
            QVERIFY2((fits ? frame : screen).contains(placed), qPrintable(w->objectName()));
            w->close();
        }
        // A window larger than the main window's frame stays on its screen.
        TToolWindow big("Big", QStringLiteral("Big"), &T3DViewRecord::RotateViewExists);
        big.resize(frame.width() + 100, 300);
        // The frame ends at the screen's right edge, so this window, 100 wider and starting 50
        // further right, sticks out by 150 until it is moved.
        big.move(frame.left() + 50, frame.top());
        KeepInsideMainWindow(big);
        QVERIFY(screen.contains(QRect(big.pos(), big.size())));
    }

    void noTextIsClipped_data() { UnitSystemRows(); }
    void noTextIsClipped() {
        TTestSceneResults results;
        UseRowUnits();
        // Set before the windows open, since they take their state from the view.
        View().ShowContourPlot = true;
        View().ShowCapContourPlot = true;
        // The type for which the cap window also shows the choice of interpolation, so those texts
        // are measured too.
        View().CapContourType = 3;
        for (QWidget* w : std::initializer_list<QWidget*>{&Pile(), &Cap(), &Format(), &Response()}) {
            // Sizes are measured once the window is exposed, when its layout has been applied.
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QCOMPARE(ClippedControl(*w), QString());
            QVERIFY(w->width() >= 200);
        }
    }
};

// On an offscreen screen larger than the main windows of the tests.
int main(int argc, char** argv) {
    return RunOnOffscreenScreen<ToolWindowsTest>(argc, argv, 1920, 1080);
}
#include "ToolWindowsTest.moc"
