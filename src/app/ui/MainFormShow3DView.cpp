// The Show 3D View and 3D View Results menus: what the 3D view draws (piles,
// cap, mesh, soil, loads and springs, colours), highlighting, hiding, and
// the view's result windows.
#include "app/CommandPatterns.h"
#include "app/View3DCommands.h"
#include "app/View3DMenuRules.h"
#include "app/ui/MainForm.h"
#include "app/ui/MainMenus.h"
#include "app/ui/MainToolBar.h"
#include "model/GrpData.h"
#include "platform/ui/QtText.h"
#include "tables/MainTables.h"
#include "view3d/Dlg3DView.h"

#include <functional>

// Menu commands are turned into operations on the open 3D view. Most come from row tables that
// carry a pointer to a member of the view, which the handler applies to the view it finds when the
// command runs. The submenu commands only refresh items by passing the states a rule returns to
// the menus, while other handlers change a flag or call an operation of the view. Highlighting and
// result windows open through Open3DToolWindow. Few settings here reach the model; the rectangular
// cap outline is one that does.
void TMainForm::BindShow3DViewCommands() {
    BindCommand("View3DOptions", &TMainForm::View3DOptionsClick);
    BindCommand("View3DResults", &TMainForm::View3DResultsClick);
    const std::pair<const char*, TMenuStates (*)(const T3DViewRecord&)> submenus[] = {
        {"SpringsFlexibleCap", View3DMenuRules::SpringsFlexibleCapStates},
        {"LoadingFlexibleCap", View3DMenuRules::LoadingFlexibleCapStates},
        {"PileCapGeometry", View3DMenuRules::PileCapGeometryStates},
    };
    for (const auto& [menu, rule] : submenus)
        fCommands.Bind(menu, [this, rule](const std::string&) {
            OnOpenView([&](TDlg3DView& v) { fMenus->Apply(rule(v)); });
        });
    // This rule works from the button states in the menu input and not from the view's record, so
    // it stays outside the loop above.
    fCommands.Bind("HighLightAll", [this](const std::string&) {
        fMenus->Apply(View3DMenuRules::HighLightAllStates(View3DMenuInput().Down));
    });

    // The row is copied into the handler, which runs long after the loop variable has gone.
    for (const TDisplaySwitchCommand& row : DisplaySwitchCommands())
        fCommands.Bind(row.Item, [this, row](const std::string&) {
            OnOpenView([&](TDlg3DView& v) {
                // The operation and the check mark are handed over as two steps. The mark is read
                // from the view's own flag inside its step, so it shows the flag as it stands
                // then.
                Switch3DDisplayOption([&] { (v.*row.Operation)(); },
                                      [&] {
                                          // Rows without a check mark hold a null member pointer,
                                          // which must not be applied to the view.
                                          if (row.Check)
                                              fMenus->SetChecked(QString::fromLatin1(row.Item),
                                                                 v.*row.Check);
                                      });
            });
        });
    for (const TPileColorCommand& row : PileColorCommands())
        fCommands.Bind(row.Item, [code = row.Code](const std::string&) {
            OnOpenView([&](TDlg3DView& v) { v.ShowPileColorOption(code); });
        });
    for (const TDisplayFlagCommand& row : DisplayFlagCommands())
        fCommands.Bind(row.Item, [this, row](const std::string&) { SwitchDisplayFlag(row); });

    BindCommand("ShadeBeams", &TMainForm::ShadeBeamsClick);
    // These two items set opposite values of one flag instead of toggling it, so choosing the same
    // item twice leaves the cap shape as it was.
    fCommands.Bind("RectangularorEllipsoidal",
                   [this](const std::string&) { SetGeneralShapeCap(false); });
    fCommands.Bind("GeneralPileCap", [this](const std::string&) { SetGeneralShapeCap(true); });
    BindCommand("RectangularCap", &TMainForm::RectangularCapClick);
    fCommands.Bind("DrawLoadingOptions", [this](const std::string&) {
        Open3DToolWindow(*this, true,
                         [] { OnOpenView([](TDlg3DView& v) { v.DrawLoadingWindow(); }); });
    });
    for (const THighlightCommand& row : HighlightCommands())
        fCommands.Bind(row.Item, [this, row](const std::string&) {
            Open3DToolWindow(*this, true, [&] {
                OnOpenView([&](TDlg3DView& v) {
                    // The nodes highlighted are shown.
                    if (row.Operation == &TDlg3DView::HighLightNodeWindow)
                        v.ShowPileCapFEMNodes = true;
                    (v.*row.Operation)();
                });
            });
        });
    for (const THidingCommand& row : HidingCommands())
        fCommands.Bind(row.Command, [row](const std::string&) {
            OnOpenView([&](TDlg3DView& v) { RunHiding(row, v); });
        });

    for (const TResultWindowCommand& row : ResultWindowCommands()) {
        const TViewOperation operation = row.Operation;
        // Item and button share this opener and differ only in the argument: the item passes true
        // to clear the plot flag, the button false. It is captured by value because both handlers
        // outlive the loop.
        auto open = [this, operation](bool clearsPlotFlag) {
            Open3DToolWindow(*this, clearsPlotFlag,
                             [&] { OnOpenView([&](TDlg3DView& v) { (v.*operation)(); }); });
        };
        fCommands.Bind(row.Item, [open](const std::string&) { open(true); });
        // A button with a command of its own leaves the plot flag alone.
        if (FindToolButton(row.Button)->Twin.empty())
            fCommands.Bind(row.Button, [open](const std::string&) { open(false); });
    }
}

void TMainForm::View3DOptionsClick() {
    // The menu is shown only while the view is active.
    if (!Dlg3DView())
        return;
    fMenus->Apply(View3DMenuRules::View3DOptionsStates(View3DMenuInput()));
}

void TMainForm::View3DResultsClick() {
    fMenus->Apply(View3DMenuRules::View3DResultsStates(View3DMenuInput().Tools.Results));
}

void TMainForm::SwitchDisplayFlag(const TDisplayFlagCommand& command) {
    TDlg3DView* view = Dlg3DView();
    if (!view)
        return;
    // The work is passed as two steps around the flag. The first prepares the equivalent loads a
    // row asks for, the second brings the wire settings and the picture up to date.
    Switch3DDisplayFlag(
        view->*command.Flag,
        [this, &command] {
            // Loads at the cap and loads along the piles have separate calculations. Any other
            // value of Before calculates nothing.
            if (command.Before == TEquivalentLoads::AtCap)
                EquivConcLoadCaseComb();
            else if (command.Before == TEquivalentLoads::AlongPiles)
                EquivDistLoadCaseComb2();
        },
        [this, view, &command] {
            // The wire settings are applied before the redraw, which would otherwise still draw
            // with the old ones.
            ApplyDisplayWires(command, *view, tempkodewirepile, tempkodewirebeam);
            view->RedrawComplete();
        });
}

void TMainForm::ShadeBeamsClick() {
    OnOpenView([](TDlg3DView& v) {
        // The flag only takes effect on screen through the redraw after it, so the two lines
        // belong together.
        v.kodewirebeam = !v.kodewirebeam;
        v.ReDrawPileChanges();
    });
}

void TMainForm::SetGeneralShapeCap(bool general) {
    OnOpenView([general](TDlg3DView& v) {
        v.kodegeneralshapecap = general;
        v.ReDrawPileChanges();
    });
}

void TMainForm::RectangularCapClick() {
    OnOpenView([this](TDlg3DView& v) {
        // A cap of general shape is described by its surfaces table, so the command opens that
        // table and leaves the rectangular flag and the model untouched.
        if (v.kodegeneralshapecap) {
            Tables().CapSurfaces->Show();
        } else {
            v.koderectangularcap = !v.koderectangularcap;
            // The model's code must mirror the view's flag, because ShowTemplateModel reads the
            // code. With the flag false, a click makes it true, stores 1 and marks the data
            // changed; the next click stores 0.
            GroupData->KCAPRECT = v.koderectangularcap ? 1 : 0;
            // The outline code is stored with the model.
            SetDataChanged(true);
        }
        v.ReDrawPileChanges();
    });
}
