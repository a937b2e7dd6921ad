/*
 * Keeps the one registered export in a function-local static, built on first use, so registering
 * works even during static initialisation.
 */
#include "plots/ChartWorkbookExport.h"

#include <utility>

namespace {

TChartWorkbookExport& Registered() {
    static TChartWorkbookExport exporter;
    return exporter;
}

} // namespace

TChartWorkbookExport RegisterChartWorkbookExport(TChartWorkbookExport exporter) {
    return std::exchange(Registered(), std::move(exporter));
}

const TChartWorkbookExport& ChartWorkbookExport() {
    return Registered();
}
