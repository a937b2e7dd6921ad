/*
 * Exercises the main window's commands that open the program's own dialogs, hand files and
 * addresses to the desktop, or report in a message. A modal dialog blocks the code that shows it,
 * so a TModalAnswer must be alive before the command or window start that opens one. The other
 * dialogs are reached through ShellWindows and tested by moving the activation between windows.
 * TUrlRecorder takes the desktop's place and collects the addresses. Settings are followed from
 * one start to the next by building several windows in turn.
 */
#include "app/ShellDialogPlacement.h"
#include "app/ui/AboutBox.h"
#include "app/ui/Application.h"
#include "app/ui/CheckUpdatesDialog.h"
#include "app/ui/EditorOptionsDialog.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainToolBar.h"
#include "app/ui/ProjectDescriptionDialog.h"
#include "app/ui/UserInformationDialog.h"
#include "model/GrpData.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TextEditor.h"
#include "support/ui/MainFormTestCase.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <algorithm>
#include <functional>
#include <memory>

namespace {

// While it lives, runs action on the next modal dialog shown (the code under
// test shows it with exec); the action closes it.
class TModalAnswer {
public:
    // Polls every 10 ms. The timer goes on firing inside the event loop of exec, so the action
    // runs while the code that opened the dialog is still waiting. The connection ends with its
    // sender fPoll, a member, so the captured this cannot outlive the object.
    explicit TModalAnswer(std::function<void(QWidget&)> action) : fAction(std::move(action)) {
        fPoll.setInterval(10);
        QObject::connect(&fPoll, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // A dialog may already be the active modal widget before it is visible; the next tick
            // then tries again.
            if (!modal || !modal->isVisible())
                return;
            // Stopped before the action runs, since an action that processes events would
            // otherwise be entered again on the next tick. It also means that one object answers
            // one dialog only.
            fPoll.stop();
            fShown = true;
            fAction(*modal);
        });
        fPoll.start();
    }
    // Becomes true just before the action runs and stays false if no dialog came up, which lets a
    // test tell the two apart.
    bool Shown() const { return fShown; }

private:
    std::function<void(QWidget&)> fAction;
    QTimer fPoll;
    bool fShown = false;
};

// Watches that no modal dialog is shown (one that is, is closed).
struct TNoModal : TModalAnswer {
    // Closing the dialog lets exec return, so an unexpected one makes the test fail on Shown()
    // instead of hanging.
    TNoModal() : TModalAnswer([](QWidget& modal) { modal.close(); }) {}
};

// The first run asks with the program's dialog while it lives.
class TFirstRunDialog {
public:
    // SetFirstRunPrompt hands back the prompt it replaces; the destructor reinstalls it, so the
    // following tests find the one that was set before.
    TFirstRunDialog() : fPrevious(SetFirstRunPrompt(ShowUserInformationDialog)) {}
    ~TFirstRunDialog() { SetFirstRunPrompt(fPrevious); }

private:
    TFirstRunPrompt fPrevious;
};

// Where the rule puts a dialog of this size over the main window.
QPoint RulePlace(const QWidget& dialog, const QWidget& main, int fraction, TDialogClamp clamp) {
    // The main window is measured with its title bar and borders, the dialog by its inner width
    // and height only.
    const QRect m = main.frameGeometry();
    const TScreenRect placed = PlaceDialogOverMainWindow(
        {m.left(), m.top(), m.width(), m.height()}, dialog.width(), dialog.height(), fraction,
        clamp);
    return {placed.Left, placed.Top};
}

// The window's system window counts as active while a dialog over it is,
// so the wait is for the application's active window.
bool MakeActive(QWidget& window) {
    // activateWindow is only a request to the window system, so the outcome is waited for. False
    // means that the wait ran out; callers must check it, because the commit tests rest on the
    // activation having moved.
    window.activateWindow();
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; });
}

// A disabled QAction ignores trigger(), so the item is shown and enabled first and the command
// runs whatever state the menu gave it.
void Choose(TMainForm& form, const char* item) {
    QAction* action = form.MenuItem(QLatin1String(item));
    action->setVisible(true);
    action->setEnabled(true);
    action->trigger();
}

// Uses the button's own click(), which has no effect on a disabled button, so unlike Choose it
// needs the button to be enabled.
void Click(TMainForm& form, const char* button) {
    form.GeneralToolBar()->Button(QLatin1String(button))->click();
}

} // namespace

// The desktop's handling of addresses, as the test sees it.
class TUrlRecorder : public QObject {
    Q_OBJECT
public:
    // The handler is called by the name given as text, so Open must remain a slot that takes a
    // QUrl; renaming it would still compile.
    TUrlRecorder() {
        for (const char* scheme : {"https", "file"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "Open");
    }
    // The handlers hold for the whole application, so both schemes are given back to the desktop
    // when the recorder ends.
    ~TUrlRecorder() override {
        for (const char* scheme : {"https", "file"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    // Both schemes go into this one list in the order of opening, so tests pick an address by its
    // position.
    QList<QUrl> Opened;

public slots:
    void Open(const QUrl& url) { Opened.append(url); }
};

class MainFormShellTest : public TMainFormTestCase {
    Q_OBJECT

private slots:
    // The title goes into GroupData when the dialog loses the activation or OK is pressed, and
    // back into the edit box when the dialog is activated again. The steps build on one another,
    // and each moves the activation with MakeActive before it looks at the model.
    void projectDescriptionCommitsWhenItLosesTheFocus() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        GroupData->Title = "Pier 4";
        // Cleared so that a flag found set later can only come from the dialog.
        form.SetDataChanged(false);
        form.DrawGraph = true;
        Choose(form, "DataTitle");
        QVERIFY(!form.DrawGraph);
        QVERIFY(form.TitleExists());
        TdlgTitle* dialog = form.ShellWindows().dlgTitle;
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Project Description"));
        QCOMPARE(dialog->TitleEdit()->text(), QStringLiteral("Pier 4"));
        // The command only shows the open dialog again.
        Click(form, "TitleToolButton");
        QCOMPARE(form.ShellWindows().dlgTitle.data(), dialog);

        // Entering and leaving the dialog without an edit must not mark the data as changed.
        QVERIFY(MakeActive(*dialog));
        QVERIFY(MakeActive(form));
        QVERIFY(!form.DataChanged());

        QVERIFY(MakeActive(*dialog));
        dialog->TitleEdit()->setText(QStringLiteral("Pier 4 north"));
        QVERIFY(MakeActive(form));
        QCOMPARE(GroupData->Title, std::string("Pier 4 north"));
        QVERIFY(form.DataChanged());

        // Activated again, it shows the model's title.
        GroupData->Title = "Pier 5";
        QVERIFY(MakeActive(*dialog));
        QCOMPARE(dialog->TitleEdit()->text(), QStringLiteral("Pier 5"));
        dialog->TitleEdit()->setText(QStringLiteral("Pier 6"));
        // The edit before has set the flag, so it is cleared for the check after OK to belong to
        // "Pier 6".
        form.SetDataChanged(false);
        QTest::mouseClick(dialog->OKButton(), Qt::LeftButton);
        QCOMPARE(GroupData->Title, std::string("Pier 6"));
        QVERIFY(form.DataChanged());
        // The dialog may go only once the event loop has run, hence the check that retries.
        QTRY_VERIFY(!form.TitleExists());
    }

    void theShellDialogsOpenWhereTheRulePutsThem() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        // On the screen, so that the rule's places are in reach as they are.
        const QRect available = form.screen()->availableGeometry();
        // Keeps the window 150 narrower and 100 lower than the free screen: with 1024 available,
        // min(1000, 874) gives a width of 874.
        form.resize(std::min(1000, available.width() - 150), std::min(800, available.height() - 100));
        form.move(available.left() + 100, available.top() + 50);
        // The window system may carry out the move later, and RulePlace reads the real frame, so
        // the dialogs are opened only after the window has arrived.
        QTRY_COMPARE(form.frameGeometry().topLeft(), available.topLeft() + QPoint(100, 50));

        form.DataTitleClick();
        TdlgTitle* title = form.ShellWindows().dlgTitle;
        QCOMPARE(title->pos(), RulePlace(*title, form, 4, TDialogClamp::BottomRight));
        form.OptionsControlClick();
        TDlgEditorOptions* editor = form.ShellWindows().DlgEditorOptions;
        QCOMPARE(editor->pos(), RulePlace(*editor, form, 4, TDialogClamp::TopLeft));

        QPoint aboutPos;
        QPoint aboutRule;
        QString version;
        QString release;
        // The values are only copied out here and compared after the click. A failed check inside
        // the lambda would return before accept(), and the box would stay open with nothing left
        // to close it.
        TModalAnswer answer([&](QWidget& modal) {
            auto& about = static_cast<TAboutBox&>(modal);
            aboutPos = about.pos();
            aboutRule = RulePlace(about, form, 2, TDialogClamp::TopLeft);
            version = about.Version()->text();
            release = about.lblrelease()->text();
            about.accept();
        });
        Click(form, "HelpAboutToolButton");
        QCOMPARE(aboutPos, aboutRule);
        QCOMPARE(version, QStringLiteral("Torvi 2022.12.6"));
        QCOMPARE(release, GetReleaseDate());
        // Made once, it stays for the next showing.
        QVERIFY(form.ShellWindows().AboutBox);
    }

    // OK needs both a name and a company, yet closing the dialog by its window button still takes
    // over what was typed. The company is typed twice, so the stored "Piles" shows that the last
    // text counts and not the one that first enabled OK.
    void theFirstRunAsksForTheUserAndStoresWhatWasTyped() {
        TFirstRunDialog firstRunDialog;
        bool okAtFirst = true;
        bool okWithNameOnly = true;
        bool okWithBoth = false;
        QString version;
        // Made before the window, because the question comes while the window starts.
        TModalAnswer answer([&](QWidget& modal) {
            auto& dialog = static_cast<TfrmNewUser&>(modal);
            version = dialog.Version()->text();
            okAtFirst = dialog.btnOK()->isEnabled();
            QTest::keyClicks(dialog.edtName(), QStringLiteral("A. Engineer"));
            okWithNameOnly = dialog.btnOK()->isEnabled();
            QTest::keyClicks(dialog.edtCompany(), QStringLiteral("Piles & Co"));
            okWithBoth = dialog.btnOK()->isEnabled();
            dialog.edtCompany()->clear();
            QTest::keyClicks(dialog.edtCompany(), QStringLiteral("Piles"));
            // Closed with the window's close button, not OK.
            dialog.close();
        });
        {
            TShownMainForm shown;
            QCOMPARE(version, QStringLiteral("Version 2022.12.6"));
            QVERIFY(!okAtFirst);
            QVERIFY(!okWithNameOnly);
            QVERIFY(okWithBoth);
            QCOMPARE(shown.Form.Settings.UserName, std::string("A. Engineer"));
            QCOMPARE(shown.Form.Settings.UserCompany, std::string("Piles"));
            QVERIFY(shown.Form.close());
        }
        QCOMPARE(StoredSetting("Name").toString(), QStringLiteral("A. Engineer"));
        QCOMPARE(StoredSetting("Company").toString(), QStringLiteral("Piles"));
        // A switch that is off is stored as the word "false".
        QCOMPARE(StoredSetting("PlotCaseCombs").toString(), QStringLiteral("false"));
        // The next start is no first run: nothing is asked.
        TNoModal none;
        TShownMainForm again;
        QVERIFY(!none.Shown());
        QCOMPARE(again.Form.Settings.UserName, std::string("A. Engineer"));
    }

    // With CheckUpdates stored as true, each start asks. Yes with the box ticked opens one address
    // and keeps the setting on; No with the box unticked opens none and turns it off for the
    // starts that follow.
    void theUpdateCheckIsAskedWhileTheUserWantsIt() {
        TUrlRecorder urls;
        StoreSettings({{QStringLiteral("CheckUpdates"), QStringLiteral("true")}});
        bool checkedAtFirst = false;
        // An answer serves a single dialog, so it is held by pointer and replaced by a new one for
        // the second start.
        auto yes = std::make_unique<TModalAnswer>([&](QWidget& modal) {
            auto& dialog = static_cast<TDlgCheck&>(modal);
            checkedAtFirst = dialog.CheckBox1()->isChecked();
            QTest::mouseClick(dialog.Button1(), Qt::LeftButton);
        });
        {
            TShownMainForm shown;
            QVERIFY(checkedAtFirst);
            QCOMPARE(urls.Opened.size(), 1);
            // Only the end of the address is compared; its query is a list of fields parted by
            // semicolons.
            QVERIFY(urls.Opened.at(0).toString().endsWith(
                QStringLiteral("/checkupdates/check/check.php?TORVI;2022.12.6;11/15/23")));
            QVERIFY(shown.Form.Settings.CheckUpdatesWeb);
            QVERIFY(shown.Form.close());
        }
        yes.reset();
        // Unticked and No: nothing opens, and the next start asks nothing.
        auto no = std::make_unique<TModalAnswer>([](QWidget& modal) {
            auto& dialog = static_cast<TDlgCheck&>(modal);
            dialog.CheckBox1()->setChecked(false);
            QTest::mouseClick(dialog.Button2(), Qt::LeftButton);
        });
        {
            TShownMainForm shown;
            QCOMPARE(urls.Opened.size(), 1);
            QVERIFY(!shown.Form.Settings.CheckUpdatesWeb);
            QVERIFY(shown.Form.close());
        }
        // Shows that the dialog did come up: an unchanged count of addresses would also fit a
        // start that asked nothing.
        QVERIFY(no->Shown());
        no.reset();
        QCOMPARE(StoredSetting("CheckUpdates").toString(), QStringLiteral("false"));
        TNoModal none;
        TShownMainForm shown;
        QVERIFY(!none.Shown());
        QVERIFY(!shown.Form.Settings.CheckUpdatesWeb);
    }

    void theTextEditorOptionsSetTheEditorOfEveryTextFile() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        form.Settings.WordProcessor = "/usr/bin/gedit";
        Choose(form, "OptionsControl");
        QVERIFY(form.OptionsEditorExists());
        TDlgEditorOptions* dialog = form.ShellWindows().DlgEditorOptions;
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QVERIFY(MakeActive(*dialog));
        QCOMPARE(dialog->EdtWord()->text(), QStringLiteral("/usr/bin/gedit"));

        // Takes the place of the file chooser. The first browse finds gedit as the current text
        // and returns kate; the second finds kate and returns an empty string, which counts as
        // cancelled.
        dialog->SetBrowser([](QWidget*, const QString& current) {
            return current == QStringLiteral("/usr/bin/gedit") ? QStringLiteral("/usr/bin/kate")
                                                               : QString();
        });
        QTest::mouseClick(dialog->BtnBrowse(), Qt::LeftButton);
        QCOMPARE(form.Settings.WordProcessor, std::string("/usr/bin/kate"));
        // The setting and the program used for text files must change together, while the dialog
        // is still open.
        QCOMPARE(TextEditorProgram(), QStringLiteral("/usr/bin/kate"));
        // A cancelled browse changes nothing.
        QTest::mouseClick(dialog->BtnBrowse(), Qt::LeftButton);
        QCOMPARE(dialog->EdtWord()->text(), QStringLiteral("/usr/bin/kate"));

        // Emptied, the desktop's application for text opens the files.
        dialog->EdtWord()->clear();
        // As with the title, the text is taken over when the dialog loses the activation, so the
        // main window is made active before the setting is read.
        QVERIFY(MakeActive(form));
        QCOMPARE(form.Settings.WordProcessor, std::string());
        QVERIFY(MakeActive(*dialog));
        dialog->EdtWord()->setText(QStringLiteral("/opt/editor"));
        QTest::mouseClick(dialog->Button1(), Qt::LeftButton);
        QCOMPARE(form.Settings.WordProcessor, std::string("/opt/editor"));
        QCOMPARE(TextEditorProgram(), QStringLiteral("/opt/editor"));
        QTRY_VERIFY(!form.OptionsEditorExists());
    }

    // The earlier value lies under a key of its own in the plain QSettings. A start moves it to
    // "Word Processor" if that holds nothing yet and removes the old key in either case, so the
    // kate taken over first wins over the later vi.
    void theTableEditorsEarlierEditorIsTakenOverOnce() {
        QSettings().setValue(QStringLiteral("TextEditor"), QStringLiteral("/usr/bin/kate"));
        {
            TShownMainForm shown;
            QCOMPARE(shown.Form.Settings.WordProcessor, std::string("/usr/bin/kate"));
            QCOMPARE(TextEditorProgram(), QStringLiteral("/usr/bin/kate"));
            QVERIFY(!QSettings().contains(QStringLiteral("TextEditor")));
            QVERIFY(shown.Form.close());
        }
        QCOMPARE(StoredSetting("Word Processor").toString(), QStringLiteral("/usr/bin/kate"));
        // "Word Processor" holds: the earlier value is dropped.
        QSettings().setValue(QStringLiteral("TextEditor"), QStringLiteral("/usr/bin/vi"));
        TShownMainForm shown;
        QCOMPARE(shown.Form.Settings.WordProcessor, std::string("/usr/bin/kate"));
        QVERIFY(!QSettings().contains(QStringLiteral("TextEditor")));
    }

    void theHelpCommandsHandTheirFilesToTheDesktop() {
        TUrlRecorder urls;
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        const QDir folder(QCoreApplication::applicationDirPath());
        const QString manual = folder.filePath(QStringLiteral("torvi2022usersmanual.pdf"));
        // The manual is looked for beside the program. Any copy left there is removed, so that the
        // first try is sure to find none.
        QFile::remove(manual);
        Choose(form, "HelpUsers");
        QVERIFY(urls.Opened.isEmpty());
        // A missing file gives one message that names it, and nothing reaches the desktop.
        QCOMPARE(shown.Messages.Texts().size(), std::size_t(1));
        QVERIFY(shown.Messages.Texts().at(0).find("torvi2022usersmanual.pdf") != std::string::npos);

        // An empty file will do, because the command hands over the address and the recorder does
        // not open it.
        QFile file(manual);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        form.HelpUsersClick();
        // Removed before the comparison, since a failing QCOMPARE returns at once and would leave
        // the file behind.
        QFile::remove(manual);
        QCOMPARE(urls.Opened, QList<QUrl>{QUrl::fromLocalFile(manual)});

        Click(form, "CheckUpdatesToolButton");
        QCOMPARE(urls.Opened.size(), 2);
        QCOMPARE(urls.Opened.at(1).host(), QStringLiteral("www.halvex.com"));
        QCOMPARE(urls.Opened.at(1).query(), QStringLiteral("TORVI;2022.12.6;11/15/23"));
    }

    void theModelSummaryIsOneMessage() {
        TShownMainForm shown;
        // The start of a window makes a new model, so the values are set after it.
        GroupData->K2D3D = 2;
        GroupData->NPILESG = 3;
        Choose(shown.Form, "ModelSummary");
        const auto records = shown.Messages.Records();
        QCOMPARE(records.size(), std::size_t(1));
        QCOMPARE(records.at(0).Kind, TMessageKind::Information);
        // The carriage return that ends the line is part of the search, so a count of 30 would not
        // match.
        QVERIFY(records.at(0).Text.find("Number of Pile Groups               : 3\r") !=
                std::string::npos);
    }
};

QTEST_MAIN(MainFormShellTest)
#include "MainFormShellTest.moc"
