// The dialogs the main window keeps between commands: however one was
// closed, the next command that opens it shows it again, also after another
// model was opened.
#include "app/ui/MainForm.h"
#include "platform/ui/ErrorReport.h"
#include "support/TempDir.h"
#include "support/ui/MainFormTestCase.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>

namespace {

// The four ways a user can end a dialog; TitleBar is also what the closer falls back on when
// another way does not work.
enum class TCloseWay { Ok, Cancel, Escape, TitleBar };

QString WayName(TCloseWay way) {
    switch (way) {
    case TCloseWay::Ok:
        return QStringLiteral("OK");
    case TCloseWay::Cancel:
        return QStringLiteral("Cancel");
    case TCloseWay::Escape:
        return QStringLiteral("Esc");
    case TCloseWay::TitleBar:
        return QStringLiteral("the title bar");
    }
    // Reached only by a value outside the enumeration, as each named way returns above.
    return {};
}

// Compares captions without the mnemonic ampersand and outer spaces, so "&OK" matches "OK". Hidden
// and disabled buttons are passed over, because click() on a disabled button does nothing and the
// caller would take the dialog for answered.
QPushButton* ButtonCaptioned(QDialog& dialog, const QStringList& captions) {
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->isVisible() && button->isEnabled() &&
            captions.contains(button->text().remove(QLatin1Char('&')).trimmed()))
            return button;
    return nullptr;
}

// The dialog a command shows, modal or not.
QDialog* ShownDialog(QWidget& main) {
    // The modal dialog comes first: while it is up it blocks the others, so it is the one the
    // command is waiting in.
    if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        return modal;
    // The main window is left out by address, so a dialog that stays open beside it is found and
    // the window itself is never closed.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(window);
            dialog && dialog != &main && dialog->isVisible())
            return dialog;
    return nullptr;
}

// Closes the dialog the command shows the way it is told, and counts the
// dialogs it saw. A dialog without the button of that way, or that refuses
// to close by it, is closed by its title bar.
class TDialogCloser {
public:
    // A modal dialog runs its own event loop inside the command, so nothing after the command can
    // close it. The timer ticks in that loop and does it from within. Dialogs that are not modal
    // are left to Finish(), which runs once the command has returned.
    explicit TDialogCloser(QWidget& main) : fMain(main) {
        QObject::connect(&fTimer, &QTimer::timeout, [this] {
            if (QApplication::activeModalWidget())
                CloseShown();
        });
        fTimer.start(10);
    }

    // Resets the count but not the caption, which keeps the title of the last dialog seen until
    // another one appears.
    void Start(TCloseWay way) {
        fWay = way;
        fShown = 0;
    }
    // After the command: a dialog it left open without waiting.
    void Finish() {
        // The first round lets a dialog that was just shown settle, and the second handles what
        // closing it has posted.
        QApplication::processEvents();
        CloseShown();
        QApplication::processEvents();
    }
    int Shown() const { return fShown; }
    QString Caption() const { return fCaption; }

private:
    void CloseShown() {
        QDialog* dialog = ShownDialog(fMain);
        if (!dialog)
            return;
        // Counted before the closing, so every dialog met adds one, also a message that follows
        // the first dialog. Shown() can therefore exceed 1, and the caption is that of the last
        // one met.
        ++fShown;
        fCaption = dialog->windowTitle();
        // Closing may delete the dialog; the guarded pointer then turns null and the steps below
        // are skipped.
        QPointer<QDialog> guard = dialog;
        CloseBy(*dialog, fWay);
        QApplication::processEvents();
        // Two stronger steps for a dialog still up: close() can be refused by its close event,
        // hide() cannot, and hiding also ends the loop of a modal dialog. Without this the command
        // would never return.
        if (guard && guard->isVisible())
            guard->close();
        if (guard && guard->isVisible())
            guard->hide();
    }

    // A break means that the button was not found and leads to close() below; a click or key press
    // returns at once, and CloseShown() deals with a dialog that ignored it.
    static void CloseBy(QDialog& dialog, TCloseWay way) {
        switch (way) {
        case TCloseWay::Ok:
            if (QPushButton* ok = ButtonCaptioned(dialog, {QStringLiteral("OK")}))
                return ok->click();
            break;
        case TCloseWay::Cancel:
            // Some dialogs have nothing to cancel and offer Close instead, so either caption
            // counts for this way.
            if (QPushButton* cancel =
                    ButtonCaptioned(dialog, {QStringLiteral("Cancel"), QStringLiteral("Close")}))
                return cancel->click();
            break;
        case TCloseWay::Escape:
            QTest::keyClick(&dialog, Qt::Key_Escape);
            return;
        case TCloseWay::TitleBar:
            break;
        }
        dialog.close();
    }

    QWidget& fMain;
    QTimer fTimer;
    // The timer runs from construction on, so a modal dialog that appears before the first Start()
    // is closed by this way.
    TCloseWay fWay = TCloseWay::TitleBar;
    int fShown = 0;
    QString fCaption;
};

} // namespace

class MainFormKeptDialogsTest : public TMainFormTestCase {
    Q_OBJECT

private slots:
    void aDialogShowsAgainHoweverItWasClosed_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("command");
        const QString flexible = QStringLiteral("model/fixtures/FlexibleCap3D.tv12d");
        const QString rigid = QStringLiteral("model/fixtures/Version9SI3D.tv12d");
        // The command stays a plain character pointer because newRow() takes its row name in that
        // form.
        struct TRow {
            const char* Command;
            QString Fixture;
        };
        const TRow rows[] = {
            // The model opens with its 3D view, which the pile and grid
            // dialogs need.
            {"InsertPile", flexible},
            {"PileProperties", flexible},
            {"GridOptions", flexible},
            {"PasteArrayMenu", flexible},
            {"SpringsNodes", flexible},
            {"SpringsPlates", flexible},
            {"SpringsBeams", flexible},
            {"DataLoading", flexible},
            {"DefaultOutputVariables", flexible},
            {"ControlOptions", rigid},
            {"PileSections", rigid},
            {"OptionsPileCap", flexible},
            {"ModifyFlexibleCap", flexible},
            {"ModifyGroupLayout", rigid},
            {"CompMC1", rigid},
            {"ImportSoilLayersfromSondrexSoilFile1", rigid},
            {"ImportNonlinearEIGeneratedbyKorvan1", rigid},
            {"ImportpycurvesGeneratedbyKorvan1", rigid},
            {"PrintGeneratedpyCurves1", rigid},
            {"OptionsReductionFactorsforLateralLoad1", rigid},
            {"AnalysisStatus", rigid},
            {"DataTitle", rigid},
        };
        for (const TRow& row : rows)
            QTest::newRow(row.Command) << row.Fixture << QString::fromLatin1(row.Command);
    }

    void aDialogShowsAgainHoweverItWasClosed() {
        QFETCH(QString, fixture);
        QFETCH(QString, command);
        TTempDir dir;
        // Both files are copies in a temporary directory, so OK in a dialog cannot alter the
        // fixture. They have the same content, so only the change of model differs between the
        // openings.
        const std::string model = dir.File("model.tv12d");
        const std::string other = dir.File("other.tv12d");
        std::filesystem::copy_file(FixturePath(fixture.toStdString()), model);
        std::filesystem::copy_file(FixturePath(fixture.toStdString()), other);

        TShownMainForm shown;
        // Declared after the window, so it is destroyed first and its timer cannot tick with a
        // dangling reference. It also stands before the opening of the model, to answer a modal
        // dialog shown there.
        TDialogCloser closer(shown.Form);
        shown.Form.OpenFileName(model, false);
        const std::string name = command.toStdString();
        QVERIFY2(shown.Form.Commands().IsBound(name), qPrintable(command));
        QString caption;
        // A failed check inside returns from this lambda only, so each caller asks
        // currentTestFailed() before going on.
        auto open = [&](TCloseWay way, const QString& when) {
            closer.Start(way);
            shown.Messages.Clear();
            // As a menu item runs it: a failure shows as a message.
            RunReported([&] { shown.Form.Commands().Run(name, name); });
            closer.Finish();
            // Other messages are let through: a command may report something about the model and
            // still pass, as long as a dialog was shown.
            for (const std::string& text : shown.Messages.Texts())
                QVERIFY2(!QString::fromStdString(text).contains(QStringLiteral("no longer exists")),
                         qPrintable(when + QStringLiteral(": ") + QString::fromStdString(text)));
            QVERIFY2(closer.Shown() >= 1,
                     qPrintable(command + QStringLiteral(" shows nothing ") + when));
            // The title of the first opening is kept for the comparison at the end.
            if (caption.isEmpty())
                caption = closer.Caption();
            // OK may have marked the model as changed; cleared, the mark does not reach the next
            // step.
            shown.Form.SetDataChanged(false);
        };
        // Eight openings in a row. The text counts the closings by this way so far: the second
        // opening for Cancel reads "after closing it by Cancel 1 times", while the first one
        // follows the second OK.
        for (TCloseWay way :
             {TCloseWay::Ok, TCloseWay::Cancel, TCloseWay::Escape, TCloseWay::TitleBar})
            for (int time = 1; time <= 2; ++time) {
                open(way, QStringLiteral("after closing it by %1 %2 times")
                              .arg(WayName(way))
                              .arg(time - 1));
                if (QTest::currentTestFailed())
                    return;
            }
        // The loop ends with a closing, and this opening shows that the dialog survived it too.
        open(TCloseWay::TitleBar, QStringLiteral("after every way of closing"));
        if (QTest::currentTestFailed())
            return;
        // The dialog was last shown for the first model, and now has to come up for the second.
        shown.Form.OpenFileName(other, false);
        open(TCloseWay::TitleBar, QStringLiteral("after another model was opened"));
        if (QTest::currentTestFailed())
            return;
        // The same command must still bring up the dialog it began with, not merely some dialog.
        QVERIFY2(closer.Caption() == caption,
                 qPrintable(QStringLiteral("\"%1\" then \"%2\"").arg(caption, closer.Caption())));
    }
};

QTEST_MAIN(MainFormKeptDialogsTest)
#include "MainFormKeptDialogsTest.moc"
