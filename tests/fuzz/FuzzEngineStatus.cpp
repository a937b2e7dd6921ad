// The status file of a run, through both of its readers: the run's, which
// sets the status columns, and the results reading's.

#include "FuzzTarget.h"

#include "results/StatusFile.h"
#include "run/RunStatusFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PrepareFuzzModel();
    const std::string path = WriteFuzzFile("run.tv12s", FuzzText(data, size));
    std::string error;
    TRunStatus status;
    ReadRunStatus(path, status, error);
    ReadStatusFile(path, error);
    return 0;
}
