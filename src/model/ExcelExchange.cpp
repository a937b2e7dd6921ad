/*
 * Holds the installed exchange as a plain pointer, null at first, which the setter swaps without
 * deleting anything.
 */
#include "model/ExcelExchange.h"

#include <utility>

namespace {

IExcelExchange*& Installed() {
    static IExcelExchange* exchange = nullptr;
    return exchange;
}

} // namespace

IExcelExchange* ExcelExchange() {
    return Installed();
}

IExcelExchange* SetExcelExchange(IExcelExchange* exchange) {
    return std::exchange(Installed(), exchange);
}
