/*
 * Passes summary text to the one sink installed at the moment.
 */
#include "model/StatusSummary.h"

#include <utility>

namespace {

TStatusSummarySink& Sink() {
    static TStatusSummarySink sink;
    return sink;
}

} // namespace

TStatusSummarySink SetStatusSummarySink(TStatusSummarySink sink) {
    return std::exchange(Sink(), std::move(sink));
}

void ShowStatusSummary(const std::string& text) {
    // Calling an empty std::function would throw.
    if (Sink())
        Sink()(text);
}
