// Every item of the menus, run on models of each kind as the user would run
// it: nothing may fail, and every window it opens must open over the main
// window and be wide enough to show its caption. Set TORVI_TOUR_SHOTS to a
// folder to keep a picture of each window.
#include "app/ui/MainForm.h"
#include "platform/ui/WindowCaption.h"
#include "support/TempDir.h"
#include "plots/ui/PlotForm.h"
#include "support/ui/MainFormTestCase.h"
#include "support/ui/OpenPlotWindow.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <filesystem>

namespace {

// Items that leave the program, start other programs or a run in a thread.
bool LeftOut(const QString& caption) {
    static const QStringList skipped = {
        QStringLiteral("Exit"),
        QStringLiteral("Run Analysis"),
        QStringLiteral("Run Moment Curvature Calculations"),
        QStringLiteral("Contents"),
        QStringLiteral("Documentation"),
        QStringLiteral("User's Manual"),
        QStringLiteral("Examples Manual"),
        QStringLiteral("Technical Manual"),
        QStringLiteral("Check for Updates"),
    };
    const QString plain = QString(caption).remove(QLatin1Char('&')).trimmed();
    if (skipped.contains(plain))
        return true;
    // The text files open in the user's text editor.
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

// A window an item opened, as it stood when it was seen first.
struct TSeenWindow {
    QString Item;
    QString Caption;
    QRect Frame;
    int Width = 0;
    int CaptionWidth = 0;
    bool OverMain = true;
};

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
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window != &fMain && window->isVisible() && !qobject_cast<QMenu*>(window)) {
                if (record)
                    See(*window);
                window->close();
            }
        if (auto* area = fMain.findChild<QMdiArea*>())
            for (QMdiSubWindow* child : area->subWindowList()) {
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
        seen.Width = window.width();
        seen.CaptionWidth = CaptionClientWidth(window, seen.Caption);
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

} // namespace

class MenuTourTest : public TMainFormTestCase {
    Q_OBJECT

private slots:
    void everyItemOpensItsWindowsOverTheMainWindowWithTheirCaptionsWhole_data() {
        QTest::addColumn<QString>("fixture");
        // With the 3D view open the Edit menu offers the pile and cap editors.
        QTest::addColumn<bool>("withView");
        QTest::newRow("rigid cap, 3-D") << QStringLiteral("model/fixtures/Version9SI3D.tv12d") << false;
        QTest::newRow("flexible cap") << QStringLiteral("model/fixtures/FlexibleCap3D.tv12d") << false;
        QTest::newRow("2-D bent") << QStringLiteral("model/fixtures/Bent2DSI.tv12d") << false;
        QTest::newRow("flexible cap, 3D view open")
            << QStringLiteral("model/fixtures/FlexibleCap3D.tv12d") << true;
        QTest::newRow("2-D bent, 3D view open") << QStringLiteral("model/fixtures/Bent2DSI.tv12d") << true;
    }

    void everyItemOpensItsWindowsOverTheMainWindowWithTheirCaptionsWhole() {
        QFETCH(QString, fixture);
        QFETCH(bool, withView);
        TTempDir dir;
        const std::string model = dir.File(std::filesystem::path(fixture.toStdString()).filename().string());
        std::filesystem::copy_file(FixturePath(fixture.toStdString()), model);

        TShownMainForm shown;
        shown.Form.resize(1200, 900);
        TWindowWatch watch(shown.Form);
        QList<QPair<QMenu*, QAction*>> items;
        for (QAction* top : shown.Form.menuBar()->actions())
            if (QMenu* menu = top->menu())
                CollectItems(menu, items);
        QVERIFY(items.size() > 100);

        QStringList walked;
        for (const auto& [menu, action] : items) {
            shown.Form.OpenFileName(model, false);
            watch.CloseModeless(false, withView);
            emit menu->aboutToShow();
            if (!action->isVisible() || !action->isEnabled() || LeftOut(action->text()))
                continue;
            const QString item = menu->title().remove(QLatin1Char('&')) + QStringLiteral(" / ")
                                 + action->text().remove(QLatin1Char('&'));
            watch.Start(item);
            walked.append(item);
            shown.Messages.Clear();
            action->trigger();
            watch.CloseModeless();
            QVERIFY2(watch.ModalCount() < 20, qPrintable(item + QStringLiteral(" keeps opening dialogs")));
            for (const std::string& text : shown.Messages.Texts())
                QVERIFY2(!QString::fromStdString(text).contains(QStringLiteral("ssert"), Qt::CaseInsensitive),
                         qPrintable(item + QStringLiteral(": ") + QString::fromStdString(text)));
            shown.Form.SetDataChanged(false);
        }
        // The soil response file's item is hidden: its command shows the dialog.
        shown.Form.OpenFileName(model, false);
        watch.CloseModeless(false, withView);
        watch.Start(QStringLiteral("Soil Response File command"));
        QVERIFY(shown.Form.Commands().Run("PrintGeneratedpyCurves1", "PrintGeneratedpyCurves1"));
        watch.CloseModeless();
        QSet<QString> captions;
        for (const TSeenWindow& seen : watch.Seen())
            captions.insert(seen.Caption);
        for (const QString& caption :
             {QStringLiteral("Soil Response"), QStringLiteral("Reduction Factors for Lateral Loads")})
            QVERIFY2(captions.contains(caption), qPrintable(caption + QStringLiteral(" was not seen")));

        for (const TSeenWindow& seen : watch.Seen()) {
            const QString where = seen.Item + QStringLiteral(": \"") + seen.Caption + QStringLiteral("\"");
            QVERIFY2(seen.Width >= seen.CaptionWidth,
                     qPrintable(where + QStringLiteral(" is %1 wide, its caption needs %2")
                                            .arg(seen.Width)
                                            .arg(seen.CaptionWidth)));
            QVERIFY2(seen.OverMain, qPrintable(where + QStringLiteral(" opens away from the main window")));
        }

        // The commands of the import and template windows show them.
        const QPair<QString, QString> windows[] = {
            {QStringLiteral("Import Soil Layers from Sondrex Soil File"),
             QStringLiteral("Import Soil Layers from an Sondrex Soil FIle")},
            {QStringLiteral("New from Template..."), QStringLiteral("New from Template")},
            {QStringLiteral("Modify Group Layout using Template ..."),
             QStringLiteral("Modify Group Layout using Template")},
        };
        for (const auto& [command, caption] : windows) {
            const auto item = std::find_if(walked.begin(), walked.end(), [&](const QString& i) {
                return i.endsWith(QStringLiteral(" / ") + command);
            });
            if (item == walked.end())
                continue;
            const bool opened = std::any_of(watch.Seen().begin(), watch.Seen().end(), [&](const TSeenWindow& seen) {
                return seen.Item == *item && seen.Caption == caption;
            });
            QVERIFY2(opened, qPrintable(*item + QStringLiteral(" shows no \"") + caption + QStringLiteral("\"")));
        }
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
