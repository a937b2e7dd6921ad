/*
 * Drives the main window's option commands against the global GroupData and MainTables and checks
 * model codes, table rows, menu ticks, messages and the changed mark. Each test shows its window
 * first and only then sets up the model, either by hand or from a file. Answers to message boxes
 * and clicks for modal dialogs are prepared before the command runs, because the command does not
 * return until they are given. Where a test looks at the changed mark, it clears it first, so a
 * set mark comes from the commands under test.
 */
#include "app/ModelSummary.h"
#include "app/ui/MainForm.h"
#include "model/GrpData.h"
#include "support/TempDir.h"
#include "support/ui/DialogInput.h"
#include "support/ui/MainFormTestCase.h"
#include "tables/MainTables.h"

#include <QAbstractButton>
#include <QAction>
#include <QTest>
#include <filesystem>

namespace {

// A failed QVERIFY here records the failure and leaves only this helper; the calling test goes on
// with its next line.
void Run(TMainForm& form, const char* command) {
    QVERIFY(form.Commands().Run(command, command));
}

// A 3-D model with a flexible cap and, when piles, two piles entered.
// Clicks the named buttons of the modal dialog once it shows, the last one
// closing it; each on its caption, which a radio wider than it needs.
void WhenModalClick(const QStringList& buttons, bool& seen) {
    // The names are captured by value, since the caller's temporary list is gone by the time the
    // dialog shows. The flag is captured by reference and must outlive the command that opens the
    // dialog.
    WhenModal([buttons, &seen](QWidget* modal) {
        seen = true;
        for (const QString& name : buttons)
            if (auto* button = modal->findChild<QAbstractButton*>(name))
                QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    });
}

// True only when all six columns are visible: 7 and 8 of the 2-D grid and 8 to 11 of the 3-D grid.
// One hidden column is enough for false.
bool MultiplierColumnsShown() {
    const TMainTables& t = MainTables();
    bool shown = true;
    for (int col : {7, 8})
        shown = shown && t.PileGroup2D->Columns(col).Visible();
    for (int col : {8, 9, 10, 11})
        shown = shown && t.PileGroup3D->Columns(col).Visible();
    return shown;
}

// Sets the codes and the grids together so that they agree: two piles give NPILEST 2 and two rows
// in both 3-D grids, no piles give 0 and a single row. The 2-D grids get one row each, so that a
// later count of 0 shows they were emptied.
void MakeThreeD(bool piles) {
    TGroupData& m = *GroupData;
    m.K2D3D = 3;
    m.FLEXCAP = 1;
    m.KodeNpile = piles;
    m.NPILEST = piles ? 2 : 0;
    TMainTables& t = MainTables();
    t.PileGroup3D->SetRowCount(piles ? 2 : 1);
    t.Pile3Dxyzt->SetRowCount(piles ? 2 : 1);
    t.PileGroup2D->SetRowCount(1);
    t.Pile2DXY->SetRowCount(1);
}

} // namespace

class MainFormOptionsMenuTest : public TMainFormTestCase {
    Q_OBJECT

private slots:
    // Without piles there is no layout to convert, so no question may appear: the flexible cap
    // turns rigid and the single row of each 2-D grid goes.
    void twoDWithoutPilesSwitchesSilentlyToAnEmptyRigidModel() {
        TShownMainForm shown;
        MakeThreeD(false);
        shown.Form.SetDataChanged(false);
        Run(shown.Form, "Options2D");
        QVERIFY(shown.Messages.Texts().empty());
        QCOMPARE(GroupData->K2D3D, 2);
        QCOMPARE(GroupData->FLEXCAP, 0);
        QCOMPARE(MainTables().PileGroup2D->RowCount(), 0);
        QCOMPARE(MainTables().Pile2DXY->RowCount(), 0);
        QVERIFY(shown.Form.DataChanged());
    }

    void cancellingTheTwoDConversionKeepsTheModel() {
        TShownMainForm shown;
        MakeThreeD(true);
        shown.Form.SetDataChanged(false);
        // The answer has to wait in the queue before the command runs, because the question is
        // asked inside the command.
        shown.Messages.QueueAnswer(TMessageAnswer::Cancel);
        Run(shown.Form, "Options2D");
        QCOMPARE(shown.Messages.Texts().size(), std::size_t{1});
        QVERIFY(shown.Messages.Texts()[0].starts_with(
            "Do you want to convert your current 3D pile layout to a 2D layout?"));
        QCOMPARE(GroupData->K2D3D, 3);
        QCOMPARE(GroupData->FLEXCAP, 1);
        QCOMPARE(MainTables().PileGroup3D->RowCount(), 2);
        // A cancelled conversion must not even mark the model changed, in addition to leaving
        // codes and rows alone.
        QVERIFY(!shown.Form.DataChanged());
    }

    // The count of the sub-groups is what the saved file gives back.
    void twoDConversionCountsItsSubGroups() {
        TTempDir dir;
        const std::string model = dir.File("model.tv12d");
        // The test saves over the file it opened, so it works on a copy and leaves the shared
        // fixture as it was.
        std::filesystem::copy_file(FixturePath("model/fixtures/Version9SI3D.tv12d"), model);
        TShownMainForm shown;
        shown.Form.OpenFileName(model, false);
        // Piles 1 and 3 in one row along Z, pile 2 in another.
        TGridTable& heads = *MainTables().Pile3Dxyzt;
        // Column comes first, then row, both from 0: pile 3 (row 2) takes the column 1 value of
        // pile 1 (row 0). Piles 1 and 3 then form one sub-group and pile 2 the other, which gives
        // the count of 2 expected below.
        heads.SetFloatValue(1, 2, heads.GetFloatValue(1, 0));
        shown.Messages.QueueAnswer(TMessageAnswer::Yes);
        Run(shown.Form, "Options2D");
        QCOMPARE(GroupData->K2D3D, 2);
        QCOMPARE(MainTables().PileGroup2D->RowCount(), 2);
        QCOMPARE(GroupData->NPILESG, 2);
        const std::string summary = ModelSummaryText(*GroupData);
        // The carriage return right after the number pins the whole value; without it a count of
        // 20 would match as well.
        QVERIFY2(summary.find("Number of Pile Groups               : 2\r") != std::string::npos,
                 summary.c_str());
        shown.Form.FileSaveClick();
        shown.Form.OpenFileName(model, false);
        QCOMPARE(GroupData->NPILESG, 2);
        // Comparing the whole text also catches any other summary line that saving and reopening
        // would alter.
        QCOMPARE(ModelSummaryText(*GroupData), summary);
    }

    void threeDWithoutConversionLeavesOneEmptyPileRow() {
        TShownMainForm shown;
        GroupData->K2D3D = 2;
        // Starts from counts that differ from the expected ones, 5 piles and 4 rows, so the 0 and
        // the single row at the end must come from the command.
        GroupData->KodeNpile = true;
        GroupData->NPILEST = 5;
        MainTables().PileGroup3D->SetRowCount(4);
        shown.Messages.QueueAnswer(TMessageAnswer::No);
        Run(shown.Form, "Options3D");
        QCOMPARE(GroupData->K2D3D, 3);
        QCOMPARE(MainTables().PileGroup3D->RowCount(), 1);
        QCOMPARE(MainTables().Pile3Dxyzt->RowCount(), 1);
        QVERIFY(!GroupData->KodeNpile);
        QCOMPARE(GroupData->NPILEST, 0);
        QVERIFY(MainTables().SoilMove->Columns(2).Visible());
    }

    void siUnitsTwiceStaysSI() {
        TShownMainForm shown;
        shown.Form.SetDataChanged(false);
        // The second trigger is the point: choosing the units already in force must not switch
        // back to the others.
        for (int i = 0; i < 2; ++i)
            shown.Form.MenuItem(QStringLiteral("SIUnits"))->trigger();
        QVERIFY(GroupData->SIUnits());
        // The default for new work follows the choice: 2 stands for SI units, 1 for English ones,
        // as the end of the test shows.
        QCOMPARE(shown.Form.Settings.DefSIUnits, 2);
        QVERIFY(shown.Form.DataChanged());
        Run(shown.Form, "OptionsUnits");
        QVERIFY(shown.Form.MenuItem(QStringLiteral("SIUnits"))->isChecked());
        // Run takes two names, and here they differ: the command is EnglishUnits, while the second
        // name is that of a tool button.
        QVERIFY(shown.Form.Commands().Run("EnglishUnits", "UnitsENToolButton"));
        QVERIFY(!GroupData->SIUnits());
        QCOMPARE(shown.Form.Settings.DefSIUnits, 1);
    }

    void theChosenCapTypeAndSolverStay() {
        TShownMainForm shown;
        GroupData->K2D3D = 3;
        GroupData->FLEXCAP = 0;
        GroupData->KODERIGID = 0;
        shown.Form.SetDataChanged(false);
        // The rigid cap and the penalty solver are already in force (both codes 0), so choosing
        // them again must leave the model unmarked.
        Run(shown.Form, "RigidCapOption");
        Run(shown.Form, "PenaltyRigid");
        QCOMPARE(GroupData->FLEXCAP, 0);
        QCOMPARE(GroupData->KODERIGID, 0);
        QVERIFY(!shown.Form.DataChanged());
        Run(shown.Form, "LagrangeMultiplier");
        QCOMPARE(GroupData->KODERIGID, 1);
        Run(shown.Form, "FlexibleCapOption");
        QCOMPARE(GroupData->FLEXCAP, 1);
        QVERIFY(shown.Messages.Texts().empty());
        QVERIFY(shown.Form.DataChanged());

        // With cap nodes present the switch to a rigid cap asks first. The answer No keeps FLEXCAP
        // at 1, and this is the only message of the test, the switch to the flexible cap having
        // asked nothing.
        GroupData->NNODESC = 4;
        shown.Messages.QueueAnswer(TMessageAnswer::No);
        Run(shown.Form, "RigidCapOption");
        QCOMPARE(GroupData->FLEXCAP, 1);
        QCOMPARE(shown.Messages.Texts().size(), std::size_t{1});
        Run(shown.Form, "PileCapType");
        QVERIFY(shown.Form.MenuItem(QStringLiteral("FlexibleCapOption"))->isChecked());
    }

    // Codes the file stores mark the model changed, those the file format
    // once left unmarked included.
    void optionSwitchesMarkTheModelChanged() {
        TShownMainForm shown;
        GroupData->ILAYERING = 0;
        for (const char* item : {"UseLayeringCorrection", "OptionsALRF", "OptionsPrint",
                                 "OptionsGroupReductionFactor2", "BatterPilesOption"}) {
            // Cleared for each item, otherwise the mark left by the first would let the rest pass.
            shown.Form.SetDataChanged(false);
            shown.Form.MenuItem(QString::fromLatin1(item))->trigger();
            QVERIFY2(shown.Form.DataChanged(), item);
        }
        QCOMPARE(GroupData->ILAYERING, 1);
        Run(shown.Form, "OptionsMenu");
        QVERIFY(shown.Form.MenuItem(QStringLiteral("UseLayeringCorrection"))->isChecked());
        QVERIFY(shown.Form.MenuItem(QStringLiteral("DonotUseifSoilofSameType"))->isEnabled());
    }

    // The choice of no more than 20 active curves reaches every result graph.
    void limitingTheActiveCurvesReachesTheGraphs() {
        TShownMainForm shown;
        // The limit is on at the start, so the first run turns it off and the second turns it on
        // again. Four graphs are sampled for the setting.
        QVERIFY(shown.Form.Settings.LimitActivePlots);
        QVERIFY(shown.Form.Graphs.XMPlot.LimitActive());
        Run(shown.Form, "OptionsLimitActivePlots");
        QVERIFY(!shown.Form.Settings.LimitActivePlots);
        QVERIFY(!shown.Form.Graphs.XMPlot.LimitActive());
        QVERIFY(!shown.Form.Graphs.PCLDX.LimitActive());
        QVERIFY(!shown.Form.Graphs.DepDMVPlot.LimitActive());
        Run(shown.Form, "OptionsLimitActivePlots");
        QVERIFY(shown.Form.Graphs.AxialLoadMomentTop.LimitActive());
    }

    void theReductionFactorsShowTheMultiplierColumnsOnlyWhenSpecified() {
        TShownMainForm shown;
        shown.Form.SetDataChanged(false);
        bool seen = false;
        // Must be armed before the command, which stays inside the modal dialog until Button1
        // closes it. RadioButton2 gives IFA 2, the choice that shows the multiplier columns.
        WhenModalClick({QStringLiteral("RadioButton2"), QStringLiteral("Button1")}, seen);
        Run(shown.Form, "OptionsReductionFactorsforLateralLoad1");
        QVERIFY(seen);
        QCOMPARE(GroupData->IFA, 2);
        QVERIFY(MultiplierColumnsShown());
        QVERIFY(shown.Form.DataChanged());

        // Reset so that the first dialog's true cannot stand in for a second dialog that never
        // opened.
        seen = false;
        WhenModalClick({QStringLiteral("RadioButton3"), QStringLiteral("RadioButton4"),
                        QStringLiteral("Button1")},
                       seen);
        Run(shown.Form, "OptionsReductionFactorsforLateralLoad1");
        QVERIFY(seen);
        QCOMPARE(GroupData->IFA, 3);
        QVERIFY(!MultiplierColumnsShown());
    }

    // Its menu item is hidden; the command still shows it.
    void theSoilResponseCommandShowsItsDialog() {
        TShownMainForm shown;
        QVERIFY(!shown.Form.MenuItem(QStringLiteral("PrintGeneratedpyCurves1"))->isVisible());
        shown.Form.SetDataChanged(false);
        QString caption;
        // The caption doubles as proof that the dialog came up, since it stays empty if this never
        // runs.
        WhenModal([&caption](QWidget* modal) {
            caption = modal->windowTitle();
            if (auto* box = modal->findChild<QCheckBox*>(QStringLiteral("CheckBox1")))
                ClickBox(box);
            // No confirming button is pressed, so the ticked box must reach KodeSoilR without one.
            // Closing also ends the modal wait and lets the command return.
            modal->close();
        });
        Run(shown.Form, "PrintGeneratedpyCurves1");
        QCOMPARE(caption, QStringLiteral("Soil Response"));
        QCOMPARE(GroupData->KodeSoilR, 1);
        QVERIFY(shown.Form.DataChanged());
    }

    void theEditMenuWithoutAViewOffersOnlyTheDuplicateCheckAndSets() {
        TShownMainForm shown;
        GroupData->FLEXCAP = 1;
        Run(shown.Form, "EditMenu");
        // An item the menu does not have counts as hidden, so a null result is skipped.
        for (const char* hidden : {"InsertPile", "MoveMenu", "PasteMenu", "AddNode", "EditElement"})
            if (QAction* item = shown.Form.MenuItem(QString::fromLatin1(hidden)))
                QVERIFY2(!item->isVisible(), hidden);
        for (const char* set : {"PileSets1", "NodeSets1", "PlateSets1", "BeamSets1"}) {
            QAction* item = shown.Form.MenuItem(QString::fromLatin1(set));
            // The sets stay in the menu but greyed, unlike the items above, which disappear.
            QVERIFY2(item->isVisible() && !item->isEnabled(), set);
        }
    }
};

QTEST_MAIN(MainFormOptionsMenuTest)
#include "MainFormOptionsMenuTest.moc"
