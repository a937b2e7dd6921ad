/*
 * Runs the placement, array and grid commands with fake dialogs registered under the real dialogs'
 * class names, so the tests can read the fields a command set and the calls it made. Each dialog
 * must be made once and reused by later commands while it is open. The last test sends a summary
 * through the free function ShowEditStatus and reads it back from the window's status bar.
 */
#include "app/ui/MainForm.h"
#include "app/ui/MainStatusBar.h"
#include "model/EditStatus.h"
#include "support/FakeDialogs.h"
#include "support/ui/MainFormTestCase.h"

#include <QTest>

// The Edit menu's placement commands open the placement dialog in their mode,
// the array and grid commands their dialogs; the placements' summary goes to
// panel 0 of the status bar.
class MainFormPlacementTest : public TMainFormTestCase {
    Q_OBJECT

private slots:
    void eachPlacementCommandSetsItsMode() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        std::vector<std::string> log;
        TFakeDialogFactory paste("TDlgPasteOptions", log);
        const struct {
            // Command is the name to run; Mode is the one dialog flag it must set, or empty when
            // all must be false.
            const char* Command;
            const char* Mode;
        } cases[] = {
            {"MoveMenu", ""},
            {"ShiftPilesandSoilElevations1", "shifting"},
            {"PasteMenu", "pasting"},
            {"PastePileToolButton", "pasting"},
            {"CopyAllSelected", "copyobjects"},
            {"MoveAllSelected", "moveobjects"},
        };
        for (const auto& c : cases) {
            // Set again on each pass, so that each command has to clear it itself.
            form.DrawGraph = true;
            QVERIFY(form.Commands().Run(c.Command, c.Command));
            QVERIFY(!form.DrawGraph);
            // At most one flag may be true. For PasteMenu, pasting is expected true and the other
            // four false, although the reused dialog still holds shifting from the command before.
            for (const char* flag : {"pasting", "shifting", "objects", "copyobjects", "moveobjects"})
                QCOMPARE(std::get<bool>(paste.Last->Fields.at(flag)), std::string(c.Mode) == flag);
            QCOMPARE(log.back(), std::string("Show"));
        }
        // Shown without waiting: one dialog serves every command while it is open.
        QCOMPARE(paste.Made, 1);
    }

    void theArrayAndGridCommandsOpenTheirDialogs() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        std::vector<std::string> log;
        TFakeDialogFactory array("TDlgPasteArrayOptions", log);
        TFakeDialogFactory grid("TdlgGridOptions", log);
        QVERIFY(form.Commands().Run("PasteArrayToolButton", "PasteArrayToolButton"));
        QVERIFY(form.Commands().Run("PasteArrayMenu", "PasteArrayMenu"));
        QCOMPARE(array.Made, 1);
        QVERIFY(form.Commands().Run("GridOptions", "GridOptions"));
        QCOMPARE(grid.Made, 1);
    }

    void thePlacementSummaryGoesToTheStatusBar() {
        TShownMainForm shown;
        // The call names no window, so the main window must already exist to receive the text.
        ShowEditStatus("4 piles copied");
        QCOMPARE(shown.Form.StatusBar1()->PanelText(0), QStringLiteral("4 piles copied"));
    }
};

QTEST_MAIN(MainFormPlacementTest)
#include "MainFormPlacementTest.moc"
