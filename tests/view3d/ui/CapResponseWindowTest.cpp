// The pile-head response window over a view on the offscreen platform: its
// quantity list by axes and model, the spin buttons, the factor fields and
// the texts it shows.

#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "model/ui/QtDialogWindow.h"
#include "support/GeometryGlWindow.h"
#include "support/RecordingMessageSink.h"
#include "support/TestSceneResults.h"
#include "support/TopViewModel.h"
#include "support/ui/OffscreenScreen.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "view3d/Dlg3DView.h"
#include "view3d/ui/CapResponseWindow.h"
#include "view3d/ui/ToolWindows.h"
#include "view3d/ui/ViewWindowsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <memory>

// Works through the window's controls and compares its texts with the view's state. The pile
// results come from tables filled by ThreePiles, so the extremes shown can be worked out by hand.
class CapResponseWindowTest : public QObject, TViewWindowsFixture {
    Q_OBJECT

    std::unique_ptr<TTestSceneResults> fResults;

    // Hides the template of the same name in the fixture, so the call has to name the base class.
    TDlgCapResponse& Open() {
        return TViewWindowsFixture::Open<TDlgCapResponse>(&TDlg3DView::CapResponseWindow);
    }
    // Three 3-D piles with head results and, when asked, reduction factors.
    void ThreePiles(bool factors) {
        // Built from the bottom up: a section, a pile type that uses section 1, then the piles.
        SetSectionDiameters({24.0});
        SetPileTypeSections({1});
        SetPiles3D({{0.0, 0.0}, {10.0, 0.0}, {20.0, 0.0}});
        const TMainTables& t = MainTables();
        // One row for each pile; the row index plus 1 is the pile number the labels show.
        for (TGridTable* table : {t.PileDispl, t.PileForces, t.PileDispGlobal, t.PIleForcesGlobal})
            table->SetRowCount(3);
        t.RedFactors->SetRowCount(factors ? 3 : 0);
        for (int i = 0; i < 3; ++i) {
            // Gives 0.1, 0.2 and 0.3, so the largest is at pile 3 and the smallest at pile 1.
            t.PileDispl->SetFloatValue(0, i, 0.1 * (i + 1));
            // Gives 0.5, 0.9 and 0.5: the largest is at pile 2, and piles 1 and 3 tie for the
            // smallest.
            if (factors)
                t.RedFactors->SetFloatValue(0, i, i == 1 ? 0.9 : 0.5);
        }
    }
    // setChecked raises toggled but not clicked, so the window has to react to the change of state
    // itself.
    static void Choose(QRadioButton& button) { button.setChecked(true); }

private slots:
    void initTestCase() { RegisterView3DToolWindows(); }

    void init() {
        GroupData = TGroupData::Create();
        for (TGridTable* table : {MainTables().PileGroup2D, MainTables().Pile2DXY,
                                  MainTables().PileGroup3D, MainTables().Pile3Dxyzt})
            table->SetRowCount(0);
        ShowMainAndView();
        fResults = std::make_unique<TTestSceneResults>();
    }
    void cleanup() {
        fResults.reset();
        CloseView();
        const TMainTables& t = MainTables();
        for (TGridTable* table :
             {t.PileDispl, t.PileForces, t.PileDispGlobal, t.PIleForcesGlobal, t.RedFactors}) {
            // Emptied first so that no value from ThreePiles stays behind, then given back its
            // least number of rows.
            table->SetRowCount(0);
            table->SetRowCount(table->MinRows());
        }
        ResetModel();
    }

    void theAxesChooseTheListAndKeepTheIndex_data() {
        QTest::addColumn<bool>("twoD");
        QTest::addColumn<QString>("first");
        QTest::newRow("3-D") << false << QStringLiteral("Axial Displacement x");
        QTest::newRow("2-D") << true << QStringLiteral("Axial Displacement");
    }
    void theAxesChooseTheListAndKeepTheIndex() {
        QFETCH(bool, twoD);
        QFETCH(QString, first);
        // Set before the window opens, as the list of quantities depends on the kind of model.
        GroupData->K2D3D = twoD ? 2 : 3;
        TDlgCapResponse& w = Open();
        w.CheckBoxCapResponse->setChecked(true);
        Choose(*w.RedFactorsRadioButton);
        QCOMPARE(w.ComboBoxType->count(), 3);
        w.ComboBoxType->setCurrentIndex(1);
        // setCurrentIndex does not raise activated, which Qt keeps for a choice by the user, so
        // the test raises it.
        emit w.ComboBoxType->activated(1);
        QCOMPARE(w.ComboBoxType->currentText(), QStringLiteral("P-Factor"));
        Choose(*w.GlobalAxesRadioButton);
        // Index 1 is kept when the list changes: the P-Factor of one list becomes the axial
        // displacement of the other.
        QCOMPARE(w.ComboBoxType->currentText(), first);
        QCOMPARE(View().CapResponseSelected, 1);
        QCOMPARE(View().LocalCapResponse, 1);
        QCOMPARE(w.Label6->text(), QStringLiteral("* in *"));
    }

    void aQuantityBeyondTheFactorsIsLimitedToTheLast() {
        TDlgCapResponse& w = Open();
        w.CheckBoxCapResponse->setChecked(true);
        Choose(*w.GlobalAxesRadioButton);
        w.ComboBoxType->setCurrentIndex(12);
        emit w.ComboBoxType->activated(12);
        QCOMPARE(w.ComboBoxType->currentText(), QStringLiteral("Moment z"));
        Choose(*w.RedFactorsRadioButton);
        QCOMPARE(w.ComboBoxType->currentText(), QStringLiteral("Y-factor"));
        // The list of factors has 3 entries, so index 12 is cut to 2, the last one.
        QCOMPARE(View().CapResponseSelected, 2);
        // The factors have no unit, so the label is empty.
        QCOMPARE(w.Label6->text(), QString());
        // A stored index beyond the list is limited on activation too.
        w.close();
        View().LocalCapResponse = 0;
        GroupData->K2D3D = 2;
        // Written to the view while the window is closed, so no control could have limited it. The
        // 2-D list ends at index 6.
        View().CapResponseSelected = 20;
        TDlgCapResponse& again = Open();
        QCOMPARE(again.ComboBoxType->currentText(), QStringLiteral("Moment"));
        QCOMPARE(View().CapResponseSelected, 6);
    }

    void theListSpinStopsAtEitherEnd() {
        TDlgCapResponse& w = Open();
        w.CheckBoxCapResponse->setChecked(true);
        const int last = w.ComboBoxType->count() - 1;
        w.ComboBoxType->setCurrentIndex(last);
        emit w.ComboBoxType->activated(last);
        QCOMPARE(w.ComboBoxType->currentText(), QStringLiteral("Resultant y,z Bending Moment"));
        // Down moves towards the end of the list and up towards its start, as the entries appear
        // on screen. At an end the click changes nothing and does not wrap round.
        w.SpinButtonComboBoxDown->click();
        QCOMPARE(w.ComboBoxType->currentIndex(), last);
        w.SpinButtonComboBoxUp->click();
        QCOMPARE(w.ComboBoxType->currentIndex(), last - 1);
        QCOMPARE(View().CapResponseSelected, last - 1);
        w.ComboBoxType->setCurrentIndex(0);
        w.SpinButtonComboBoxUp->click();
        QCOMPARE(w.ComboBoxType->currentIndex(), 0);
        w.SpinButtonComboBoxDown->click();
        QCOMPARE(View().CapResponseSelected, 1);
    }

    void theFactorsStepAndRefuseWhatIsNotANumber() {
        TDlgCapResponse& w = Open();
        w.CheckBoxBarPlot->setChecked(true);
        QVERIFY(w.EditLenghtFactor->isEnabled());
        w.EditLenghtFactor->setText(QStringLiteral("0"));
        QCOMPARE(View().BarLenghtFactor, 0.0);
        // A typed 0 is accepted, but the buttons leave it for 1 in either direction. From 1 the
        // down button goes on to 0.9.
        w.SpinButtonLenghtFactorUp->click();
        QCOMPARE(View().BarLenghtFactor, 1.0);
        w.EditLenghtFactor->setText(QStringLiteral("0"));
        w.SpinButtonLenghtFactorDown->click();
        QCOMPARE(View().BarLenghtFactor, 1.0);
        w.SpinButtonLenghtFactorDown->click();
        QCOMPARE(w.EditLenghtFactor->text(), QStringLiteral("0.9"));
        w.SpinButtonWidthFactorUp->click();
        QCOMPARE(View().BarWidthFactor, 0.3);
        TRecordingMessageSink messages;
        w.EditLenghtFactor->setText(QStringLiteral("1.2.3"));
        QCOMPARE(messages.Texts(),
                 std::vector<std::string>{"'1.2.3' is not a valid floating point value"});
        // The refused text leaves the last good factor in the view.
        QCOMPARE(View().BarLenghtFactor, 0.9);
        w.EditLenghtFactor->clear();
        // An empty field, as between deleting and typing, does not count as 0.
        QCOMPARE(View().BarLenghtFactor, 0.9);
        w.CheckBoxBarPlot->setChecked(false);
        QVERIFY(!w.EditLenghtFactor->isEnabled() && !w.SpinButtonWidthFactorUp->isEnabled());
    }

    void theLabelsShowTheExtremesOrSayWhyNot() {
        ThreePiles(false);
        TDlgCapResponse& w = Open();
        w.CheckBoxCapResponse->setChecked(true);
        w.CheckBoxValues->setChecked(true);
        w.CheckBoxOnlyMaximums->setChecked(true);
        // The extremes of the 0.1, 0.2 and 0.3 set by ThreePiles, each with its pile number.
        QCOMPARE(w.Label8->text(), QStringLiteral("Max: 0.3, Pile: 3"));
        QCOMPARE(w.Label9->text(), QStringLiteral("Min: 0.1, Pile: 1"));
        w.CheckBoxOnlyMaximums->setChecked(false);
        QVERIFY(w.Label8->text().isEmpty() && w.Label9->text().isEmpty());
        w.CheckBoxOnlyMaximums->setChecked(true);
        // Filter 2 with nothing selected: no pile.
        Choose(*w.RadioButtonSelectedPiles);
        QVERIFY(w.Label8->text().isEmpty() && w.Label9->text().isEmpty());
        Choose(*w.RadioButtonAllPiles);
        Choose(*w.RedFactorsRadioButton);
        // The results are there but the table of factors has no rows, so the first label gives the
        // reason and the second stays empty.
        QCOMPARE(w.Label8->text(), QStringLiteral("No reduction factors in these results"));
        QVERIFY(w.Label9->text().isEmpty());
        fResults->Status = 0;
        // The changed status is noticed when the labels are made again, which choosing other axes
        // brings about.
        Choose(*w.LocalAxesRadioButton);
        QCOMPARE(w.Label8->text().toStdString(), View().NoResultsText());
        QVERIFY(!w.Label8->text().isEmpty());
    }

    void theFactorsOfTheResultsAreShown() {
        ThreePiles(true);
        // The view is set up before the window opens, so the window has to take its list and
        // labels from the view without a click.
        View().LocalCapResponse = 2;
        View().ShowValuesCapResponseMaximums = true;
        View().ShowCapResponse = true;
        TDlgCapResponse& w = Open();
        QCOMPARE(w.ComboBoxType->currentText(), QStringLiteral("P-Factor"));
        QCOMPARE(w.Label8->text(), QStringLiteral("Max: 0.9, Pile: 2"));
        // Of the two piles with 0.5 the first is named.
        QCOMPARE(w.Label9->text(), QStringLiteral("Min: 0.5, Pile: 1"));
    }

    void theSwitchEnablesTheControlsAndEndsThePushOverDisplay() {
        TDlgCapResponse& w = Open();
        QVERIFY(!w.ComboBoxType->isEnabled() && !w.CheckBoxBarPlot->isEnabled());
        View().ShowPushOverResults = true;
        w.CheckBoxCapResponse->setChecked(true);
        QVERIFY(View().ShowCapResponse);
        // The push-over display and the pile-head response exclude each other, and ticking this
        // box turns the former off.
        QVERIFY(!View().ShowPushOverResults);
        QVERIFY(w.ComboBoxType->isEnabled() && w.LocalAxesRadioButton->isEnabled());
        // Compared with the other box, as this one is of use just while values are shown and the
        // starting state is not fixed here.
        QCOMPARE(w.CheckBoxOnlyMaximums->isEnabled(), w.CheckBoxValues->isChecked());
        w.CheckBoxValues->setChecked(false);
        QVERIFY(!w.CheckBoxOnlyMaximums->isEnabled());
        w.CheckBoxPileNumbers->setChecked(true);
        QVERIFY(View().ShowPileNumbers);
        w.close();
        QVERIFY(!View().CapResponseExists);
        // The response stays on after the window closed.
        QVERIFY(View().ShowCapResponse);
    }

    void theUnitsFollowTheModel() {
        GroupData->SetSIUnits(true);
        View().CapResponseSelected = 13;
        TDlgCapResponse& w = Open();
        QCOMPARE(w.ComboBoxType->currentText(), QStringLiteral("Resultant y,z Lateral Displacement"));
        QCOMPARE(w.Label6->text(), QStringLiteral("* m *"));
        GroupData->SetSIUnits(false);
        GroupData->UseKipsLoading = 1;
        // The units were changed behind the open window, so it is activated to take them up.
        w.FormActivate();
        w.ComboBoxType->setCurrentIndex(15);
        emit w.ComboBoxType->activated(15);
        QCOMPARE(w.Label6->text(), QStringLiteral("* kips-in *"));
    }

    void theWindowOpensAtThreeQuartersAcrossAndHalfDown() {
        fMain->move(0, 0);
        TDlgCapResponse& w = Open();
        const QRect main = fMain->geometry();
        const QPoint centre = w.geometry().center();
        // The left edge is added, so the check holds wherever the main window ends up. The 2
        // pixels allow for rounding in the centre and the division.
        QVERIFY2(std::abs(centre.x() - (main.left() + 3 * main.width() / 4)) <= 2,
                 qPrintable(QString::number(centre.x())));
        QVERIFY2(std::abs(centre.y() - (main.top() + main.height() / 2)) <= 2,
                 qPrintable(QString::number(centre.y())));
        QVERIFY(w.width() >= TDlgCapResponse::ClientWidth);
        QVERIFY(w.height() >= TDlgCapResponse::ClientHeight);
    }
};

// On an offscreen screen larger than the main window of the tests.
int main(int argc, char** argv) {
    return RunOnOffscreenScreen<CapResponseWindowTest>(argc, argv, 1920, 1080);
}
#include "CapResponseWindowTest.moc"
