/*
 * Runs main window commands that open a modal window of their own and checks the state they leave.
 * Each test registers its handler for the modal window first and then runs the command, since the
 * handler has to be in place when the window appears. The template tests count the piles in
 * GroupData afterwards; the import test looks at which window came up.
 */
#include "app/ui/MainForm.h"
#include "exchange/ui/NewTemplate.h"
#include "exchange/ui/ReadSondrex.h"
#include "model/GrpData.h"
#include "support/ui/DialogInput.h"
#include "support/ui/MainFormTestCase.h"

#include <QPushButton>
#include <QTest>

namespace {

void Run(TMainForm& form, const char* command) {
    QVERIFY(form.Commands().Run(command, command));
}

// The template dialog, when it shows, takes a layout of rows in Y and Z and
// is accepted.
void AcceptTemplate(double rowsY, double rowsZ) {
    WhenModal([rowsY, rowsZ](QWidget* modal) {
        auto* dialog = qobject_cast<TDlgTemplate*>(modal);
        // Any other window is closed so that the command can return; the pile count checked
        // afterwards then shows the failure.
        if (!dialog) {
            modal->close();
            return;
        }
        dialog->SetValue("TargetY", rowsY);
        dialog->SetValue("TargetZ", rowsZ);
        dialog->findChild<QPushButton*>(QStringLiteral("OKButton"))->click();
    });
}

} // namespace

// The commands of the template dialog and of the soil import with their own
// windows, through the main window.
class MainFormTemplateTest : public TMainFormTestCase {
    Q_OBJECT

private slots:
    void aNewModelFromTheTemplateHasItsPiles() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        AcceptTemplate(3, 4);
        Run(form, "NewFromtemplate");
        QCOMPARE(GroupData->K2D3D, 3);
        // 3 rows in Y by 4 in Z make 12 piles.
        QCOMPARE(GroupData->NPILEST, 12);
        QVERIFY(form.DataChanged());
        form.SetDataChanged(false);
    }

    void aModifiedLayoutIsBuiltOnlyOnYes() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        AcceptTemplate(3, 4);
        Run(form, "NewFromtemplate");
        // Cleared so that the flag checked after the No answer can only come from the second
        // command.
        form.SetDataChanged(false);

        shown.Messages.QueueAnswer(TMessageAnswer::No);
        AcceptTemplate(5, 4);
        Run(form, "ModifyGroupLayout");
        // Still the 3 by 4 layout; 5 by 4 would have given 20.
        QCOMPARE(GroupData->NPILEST, 12);
        QVERIFY(!form.DataChanged());

        shown.Messages.QueueAnswer(TMessageAnswer::Yes);
        AcceptTemplate(5, 4);
        Run(form, "ModifyGroupLayout");
        QCOMPARE(GroupData->NPILEST, 20);
        form.SetDataChanged(false);
    }

    void theSoilImportShowsItsWindow() {
        TShownMainForm shown;
        bool seen = false;
        WhenModal([&seen](QWidget* modal) {
            // Stays false both when no window appears and when the window is of another class.
            seen = qobject_cast<TSondrexRead*>(modal) != nullptr;
            modal->close();
        });
        Run(shown.Form, "ImportSoilLayersfromSondrexSoilFile1");
        QVERIFY(seen);
        QVERIFY(shown.Messages.Texts().empty());
    }
};

QTEST_MAIN(MainFormTemplateTest)
#include "MainFormTemplateTest.moc"
