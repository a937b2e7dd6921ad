// The entry point of the engine library, the one symbol it exports.

#include "EngineRun.h"

#include <cstdint>
#include <exception>
#include <mutex>

namespace {

std::mutex runMutex;

} // namespace

extern "C" __attribute__((visibility("default"))) std::int32_t _ITORVI(std::int32_t kodein,
                                                                      std::int32_t kodeout);

static_assert(std::is_same_v<decltype(_ITORVI), TEngineEntryPoint>);

// koderel = _ITORVI(kodein, kodeout): kodein the request, kodeout reserved
// (0). The current directory holds the names file of the run.
std::int32_t _ITORVI(std::int32_t kodein, std::int32_t /*kodeout*/) {
    if (kodein != EngineRequestAnalysis)
        return static_cast<std::int32_t>(TEngineResult::UnknownRequest);
    const std::unique_lock lock(runMutex, std::try_to_lock);
    if (!lock.owns_lock())
        return static_cast<std::int32_t>(TEngineResult::Busy);
    try {
        return static_cast<std::int32_t>(RunEngine(ReadEngineNamesFile(EngineNamesFileName)));
    } catch (const std::exception&) {
        // No names file: nothing tells where to write.
        return static_cast<std::int32_t>(TEngineResult::NamesFileMissing);
    }
}
