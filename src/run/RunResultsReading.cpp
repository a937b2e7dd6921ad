/*
 * Keeps one results reader for the whole program in a function-local static, which registering
 * swaps and reading calls.
 */
#include "run/RunResultsReading.h"

#include <utility>

namespace {

TRunResultsReader& Reader() {
    static TRunResultsReader reader;
    return reader;
}

} // namespace

TRunResultsReader RegisterRunResultsReader(TRunResultsReader reader) {
    return std::exchange(Reader(), std::move(reader));
}

bool ReadRunResults(const TRunEnd& end) {
    return Reader() ? Reader()(end) : true;
}
