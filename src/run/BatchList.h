#pragma once

#include <string>
#include <vector>

// The files of a batch run: a ".tvb" list, one input file a line (blank
// lines passed over; a name without a folder is taken from the list's
// folder), and the ".tvm" log of run messages beside it.

// Raises EFileError when the list cannot be read.
std::vector<std::string> ReadBatchList(const std::string& path);
// The log of a list: its name with the extension ".tvm".
std::string BatchLogName(const std::string& listPath);

// Appends lines to the log; the log is started anew by the constructor. A
// line that cannot be written raises EFileError.
class TBatchLog {
public:
    explicit TBatchLog(std::string path);
    const std::string& Path() const { return fPath; }
    void Add(const std::string& line);

private:
    std::string fPath;
};
