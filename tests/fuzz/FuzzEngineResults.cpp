// The results file of a run, read for the blocks a selection may ask for, as
// the model of one pile checks it and as a reader that checks no increments.

#include "FuzzTarget.h"

#include "results/ResultsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PrepareFuzzModel();
    const std::string path = WriteFuzzFile("run.tv12a", FuzzText(data, size));
    TResultExpectation checked;
    checked.Piles = 1;
    checked.Increments = {2};
    TResultExpectation unchecked;
    unchecked.Piles = 2;
    for (const TResultExpectation& expect : {checked, unchecked})
        for (const TResultBlock& block : {TResultBlock{1, 1, false}, TResultBlock{1, 2, false},
                                          TResultBlock{2, 1, false}, TResultBlock{1, 2, true}}) {
            TResultsFileReader reader;
            TResultData result;
            std::string error;
            reader.Read(path, expect, block, result, error);
        }
    return 0;
}
