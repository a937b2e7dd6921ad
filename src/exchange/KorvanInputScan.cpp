#include "exchange/KorvanInputScan.h"

#include "exchange/ReportFields.h"
#include "platform/Exception.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"

#include <optional>

namespace {

// The text file's reading error of a word that is no integer, or of the end
// of the file where one was expected.
class EScanError : public Exception {
public:
    using Exception::Exception;
};

bool Blank(char c) {
    return c == ' ' || c == '\t';
}

// Reads the count that follows a block's heading: the first word after it,
// on whatever line it stands. Returns the rest of that line.
std::string_view ReadCount(TReportLines& lines, int& count) {
    std::string_view line;
    while (lines.Next(line)) {
        std::size_t at = 0;
        while (at < line.size() && Blank(line[at]))
            ++at;
        if (at == line.size())
            continue;
        std::size_t end = at;
        while (end < line.size() && !Blank(line[end]))
            ++end;
        const std::string_view word = line.substr(at, end - at);
        if (!TryTextToInt(word, count))
            throw EScanError("'" + Cp1252ToUtf8(word) + "' is not a valid integer value");
        return line.substr(end);
    }
    throw EScanError("This file either invalid or incomplete.");
}

void Scan(TReportLines& lines, TKorvanInputScan& scan) {
    std::optional<std::string_view> pending;
    for (;;) {
        std::string_view line;
        if (pending) {
            line = *pending;
            pending.reset();
        } else if (!lines.Next(line)) {
            return;
        }
        if (line.starts_with("SECTIONS")) {
            pending = ReadCount(lines, scan.Sections);
            scan.SectionsFound = true;
        } else if (line.starts_with("SOIL LAYERS")) {
            pending = ReadCount(lines, scan.Layers);
            scan.SoilFound = true;
        } else if (line.starts_with("Units")) {
            scan.UnitCode = Cp1252ToUtf8(Columns(line, 7, 2));
        } else if (scan.SectionsFound && scan.SoilFound) {
            return;
        }
    }
}

TKorvanInputScan ScanLines(TReportLines lines) {
    TKorvanInputScan scan;
    try {
        Scan(lines, scan);
    } catch (const EScanError& error) {
        scan = TKorvanInputScan{};
        scan.Error = error.Message();
    }
    return scan;
}

} // namespace

TKorvanInputScan ReadingSP(const std::string& fileName) {
    try {
        return ScanLines(TReportLines::FromFile(fileName));
    } catch (const EFileError& error) {
        TKorvanInputScan scan;
        scan.Error = error.Message();
        return scan;
    }
}

TKorvanInputScan ScanKorvanInput(std::string bytes) {
    return ScanLines(TReportLines::FromBytes(std::move(bytes)));
}
