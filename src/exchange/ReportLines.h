#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The lines of a single-pile report or input file, read whole as Windows-1252
// bytes and split at LF with a CR before it dropped, so that a line of length
// zero is the same whether the file ends its lines with CR LF or LF. A cursor
// hands the lines out in order. Columns count bytes, which are the file's
// characters; texts taken from a line are turned into UTF-8 by the caller.
class TReportLines {
public:
    // Raises EFileError when the file cannot be read.
    static TReportLines FromFile(const std::string& path);
    static TReportLines FromBytes(std::string bytes);

    bool AtEnd() const { return fNext >= fLines.size(); }
    // The lines not yet handed out.
    std::size_t Remaining() const { return AtEnd() ? 0 : fLines.size() - fNext; }

    // The next line; false at the end of the file.
    bool Next(std::string_view& line);
    // The next line, or an empty one past the end of the file (as a text
    // file's reading gives there).
    std::string_view NextOrEmpty();
    // Passes over count lines (fewer at the end of the file).
    void Skip(int count);
    // Reads lines until one contains text (a plain, case-sensitive test);
    // false when the file ends first.
    bool FindContaining(std::string_view text, std::string_view& line);

private:
    struct TSpan {
        std::uint32_t Start;
        std::uint32_t Length;
    };

    std::string fBytes;
    std::vector<TSpan> fLines;
    std::size_t fNext = 0;
};

// A part of a report is missing: the reading ends with the message.
struct EReportPartMissing {
    const char* Message;
};

// Reads lines until one contains text; raises EReportPartMissing with
// `missing` when the file ends first.
std::string_view FindLine(TReportLines& lines, std::string_view text, const char* missing);

// Opens the lines and reads them: the message that ended the reading (a
// part missing, a file that cannot be read, a field that is no number), or
// empty when it ran through. What was read before stays with the reader.
std::string RunReportReading(const std::function<TReportLines()>& open,
                             const std::function<void(TReportLines&)>& read);
