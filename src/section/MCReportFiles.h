#pragma once

#include <string>
#include <vector>

// The report files of one or more moment-curvature computations, written
// once everything is computed: each file once, in one safe replacement (so
// one flush to the disk a file, not one a report), holding its texts in the
// order they were added. A file whose first text was added for appending
// keeps what it held before; a text added to replace a file drops the texts
// added to it before.
class TMCReportFiles {
public:
    void Add(const std::string& path, bool append, std::string bytes);
    // Raises EFileError when a file cannot be written; the files written
    // before it stay written, it and those after it are left as they were.
    void Commit() const;

    // The files in the order first added, and what each will receive.
    struct TFile {
        std::string Path;
        bool Append = false;
        std::string Bytes;
    };
    const std::vector<TFile>& Files() const { return fFiles; }

private:
    std::vector<TFile> fFiles;
};
