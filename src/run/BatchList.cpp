/*
 * Turns a batch list into full input file paths and keeps the log beside it, opening and
 * committing the log anew for each line.
 */
#include "run/BatchList.h"

#include "platform/Numbers.h"
#include "platform/TextFile.h"

#include <filesystem>

namespace fs = std::filesystem;

std::vector<std::string> ReadBatchList(const std::string& path) {
    const fs::path folder = fs::absolute(path).parent_path();
    std::vector<std::string> files;
    for (const std::string& line : SplitLines(ReadTextFile(path))) {
        const std::string name(TrimBlanks(line));
        if (name.empty())
            continue;
        const fs::path file(name);
        // Normalising works on the text alone and does not touch the disk, so a listed file need
        // not exist: "sub/../a.txt" becomes "a.txt" in the list's folder.
        files.push_back((file.is_absolute() ? file : folder / file).lexically_normal().string());
    }
    return files;
}

std::string BatchLogName(const std::string& listPath) {
    return fs::path(listPath).replace_extension(".tvm").string();
}

TBatchLog::TBatchLog(std::string path) : fPath(std::move(path)) {
    // Committing a writer with no lines empties an earlier log.
    TTextFileWriter(fPath, TTextFileWriter::TMode::Replace).Commit();
}

void TBatchLog::Add(const std::string& line) {
    TTextFileWriter file(fPath, TTextFileWriter::TMode::Append);
    file.WriteLine(line);
    file.Commit();
}
