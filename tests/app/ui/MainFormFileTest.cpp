/*
 * Opens, saves, creates and drops model files through the main window and compares what the user
 * would see, such as the caption, status panel, messages and recent list, with the state of
 * GroupData and the files on disk. Each test works on fixture copies in its own temporary folder.
 * Answers to questions and file dialogs are queued before the action that asks for them, and a
 * save dialog without a queued answer counts as cancelled. A file that cannot be opened must leave
 * the open model alone, while a file read with errors replaces it but stays marked as changed.
 */
#include "app/ui/MainForm.h"
#include "app/ui/MainStatusBar.h"
#include "model/GrpData.h"
#include "platform/TextFile.h"
#include "platform/ui/QtText.h"
#include "tables/MainTables.h"
#include "support/TempDir.h"
#include "support/ui/MainFormTestCase.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <filesystem>

namespace {

const std::string SaveQuestion = "Do you want to save any changes?";

// Returns the raw bytes, line ends included, so a test can tell whether a file on disk was touched
// at all.
std::string FixtureText(const char* name) {
    return ReadFileBytes(FixturePath(std::string("model/fixtures/") + name));
}

// A folder with models: the English flexible-cap model and the SI bent.
struct TModels {
    // The tests declare their TModels before the form, so the folder outlives the window that
    // works in it.
    TTempDir Dir;

    // A copy of a fixture under the given name; its full name.
    std::string Copy(const char* fixture, const std::string& name) const {
        // The full name is returned because the form keeps full names: the tests compare it
        // directly with GroupData->FileName and the recent list.
        const std::string path = Dir.File(name);
        WriteFileBytesAtomically(path, FixtureText(fixture));
        return path;
    }
    std::string Pier(const std::string& name = "pier.tv12d") const {
        return Copy("FlexibleCap3D.tv12d", name);
    }
    std::string Bent(const std::string& name = "bent.tv12d") const {
        return Copy("Bent2DSI.tv12d", name);
    }
    std::string Written(const std::string& name, const std::string& bytes) const {
        const std::string path = Dir.File(name);
        WriteFileBytesAtomically(path, bytes);
        return path;
    }
    // A file with only a title and the given tag line.
    std::string Tagged(const std::string& name, const std::string& tag) const {
        const std::string path = Dir.File(name);
        WriteFileBytesAtomically(path, "Title\r\n" + tag + "\r\n");
        return path;
    }
};

} // namespace

class MainFormFileTest : public TMainFormTestCase {
    Q_OBJECT

private slots:
    void openingShowsTheModelInTheCaption() {
        TModels models;
        TShownMainForm shown;
        const std::string pier = models.Pier();
        shown.Form.OpenFileName(pier, false);
        // The caption drops the current extension and capitalises the name, so "pier.tv12d" is
        // shown as "Pier". Other extensions stay visible, as "Pier.tv11d" below.
        QCOMPARE(shown.Caption(), QStringLiteral("Torvi 2022.12.6 - Pier"));
        QCOMPARE(GroupData->FileName, pier);
        // The output name comes from the model's own name and folder, with only the extension
        // changed.
        QCOMPARE(GroupData->FileNameOutp, models.Dir.File("pier.tv12o"));
        QCOMPARE(shown.Form.Settings.CurDir, models.Dir.Path().string());
        QCOMPARE(shown.Form.StatusBar1()->PanelText(1), QStringLiteral("File has been read"));
        QCOMPARE(shown.Recent().PrevFile[0], pier);
        QVERIFY(!shown.Form.DataChanged());
        // Qt keeps override cursors on a stack; a wait cursor that was not taken off again would
        // stay on the whole application.
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QCOMPARE(shown.Form.Settings.DefSIUnits, 1);

        shown.Form.OpenFileName(models.Pier("pier.tv11d"), false);
        QCOMPARE(shown.Caption(), QStringLiteral("Torvi 2022.12.6 - Pier.tv11d"));
        // The units of the model opened become those of a new model.
        shown.Form.OpenFileName(models.Bent(), false);
        QVERIFY(GroupData->SIUnits());
        QCOMPARE(shown.Form.Settings.DefSIUnits, 2);
        QVERIFY(shown.Messages.Texts().empty());
    }

    void aFileThatCannotBeOpenedKeepsTheModel() {
        TModels models;
        TShownMainForm shown;
        const std::string pier = models.Pier();
        shown.Form.OpenFileName(pier, false);
        // The files are written while this table is built, so all of them exist before the first
        // is opened, except the one that is meant to be missing.
        const struct {
            std::string Name;
            std::string Message;
        } cases[] = {
            {models.Dir.File("missing.tv12d"),
             "Input file :" + models.Dir.File("missing.tv12d") + " does not exist. Please check"},
            {models.Tagged("old.tv10d", "TORVI2016.10.14"),
             "Version (TORVI2016.10.14) in input file is not recognized"},
            {models.Dir.Path().string(), "Input file :" + models.Dir.Path().string() +
                                             " is a folder, not a file. Please check"},
            // Neither an empty file nor a title alone replaces the model with a model of nothing.
            {models.Written("empty.tv12d", ""),
             "Input file :" + models.Dir.File("empty.tv12d") + " is empty. Please check"},
            {models.Written("title.tv12d", "Only a title\r\n"),
             "Input file :" + models.Dir.File("title.tv12d") + " holds no model. Please check"},
        };
        for (const auto& c : cases) {
            shown.Messages.Clear();
            // The address is kept because the same model object has to stay in place, not an equal
            // one read again.
            TGroupData* before = GroupData.get();
            // Raised so that a failed open that cleared the flag would be noticed, since the user
            // would then lose unsaved work without being asked. OpenFileName does not ask the save
            // question itself: the error is the only message.
            shown.Form.SetDataChanged(true);
            shown.Form.OpenFileName(c.Name, false);
            QCOMPARE(shown.Messages.Texts(), std::vector<std::string>{c.Message});
            QVERIFY(GroupData.get() == before);
            QCOMPARE(GroupData->FileName, pier);
            QCOMPARE(shown.Caption(), QStringLiteral("Torvi 2022.12.6 - Pier"));
            QCOMPARE(shown.Recent().PrevFile[0], pier);
            QCOMPARE(shown.Recent().NumberPrevFile, 1);
            QVERIFY(shown.Form.DataChanged());
            // The panel must not go on announcing a reading that has already failed.
            QVERIFY(shown.Form.StatusBar1()->PanelText(1) != QStringLiteral("Reading File"));
        }
        shown.Form.SetDataChanged(false);
    }

    // A file that its upgrade cannot bring to the current version opens
    // nothing: the message, and the model open before with all its tables.
    void aFileWhoseUpgradeFailsKeepsTheModel() {
        TModels models;
        TShownMainForm shown;
        const std::string pier = models.Pier();
        shown.Form.OpenFileName(pier, false);
        // A value that is not in the file. Finding 42 afterwards proves that the table was kept
        // and not filled again from the model on disk.
        MainTables().NodeCoordinates->SetFloatValue(1, 0, 42);
        shown.Form.SetDataChanged(true);
        std::string text = FixtureText("Version9SI3D.tv9d");
        // Only the third number changes, from 2 to 3, and the text keeps its 20 characters. The
        // segment now refers to section 3 of a file with two sections. If the fixture no longer
        // held this line, replace would throw instead of leaving the file intact.
        text.replace(text.find("10 20 2 25000000 1 1"), 20, "10 20 3 25000000 1 1");
        const std::string old = models.Dir.File("old.tv9d");
        WriteFileBytesAtomically(old, text);
        shown.Messages.Clear();
        TGroupData* before = GroupData.get();
        shown.Form.OpenFileName(old, false);
        QCOMPARE(shown.Messages.Texts(),
                 std::vector<std::string>{"Reading " + old +
                                          ":\rSegment 2 of pile property 1 refers to cross "
                                          "section 3, which does not exist (the file has 2 cross "
                                          "sections)."});
        QVERIFY(GroupData.get() == before);
        QCOMPARE(GroupData->FileName, pier);
        QCOMPARE(shown.Caption(), QStringLiteral("Torvi 2022.12.6 - Pier"));
        QCOMPARE(GroupData->NNODESC, 4);
        QCOMPARE(MainTables().NodeCoordinates->RowCount(), 4);
        QCOMPARE(MainTables().NodeCoordinates->GetFloatValue(1, 0), 42.0);
        // Looks into a table nested in a cell, since keeping the outer rows alone would not show
        // that their contents survived.
        QCOMPARE(MainTables().RigidSet->GetDataValue(1, 0)->GetStringValue(0, 1),
                 std::string("CORNERS"));
        QVERIFY(shown.Form.DataChanged());
        shown.Form.SetDataChanged(false);
    }

    void aFileReadInPartOpensMarkedChanged() {
        TModels models;
        TShownMainForm shown;
        std::string text = FixtureText("FlexibleCap3D.tv12d");
        // The heading itself has 12 characters, so the file ends 8 characters later, before the
        // load cases can be complete.
        text.resize(text.find("* Load Cases") + 20);
        const std::string cut = models.Dir.File("cut.tv12d");
        WriteFileBytesAtomically(cut, text);
        shown.Form.OpenFileName(cut, false);
        QCOMPARE(shown.Messages.Texts().size(), size_t(1));
        QCOMPARE(GroupData->FileName, cut);
        // The model in memory no longer matches its file, so it counts as changed although nobody
        // has edited it.
        QVERIFY(shown.Form.DataChanged());
        QVERIFY(QApplication::overrideCursor() == nullptr);
        QCOMPARE(shown.Form.StatusBar1()->PanelText(1), QStringLiteral("File read with errors"));
        shown.Form.SetDataChanged(false);
    }

    void aFileReadWithErrorsIsReplacedOnlyWhenChosen() {
        TModels models;
        TShownMainForm shown;
        // A typing error in a number of the pile properties.
        std::string text = FixtureText("FlexibleCap3D.tv12d");
        const std::size_t at = text.find("* Pile Properties");
        // The search starts at the end of the heading line, so the letter O replaces the first
        // nonzero digit of the data below it and never a part of the heading.
        text[text.find_first_of("123456789", text.find('\n', at))] = 'O';
        const std::string typo = models.Dir.File("typo.tv12d");
        WriteFileBytesAtomically(typo, text);
        shown.Form.OpenFileName(typo, false);
        QCOMPARE(shown.Messages.Texts().size(), size_t(1));
        // Only the start is compared; the line number and the rest depend on the fixture.
        QVERIFY(shown.Messages.Texts()[0].starts_with("Reading " + typo + ":\rError on Line "));
        QVERIFY(shown.Form.StatusBar1()->PanelText(1) != QStringLiteral("File has been read"));
        QVERIFY(shown.Form.DataChanged());

        // Save goes to Save As with a new name; cancelled, the file stays as it was.
        shown.Form.filesaved = false;
        // No answer is queued, so the Save As is cancelled. The flag filesaved was lowered just
        // before, so finding it false means that this save did not claim success.
        shown.Form.FileSaveClick();
        QCOMPARE(shown.Dialogs.SaveRequests.size(), 1);
        // The "-1" goes in front of the extension, so accepting the proposal would not overwrite
        // the file that was read with errors.
        QCOMPARE(shown.Dialogs.SaveRequests[0].Proposal, QStringLiteral("typo-1.tv12d"));
        QVERIFY(!shown.Form.filesaved);
        QCOMPARE(ReadFileBytes(typo), text);
        QVERIFY(shown.Form.DataChanged());

        // The save question: Yes and a cancelled Save As keep the model.
        shown.Messages.QueueAnswer(TMessageAnswer::Yes);
        QVERIFY(!shown.Form.ConfirmAction());
        // Yes led to a second Save As, which was cancelled as well; the file still holds the text
        // with the typing error.
        QCOMPARE(ReadFileBytes(typo), text);

        // Chosen in the dialog, the file is replaced and reopened whole.
        shown.Dialogs.SaveAnswers.append(ToQString(typo));
        shown.Form.FileSaveClick();
        QVERIFY(shown.Form.filesaved);
        // The chosen name is that of the damaged file, so its contents must now differ from the
        // text written above.
        QVERIFY(ReadFileBytes(typo) != text);
        QVERIFY(!shown.Form.DataChanged());
        QCOMPARE(shown.Form.StatusBar1()->PanelText(1), QStringLiteral("File has been read"));
        // Now it saves in place.
        shown.Form.SetDataChanged(true);
        shown.Form.FileSaveClick();
        // The three requests are the first save, the one behind the save question and the one that
        // was answered. The last save adds none, because the file has been read again without
        // errors.
        QCOMPARE(shown.Dialogs.SaveRequests.size(), 3);
        QVERIFY(!shown.Form.DataChanged());
    }

    void aVersion4FileOpensByName() {
        TModels models;
        TShownMainForm shown;
        const std::string old = models.Copy("Version4Short.tvd", "short.tvd");
        shown.Form.OpenFileName(old, false);
        QVERIFY(shown.Messages.Texts().empty());
        QVERIFY(!shown.Form.DataChanged());
        QCOMPARE(shown.Form.StatusBar1()->PanelText(1), QStringLiteral("File has been read"));
        // A version 4 extension is not the current one, so it stays in the caption.
        QCOMPARE(shown.Caption(), QStringLiteral("Torvi 2022.12.6 - Short.tvd"));
    }

    void aModelNamedAsItsOwnCompanionFileIsSavedUnderItsOwnName() {
        TModels models;
        TShownMainForm shown;
        // A sound model under the extension that is used for output files. Saving it in place
        // would put the model where its own results belong.
        const std::string output = models.Pier("bridge.tv12o");
        shown.Form.OpenFileName(output, false);
        QVERIFY(shown.Messages.Texts().empty());
        shown.Form.SetDataChanged(true);
        shown.Form.FileSaveClick();
        QCOMPARE(shown.Dialogs.SaveRequests.size(), 1);
        // The proposal keeps the name and takes the model extension, so "bridge.tv12o" becomes
        // "bridge.tv12d".
        QCOMPARE(shown.Dialogs.SaveRequests[0].Proposal, QStringLiteral("bridge.tv12d"));
        QCOMPARE(shown.Dialogs.SaveRequests[0].Title, QStringLiteral("Save Bridge As"));
        // The Save As had no answer and was cancelled, so the file must still be equal to the
        // fixture byte for byte.
        QCOMPARE(ReadFileBytes(output), FixtureText("FlexibleCap3D.tv12d"));
        shown.Form.SetDataChanged(false);
    }

    void saveAsRefusesANameARunWouldWriteOver() {
        TModels models;
        TShownMainForm shown;
        // The summary name of "model.tvt" is the file itself: asked again.
        const std::string refused = models.Dir.File("model.tvt");
        const std::string target = models.Dir.File("model.tv12d");
        // The answers are used in the order they are added: the first is refused with a message,
        // and the second goes to the dialog that opens again.
        shown.Dialogs.SaveAnswers.append(ToQString(refused));
        shown.Dialogs.SaveAnswers.append(ToQString(target));
        shown.Form.FileSaveAsClick();
        QCOMPARE(shown.Messages.Texts().size(), size_t(1));
        QVERIFY(shown.Messages.Texts()[0].starts_with("The model cannot be saved as " + refused));
        QCOMPARE(shown.Dialogs.SaveRequests.size(), 2);
        // The second dialog does not offer the refused name again but the same name with the model
        // extension.
        QCOMPARE(shown.Dialogs.SaveRequests[1].Proposal, QStringLiteral("model.tv12d"));
        // The refusal has to come before anything is written, so not even an empty file may be
        // left under that name.
        QVERIFY(!std::filesystem::exists(refused));
        QVERIFY(std::filesystem::exists(target));
        QCOMPARE(GroupData->FileName, target);
        QVERIFY(shown.Form.filesaved);
    }

    void fileCommandsAskBeforeDroppingChanges() {
        TModels models;
        TShownMainForm shown;
        const std::string pier = models.Pier();
        // No file has been opened yet that could set the working folder, so it is given here for
        // the open dialog further down.
        shown.Form.Settings.CurDir = models.Dir.Path().string();
        shown.Form.SetDataChanged(true);

        // Cancel stops New and Open before anything changes.
        shown.Messages.QueueAnswer(TMessageAnswer::Cancel);
        // One answer for each of the two commands, since both ask separately.
        shown.Messages.QueueAnswer(TMessageAnswer::Cancel);
        shown.Form.FileNewClick();
        shown.Form.FileOpenClick();
        QCOMPARE(shown.Messages.Texts(), (std::vector<std::string>{SaveQuestion, SaveQuestion}));
        // The question comes before the file dialog, so after Cancel no dialog has been opened.
        QVERIFY(shown.Dialogs.OpenFolders.isEmpty());
        QVERIFY(shown.Form.DataChanged());

        // No: the open dialog starts in the working folder.
        shown.Messages.QueueAnswer(TMessageAnswer::No);
        shown.Dialogs.OpenAnswers.append({ToQString(pier), 1});
        shown.Form.FileOpenClick();
        QCOMPARE(shown.Dialogs.OpenFolders, QStringList{ToQString(models.Dir.Path().string())});
        QCOMPARE(GroupData->FileName, pier);
        QVERIFY(!shown.Form.DataChanged());

        // Unchanged: nothing is asked.
        shown.Messages.Clear();
        shown.Form.FileNewClick();
        QVERIFY(shown.Messages.Texts().empty());
        QCOMPARE(shown.Caption(), QStringLiteral("Torvi 2022.12.6 - NewGroup"));
        // A new model is never a recent file.
        QCOMPARE(shown.Recent().NumberPrevFile, 1);
    }

    void saveOfAnOlderFileRunsSaveAsAndReopens() {
        TModels models;
        TShownMainForm shown;
        // The older extension is what sends a plain Save to Save As, even though the file was read
        // without trouble.
        shown.Form.OpenFileName(models.Pier("pier.tv11d"), false);
        const std::string target = models.Dir.File("pier.tv12d");
        // Results of an earlier run under the new name are deleted.
        for (const char* result : {"pier.tv12o", "pier.tv12a", "pier.tv12s"})
            WriteFileBytesAtomically(models.Dir.File(result), "old results");
        // Lies beside the results but must survive: the save removes the three result files only.
        WriteFileBytesAtomically(models.Dir.File("pier.tv12e"), "echo print");
        shown.Form.SetDataChanged(true);
        shown.Dialogs.SaveAnswers.append(ToQString(target));
        shown.Form.filesaved = false;
        shown.Form.FileSaveClick();
        QCOMPARE(shown.Dialogs.SaveRequests.size(), 1);
        QCOMPARE(shown.Dialogs.SaveRequests[0].Proposal, QStringLiteral("pier.tv12d"));
        QCOMPARE(shown.Dialogs.SaveRequests[0].Title, QStringLiteral("Save Pier As"));
        QVERIFY(shown.Form.filesaved);
        QCOMPARE(GroupData->FileName, target);
        // The form reopens the saved file, so the caption loses the older extension and the new
        // name heads the recent list.
        QCOMPARE(shown.Caption(), QStringLiteral("Torvi 2022.12.6 - Pier"));
        QCOMPARE(shown.Recent().PrevFile[0], target);
        QVERIFY(!shown.Form.DataChanged());
        for (const char* result : {"pier.tv12o", "pier.tv12a", "pier.tv12s"})
            QVERIFY2(!std::filesystem::exists(models.Dir.File(result)), result);
        QVERIFY(std::filesystem::exists(models.Dir.File("pier.tv12e")));

        // Save on the current format writes in place.
        shown.Form.SetDataChanged(true);
        shown.Form.filesaved = false;
        shown.Form.FileSaveClick();
        // Still the one request of the first save, so this save wrote without a dialog.
        QCOMPARE(shown.Dialogs.SaveRequests.size(), 1);
        QVERIFY(shown.Form.filesaved);
        QVERIFY(!shown.Form.DataChanged());
    }

    void recentFilesMoveToTheTopAndKeepTen() {
        TModels models;
        TShownMainForm shown;
        std::vector<std::string> names;
        // Eleven files for a list of ten: the newest, names[10], stands first, the oldest,
        // names[0], has dropped out, and names[1] is last.
        for (int i = 0; i < 11; ++i) {
            names.push_back(models.Pier("pier" + std::to_string(i) + ".tv12d"));
            shown.Form.OpenFileName(names.back(), false);
        }
        QCOMPARE(shown.Recent().NumberPrevFile, 10);
        QCOMPARE(shown.Recent().PrevFile[0], names[10]);
        QCOMPARE(shown.Recent().PrevFile[9], names[1]);

        // The File menu lists them, shown from after the working folder.
        shown.Form.FileMenuClick();
        // The labels count from 1 while the items count from 0.
        QCOMPARE(shown.Form.RecentFileItem(0)->text(), QStringLiteral("1 pier10.tv12d"));
        QCOMPARE(shown.Form.RecentFileItem(9)->text(), QStringLiteral("10 pier1.tv12d"));
        QVERIFY(shown.Form.RecentFileItem(9)->isVisible());

        // Entry 3 moves to the top; entries 0 to 2 move down, the others stay.
        const auto before = shown.Recent().PrevFile;
        shown.Form.MyFilePopupHandler(3);
        QCOMPARE(GroupData->FileName, before[3]);
        // This refers to the list itself, whereas "before" is a copy taken ahead of the call; two
        // references would only compare the new order with itself.
        const auto& after = shown.Recent().PrevFile;
        QCOMPARE(after[0], before[3]);
        QCOMPARE(after[1], before[0]);
        QCOMPARE(after[3], before[2]);
        QCOMPARE(after[4], before[4]);
        QCOMPARE(after[9], before[9]);
        QVERIFY(shown.Messages.Texts().empty());
    }

    void aRecentFileThatDisappearedStaysListed() {
        TModels models;
        TShownMainForm shown;
        const std::string pier = models.Pier();
        shown.Form.OpenFileName(pier, false);
        // The new model takes the place of the opened one, so the recent entry is all that still
        // leads to the file when it is removed.
        shown.Form.FileNewClick();
        std::filesystem::remove(pier);
        shown.Form.MyFilePopupHandler(0);
        QCOMPARE(shown.Messages.Texts().size(), size_t(1));
        // The entry stays in place after the message, so the file can be opened from the menu
        // again once it is back, for example on a drive that was not connected.
        QCOMPARE(shown.Recent().PrevFile[0], pier);
        QCOMPARE(shown.Recent().NumberPrevFile, 1);
    }

    void aDroppedFileOpensItsModel() {
        TModels models;
        TShownMainForm shown;
        const std::string pier = models.Pier();
        const std::string bent = models.Bent();
        // The first name is an output file that was never written; the form goes from it to the
        // model of the same name. The other two names are ignored, which is why the recent list
        // holds one file and not two.
        shown.Form.FilesDropped(
            {ToQString(models.Dir.File("pier.tv12o")), ToQString(bent), ToQString(bent)});
        QCOMPARE(GroupData->FileName, pier);
        QCOMPARE(shown.Recent().NumberPrevFile, 1);

        // A changed model and Cancel: nothing opens.
        shown.Form.SetDataChanged(true);
        shown.Messages.QueueAnswer(TMessageAnswer::Cancel);
        shown.Form.FilesDropped({ToQString(bent)});
        // The drop asks the save question like the menu commands do, so Cancel keeps the open
        // model.
        QCOMPARE(GroupData->FileName, pier);
        shown.Form.SetDataChanged(false);
    }

    void theCommandLineFileOpensAtStartUp() {
        TModels models;
        const std::string pier = models.Pier("pier.tv8d");
        {
            // The argument has no extension and is completed with ".tv8d", which finds the file
            // written above. The inner scope closes this window before the next start-up is tried.
            TShownMainForm shown({ToQString(models.Dir.File("pier"))});
            QCOMPARE(GroupData->FileName, pier);
            QCOMPARE(shown.Caption(), QStringLiteral("Torvi 2022.12.6 - Pier.tv8d"));
        }
        {
            const std::string missing = models.Dir.File("other");
            TShownMainForm shown({ToQString(missing)});
            // The message shows the completed name, so the user can see which file was looked for.
            QCOMPARE(shown.Messages.Texts(),
                     std::vector<std::string>{"Input file :" + missing +
                                              ".tv8d does not exist. Please check"});
            // A failed start-up file leaves the window with the usual new model, just as if no
            // argument had been given.
            QCOMPARE(GroupData->FileName, std::string("NewGroup.tv12d"));
            QCOMPARE(shown.Caption(), QStringLiteral("Torvi 2022.12.6 - NewGroup"));
        }
    }

    void theCommandLineFileIsKeptByItsFullName() {
        TModels models;
        const std::string pier = models.Pier();
        const std::string folder = models.Dir.File("sub");
        std::filesystem::create_directory(folder);
        // Relative arguments are resolved against this folder. It is declared after the models, so
        // it is destroyed before the temporary folder that contains it.
        TWorkingFolder current(folder);
        {
            // From "sub" the argument leads one level up to the model. The name kept has neither
            // ".." nor a relative part, so it still holds if the working folder changes later.
            TShownMainForm shown({QStringLiteral("../pier.tv12d")});
            QCOMPARE(GroupData->FileName, pier);
            QCOMPARE(shown.Recent().PrevFile[0], pier);
        }
        // Both arguments name the same folder, one as "." and one in full, and must give the same
        // message with the full name.
        for (const QString& argument : {QStringLiteral("."), ToQString(folder)}) {
            // A folder is reported as a folder, not as a missing version-8 file.
            TShownMainForm shown({argument});
            QCOMPARE(shown.Messages.Texts(),
                     std::vector<std::string>{"Input file :" + folder +
                                              " is a folder, not a file. Please check"});
        }
    }
};

QTEST_MAIN(MainFormFileTest)
#include "MainFormFileTest.moc"
