#pragma once

#include <functional>

class TMCDiagrams;

// The export of the moment-curvature diagrams to a workbook: kode 0 the
// diagram shown, 1 every diagram of every section and axis the window can
// show. The workbook exchange installs it; it may reload the diagrams and
// leaves them as the window showed them. While none is installed the
// window's export buttons are disabled.
using TMCDiagramExport = std::function<void(TMCDiagrams& diagrams, int kode)>;

// Installs the export (an empty one removes it) and returns the one before.
TMCDiagramExport SetMCDiagramExport(TMCDiagramExport exporter);
const TMCDiagramExport& MCDiagramExport();
