#pragma once

// The moment-curvature diagram window as the commands open it by name
// (model/DialogFactories.h): "TPlotMCDlg", with the fields plotgener,
// plotStressStrain, more255 (bool), typestress, kodeunits, mzkode, mykode,
// mzkodes, mykodes, isection, kaxis, krange (int) and filename (string).
// There is one window over DialogParent(), made at its first opening and
// kept: every opener sets its fields and shows that window, and the fields
// it leaves keep their values. Installed by the main window; false removes
// the factory and the window.
void InstallPlotMCDlg(bool install);

class TPlotMCDlg;
// The window, when it has been made.
TPlotMCDlg* PlotMCDlg();
