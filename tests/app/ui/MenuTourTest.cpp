// Every item of the menus and button of the toolbar, run on models of each
// kind as the user would run it: each has a handler, nothing may fail, and
// every window it opens must open over the main window, lie inside the
// screen, be wide enough to show its caption and show the texts of its labels
// and buttons whole. Set TORVI_TOUR_SHOTS to a folder to keep a picture of
// each window.
#include "app/MainMenuItems.h"
#include "app/MainToolBarButtons.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainToolBar.h"
#include "platform/ui/TextEditor.h"
#include "platform/ui/WindowCaption.h"
#include "plots/ui/PlotForm.h"
#include "support/TempDir.h"
#include "support/ui/MainFormTestCase.h"
#include "support/ui/OpenPlotWindow.h"
#include "view3d/Dlg3DView.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QPointer>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

namespace {

// Commands that leave the program, start a run in a thread or reach the
// desktop or the web; their items are checked for a handler, not run.
bool LeftOut(const std::string& command) {
    static const std::set<std::string> skipped = {
        "FileExit", "CompRun", "HelpContents", "HelpUsers", "HelpExample", "HelpTech", "HelpCheck",
    };
    return skipped.count(command) != 0;
}

// The top menu of a row of the menu table.
std::string TopMenuOf(const std::string& name) {
    const TMenuItemDef* row = FindMenuItem(name);
    while (row && !row->Parent.empty())
        row = FindMenuItem(row->Parent);
    return row ? row->Name : std::string();
}

// The commands whose work shows where no window or message is: what the 3D
// view shows (it redraws), the toolbar's own groups, the arrangement of the
// windows, and the file and workbook commands, whose dialogs the tests answer
// with no file.
struct TWalkStep;
bool ShowsItselfElsewhere(const TWalkStep& step);

// The items that open a text file in the user's text editor.
bool OpensTextFile(const QString& caption) {
    const QString plain = QString(caption).remove(QLatin1Char('&')).trimmed();
    return (plain.startsWith(QStringLiteral("View ")) || plain.startsWith(QStringLiteral("Edit ")))
           && (plain.endsWith(QStringLiteral("File")) || plain.endsWith(QStringLiteral("Notes"))
               || plain.endsWith(QStringLiteral("Text")));
}

// The items of a menu and of its submenus, each with its menu (whose
// drop-down handler sets the item's state).
void CollectItems(QMenu* menu, QList<QPair<QMenu*, QAction*>>& items) {
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        if (QMenu* sub = action->menu())
            CollectItems(sub, items);
        else
            items.append({menu, action});
    }
}

// The labels and buttons of a window whose text does not show whole at
// their size: a plain label narrower than its longest line (or lower than its
// wrapped text), a button narrower than its text, a check or radio box
// smaller than its size hint.
QStringList ClippedTexts(QWidget& window) {
    QStringList clipped;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&window) || widget->width() <= 0)
            continue;
        const QFontMetrics metrics = widget->fontMetrics();
        QString text;
        bool whole = true;
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            text = label->text();
            if (text.isEmpty() || label->textFormat() == Qt::RichText || Qt::mightBeRichText(text))
                continue;
            const QString shown = QString(text).remove(QLatin1Char('&'));
            if (label->wordWrap()) {
                whole = label->height() + 1 >= label->heightForWidth(label->width());
            } else {
                // Blanks that end a line show nothing.
                for (const QString& line : shown.split(QLatin1Char('\n'))) {
                    const QString visible = QString(line).remove(QRegularExpression(QStringLiteral("\\s+$")));
                    whole = whole && metrics.horizontalAdvance(visible) <= label->contentsRect().width() + 1;
                }
            }
        } else if (auto* push = qobject_cast<QPushButton*>(widget)) {
            text = push->text();
            if (text.isEmpty())
                continue;
            int needed = 0;
            for (const QString& line : QString(text).remove(QLatin1Char('&')).split(QLatin1Char('\n')))
                needed = std::max(needed, metrics.horizontalAdvance(line));
            if (!push->icon().isNull())
                needed += push->iconSize().width();
            whole = needed + 4 <= push->width();
        } else if (auto* box = qobject_cast<QAbstractButton*>(widget);
                   box && (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget))) {
            text = box->text();
            if (text.isEmpty())
                continue;
            whole = box->sizeHint().width() <= box->width() + 1 && box->sizeHint().height() <= box->height() + 1;
        } else {
            continue;
        }
        if (!whole)
            clipped.append(QStringLiteral("\"%1\" (%2 x %3)").arg(text).arg(widget->width()).arg(widget->height()));
    }
    return clipped;
}

// A window an item opened, as it stood when it was seen first.
struct TSeenWindow {
    QString Item;
    QString Caption;
    QRect Frame;
    int Width = 0;
    int CaptionWidth = 0;
    bool OverMain = true;
    QStringList Clipped;
};

QList<QPointer<QMdiSubWindow>> GuardedSubWindows(QMdiArea& area) {
    QList<QPointer<QMdiSubWindow>> children;
    for (QMdiSubWindow* child : area.subWindowList())
        children.append(child);
    return children;
}

class TWindowWatch {
public:
    explicit TWindowWatch(QWidget& main) : fMain(main) {
        QObject::connect(&fTimer, &QTimer::timeout, [this] { CloseModal(); });
        fTimer.start(20);
    }

    void Start(const QString& item) {
        fItem = item;
        fModalCount = 0;
    }
    // Closes what is open besides the main window, recording it when an item
    // opened it; the 3D view may stay.
    void CloseModeless(bool record = true, bool keepView = false) {
        QApplication::processEvents();
        // Closing one window may free others (a tool window goes with the view
        // that holds it), so each is guarded before it is looked at.
        QList<QPointer<QWidget>> windows;
        for (QWidget* window : QApplication::topLevelWidgets())
            windows.append(window);
        for (const QPointer<QWidget>& window : windows)
            if (window && window != &fMain && window->isVisible() && !qobject_cast<QMenu*>(window.data())) {
                if (record)
                    See(*window);
                window->close();
            }
        if (auto* area = fMain.findChild<QMdiArea*>())
            for (const QPointer<QMdiSubWindow>& child : GuardedSubWindows(*area)) {
                if (!child)
                    continue;
                if (keepView && child->windowTitle().endsWith(QStringLiteral("3D View")))
                    continue;
                if (record)
                    See(*child);
                child->close();
            }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
    int ModalCount() const { return fModalCount; }
    const QList<TSeenWindow>& Seen() const { return fSeen; }

private:
    void CloseModal() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        ++fModalCount;
        See(*modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }

    void See(QWidget& window) {
        QApplication::processEvents();
        TSeenWindow seen;
        seen.Item = fItem;
        seen.Caption = window.windowTitle();
        seen.Frame = window.frameGeometry();
        // A window of the document area, in screen coordinates.
        if (qobject_cast<QMdiSubWindow*>(&window) && window.parentWidget())
            seen.Frame.moveTopLeft(window.parentWidget()->mapToGlobal(seen.Frame.topLeft()));
        seen.Width = window.width();
        seen.CaptionWidth = CaptionClientWidth(window, seen.Caption);
        seen.Clipped = ClippedTexts(window);
        if (!qobject_cast<QMdiSubWindow*>(&window) && window.parentWidget())
            seen.OverMain = fMain.frameGeometry().contains(window.frameGeometry().center());
        fSeen.append(seen);
        KeepPicture(window);
    }

    void KeepPicture(QWidget& window) {
        const QString folder = qEnvironmentVariable("TORVI_TOUR_SHOTS");
        if (folder.isEmpty())
            return;
        QString name = QStringLiteral("%1 - %2").arg(fItem, window.windowTitle());
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9 ._-]")), QStringLiteral("_"));
        window.grab().save(QDir(folder).filePath(QStringLiteral("%1 %2 %3.png").arg(QTest::currentDataTag()).arg(++fShots).arg(name)));
    }

    QWidget& fMain;
    QTimer fTimer;
    QString fItem;
    int fModalCount = 0;
    int fShots = 0;
    QList<TSeenWindow> fSeen;
};

// What one walked item or button did.
struct TWalkStep {
    QString Item;
    std::string Command;
    // Windows it opened, messages it showed, files it gave the text editor.
    int Windows = 0;
    int Messages = 0;
    int EditorFiles = 0;
    // A check mark or a pressed button shows what it did.
    bool Switch = false;
};

bool ShowsItselfElsewhere(const TWalkStep& step) {
    static const std::set<std::string> commands = {
        "FileNew",          "FileOpen",        "FileSave",      "FileSaveAs",
        "ShowAllToolbars",  "HideAllToolbars", "WindowCascade", "WindowArrange",
        "ImportGroupLayoutfromExcelFile1", "ImportLoadingfromExcelFile1",
        "ExportGroupLayouttoExcelFile1",   "ExportLoadingtoExcelFile1",
    };
    if (commands.count(step.Command) != 0)
        return true;
    const TMenuItemDef* row = FindMenuItem(step.Command);
    return row && (row->RadioGroup > 0 || TopMenuOf(row->Name) == "View3DOptions");
}

// A text editor that records the file it is given, one line a call.
class TRecordingEditor {
public:
    TRecordingEditor() : fRecord(fDir.File("opened.txt")) {
        const std::string program = fDir.File("editor.sh");
        std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << fRecord << "'\n";
        QFile::setPermissions(QString::fromStdString(program),
                              QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        SetTextEditorProgram(QString::fromStdString(program));
    }
    ~TRecordingEditor() { SetTextEditorProgram(QString()); }
    TRecordingEditor(const TRecordingEditor&) = delete;
    TRecordingEditor& operator=(const TRecordingEditor&) = delete;

    int Files() const {
        std::ifstream in(fRecord);
        int lines = 0;
        for (std::string line; std::getline(in, line);)
            ++lines;
        return lines;
    }

private:
    TTempDir fDir;
    std::string fRecord;
};

// Runs every visible, enabled item of the menus and button of the toolbar on
// the model as the user would, each on the model freshly opened, the main
// window filling the screen's available geometry. A command without a
// handler is listed, not run. What each one did is kept for the checks.
class TCommandWalk {
public:
    TCommandWalk(TShownMainForm& shown, std::string model, bool withView, const QRect& available)
        : fShown(shown), fModel(std::move(model)), fWithView(withView), fWatch(shown.Form) {
        // As a maximized window: the frame, not only the client, fills the area.
        shown.Form.setGeometry(available);
        QApplication::processEvents();
        const QRect frame = shown.Form.frameGeometry();
        const QRect client = shown.Form.geometry();
        shown.Form.setGeometry(available.adjusted(client.left() - frame.left(), client.top() - frame.top(),
                                                  client.right() - frame.right(),
                                                  client.bottom() - frame.bottom()));
    }

    void WalkMenus() {
        QList<QPair<QMenu*, QAction*>> items;
        for (QAction* top : fShown.Form.menuBar()->actions())
            if (QMenu* menu = top->menu())
                CollectItems(menu, items);
        fMenuItems = static_cast<int>(items.size());
        for (const auto& [menu, action] : items) {
            Reset();
            emit menu->aboutToShow();
            if (!action->isVisible() || !action->isEnabled())
                continue;
            const TMenuItemDef* row = FindMenuItem(action->objectName().toStdString());
            // The Window menu's items of the open windows have no row.
            const std::string command = row ? row->Command : std::string();
            const QString item = menu->title().remove(QLatin1Char('&')) + QStringLiteral(" / ")
                                 + action->text().remove(QLatin1Char('&'));
            Walk(item, command, OpensTextFile(action->text()), action->isCheckable(),
                 [action] { action->trigger(); });
        }
    }

    void WalkToolBar() {
        for (const TToolButtonDef& row : MainToolBarButtons()) {
            if (row.Kind == TToolButtonKind::Separator)
                continue;
            Reset();
            fShown.Form.Commands().Run("ShowAllToolbars", "ShowAllToolbars");
            QToolButton* button = fShown.Form.GeneralToolBar()->Button(QString::fromStdString(row.Name));
            if (!button || !button->isVisible() || !button->isEnabled())
                continue;
            ++fButtons;
            const TMenuItemDef* twin = row.Twin.empty() ? nullptr : FindMenuItem(row.Twin);
            const QString caption = QString::fromStdString(twin ? twin->Caption : row.Hint);
            Walk(QStringLiteral("Toolbar / ") + QString::fromStdString(row.Name), row.Command,
                 OpensTextFile(caption), button->isCheckable(), [button] { button->click(); });
        }
    }

    TWindowWatch& Watch() { return fWatch; }
    const QList<TWalkStep>& Steps() const { return fSteps; }
    // The walked items and buttons whose command has no handler.
    const QStringList& Unbound() const { return fUnbound; }
    int MenuItems() const { return fMenuItems; }
    int Buttons() const { return fButtons; }
    // The faults the walk met while it ran them.
    const QStringList& Faults() const { return fFaults; }

private:
    void Reset() {
        fShown.Form.OpenFileName(fModel, false);
        fWatch.CloseModeless(false, fWithView);
    }

    void Walk(const QString& item, const std::string& command, bool textFile, bool switches,
              const std::function<void()>& run) {
        if (!command.empty() && !fShown.Form.Commands().IsBound(command)) {
            fUnbound.append(item + QStringLiteral(" (") + QString::fromStdString(command) + QStringLiteral(")"));
            return;
        }
        if (LeftOut(command))
            return;
        TWalkStep step{item, command};
        step.Switch = switches;
        fWatch.Start(item);
        fShown.Messages.Clear();
        const int seen = static_cast<int>(fWatch.Seen().size());
        const int files = fEditor.Files();
        run();
        // The editor starts without the program waiting for it.
        if (textFile)
            (void)QTest::qWaitFor(
                [&] { return fEditor.Files() > files || !fShown.Messages.Texts().empty(); }, 5000);
        fWatch.CloseModeless();
        step.Windows = static_cast<int>(fWatch.Seen().size()) - seen;
        step.Messages = static_cast<int>(fShown.Messages.Texts().size());
        step.EditorFiles = fEditor.Files() - files;
        if (fWatch.ModalCount() >= 20)
            fFaults.append(item + QStringLiteral(" keeps opening dialogs"));
        for (const std::string& text : fShown.Messages.Texts())
            if (QString::fromStdString(text).contains(QStringLiteral("ssert"), Qt::CaseInsensitive))
                fFaults.append(item + QStringLiteral(": ") + QString::fromStdString(text));
        // Without an editor the program's own text window shows the file.
        if (textFile && step.EditorFiles == 0 && step.Messages == 0 && step.Windows == 0)
            fFaults.append(item + QStringLiteral(" showed its file nowhere"));
        fSteps.append(step);
        fShown.Form.SetDataChanged(false);
    }

    TShownMainForm& fShown;
    std::string fModel;
    bool fWithView;
    TWindowWatch fWatch;
    TRecordingEditor fEditor;
    QList<TWalkStep> fSteps;
    QStringList fUnbound;
    QStringList fFaults;
    int fMenuItems = 0;
    int fButtons = 0;
};

} // namespace

class MenuTourTest : public TMainFormTestCase {
    Q_OBJECT

private slots:
    void everyItemOpensItsWindowsOverTheMainWindowWithTheirCaptionsWhole_data() {
        QTest::addColumn<QString>("fixture");
        // With the 3D view open the Edit menu offers the pile and cap editors.
        QTest::addColumn<bool>("withView");
        // The screen's available geometry, which the main window fills.
        QTest::addColumn<QRect>("available");
        const QRect screen(0, 0, 1200, 900);
        QTest::newRow("rigid cap, 3-D") << QStringLiteral("model/fixtures/Version9SI3D.tv12d") << false << screen;
        QTest::newRow("flexible cap") << QStringLiteral("model/fixtures/FlexibleCap3D.tv12d") << false << screen;
        QTest::newRow("2-D bent") << QStringLiteral("model/fixtures/Bent2DSI.tv12d") << false << screen;
        QTest::newRow("flexible cap, 3D view open")
            << QStringLiteral("model/fixtures/FlexibleCap3D.tv12d") << true << screen;
        QTest::newRow("2-D bent, 3D view open")
            << QStringLiteral("model/fixtures/Bent2DSI.tv12d") << true << screen;
        // The smallest screen in use and a wide one.
        QTest::newRow("rigid cap, 1024 x 768")
            << QStringLiteral("model/fixtures/Version9SI3D.tv12d") << false << QRect(0, 0, 1024, 768);
        QTest::newRow("flexible cap, 3D view open, 1600 x 1000")
            << QStringLiteral("model/fixtures/FlexibleCap3D.tv12d") << true << QRect(0, 0, 1600, 1000);
    }

    void everyItemOpensItsWindowsOverTheMainWindowWithTheirCaptionsWhole() {
        QFETCH(QString, fixture);
        QFETCH(bool, withView);
        QFETCH(QRect, available);
        TTempDir dir;
        const std::string model = dir.File(std::filesystem::path(fixture.toStdString()).filename().string());
        std::filesystem::copy_file(FixturePath(fixture.toStdString()), model);

        TShownMainForm shown;
        TCommandWalk walk(shown, model, withView, available);
        walk.WalkMenus();
        QVERIFY(walk.MenuItems() > 100);
        walk.WalkToolBar();
        QVERIFY(walk.Buttons() > 10);
        QVERIFY2(walk.Unbound().isEmpty(),
                 qPrintable(QStringLiteral("No handler: ") + walk.Unbound().join(QStringLiteral(", "))));
        QVERIFY2(walk.Faults().isEmpty(), qPrintable(walk.Faults().join(QStringLiteral("\n"))));
        // Every other command shows a window, a message or a file: a command
        // that ends without a word looks broken.
        QStringList silent;
        for (const TWalkStep& step : walk.Steps())
            if (step.Windows == 0 && step.Messages == 0 && step.EditorFiles == 0 && !step.Switch
                && !ShowsItselfElsewhere(step))
                silent.append(step.Item + QStringLiteral(" (") + QString::fromStdString(step.Command)
                              + QStringLiteral(")"));
        QVERIFY2(silent.isEmpty(),
                 qPrintable(QStringLiteral("Neither a window nor a message: ") + silent.join(QStringLiteral(", "))));

        TWindowWatch& watch = walk.Watch();
        // The soil response file's item is hidden: its command shows the dialog.
        shown.Form.OpenFileName(model, false);
        watch.CloseModeless(false, withView);
        watch.Start(QStringLiteral("Soil Response File command"));
        QVERIFY(shown.Form.Commands().Run("PrintGeneratedpyCurves1", "PrintGeneratedpyCurves1"));
        watch.CloseModeless();
        // The view's tool windows, whose result items wait for results.
        if (withView) {
            if (!Dlg3DView())
                QVERIFY(shown.Form.Commands().Run("View3D", "View3D"));
            QVERIFY(Dlg3DView());
            watch.Start(QStringLiteral("3D view tool windows"));
            Dlg3DView()->ContourPlotWindow();
            Dlg3DView()->CapContourPlotWindow();
            Dlg3DView()->OptionValuesWindow();
            Dlg3DView()->CapResponseWindow();
            Dlg3DView()->CapSectionCutWindow();
            Dlg3DView()->CapNodeResultsWindow();
            Dlg3DView()->DeformedShapeWindow();
            Dlg3DView()->RotateViewWindow();
            Dlg3DView()->PileTopWindow();
            Dlg3DView()->HighLightPileWindow();
            Dlg3DView()->SelectElemWindow();
            Dlg3DView()->SelectNodeWindow();
            Dlg3DView()->DrawLoadingWindow();
            Dlg3DView()->DrawSpringWindow();
            Dlg3DView()->PileDiagramsWindow();
            Dlg3DView()->BeamDiagramsWindow();
            Dlg3DView()->PileLateralWindow();
            Dlg3DView()->CapPlateResultsWindow();
            Dlg3DView()->CapBeamResultsWindow();
            watch.CloseModeless(true, true);
        }
        QSet<QString> captions;
        for (const TSeenWindow& seen : watch.Seen())
            captions.insert(seen.Caption);
        for (const QString& caption :
             {QStringLiteral("Soil Response"), QStringLiteral("Reduction Factors for Lateral Loads")})
            QVERIFY2(captions.contains(caption), qPrintable(caption + QStringLiteral(" was not seen")));
        // The view's tool windows open from its commands.
        if (withView) {
            const QStringList tools{QStringLiteral("Contour Plot"),
                                    QStringLiteral("Contour Plot at Flexible Cap"),
                                    QStringLiteral("3D View - Values Format"),
                                    QStringLiteral("Pile Heads Response"),
                                    QStringLiteral("Section Cut Plot at Flexible Cap"),
                                    QStringLiteral("Results at Nodes"),
                                    QStringLiteral("Deformed Shape"), QStringLiteral("Rotate View"),
                                    QStringLiteral("Pile Top Results"),
                                    QStringLiteral("Highlight Piles"),
                                    QStringLiteral("Select Plates"),
                                    QStringLiteral("Select Nodes"),
                                    QStringLiteral("Show Loading Options"),
                                    QStringLiteral("Show Springs Options"),
                                    QStringLiteral("Pile Diagrams"),
                                    QStringLiteral("Beam Diagrams"),
                                    QStringLiteral("Pile Lateral Results"),
                                    QStringLiteral("Results at Plates"),
                                    QStringLiteral("Results at Beams")};
            for (const QString& caption : tools)
                QVERIFY2(captions.contains(caption), qPrintable(caption + QStringLiteral(" was not seen")));
        }

        QStringList faults;
        for (const TSeenWindow& seen : watch.Seen()) {
            const QString where = seen.Item + QStringLiteral(": \"") + seen.Caption + QStringLiteral("\"");
            if (seen.Width < seen.CaptionWidth)
                faults.append(where + QStringLiteral(" is %1 wide, its caption needs %2")
                                          .arg(seen.Width)
                                          .arg(seen.CaptionWidth));
            if (!seen.OverMain)
                faults.append(where + QStringLiteral(" opens away from the main window"));
            if (!seen.Clipped.isEmpty())
                faults.append(where + QStringLiteral(" clips ") + seen.Clipped.join(QStringLiteral(", ")));
            if (!available.contains(seen.Frame))
                faults.append(where + QStringLiteral(" lies outside the screen: (%1, %2) %3 x %4")
                                          .arg(seen.Frame.x())
                                          .arg(seen.Frame.y())
                                          .arg(seen.Frame.width())
                                          .arg(seen.Frame.height()));
        }
        faults.removeDuplicates();
        for (const QString& fault : faults)
            qWarning("%s", qPrintable(fault));
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults, the first: ").arg(faults.size()) + faults.value(0)));

        // The commands of the import and template windows show them.
        const QPair<QString, QString> windows[] = {
            {QStringLiteral("Import Soil Layers from Sondrex Soil File"),
             QStringLiteral("Import Soil Layers from an Sondrex Soil FIle")},
            {QStringLiteral("New from Template..."), QStringLiteral("New from Template")},
            {QStringLiteral("Modify Group Layout using Template ..."),
             QStringLiteral("Modify Group Layout using Template")},
        };
        for (const auto& [command, caption] : windows) {
            const auto step = std::find_if(walk.Steps().begin(), walk.Steps().end(), [&](const TWalkStep& s) {
                return s.Item.endsWith(QStringLiteral(" / ") + command);
            });
            if (step == walk.Steps().end())
                continue;
            const bool opened = std::any_of(watch.Seen().begin(), watch.Seen().end(), [&](const TSeenWindow& seen) {
                return seen.Item == step->Item && seen.Caption == caption;
            });
            QVERIFY2(opened, qPrintable(step->Item + QStringLiteral(" shows no \"") + caption + QStringLiteral("\"")));
        }
        // The moment-curvature item runs to its end; the text files go to the editor.
        auto walked = [&](const std::string& command) {
            return std::any_of(walk.Steps().begin(), walk.Steps().end(),
                               [&](const TWalkStep& s) { return s.Command == command; });
        };
        QVERIFY(walked("CompInput"));
        shown.Form.OpenFileName(model, false);
        QCOMPARE(walked("CompMC"), shown.Form.AnyNonlinearSections());
    }

    // A command whose window this version lacks says so, naming the command
    // as the user chose it, and opens nothing.
    void aCommandWithoutItsWindowSaysSo() {
        TShownMainForm shown;
        TWindowWatch watch(shown.Form);
        const struct {
            const char* Command;
            const char* Sender;
            std::string Message;
        } cases[] = {
            {"ViewSide", "ViewSide", "Pile Side is not available in this version."},
        };
        for (const auto& c : cases) {
            shown.Messages.Clear();
            watch.Start(QString::fromLatin1(c.Sender));
            QVERIFY(shown.Form.Commands().Run(c.Command, c.Sender));
            watch.CloseModeless();
            QCOMPARE(shown.Messages.Texts(), std::vector<std::string>{c.Message});
        }
        QVERIFY(watch.Seen().isEmpty());
    }

    // The walk itself: a menu item or a toolbar button whose command has lost
    // its handler is named.
    void theWalkNamesAnItemOrAButtonWithoutAHandler_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("withView");
        QTest::addColumn<QString>("named");
        QTest::newRow("menu item") << QStringLiteral("PileSections") << false << QStringLiteral("Data / ");
        // The view's own buttons show while it is open.
        QTest::newRow("toolbar button") << QStringLiteral("XYViewToolButton") << true
                                        << QStringLiteral("Toolbar / XYViewToolButton");
    }

    void theWalkNamesAnItemOrAButtonWithoutAHandler() {
        QFETCH(QString, command);
        QFETCH(bool, withView);
        QFETCH(QString, named);
        TTempDir dir;
        const std::string model = dir.File("Bent2DSI.tv12d");
        std::filesystem::copy_file(FixturePath("model/fixtures/Bent2DSI.tv12d"), model);
        TShownMainForm shown;
        QVERIFY(shown.Form.Commands().IsBound(command.toStdString()));
        shown.Form.Commands().Bind(command.toStdString(), {});
        TCommandWalk walk(shown, model, withView, QRect(0, 0, 1200, 900));
        walk.WalkMenus();
        walk.WalkToolBar();
        const QStringList& unbound = walk.Unbound();
        // The item or button, and any twin of it, and nothing else.
        QVERIFY2(std::any_of(unbound.begin(), unbound.end(), [&](const QString& i) { return i.startsWith(named); }),
                 qPrintable(unbound.join(QStringLiteral(", "))));
        for (const QString& item : unbound)
            QVERIFY2(item.endsWith(QStringLiteral("(") + command + QStringLiteral(")")), qPrintable(item));
    }

    // A plot window's own menu: every item run, every dialog it opens inside
    // the main window's frame with its caption whole.
    void thePlotWindowsItemsOpenTheirDialogsOverTheMainWindow() {
        TTempDir dir;
        TShownMainForm shown;
        shown.Form.resize(1200, 900);
        TFakePlotOutputDialogs outputs;
        for (int i = 0; i < 3; ++i)
            outputs.PictureFiles.append(QString::fromStdString(dir.File("plot.bmp")));
        TGraphPlot& graph = shown.Form.Graphs.DepDefPlot;
        graph.SetLineCount(3);
        graph.SetCount(4);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 4; ++j)
                graph.Data(i, j) = {(i + 1.0) * j, 2.0 * j};
        TWindowWatch watch(shown.Form);
        graph.Show();
        QApplication::processEvents();
        auto* area = shown.Form.findChild<QMdiArea*>();
        QVERIFY(area && area->currentSubWindow());
        auto* plot = qobject_cast<TPlotForm*>(area->currentSubWindow()->widget());
        QVERIFY(plot);
        QVERIFY(area->currentSubWindow()->isMaximized());
        QList<QPair<QMenu*, QAction*>> items;
        CollectItems(plot->PlotMenu(), items);
        QCOMPARE(items.size(), 26 + 3);
        for (const auto& [menu, action] : items) {
            emit menu->aboutToShow();
            if (!action->isVisible() || !action->isEnabled())
                continue;
            const QString item = QStringLiteral("Plot / ") + action->text().remove(QLatin1Char('&'));
            watch.Start(item);
            shown.Messages.Clear();
            action->trigger();
            QApplication::processEvents();
            QVERIFY2(graph.FormExists(), qPrintable(item + QStringLiteral(" closed the window")));
            QVERIFY2(shown.Messages.Texts().empty(), qPrintable(item));
        }
        QSet<QString> captions;
        for (const TSeenWindow& seen : watch.Seen()) {
            captions.insert(seen.Caption);
            const QString where = seen.Item + QStringLiteral(": \"") + seen.Caption + QStringLiteral("\"");
            QVERIFY2(seen.Width >= seen.CaptionWidth, qPrintable(where + QStringLiteral(" clips its caption")));
            QVERIFY2(shown.Form.frameGeometry().contains(seen.Frame),
                     qPrintable(where + QStringLiteral(" is not inside the main window")));
        }
        for (const QString& caption : {QStringLiteral("Graph Caption"), QStringLiteral("Legend"),
                                       QStringLiteral("Active Curves"), QStringLiteral("Save Attributes")})
            QVERIFY2(captions.contains(caption), qPrintable(caption + QStringLiteral(" was not seen")));
        QVERIFY(!QFile::exists(QString::fromStdString(dir.File("plot.bmp"))));
    }
};

QTEST_MAIN(MenuTourTest)
#include "MenuTourTest.moc"
