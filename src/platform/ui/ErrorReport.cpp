/*
 * Rethrows the exception being handled to learn its type, then shows its text.
 */
#include "platform/ui/ErrorReport.h"

#include "platform/Exception.h"
#include "platform/Messages.h"

#include <exception>

void ReportCurrentException() {
    try {
        // With no exception being handled, this calls std::terminate.
        throw;
    } catch (const Exception& error) {
        ShowError(error.Message());
    } catch (const std::exception& error) {
        ShowError(error.what());
    } catch (...) {
        ShowError("Unknown error");
    }
}
