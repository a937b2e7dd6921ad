/*
 * Checks the main window's menus, toolbar and child windows against the tables that define them
 * and through the actions a user would take. Menu items and tool buttons are found by name, and
 * their commands can be rebound to recorders so that a click leaves a trace instead of doing its
 * work. The window tests open graphs as children of the document area and watch how the menu bar,
 * the remembered plots and the Window menu follow. Since activation and deletion of children
 * partly go through the event queue, these tests process events, or call Settle() after closing,
 * before they look at the result.
 */
#include "app/MainMenuItems.h"
#include "app/MainToolBarButtons.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainToolBar.h"
#include "model/GrpData.h"
#include "platform/ui/ChildWindow.h"
#include "platform/ui/QtText.h"
#include "plots/ui/PlotForm.h"
#include "support/ui/MainFormTestCase.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <utility>
#include <vector>

namespace {

using TRuns = std::vector<std::pair<std::string, std::string>>;

// The captions of the menu bar's visible menus, in order.
QStringList VisibleMenus(TMainForm& form) {
    // Only the menu bar's own actions are read; what stands inside a menu does not count.
    QStringList captions;
    for (QAction* action : form.menuBar()->actions())
        if (action->isVisible())
            captions.append(action->text());
    return captions;
}

// Binds every command of the menus and the toolbar to a recorder of
// (command, sender).
void RecordEveryCommand(TMainForm& form, TRuns& runs) {
    // The command name is copied into the handler, which outlives the table row it came from. The
    // list is held by reference and so must exist whenever a recorded command runs.
    auto record = [&form, &runs](const std::string& command) {
        form.Commands().Bind(command, [&runs, command](const std::string& sender) {
            runs.emplace_back(command, sender);
        });
    };
    // Rows without a command, such as separators, have nothing to bind. A command found in both
    // tables is bound twice, yet a run adds one entry, as the tests expect.
    for (const TMenuItemDef& row : MainMenuItems())
        if (!row.Command.empty())
            record(row.Command);
    for (const TToolButtonDef& button : MainToolBarButtons())
        if (!button.Command.empty())
            record(button.Command);
}

// A child window that records its commits.
class TCommittingChild : public QWidget, public IMainChildWindow {
public:
    int Commits = 0;
    // Counting, rather than setting a flag, tells a second commit from the first.
    void FormDeactivate() override { ++Commits; }
};

// The title is set on the widget and taken over by the window that wraps it. From then on the
// area's child window owns the widget, so callers do not delete it.
QMdiSubWindow* AddChild(TMainForm& form, QWidget* widget, const QString& caption) {
    widget->setWindowTitle(caption);
    QMdiSubWindow* child = form.MdiArea()->addSubWindow(widget);
    child->show();
    return child;
}

// Lets closed windows go.
void Settle() {
    // Plain event processing does not carry out deferred deletions requested at the same loop
    // level, so they are sent by hand. The second step handles the events that follow from the
    // deletions.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
}

// Matches by the address of the graph and not by caption. Gives null when the graph has no window
// in the area.
QMdiSubWindow* PlotWindowOf(TMainForm& form, const TGraphPlot& graph) {
    for (QMdiSubWindow* child : form.MdiArea()->subWindowList())
        if (auto* plot = qobject_cast<TPlotForm*>(child->widget()); plot && plot->Graph() == &graph)
            return child;
    return nullptr;
}

} // namespace

class MainFormMenusTest : public TMainFormTestCase {
    Q_OBJECT

private slots:
    void elevenMenusInOrder() {
        TShownMainForm shown;
        QStringList all;
        for (QAction* action : shown.Form.menuBar()->actions())
            all.append(action->text());
        // Hidden menus are listed too, so all eleven appear here; without the two for the 3D view,
        // nine remain below.
        QCOMPARE(all, (QStringList{"&File", "Da&ta", "&Edit", "&Options", "&View", "&Computation",
                                   "&Graphs", "&Show 3D View", "3D View Results", "&Window",
                                   "&Help"}));
        // The menus of the 3D view wait for it.
        QCOMPARE(VisibleMenus(shown.Form),
                 (QStringList{"&File", "Da&ta", "&Edit", "&Options", "&View", "&Computation",
                              "&Graphs", "&Window", "&Help"}));
    }

    void everyItemExistsByNameAndCaption() {
        TShownMainForm shown;
        // Rows without a name cannot be looked up and are skipped.
        for (const TMenuItemDef& row : MainMenuItems()) {
            if (row.Name.empty())
                continue;
            const QString name = ToQString(row.Name);
            QAction* item = shown.Form.MenuItem(name);
            QVERIFY2(item != nullptr, qPrintable(name));
            QCOMPARE(item->objectName(), name);
            // Separators have no caption to compare. A menu without a parent is left out as well;
            // the captions of the menu bar are covered by the test above.
            if (row.Kind == TMenuKind::Separator)
                QVERIFY2(item->isSeparator(), qPrintable(name));
            else if (row.Kind == TMenuKind::Item || !row.Parent.empty())
                QCOMPARE(item->text(), ToQString(row.Caption));
            QCOMPARE(item->isVisible(), !row.Hidden);
            // A hidden item counts as disabled.
            QCOMPARE(item->isEnabled(), !row.Hidden && !row.Disabled);
            // A menu must be found both as the item that opens it and as the menu itself.
            if (row.Kind == TMenuKind::Menu)
                QVERIFY(shown.Form.Menu(name) != nullptr);
        }
        QVERIFY(shown.Form.Menu(QStringLiteral("PopupMenu1")) != nullptr);
        QCOMPARE(shown.Form.Menu(QStringLiteral("PopupMenu1"))->actions().size(), 4);
        // Its submenu's hint is shown with the submenu's item.
        QCOMPARE(shown.Form.MenuItem(QStringLiteral("SpringsAll"))->statusTip(),
                 QStringLiteral("Springs"));
    }

    void exactlyOneItemOfEachRadioSetIsChecked() {
        TShownMainForm shown;
        QAction* english = shown.Form.MenuItem(QStringLiteral("EnglishUnits"));
        QAction* si = shown.Form.MenuItem(QStringLiteral("SIUnits"));
        // On two booleans this means that exactly one is checked, whichever units the program
        // starts with.
        QVERIFY(english->isChecked() != si->isChecked());
        si->trigger();
        QVERIFY(si->isChecked());
        QVERIFY(!english->isChecked());
        int checked = 0;
        // Adding up the checks accepts any of the three as the starting choice, but neither none
        // nor two.
        for (const char* name : {"GRFAuto", "GRFMan", "GRFIgnore"})
            checked += shown.Form.MenuItem(QLatin1String(name))->isChecked() ? 1 : 0;
        QCOMPARE(checked, 1);
    }

    void onlySixItemsHaveShortcuts() {
        TShownMainForm shown;
        QStringList withShortcuts;
        // The search goes down through the submenus, and the actions of the menu bar itself are
        // checked separately below.
        for (QMenu* menu : shown.Form.menuBar()->findChildren<QMenu*>())
            for (QAction* action : menu->actions())
                if (!action->shortcut().isEmpty())
                    withShortcuts.append(action->objectName() + QLatin1Char(' ') +
                                         action->shortcut().toString(QKeySequence::PortableText));
        for (QAction* action : shown.Form.menuBar()->actions())
            QVERIFY(action->shortcut().isEmpty());
        // Sorted, so that the order in which the menus are found does not matter. The portable
        // form reads "Ctrl+N" on every platform, where the native one may differ.
        withShortcuts.sort();
        QCOMPARE(withShortcuts,
                 (QStringList{"FileNew Ctrl+N", "FileOpen Ctrl+O", "FileSave Ctrl+S",
                              "PageSetup Ctrl+G", "Print3DView Ctrl+P", "SaveBitmap Ctrl+B"}));
    }

    void ctrlNStartsANewModel() {
        TShownMainForm shown;
        shown.Form.activateWindow();
        // A shortcut of the window is only matched while the window is active, so the key must not
        // be sent earlier.
        QVERIFY(QTest::qWaitForWindowActive(&shown.Form));
        GroupData->Title = "Before";
        // Cleared after the title was written, so the model counts as unchanged when the key
        // arrives. The last check expects no message at all.
        shown.Form.SetDataChanged(false);
        QTest::keyClick(&shown.Form, Qt::Key_N, Qt::ControlModifier);
        // Compared with a freshly created model instead of a fixed text; the next check makes sure
        // that the old title is really gone.
        QCOMPARE(GroupData->Title, TGroupData::Create()->Title);
        QVERIFY(GroupData->Title != "Before");
        QVERIFY(shown.Messages.Texts().empty());
    }

    void eachItemAndToolButtonRunsItsCommandFromItself() {
        TShownMainForm shown;
        TRuns runs;
        // The recorders take the place of the real commands, so no click below opens a dialog or
        // changes the model.
        RecordEveryCommand(shown.Form, runs);
        for (const TToolButtonDef& row : MainToolBarButtons()) {
            if (row.Kind == TToolButtonKind::Separator)
                continue;
            QToolButton* button = shown.Form.GeneralToolBar()->Button(ToQString(row.Name));
            QVERIFY2(button != nullptr, row.Name.c_str());
            // A click on a disabled button does nothing, and many depend on a state that this
            // empty window does not have.
            button->setEnabled(true);
            // Emptied before each run, so that the comparison also catches a command that runs
            // twice.
            runs.clear();
            button->click();
            // The second half of the pair is the sender: the button passes its own name, and its
            // twin in the menu passes the twin's name with the same command.
            QCOMPARE(runs, (TRuns{{row.Command, row.Name}}));
            // The twin runs the same command.
            if (!row.Twin.empty()) {
                runs.clear();
                QAction* twin = shown.Form.MenuItem(ToQString(row.Twin));
                // Made visible before it is enabled, since a hidden item counts as disabled and
                // would not trigger.
                twin->setVisible(true);
                twin->setEnabled(true);
                twin->trigger();
                QCOMPARE(runs, (TRuns{{row.Command, row.Twin}}));
            }
        }
        // A menu runs its drop-down command as it opens.
        runs.clear();
        // The signal is sent directly, as a menu really opened would wait for the user. The menu
        // passes its own name as sender, which here equals the command.
        emit shown.Form.Menu(QStringLiteral("OptionsUnits"))->aboutToShow();
        QCOMPARE(runs, (TRuns{{"OptionsUnits", "OptionsUnits"}}));
    }

    void toolButtonsOfACheckGroupAreExclusive() {
        TShownMainForm shown;
        TMainToolBar& bar = *shown.Form.GeneralToolBar();
        // Pressed first, so that the click on the other button has something to release.
        bar.Button(QStringLiteral("UnitsENToolButton"))->click();
        QVERIFY(bar.Down(QStringLiteral("UnitsENToolButton")));
        bar.Button(QStringLiteral("UnitsSIToolButton"))->click();
        QVERIFY(bar.Down(QStringLiteral("UnitsSIToolButton")));
        QVERIFY(!bar.Down(QStringLiteral("UnitsENToolButton")));
        // The state rules may leave a group with no button pressed.
        bar.SetDown(QStringLiteral("UnitsSIToolButton"), false);
        QVERIFY(!bar.Down(QStringLiteral("UnitsSIToolButton")));
        QVERIFY(!bar.Down(QStringLiteral("UnitsENToolButton")));
        // Single check buttons stay down on their own (enabled here as with
        // envelope results and the 3D view in front).
        bar.Button(QStringLiteral("LoadEnveToolButton"))->setEnabled(true);
        // A disabled button would ignore the clicks below and the checks would fail for the wrong
        // reason.
        bar.Button(QStringLiteral("SelectModeToolButton"))->setEnabled(true);
        // (The envelope button's command refreshes the toolbar, which takes
        // the select mode away without a 3D view: each is checked on its own.)
        bar.Button(QStringLiteral("SelectModeToolButton"))->click();
        QVERIFY(bar.Down(QStringLiteral("SelectModeToolButton")));
        bar.Button(QStringLiteral("LoadEnveToolButton"))->click();
        QVERIFY(bar.Down(QStringLiteral("LoadEnveToolButton")));
    }

    void theToolbarWrapsRatherThanHidingButtons() {
        TShownMainForm shown;
        TMainToolBar& bar = *shown.Form.GeneralToolBar();
        // The expected state comes from the same rules as the toolbar's own, worked out from the
        // window's present input.
        const TToolBarStates states = ToolBarRules::EnableAllButtons(shown.Form.ToolBarInput());
        // The narrow width comes last, so the height taken after the loop is that of the wrapped
        // bar.
        for (const int width : {1400, 700}) {
            shown.Form.resize(width, 700);
            // The new width reaches the toolbar's layout through events; measured earlier, the
            // items could still have their old places.
            QApplication::processEvents();
            for (const TToolButtonDef& row : MainToolBarButtons()) {
                QWidget* item = bar.Item(ToQString(row.Name));
                // The rules decide where they have an opinion, otherwise the table does: a row
                // that is not hidden and has no rule is expected to show.
                const bool visible = states.At(row.Name).Visible.value_or(!row.Hidden);
                QCOMPARE(item->isVisible(), visible);
                if (!visible)
                    continue;
                // Visible alone is not enough, as an item placed beyond the edge would be cut off;
                // its whole rectangle must lie in the bar.
                QVERIFY2(bar.rect().contains(item->geometry()), row.Name.c_str());
                if (row.Kind != TToolButtonKind::Separator)
                    QCOMPARE(item->size(), QSize(31, 31));
            }
            // Rows of 31 pixels, more in a narrower window.
            QVERIFY(bar.height() >= 3 * TMainToolBar::ButtonSize);
        }
        const int narrow = bar.height();
        shown.Form.resize(1400, 700);
        QApplication::processEvents();
        // Wide again, the bar must give back the rows it needed when narrow.
        QVERIFY(bar.height() < narrow);
        // The top of the document area is brought into the window's coordinates, and its height
        // added to get the lower edge. The bar must end above that edge, so that it does not push
        // the area out.
        QVERIFY(bar.geometry().bottom() < shown.Form.MdiArea()->mapTo(&shown.Form, QPoint()).y() +
                                              shown.Form.MdiArea()->height());
        QVERIFY(!bar.Button(QStringLiteral("NodeCoordinatesToolButton"))->isEnabled());
        QCOMPARE(bar.Button(QStringLiteral("SaveAsFileToolButton"))->toolTip(),
                 QStringLiteral("Save File As ..."));
    }

    void anActivePlotWindowShowsItsMenuAfterFile() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        form.activateWindow();
        // A child window only counts as active while the main window is, and the Plot menu follows
        // the active child.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.Graphs.DepDefPlot.Show();
        QApplication::processEvents();
        QMdiSubWindow* plot = PlotWindowOf(form, form.Graphs.DepDefPlot);
        QVERIFY(plot != nullptr);
        QCOMPARE(plot->windowTitle(), QStringLiteral("Deflection vs Distance"));
        // It opens filling the document area; restored, it takes its own size.
        QVERIFY(plot->isMaximized());
        // Maximised, the plot fills the whole visible area with no frame taking space from it.
        QCOMPARE(plot->widget()->size(), form.MdiArea()->viewport()->size());
        plot->showNormal();
        QApplication::processEvents();
        QCOMPARE(plot->widget()->size(), QSize(480, 360));
        // The first three captions show both that the menu is there and that it stands directly
        // after File.
        QCOMPARE(VisibleMenus(form).mid(0, 3), (QStringList{"&File", "&Plot", "Da&ta"}));

        // Another child active: its menu goes.
        form.MdiArea()->setActiveSubWindow(AddChild(form, new QWidget, QStringLiteral("Other")));
        QApplication::processEvents();
        QVERIFY(!VisibleMenus(form).contains(QStringLiteral("&Plot")));
        // The plot was open all along, so its menu depends on which child is active and not on
        // which children exist.
        form.MdiArea()->setActiveSubWindow(plot);
        QApplication::processEvents();
        QCOMPARE(VisibleMenus(form).at(1), QStringLiteral("&Plot"));

        // Closed: gone, and the graph lets the window go.
        plot->close();
        // The window goes by deferred deletion, so the count of children is only right after this.
        Settle();
        QVERIFY(!VisibleMenus(form).contains(QStringLiteral("&Plot")));
        QVERIFY(!form.Graphs.DepDefPlot.FormExists());
        // The one left is the plain child opened above.
        QCOMPARE(form.MdiArea()->subWindowList().size(), 1);

        // The last child window closing takes the menu too.
        form.HideAll();
        // The area was emptied first, so this plot is the only child and closing it leaves no
        // other to become active.
        form.Graphs.SoilPlot.Show();
        QApplication::processEvents();
        QCOMPARE(VisibleMenus(form).at(1), QStringLiteral("&Plot"));
        // Closed through the graph this time, where the part above closed the window; both must
        // take the menu away.
        form.Graphs.SoilPlot.Hide();
        Settle();
        QCOMPARE(VisibleMenus(form).at(1), QStringLiteral("Da&ta"));
    }

    void hideSomeClosesThePlotsAndOpenPrevPlotsBringsThemBack() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        // A plain widget under the caption of the 3D view plays its part: a child that is not a
        // plot and has to stay open.
        auto* view = new QWidget;
        AddChild(form, view, QStringLiteral("Torvi - 3D View"));
        // The three-graph plot has no Tag of its own: it is remembered by name.
        form.Graphs.XMPlot.Show();
        form.Graphs.DepDMVPlot.Show();
        QApplication::processEvents();
        // The plot opened last is in front, and this is the one HideSome() has to remember as
        // active.
        QCOMPARE(form.MdiArea()->currentSubWindow(), PlotWindowOf(form, form.Graphs.DepDMVPlot));

        form.HideSome();
        Settle();
        // Three records are kept together: how many plots were closed, their names in the order of
        // opening, and the name of the one in front.
        QCOMPARE(form.PrevPlots.nprevplots, 2);
        QCOMPARE(form.PrevPlots.kprevplots, (std::vector<std::string>{"XMPlot", "DepDMVPlot"}));
        QCOMPARE(form.PrevPlots.kactprevplot, std::string("DepDMVPlot"));
        QVERIFY(!form.Graphs.DepDMVPlot.FormExists());
        QVERIFY(!form.Graphs.XMPlot.FormExists());
        QCOMPARE(form.MdiArea()->subWindowList().size(), 1);
        QCOMPARE(form.MdiArea()->subWindowList().first()->widget(), view);

        // Two steps in this order: the plots are opened again first, then the remembered one is
        // brought to the front. Opening alone leaves the choice to whichever plot came last.
        form.OpenPrevPlots();
        form.ShowActivePrevPlot();
        QApplication::processEvents();
        QVERIFY(form.Graphs.XMPlot.FormExists());
        QVERIFY(form.Graphs.DepDMVPlot.FormExists());
        // The view that stayed open and the two plots brought back.
        QCOMPARE(form.MdiArea()->subWindowList().size(), 3);
        QCOMPARE(form.MdiArea()->currentSubWindow(), PlotWindowOf(form, form.Graphs.DepDMVPlot));

        // The active one in front also when it was opened first.
        form.MdiArea()->setActiveSubWindow(PlotWindowOf(form, form.Graphs.XMPlot));
        form.HideSome();
        Settle();
        form.OpenPrevPlots();
        form.ShowActivePrevPlot();
        QApplication::processEvents();
        QCOMPARE(form.MdiArea()->currentSubWindow(), PlotWindowOf(form, form.Graphs.XMPlot));

        // With no child open nothing is remembered: closed plots stay closed.
        form.HideAll();
        // Without this the closed windows could still be among the children when HideSome() looks
        // for plots to remember.
        Settle();
        form.HideSome();
        // The names from the earlier call must be gone as well, or the next call would bring back
        // plots closed long before.
        QCOMPARE(form.PrevPlots.nprevplots, 0);
        QVERIFY(form.PrevPlots.kprevplots.empty());
        QCOMPARE(form.PrevPlots.kactprevplot, std::string());
        form.OpenPrevPlots();
        QVERIFY(form.MdiArea()->subWindowList().isEmpty());
    }

    void theActiveChildCommitsBeforeTheWindowCloses() {
        TShownMainForm shown;
        // Two children are needed to tell a commit of the active one from a commit of all.
        auto* first = new TCommittingChild;
        auto* second = new TCommittingChild;
        AddChild(shown.Form, first, QStringLiteral("First"));
        QMdiSubWindow* active = AddChild(shown.Form, second, QStringLiteral("Second"));
        shown.Form.MdiArea()->setActiveSubWindow(active);
        // Called directly first, to see that only the active child is told; closing the window
        // must then bring its count from 1 to 2.
        shown.Form.DeactivateActiveChild();
        QCOMPARE(first->Commits, 0);
        QCOMPARE(second->Commits, 1);
        QVERIFY(shown.Form.close());
        QCOMPARE(second->Commits, 2);
    }

    void theWindowMenuListsTheChildWindows() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        form.Graphs.PCLD.Show();
        AddChild(form, new QWidget, QStringLiteral("Torvi - 3D View"));
        QMenu* windowMenu = form.Menu(QStringLiteral("ArrangeMenu"));
        // Opened twice, because the list is made up on opening: the second time must replace the
        // entries of the first and not add to them.
        for (int opening = 0; opening < 2; ++opening) {
            emit windowMenu->aboutToShow();
            QStringList captions;
            for (QAction* action : windowMenu->actions())
                captions.append(action->text());
            // The empty text is the separator. The children are numbered from 1 in the order they
            // were opened.
            QCOMPARE(captions, (QStringList{"&Cascade", "&Arrange Icons", QString(),
                                            "&1 Pile-Cap Load vs Deflection",
                                            "&2 Torvi - 3D View"}));
            // The child added last is active, so its entry, the last one, carries the check mark.
            QVERIFY(windowMenu->actions().last()->isChecked());
        }
        // Index 3 is the first child, after the two commands and the separator.
        windowMenu->actions().at(3)->trigger();
        QCOMPARE(form.MdiArea()->currentSubWindow(), PlotWindowOf(form, form.Graphs.PCLD));

        // Arranged: the minimised windows stand on the bottom of the area.
        for (QMdiSubWindow* child : form.MdiArea()->subWindowList())
            child->showMinimized();
        form.MenuItem(QStringLiteral("WindowArrange"))->trigger();
        // bottom() of a rectangle is its last row of pixels, one less than top plus height. In an
        // area 400 high, a window standing on the edge has 399 there, and the added 1 makes the
        // two equal.
        const int bottom = form.MdiArea()->viewport()->height();
        for (QMdiSubWindow* child : form.MdiArea()->subWindowList())
            QCOMPARE(child->geometry().bottom() + 1, bottom);
    }
};

QTEST_MAIN(MainFormMenusTest)
#include "MainFormMenusTest.moc"
