/*
 * Forwards the four workbook commands to the free functions of the same names, handing each the
 * global model and the main window's tables.
 */
#include "exchange/WorkbookExchange.h"

#include "exchange/LayoutWorkbook.h"
#include "exchange/LoadingWorkbook.h"
#include "model/GrpData.h"
#include "tables/MainTables.h"

std::optional<std::string> TWorkbookExchange::GroupLayoutToExcel(const std::string& fileName) {
    // The leading :: reaches the free function, which the member would otherwise hide. Its bool is
    // mapped to the optional: false to nullopt, true to a present string.
    if (!::GroupLayoutToExcel(*GroupData, MainTables(), fileName))
        return std::nullopt;
    return std::string();
}

std::optional<std::string> TWorkbookExchange::LoadingToExcel(const std::string& fileName) {
    return ::LoadingToExcel(*GroupData, MainTables(), fileName);
}

bool TWorkbookExchange::GroupLayoutFromExcel(const std::string& fileName) {
    return ::GroupLayoutFromExcel(*GroupData, MainTables(), fileName);
}

bool TWorkbookExchange::LoadingFromExcel(const std::string& fileName) {
    return ::LoadingFromExcel(*GroupData, MainTables(), fileName);
}

TWorkbookExchange& WorkbookExchange() {
    static TWorkbookExchange exchange;
    return exchange;
}
