#include "RunControl.h"

#include "model/EngineProtocol.h"
#include "platform/Exception.h"

namespace {

// Often enough for a stop to end a run well within a second, rarely enough
// that the file system does not slow the run.
constexpr auto kLookInterval = std::chrono::milliseconds(50);
constexpr auto kWriteInterval = std::chrono::milliseconds(100);

} // namespace

TRunControl::TRunControl(std::string controlFile, std::string progressFile)
    : fControlFile(std::move(controlFile)), fProgressFile(std::move(progressFile)) {}

bool TRunControl::StopRequested() {
    if (fStopped || fControlFile.empty())
        return fStopped;
    const TClock::time_point now = TClock::now();
    if (fLastLook != TClock::time_point{} && now - fLastLook < kLookInterval)
        return false;
    fLastLook = now;
    fStopped = EngineStopRequested(fControlFile);
    return fStopped;
}

void TRunControl::Progress(int percent, const std::string& stage) {
    if (percent == fPercent && stage == fStage)
        return;
    const bool newStage = stage != fStage;
    fPercent = percent;
    fStage = stage;
    fPending = true;
    if (newStage || TClock::now() - fLastWrite >= kWriteInterval)
        Flush();
}

void TRunControl::Flush() {
    if (!fPending || fProgressFile.empty())
        return;
    fPending = false;
    fLastWrite = TClock::now();
    try {
        WriteEngineProgress(fProgressFile, {fPercent, fStage});
    } catch (const EFileError&) {
        // The run goes on without its progress shown.
    }
}
