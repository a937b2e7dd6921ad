/*
 * Checks the main window's life with a model: the state it starts in, its changed flag, saving and
 * closing. Tests that need a window show one through TShownMainForm, which also plays the user:
 * answers to messages and save dialogs are queued before the action that asks, and the recorded
 * texts and requests are checked after it. GroupData is the model shared by window and tests; it
 * is null once the window has closed, so its fields can be read only while the window is open.
 */
#include "app/ui/MainForm.h"
#include "app/ui/Application.h"
#include "app/ui/MainStatusBar.h"
#include "model/GrpData.h"
#include "platform/TextFile.h"
#include "platform/ui/QtText.h"
#include "support/TempDir.h"
#include "support/ui/MainFormTestCase.h"
#include "tables/MainTables.h"

#include <QLabel>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTest>
#include <filesystem>

namespace {

const std::string SaveQuestion = "Do you want to save any changes?";

// A pile set whose name the input file cannot hold: saving raises.
void AddSetOfTwoWords() {
    TGridTable& sets = *MainTables().PIleSets2;
    // The name goes into row 1, counted from 0, so two rows have to exist before it is written.
    sets.SetRowCount(2);
    sets.SetStringValue(0, 1, "two words");
}

void WriteText(const std::string& path, const std::string& text) {
    WriteFileBytesAtomically(path, text);
}

} // namespace

class MainFormTest : public TMainFormTestCase {
    Q_OBJECT

private slots:
    void startsWithANewModel() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        QCOMPARE(form.windowTitle(), QStringLiteral("Torvi 2022.12.6 - NewGroup"));
        QVERIFY(GroupData != nullptr);
        QCOMPARE(GroupData->FileName, std::string("NewGroup.tv12d"));
        QCOMPARE(GroupData->FileNameOutp, std::string("NewGroup.tv12o"));
        // Compared by address: the services in use are the window itself, not a copy or a wrapper
        // of it.
        QVERIFY(&MainServices() == &form);
        QVERIFY(!form.DataChanged());
        QCOMPARE(form.CurrentCaseComb, 1);
        QCOMPARE(form.CurrentLoadCase, 1);
        QCOMPARE(form.MdiArea()->subWindowList().size(), 0);
        QVERIFY(form.menuBar()->actions().size() >= 1);
        QVERIFY(shown.Messages.Texts().empty());
    }

    void theReleaseDateInTheUsersLongFormat() {
        // A default-constructed QLocale takes the current default, which keeps it for restoring
        // below.
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        const QString date = GetReleaseDate();
        // Restored before the check, because a failing QVERIFY2 returns at once and would leave
        // the British locale to the tests after it.
        QLocale::setDefault(previous);
        QVERIFY2(date.contains(QStringLiteral("15 November 2023")), qPrintable(date));
    }

    void statusBarHasFourPanels() {
        TShownMainForm shown;
        TMainStatusBar* bar = shown.Form.StatusBar1();
        QCOMPARE(bar->findChildren<QLabel*>().size(), TMainStatusBar::PanelCount);
        QCOMPARE(bar->PanelWidth(1), 130);
        QCOMPARE(bar->PanelWidth(2), 160);
        QCOMPARE(bar->PanelWidth(3), 240);
        // The first panel takes what the others leave.
        QVERIFY(bar->PanelWidth(0) > 0);
        QVERIFY(bar->PanelWidth(0) <= bar->width() - 510);
        // A text longer than its panel widens it.
        const QString status = QStringLiteral("Analysis not performed for every case");
        bar->SetPanelText(1, status);
        // The new width reaches the label only when the pending layout events have run.
        QApplication::processEvents();
        auto* label = bar->findChildren<QLabel*>().at(1);
        QCOMPARE(label->text(), status);
        QVERIFY(label->contentsRect().width() >= label->fontMetrics().horizontalAdvance(status));
        // Panels 0 to 3 are all filled first, so that an empty one afterwards was emptied by
        // InitStatusBar. Panel 3 keeps its text.
        for (int panel = 0; panel < 4; ++panel)
            bar->SetPanelText(panel, QStringLiteral("text"));
        shown.Form.InitStatusBar();
        QCOMPARE(bar->PanelText(0), QString());
        QCOMPARE(bar->PanelText(2), QString());
        QCOMPARE(bar->PanelText(3), QStringLiteral("text"));
    }

    void theWindowServesTheModelWhileItLives() {
        // Taken before the window exists; the inner block then destroys the window, and the same
        // services have to be back in place after it.
        IMainServices* before = &MainServices();
        {
            TShownMainForm shown;
            QVERIFY(&MainServices() == &shown.Form);
            shown.Form.Settings.DefSIUnits = 2;
            shown.Form.Settings.DefTOLFD1 = 0.5;
            QCOMPARE(MainServices().DefSIUnits(), 2);
            QCOMPARE(MainServices().DefTOLFD1(), 0.5);
            // A new model takes the window's default units.
            shown.Form.FileNewClick();
            QVERIFY(GroupData->SIUnits());
        }
        QVERIFY(&MainServices() == before);
        QVERIFY(GroupData == nullptr);
    }

    // The window reads as changed when its own flag or the flag of a table is set. Setting it to
    // false clears both kinds, while setting it to true marks the window alone, so a table's
    // Changed() cannot stand for the whole model.
    void dataChangedFollowsEveryTable() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        TMainTables& tables = form.Tables();
        QVERIFY(!form.DataChanged());
        // One chart table edited: the model reads as changed.
        tables.NewerSoilLayer->SetChanged(true);
        QVERIFY(form.DataChanged());
        form.SetDataChanged(false);
        QVERIFY(!form.DataChanged());
        QVERIFY(!tables.NewerSoilLayer->Changed());
        // Writing True touches no table; writing False clears the window's flag.
        form.SetDataChanged(true);
        QVERIFY(form.DataChanged());
        QVERIFY(!tables.LoadCases->Changed());
        form.SetDataChanged(false);
        QVERIFY(!form.DataChanged());
        // A plain table and a nested table count as well.
        tables.LoadCases->SetChanged(true);
        QVERIFY(form.DataChanged());
        form.SetDataChanged(false);
        QVERIFY(!tables.LoadCases->Changed());
    }

    void closingAnUnchangedModelAsksNothing() {
        TShownMainForm shown;
        QVERIFY(shown.Form.close());
        QVERIFY(shown.Messages.Texts().empty());
        QVERIFY(GroupData == nullptr);
    }

    void closingAChangedModelAsks() {
        TShownMainForm shown;
        shown.Form.SetDataChanged(true);
        shown.Messages.QueueAnswer(TMessageAnswer::Cancel);
        // close() returns false when the window refuses to close; the model and its changed flag
        // then have to be as they were.
        QVERIFY(!shown.Form.close());
        QVERIFY(shown.Form.isVisible());
        QVERIFY(GroupData != nullptr);
        QCOMPARE(shown.Messages.Texts(), std::vector<std::string>{SaveQuestion});
        QVERIFY(shown.Form.DataChanged());

        // The flag is still set after Cancel, so closing again asks again and needs an answer of
        // its own. No discards the changes without a save dialog.
        shown.Messages.QueueAnswer(TMessageAnswer::No);
        QVERIFY(shown.Form.close());
        QVERIFY(GroupData == nullptr);
        QVERIFY(shown.Dialogs.SaveRequests.isEmpty());
    }

    void yesSavesTheModelBeforeClosing() {
        TTempDir dir;
        TShownMainForm shown;
        shown.Form.Settings.CurDir = dir.Path().string();
        shown.Form.SetDataChanged(true);
        // Yes on the unnamed model: Save As, which the user cancels first.
        shown.Messages.QueueAnswer(TMessageAnswer::Yes);
        // No save answer is queued, so the dialog counts as cancelled, and a cancelled save also
        // cancels the close.
        QVERIFY(!shown.Form.close());
        QCOMPARE(shown.Dialogs.SaveRequests.size(), 1);
        QCOMPARE(shown.Dialogs.SaveRequests[0].Title, QStringLiteral("Save NewGroup As"));
        QCOMPARE(shown.Dialogs.SaveRequests[0].Proposal, QStringLiteral("NewGroup.tv12d"));
        QCOMPARE(shown.Dialogs.SaveRequests[0].Folder, ToQString(dir.Path().string()));

        const std::string saved = dir.File("pier.tv12d");
        shown.Messages.QueueAnswer(TMessageAnswer::Yes);
        // Two answers are needed this time: Yes to the question, then the path for the dialog that
        // follows.
        shown.Dialogs.SaveAnswers.append(ToQString(saved));
        QVERIFY(shown.Form.close());
        QVERIFY(std::filesystem::exists(saved));
        QCOMPARE(SplitLines(ReadTextFile(saved)).at(1), std::string("TORVI2022.12.6"));
    }

    void aFailedSaveKeepsTheFileAndTheChangedFlag() {
        TTempDir dir;
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        const std::string existing = dir.File("pier.tv12d");
        WriteText(existing, "previous contents\r\n");
        struct TCase {
            const char* Name;
            std::string FileName;
            bool NameOfTwoWords;
        };
        const TCase cases[] = {
            {"a set name of two words", existing, true},
            {"a folder that does not exist", dir.File("missing/pier.tv12d"), false},
        };
        for (const TCase& c : cases) {
            // A new model for each case, so that the set name added in the first does not make the
            // second fail for the wrong reason.
            form.FileNewClick();
            // The name is put on the model directly, since no save dialog answer is queued in this
            // test.
            GroupData->FileName = c.FileName;
            if (c.NameOfTwoWords)
                AddSetOfTwoWords();
            form.SetDataChanged(true);
            // Emptied so that the single message counted below belongs to this save.
            shown.Messages.Clear();
            form.filesaved = false;
            form.FileSaveClick();
            QVERIFY2(shown.Messages.Texts().size() == 1, c.Name);
            QVERIFY2(form.DataChanged(), c.Name);
            QVERIFY2(!form.filesaved, c.Name);
            // The first case writes to this very file: a save that raises partway must leave the
            // old contents whole. In the second case the file is not the target and just stays as
            // it was.
            QCOMPARE(ReadTextFile(existing), std::string("previous contents\r\n"));
            // Yes in the save question then keeps the window open.
            shown.Messages.QueueAnswer(TMessageAnswer::Yes);
            QVERIFY2(!form.close(), c.Name);
            // Leaves the next FileNewClick an unchanged model.
            form.SetDataChanged(false);
        }
    }

    void aFailedSaveAsKeepsTheModelsName() {
        TTempDir dir;
        TShownMainForm shown;
        AddSetOfTwoWords();
        shown.Form.SetDataChanged(true);
        shown.Dialogs.SaveAnswers.append(ToQString(dir.File("pier.tv12d")));
        shown.Form.FileSaveAsClick();
        QCOMPARE(shown.Messages.Texts().size(), size_t(1));
        // The chosen name may become the model's only after the file has been written; otherwise
        // the title and the next save would point to a file that does not exist.
        QCOMPARE(GroupData->FileName, std::string("NewGroup.tv12d"));
        QCOMPARE(shown.Form.windowTitle(), QStringLiteral("Torvi 2022.12.6 - NewGroup"));
        QVERIFY(!std::filesystem::exists(dir.File("pier.tv12d")));
        QVERIFY(shown.Form.DataChanged());
        shown.Form.SetDataChanged(false);
    }

    void hideAllClosesTheChildWindows() {
        TShownMainForm shown;
        for (int i = 0; i < 3; ++i)
            shown.Form.MdiArea()->addSubWindow(new QLabel(QStringLiteral("child")))->show();
        QCOMPARE(shown.Form.MdiArea()->subWindowList().size(), 3);
        // A new model closes them, through the model's call of HideAll.
        shown.Form.FileNewClick();
        // Closed subwindows are deleted through deleteLater, and they stay in the list until that
        // deferred event is delivered, which is done here by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(shown.Form.MdiArea()->subWindowList().size(), 0);
    }
};

// Supplies main() with a QApplication and runs the private slots in the order they are declared.
// The .moc include has to follow because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(MainFormTest)
#include "MainFormTest.moc"
