#pragma once

#include <string>

// What the imports from single-pile files tell the user.

// What an import of curves did: whether it added sets, and the message to
// show either way.
struct TCurveImportOutcome {
    bool Imported = false;
    std::string Message;
};

TCurveImportOutcome RefusedImport(std::string message);

// The refusal of an import while no curves have been read whole.
extern const char* const kNoCurvesRead;

// A thrust or depth as the lists and messages show it: the general number
// format in the user's decimal separator.
std::string ShownNumber(double value);
