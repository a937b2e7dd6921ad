#pragma once

// Installs (or removes) the workbook export of the push-over and
// special-plot windows' chart: graph 1 of a new workbook from the curves the
// window holds, saved where the user chooses.
void InstallChartGraphExport(bool install);
