#pragma once

#include <chrono>
#include <string>

// The engine's side of the run window: it writes the progress file when the
// progress changes and looks at the control file for a stop request, each at
// most every few tens of milliseconds, so that long loops may ask at every
// step. A file that cannot be written or read is passed over: progress is
// only for the user's eyes.
class TRunControl {
public:
    TRunControl(std::string controlFile, std::string progressFile);

    // True once the control file has asked to stop (and from then on).
    bool StopRequested();
    // The share done (0 to 100) and what the engine is doing.
    void Progress(int percent, const std::string& stage);
    // Writes the last progress at once.
    void Flush();

private:
    using TClock = std::chrono::steady_clock;

    std::string fControlFile;
    std::string fProgressFile;
    bool fStopped = false;
    TClock::time_point fLastLook{};
    TClock::time_point fLastWrite{};
    int fPercent = -1;
    std::string fStage;
    bool fPending = false;
};
