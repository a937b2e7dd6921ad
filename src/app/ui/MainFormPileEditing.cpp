// The Edit menu's duplicate-pile check and the Show 3D View menu's drawing
// switches and springs window.
#include "app/View3DCommands.h"
#include "app/ui/MainForm.h"
#include "cap/DuplicatePiles.h"
#include "view3d/Dlg3DView.h"

void TMainForm::BindPileEditingCommands() {
    fCommands.Bind("CheckDuplicatePiles", [](const std::string&) { CheckDuplicatePiles(); });
    fCommands.Bind("WirePile", [](const std::string&) {
        OnOpenView([](TDlg3DView& v) {
            v.kodewirepile = !v.kodewirepile;
            v.ReDrawPileChanges();
        });
    });
    fCommands.Bind("VerticalLines", [](const std::string&) {
        OnOpenView([](TDlg3DView& v) {
            v.kodeverticallines = !v.kodeverticallines;
            v.RedrawFigure();
        });
    });
    fCommands.Bind("ShowGrid", [](const std::string&) {
        OnOpenView([](TDlg3DView& v) {
            v.showgrid = !v.showgrid;
            v.ReDrawGridChanges();
        });
    });
    fCommands.Bind("ShowSpringOptions", [this](const std::string&) {
        DrawGraph = false;
        OnOpenView([](TDlg3DView& v) { v.DrawSpringWindow(); });
    });
}
