#pragma once

#include <utility>

// The application's default error report: an error that reaches a handler of
// the user interface is shown to the user as an error message, and the
// program carries on. Qt must never see an exception.

// Shows the exception being handled; call it inside a catch block.
void ReportCurrentException();

// Runs f and reports what it raises; true when it raised nothing.
template <class F> bool RunReported(F&& f) {
    try {
        std::forward<F>(f)();
        return true;
    } catch (...) {
        ReportCurrentException();
        return false;
    }
}
