#pragma once

class QPrinter;
class QWidget;
class TPageDialogSetup;

// The page set-up of the chart holder over Qt's page set-up dialog (or the
// dialog a test installs, PlotOutputDialogs). The dialog edits the printer's
// page layout in the unit the options choose; on OK the paper size and the
// margins come back through the setters and the paper and orientation chosen
// stay on the printer, which keeps its own margins. With no printer
// installed the nested message of the missing printer is shown. False when
// cancelled or failed; the settings are then unchanged.
bool ExecutePageSetup(TPageDialogSetup& setup, QPrinter* printer, QWidget* parent);

// The paper size and margins of the default printer's page layout, without a
// dialog.
void GetPageDefaults(TPageDialogSetup& setup);
