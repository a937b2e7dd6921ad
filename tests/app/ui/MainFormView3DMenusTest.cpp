/*
 * Runs the menu and toolbar commands of the 3D view and checks the view's options, the menu items
 * and the tool buttons they leave. A test shows the window, sets up the model through GroupData
 * and the tables, opens the view and runs commands by item or button name. Commands such as
 * ViewMenu and View3DOptions stand for opening a menu and bring its items up to date, so they are
 * run before items that depend on state changed elsewhere are read. State is spread over view,
 * window and model, and the checks look at all three.
 */
#include "app/MainMenuItems.h"
#include "app/MainToolBarButtons.h"
#include "app/ToolBarRules.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainToolBar.h"
#include "model/GrpData.h"
#include "platform/TextFile.h"
#include "platform/ui/QtText.h"
#include "support/FakeDialogs.h"
#include "support/TempDir.h"
#include "support/ui/MainFormTestCase.h"
#include "tables/MainTables.h"
#include "view3d/Dlg3DView.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cmath>

namespace {

// Runs the command of a menu item, menu or tool button, as choosing it does.
void Run(TMainForm& form, const char* name) {
    // A menu item of this name comes first, then a tool button; a name found in neither table is
    // taken as the command itself.
    const TMenuItemDef* item = FindMenuItem(name);
    const TToolButtonDef* button = FindToolButton(name);
    const std::string command = item ? item->Command : button ? button->Command : name;
    if (!form.Commands().Run(command, name))
        qFatal("Nothing is bound to %s", name);
}

QAction& Item(TMainForm& form, const char* name) {
    QAction* item = form.MenuItem(QString::fromLatin1(name));
    // qFatal ends the whole run, so the reference returned is never to a null item. QVERIFY cannot
    // be used here: it returns without a value, which a function returning a reference does not
    // allow.
    if (!item)
        qFatal("No menu item %s", name);
    return *item;
}

QToolButton& Button(TMainForm& form, const char* name) {
    QToolButton* button = form.GeneralToolBar()->Button(QString::fromLatin1(name));
    if (!button)
        qFatal("No tool button %s", name);
    return *button;
}

// The layouts of both analysis modes hold this many piles.
void SetPileCount(int piles) {
    // MainTables() gives the tables of the window in use, so the window has to be shown first.
    // Only row counts are set; no cell is written.
    TMainTables& tables = MainTables();
    for (TGridTable* table :
         {tables.PileGroup2D, tables.Pile2DXY, tables.PileGroup3D, tables.Pile3Dxyzt})
        table->SetRowCount(piles);
}

// The view opened with the 3D View command and in front.
TDlg3DView& OpenView(TMainForm& form) {
    Run(form, "View3D");
    TDlg3DView* view = Dlg3DView();
    if (!view)
        qFatal("No 3D view");
    // FormActive is set some time after the command returns, so events are processed until it is.
    // The reference handed back is good until the view is closed.
    if (!QTest::qWaitFor([view] { return view->FormActive; }))
        qFatal("The 3D view did not become active");
    return *view;
}

void CloseView(TMainForm& form) {
    // subWindowList() returns a list of its own, so closing a window does not disturb the loop.
    for (QMdiSubWindow* window : form.MdiArea()->subWindowList())
        if (window->windowTitle() == QStringLiteral("Torvi - 3D View"))
            window->close();
    // Lets the events queued by the closing run, so that callers find the view gone.
    QTest::qWait(0);
}

} // namespace

class MainFormView3DMenusTest : public TMainFormTestCase {
    Q_OBJECT

private slots:
    void view3DDrawsMoreThan100PilesAsWires() {
        // Both sides of the limit: 100 piles are still shaded, 101 are drawn as wires. Each pass
        // shows a new window, so the second does not inherit the first one's drawing mode.
        for (const int piles : {100, 101}) {
            TShownMainForm shown;
            TMainForm& form = shown.Form;
            SetPileCount(piles);
            TDlg3DView& view = OpenView(form);
            QCOMPARE(view.GetNumberPile(), piles);
            QCOMPARE(view.kodewirepile, piles > 100);
            Run(form, "View3DOptions");
            // The text names the mode the item would switch to, not the one in use: with wires
            // drawn it offers shade.
            QCOMPARE(Item(form, "WirePile").text(),
                     piles > 100 ? QStringLiteral("P&ile Shade") : QStringLiteral("P&ile Wire"));
            QVERIFY(Item(form, "PilesOption").isEnabled());
            QVERIFY(shown.Messages.Texts().empty());
        }
    }

    void theShow3DViewMenuFollowsTheKindOfCap() {
        for (const int flexcap : {0, 1}) {
            TShownMainForm shown;
            TMainForm& form = shown.Form;
            // Set before the view opens, so that the view and its menu both start from this kind
            // of cap.
            GroupData->FLEXCAP = flexcap;
            OpenView(form);
            Run(form, "View3DOptions");
            const bool F = flexcap == 1;
            // These items belong to the flexible cap and the next group to the rigid one; in each
            // pass one group is shown and the other hidden.
            for (const char* item : {"FEMNodesOption", "LoadingFlexibleCap", "SpringsFlexibleCap",
                                     "SelectAll", "HighlightNodes1", "RigidConstraints1"})
                QVERIFY2(Item(form, item).isVisible() == F, item);
            for (const char* item :
                 {"Loading", "ConcLoadingOrigin", "DistLoading", "HighlightPile"})
                QVERIFY2(Item(form, item).isVisible() == !F, item);
            QCOMPARE(Item(form, "HideSelected").text(),
                     F ? QStringLiteral("Hide Selected Piles, Plates, Beams")
                       : QStringLiteral("Hide Selected Piles"));
            QCOMPARE(Item(form, "HidePile").text(),
                     F ? QStringLiteral("Hide/Show Piles, Plates, Beams")
                       : QStringLiteral("Hide/Show Piles"));
            // Nothing is loaded: the origin load waits for the cap loads.
            QVERIFY(!Item(form, "ConcLoadingOrigin").isEnabled());
        }
    }

    void oneRowIsOfferedIn2DOnly() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        GroupData->K2D3D = 2;
        TDlg3DView& view = OpenView(form);
        Run(form, "View3DOptions");
        QVERIFY(Item(form, "Only1Row").isVisible());
        Run(form, "Only1Row");
        QVERIFY(view.ShowOnly1Row);
        QVERIFY(Item(form, "Only1Row").isChecked());
        GroupData->K2D3D = 3;
        // The item is checked again only when the menu command runs, so changing K2D3D alone would
        // not hide it.
        Run(form, "View3DOptions");
        QVERIFY(!Item(form, "Only1Row").isVisible());
    }

    void displaySwitchesInvertTheirOptionAndShowIt() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        GroupData->FLEXCAP = 1;
        TDlg3DView& view = OpenView(form);
        Run(form, "PilesOption");
        // Piles are shown from the start, so the first run switches them off; the rigid links
        // below start hidden and go the other way.
        QVERIFY(!view.ShowPiles);
        QVERIFY(!Item(form, "PilesOption").isChecked());
        Run(form, "RigidConstraints1");
        QVERIFY(view.ShowPileCapRigidLinks);
        QVERIFY(Item(form, "RigidConstraints1").isChecked());
        Run(form, "ByCrossSections1");
        // The colours are one choice among several rather than a switch: 2 stands for colours by
        // cross section, and the mark moves away from the default item.
        QCOMPARE(view.ShowPileColors, 2);
        Run(form, "View3DOptions");
        QVERIFY(Item(form, "ByCrossSections1").isChecked());
        QVERIFY(!Item(form, "Default1").isChecked());
        // The twin in the flexible cap's loading submenu.
        Run(form, "ConcentLoadsatPileCap");
        QVERIFY(view.ShowLoading);
        Run(form, "LoadingFlexibleCap");
        QVERIFY(Item(form, "ConcentLoadsatPileCap").isChecked());
    }

    // Showing distributed loads borrows wire drawing: the mode in use is remembered when they are
    // switched on and put back when they are switched off. A mode that was already wires therefore
    // stays wires.
    void distributedLoadsDrawTheirMembersAsWiresWhileShown() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        GroupData->FLEXCAP = 1;
        TDlg3DView& view = OpenView(form);
        QVERIFY(!view.kodewirepile);
        Run(form, "DistLoading");
        QVERIFY(view.ShowDistLoading);
        QVERIFY(view.kodewirepile);
        // This item flips the same option as DistLoading, so it switches off what that one
        // switched on.
        Run(form, "DistributedLoadsonPiles");
        QVERIFY(!view.ShowDistLoading);
        QVERIFY(!view.kodewirepile);
        // Wires the user chose stay.
        view.kodewirepile = true;
        Run(form, "DistLoading");
        Run(form, "DistLoading");
        QVERIFY(view.kodewirepile);

        // Beams: shaded first, then loads and springs shown together.
        Run(form, "ShadeBeams");
        QVERIFY(!view.kodewirebeam);
        Run(form, "DistributedLoadsBeams");
        Run(form, "DistributedSpringsBeams");
        QVERIFY(view.kodewirebeam);
        // Loads and springs share the borrowed wires. Switching the loads off must not bring the
        // shading back while the springs are still shown; only the last of the two to go restores
        // it.
        Run(form, "DistributedLoadsBeams");
        QVERIFY(view.kodewirebeam);
        Run(form, "DistributedSpringsBeams");
        QVERIFY(!view.kodewirebeam);
        // The remembered beam mode is kept in the window, not in the view, and is back at 0 once
        // nothing borrows wires.
        QCOMPARE(form.tempkodewirebeam, 0);
        QVERIFY(shown.Messages.Texts().empty());
    }

    void zoomStepsAndTheViewHistory() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        TDlg3DView& view = OpenView(form);
        const double start = view.ViewZoom;
        Run(form, "ZoomInMenu");
        // One step in multiplies the zoom by 1.4142 and one step out divides by it, so a zoom of 1
        // goes to 1.4142 and back to 1 within rounding.
        QVERIFY(std::abs(view.ViewZoom - start * 1.4142) < 1e-12);
        Run(form, "ZoomOutToolButton");
        QVERIFY(std::abs(view.ViewZoom - start) < 1e-12 * start);
        // At the newest view.
        Run(form, "ViewMenu");
        // At the end of the history the item stays visible and is only disabled.
        QVERIFY(Item(form, "NextView").isVisible());
        QVERIFY(!Item(form, "NextView").isEnabled());
        QVERIFY(Item(form, "PreviousView").isEnabled());
        QVERIFY(!Button(form, "NextViewToolButton").isEnabled());
        QVERIFY(Button(form, "PreviousViewToolButton").isEnabled());
        // Back to the first.
        while (view.ncurview > 0)
            Run(form, "PreviousView");
        Run(form, "ViewMenu");
        QVERIFY(!Item(form, "PreviousView").isEnabled());
        QVERIFY(Item(form, "NextView").isEnabled());
        QVERIFY(!Button(form, "PreviousViewToolButton").isEnabled());
        QVERIFY(Button(form, "NextViewToolButton").isEnabled());

        // A view direction's button refreshes the history buttons; restart
        // empties the history.
        Run(form, "RestartViewToolButton");
        // The history has to be empty here, or the two directions chosen next could not be what
        // enables the button again.
        QCOMPARE(view.nviewvals, 0);
        QCOMPARE(view.ViewZoom, 1.0);
        QVERIFY(!Button(form, "PreviousViewToolButton").isEnabled());
        Run(form, "XYViewToolButton");
        Run(form, "XYZViewToolButton");
        QCOMPARE(view.rotatex, 45.0);
        QVERIFY(Button(form, "PreviousViewToolButton").isEnabled());
        Run(form, "XZViewRight");
        QCOMPARE(view.rotatex, 90.0);
    }

    void mouseModeItemsPressTheirButtons() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        TDlg3DView& view = OpenView(form);
        Run(form, "PanningMenu");
        // The view holds its mouse mode as one number: 1 pans, 3 rotates and 4 zooms to a window.
        // Choosing a mode therefore releases the button of the one before.
        QCOMPARE(view.mouseoption, 1);
        QVERIFY(Button(form, "PanViewToolButton").isChecked());
        Run(form, "ZoomWindowMenu");
        QCOMPARE(view.mouseoption, 4);
        QVERIFY(view.Selection.ZoomWindowBoxEnabled);
        QVERIFY(Button(form, "ZoomWindowToolButton").isChecked());
        QVERIFY(!Button(form, "PanViewToolButton").isChecked());
        Run(form, "ViewMenu");
        QVERIFY(Item(form, "ZoomWindowMenu").isChecked());
        QVERIFY(!Item(form, "PanningMenu").isChecked());
        Run(form, "RotationToolButton");
        QCOMPARE(view.mouseoption, 3);
        // Leaving the zoom window mode has to switch its box off too, as that is a flag separate
        // from the mode number.
        QVERIFY(!view.Selection.ZoomWindowBoxEnabled);
    }

    void closingTheViewHidesItsItemsAndDisablesItsButtons() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        OpenView(form);
        // The mark on View3D and the view directions are brought up to date by this command, so it
        // is run once with the view open and again after it has closed.
        Run(form, "ViewMenu");
        QVERIFY(Item(form, "View3D").isChecked());
        QVERIFY(Item(form, "XYViewFront").isVisible());
        for (const std::string& name : ViewMenuItemNames())
            QVERIFY2(form.MenuItem(ToQString(name))->isVisible(), name.c_str());
        QVERIFY(Button(form, "AddPileToolButton").isEnabled());

        CloseView(form);
        QVERIFY(!form.V3DExists);
        // No menu command is run before this check: closing the view has to hide these items by
        // itself.
        for (const std::string& name : ViewMenuItemNames())
            QVERIFY2(!form.MenuItem(ToQString(name))->isVisible(), name.c_str());
        for (const char* button :
             {"SaveBitmapToolButton", "XYViewToolButton", "ZoomInToolButton", "PanViewToolButton",
              "AddPileToolButton", "PileLayoutToolButton", "DeformedShapeToolButton"})
            QVERIFY2(!Button(form, button).isEnabled(), button);
        // Stays usable, since it is the button that opens the view again.
        QVERIFY(Button(form, "View3DToolButton").isEnabled());
        Run(form, "ViewMenu");
        QVERIFY(!Item(form, "View3D").isChecked());
        QVERIFY(!Item(form, "XYViewFront").isVisible());
        QVERIFY(!Item(form, "N44").isVisible());
    }

    void resultWindowsClearThePlotFlagFromTheMenuOnly() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        OpenView(form);
        struct TCase {
            const char* Command;
            bool KeepsPlotFlag;
        };
        // The table decides, not the kind of control: the deformed shape and plate result buttons
        // keep the flag, while the other five commands clear it, two of them tool buttons.
        for (const TCase c :
             {TCase{"DeformedShapeOption", false}, TCase{"DeformedShapeToolButton", true},
              TCase{"CapPlateResultsToolButton", true}, TCase{"PileDiagramsToolButton", false},
              TCase{"HighlightNodes1", false}, TCase{"DrawLoadingOptions", false},
              TCase{"RotateWindowToolButton", false}}) {
            // Set again for each case, because a command that cleared it would make the next one
            // look as if it had done so.
            form.DrawGraph = true;
            Run(form, c.Command);
            QVERIFY2(form.DrawGraph == c.KeepsPlotFlag, c.Command);
        }
        // The highlighted nodes are shown.
        QVERIFY(Dlg3DView()->ShowPileCapFEMNodes);

        form.ShowResults = true;
        form.ShowCapResults = true;
        Run(form, "View3DResults");
        QVERIFY(Item(form, "DeformedShapeOption").isEnabled());
        QVERIFY(Item(form, "CapNodeResults").isEnabled());
        // Results and cap results are both on, yet the plate item is only visible, not enabled:
        // they are enough for the node results alone.
        QVERIFY(!Item(form, "CapPlateResults").isEnabled());
        QVERIFY(Item(form, "CapPlateResults").isVisible());
    }

    // The view's animation runs on the main window's timer and step; once
    // the view has closed, the next tick stops the timer and restores nothing.
    void theAnimationTimerStopsAtTheFirstTickAfterTheViewClosed() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        TDlg3DView& view = OpenView(form);
        auto* timer = form.findChild<QTimer*>(QStringLiteral("TimerAnimate"));
        // The timer is found by its object name, so renaming it in the window makes this check
        // fail.
        QVERIFY(timer && !timer->isActive());
        // The step to come back to: the view saves it when the animation starts and restores it
        // when the animation is stopped.
        form.CurrentStepPush = 3;
        view.framerate = 250;
        view.ShowPushOverResults = true;
        view.AnimateDeformedShape(true);
        QVERIFY(timer->isActive());
        // framerate goes to the timer unchanged, as milliseconds between ticks: 250 means four
        // frames a second, and a larger number is slower.
        QCOMPARE(timer->interval(), 250);
        // The tick is called directly, so the test does not wait for the interval to pass. It
        // moves the step from 3 to 1.
        form.TimerAnimateTimer();
        QCOMPARE(form.CurrentStepPush, 1);
        view.AnimateDeformedShape(false);
        QVERIFY(!timer->isActive());
        QCOMPARE(form.CurrentStepPush, 3);
        view.AnimateDeformedShape(true);
        form.TimerAnimateTimer();
        CloseView(form);
        QVERIFY(!Dlg3DView());
        // Closing the view does not stop the timer. The next tick finds no view and stops it, so
        // the tick has to cope with a view that is gone.
        QVERIFY(timer->isActive());
        form.TimerAnimateTimer();
        QVERIFY(!timer->isActive());
        // The frame shown last stays: the view that saved the step has gone.
        QCOMPARE(form.CurrentStepPush, 2);
        QVERIFY(shown.Messages.Texts().empty());
    }

    // Whether a button is hidden follows these switches and not the 3D view: none is open here,
    // and the buttons are tested with isHidden(), not isEnabled().
    void toolbarSwitchesShowAndHideTheirGroups() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        Run(form, "ViewButtons");
        QVERIFY(!form.Settings.ShowViewButtons);
        QVERIFY(Button(form, "XYViewToolButton").isHidden());
        QVERIFY(!Button(form, "PanViewToolButton").isHidden());
        Run(form, "ViewMenu");
        QVERIFY(!Item(form, "ViewButtons").isChecked());
        QVERIFY(Item(form, "TransformButtons").isChecked());
        Run(form, "PileButtons");
        QVERIFY(Button(form, "AddPileToolButton").isHidden());
        // The view and pile groups are already off at this point; this one also takes the general
        // buttons.
        Run(form, "HideAllToolbars");
        QVERIFY(!form.Settings.ShowGeneralButtons);
        QVERIFY(Button(form, "NewFileToolButton").isHidden());
        Run(form, "ShowAllToolbars");
        // Groups switched off one by one come back as well, not just those that HideAllToolbars
        // hid.
        QVERIFY(form.Settings.ShowViewButtons && form.Settings.ShowPileButtons);
        QVERIFY(!Button(form, "XYViewToolButton").isHidden());
        QVERIFY(!Button(form, "AddPileToolButton").isHidden());
    }

    void anOpenedFileDrawsMoreThan200PilesAsWires() {
        // Opening a file has its own limit, twice that of the View3D command: 200 piles are shaded
        // and 201 are wires.
        for (const int piles : {200, 201}) {
            // Declared before the window and so destroyed after it: the folder is there as long as
            // the window may use the file.
            TTempDir dir;
            const std::string group = dir.File("group.tv12d");
            TShownMainForm shown;
            TMainForm& form = shown.Form;
            GroupData->K2D3D = 3;
            SetPileCount(piles);
            GroupData->FileName = group;
            // The model is saved and read back in the same window, so the pile count seen by the
            // view comes from the file.
            GroupData->Save();
            form.OpenFileName(group, false);
            // Opening the file also opens the view, so no View3D command is run here.
            TDlg3DView* view = Dlg3DView();
            QVERIFY(view != nullptr);
            QCOMPARE(view->GetNumberPile(), piles);
            QCOMPARE(view->kodewirepile, piles > 200);
            // A rigid cap: the loads are shaded.
            QVERIFY(view->shadeloading);
            QVERIFY(shown.Messages.Texts().empty());
        }
    }

    void theRectangularCapItemSwitchesTheOutlineStored() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        GroupData->KCAPRECT = 1;
        TDlg3DView& view = OpenView(form);
        QVERIFY(view.koderectangularcap);
        // Cleared so that the flag checked below can only have been set by the RectangularCap
        // command, which writes the outline to the model as well as to the view.
        form.SetDataChanged(false);
        Run(form, "RectangularCap");
        QVERIFY(!view.koderectangularcap);
        QCOMPARE(GroupData->KCAPRECT, 0);
        QVERIFY(form.DataChanged());
        Run(form, "GeneralPileCap");
        QVERIFY(view.kodegeneralshapecap);
        Run(form, "PileCapGeometry");
        QVERIFY(Item(form, "GeneralPileCap").isChecked());
        // The two cap shapes exclude each other: choosing this one takes the general shape off.
        Run(form, "RectangularorEllipsoidal");
        QVERIFY(!view.kodegeneralshapecap);
    }

    void theSideViewOpensThroughItsFactory() {
        TShownMainForm shown;
        TMainForm& form = shown.Form;
        // No side view yet: nothing opens.
        Run(form, "ViewSide");
        QVERIFY(!form.SideExists());
        // The factory writes to this list while the commands run, so it is declared first and
        // outlives the factory.
        std::vector<std::string> log;
        TFakeDialogFactory factory("TDlgSideView", log);
        form.DrawGraph = true;
        Run(form, "ViewSide");
        Run(form, "ViewSide");
        QVERIFY(form.SideExists());
        // The second command shows the window made by the first: one creation and two calls of
        // Show.
        QCOMPARE(factory.Made, 1);
        QCOMPARE(log, (std::vector<std::string>{"Create", "Show", "Show"}));
        QVERIFY(form.DrawGraph);
        // Closing the window has to reach the main window, or SideExists() would go on reporting a
        // view that has gone.
        factory.Last->CloseNow();
        QVERIFY(!form.SideExists());
    }
};

QTEST_MAIN(MainFormView3DMenusTest)
#include "MainFormView3DMenusTest.moc"
