/*
 * Keeps one program-wide exporter, empty until one is installed.
 */
#include "section/MCDiagramExport.h"

#include <utility>

namespace {

TMCDiagramExport& Installed() {
    static TMCDiagramExport exporter;
    return exporter;
}

} // namespace

TMCDiagramExport SetMCDiagramExport(TMCDiagramExport exporter) {
    return std::exchange(Installed(), std::move(exporter));
}

// The reference sees later installs, so copy it to keep today's exporter.
const TMCDiagramExport& MCDiagramExport() {
    return Installed();
}
