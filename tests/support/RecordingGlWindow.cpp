/*
 * Implements the calls that need more than a log entry: queries that must return something, and
 * state changes that depend on the Begin/End bracket. Each logs first and applies its effect
 * afterwards, so a refused call still shows up in Calls. While the bracket is open, Refused blocks
 * the changes and sets an error that DoGetError hands out once.
 */
#include "support/RecordingGlWindow.h"

#include <algorithm>

TRecordingGlWindow::TRecordingGlWindow() = default;

// Matches by prefix: "Color" also counts "ColorMask" and "ColorMaterial" entries, and an empty
// text counts them all.
int TRecordingGlWindow::Count(std::string_view call) const {
    return static_cast<int>(std::count_if(Calls.begin(), Calls.end(), [&](const std::string& c) {
        return std::string_view(c).substr(0, call.size()) == call;
    }));
}

void TRecordingGlWindow::Record(const std::string& call, unsigned value) {
    Calls.push_back(call + " " + std::to_string(value));
}

void TRecordingGlWindow::SetWindowSize(int wd, int ht) {
    fWidth = wd;
    fHeight = ht;
}

void TRecordingGlWindow::DoGetIntegerv(unsigned pname, int values[16]) {
    Record("GetIntegerv", pname);
    std::fill_n(values, 16, 0);
    if (pname == GLC::VIEWPORT) {
        values[2] = fWidth;
        values[3] = fHeight;
    } else if (pname == GLC::SHADE_MODEL) {
        values[0] = static_cast<int>(fShadeModel);
    }
}

void TRecordingGlWindow::DoGetDoublev(unsigned pname, double values[16]) {
    Record("GetDoublev", pname);
    // Sixteen different values, 1 to 16, let a test tell which matrix element was used.
    for (int i = 0; i < 16; ++i)
        values[i] = i + 1;
}

int TRecordingGlWindow::DoReadPixel(int, int, unsigned component) {
    Record("ReadPixel", component);
    return 0;
}

void TRecordingGlWindow::DoBegin(unsigned mode) {
    Record("Begin", mode);
    fInsideBegin = true;
}

void TRecordingGlWindow::DoEnd() {
    Record("End");
    fInsideBegin = false;
}

bool TRecordingGlWindow::Refused() {
    // The first error stays until it is read; later refusals don't overwrite it.
    if (fInsideBegin && fError == GLC::NO_ERROR)
        fError = GLC::INVALID_OPERATION;
    return fInsideBegin;
}

void TRecordingGlWindow::DoShadeModel(unsigned mode) {
    Record("ShadeModel", mode);
    if (!Refused())
        fShadeModel = mode;
}

void TRecordingGlWindow::DoEnable(unsigned cap) {
    Record("Enable", cap);
    if (!Refused())
        fEnabled.insert(cap);
}

void TRecordingGlWindow::DoDisable(unsigned cap) {
    Record("Disable", cap);
    if (!Refused())
        fEnabled.erase(cap);
}

bool TRecordingGlWindow::DoIsEnabled(unsigned cap) {
    Record("IsEnabled", cap);
    // Between Begin and End the answer is false even for an enabled capability.
    return !Refused() && fEnabled.count(cap) > 0;
}

int TRecordingGlWindow::DoGetError() {
    Record("GetError");
    const int error = fError;
    fError = GLC::NO_ERROR;
    return error;
}

int TRecordingGlWindow::DoRenderMode(unsigned mode) {
    Record("RenderMode", mode);
    return 0;
}
