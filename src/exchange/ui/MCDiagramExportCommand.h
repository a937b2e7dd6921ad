#pragma once

// Installs (or removes) the workbook export of the moment-curvature diagram
// window: the user chooses the file, the workbook is written there completely
// or not at all, and a message tells the outcome.
void InstallMCDiagramExport(bool install);
