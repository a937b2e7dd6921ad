/*
 * Cuts a report's bytes into line spans once, then hands the lines out forward through a single
 * cursor. Next and Skip move that cursor, and FindContaining and NextOrEmpty read through Next.
 * FindLine turns a failed search into EReportPartMissing, which RunReportReading catches and
 * returns as text. The lines are views into the object's own bytes, so they must not outlive it.
 */
#include "exchange/ReportLines.h"

#include "platform/Exception.h"
#include "platform/TextFile.h"

#include <cstdint>
#include <limits>

TReportLines TReportLines::FromFile(const std::string& path) {
    return FromBytes(ReadFileBytes(path));
}

TReportLines TReportLines::FromBytes(std::string bytes) {
    // The spans keep offsets and lengths in 32 bits, so a larger size would be cut short by the
    // casts below.
    if (bytes.size() > std::numeric_limits<std::uint32_t>::max())
        throw EFileError("The file is too large to be read as a report");
    TReportLines lines;
    lines.fBytes = std::move(bytes);
    const std::string_view all = lines.fBytes;
    std::size_t start = 0;
    // A final LF opens no extra empty line: "a\r\nb\n" gives the spans {0, 1} and {3, 1}.
    while (start < all.size()) {
        std::size_t end = all.find('\n', start);
        const std::size_t next = end == std::string_view::npos ? all.size() : end + 1;
        if (end == std::string_view::npos)
            end = all.size();
        std::size_t length = end - start;
        if (length > 0 && all[start + length - 1] == '\r')
            --length;
        lines.fLines.push_back(
            {static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(length)});
        start = next;
    }
    return lines;
}

bool TReportLines::Next(std::string_view& line) {
    if (AtEnd())
        return false;
    const TSpan span = fLines[fNext++];
    line = std::string_view(fBytes).substr(span.Start, span.Length);
    return true;
}

std::string_view TReportLines::NextOrEmpty() {
    std::string_view line;
    Next(line);
    return line;
}

void TReportLines::Skip(int count) {
    for (int i = 0; i < count && !AtEnd(); ++i)
        ++fNext;
}

bool TReportLines::FindContaining(std::string_view text, std::string_view& line) {
    // The matching line is consumed, so the next read starts after it; a failed search leaves the
    // cursor at the end.
    while (Next(line))
        if (line.find(text) != std::string_view::npos)
            return true;
    return false;
}

std::string_view FindLine(TReportLines& lines, std::string_view text, const char* missing) {
    std::string_view line;
    if (!lines.FindContaining(text, line))
        throw EReportPartMissing{missing};
    return line;
}

std::string RunReportReading(const std::function<TReportLines()>& open,
                             const std::function<void(TReportLines&)>& read) {
    try {
        TReportLines lines = open();
        read(lines);
    } catch (const EReportPartMissing& missing) {
        return missing.Message;
    } catch (const Exception& error) {
        return error.Message();
    }
    return {};
}
