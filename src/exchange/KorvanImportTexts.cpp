/*
 * Builds the outcome of a refused curve import and writes numbers for messages with the user's own
 * decimal separator.
 */
#include "exchange/KorvanImportTexts.h"

#include "platform/Numbers.h"

const char* const kNoCurvesRead = "There are no curves read to import\rPlease browse and open a "
                                  "Korvan output file and try again";

TCurveImportOutcome RefusedImport(std::string message) {
    return {false, std::move(message)};
}

std::string ShownNumber(double value) {
    return FloatToTextGeneral(value, 15, UserNumberFormat().DecimalSeparator);
}
