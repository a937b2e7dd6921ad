/*
 * Add only merges texts in memory, matching paths as exact strings; Commit alone touches the disk.
 */
#include "section/MCReportFiles.h"

#include "platform/TextFile.h"

#include <algorithm>
#include <filesystem>

void TMCReportFiles::Add(const std::string& path, bool append, std::string bytes) {
    const auto file =
        std::find_if(fFiles.begin(), fFiles.end(), [&](const TFile& f) { return f.Path == path; });
    if (file == fFiles.end()) {
        fFiles.push_back({path, append, std::move(bytes)});
    } else if (append) {
        file->Bytes += bytes;
    } else {
        // Commit must now ignore the old content too: appending "a", replacing with "b", then
        // appending "c" writes "bc".
        file->Append = false;
        file->Bytes = std::move(bytes);
    }
}

void TMCReportFiles::Commit() const {
    for (const TFile& file : fFiles) {
        std::error_code error;
        // Old content is read at commit time, and a missing file gets just the added bytes.
        if (file.Append && std::filesystem::exists(file.Path, error))
            WriteFileBytesAtomically(file.Path, ReadFileBytes(file.Path) + file.Bytes);
        else
            WriteFileBytesAtomically(file.Path, file.Bytes);
    }
}
