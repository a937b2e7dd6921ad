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

// The count characters of text from the 1-based position first on, fewer
// where the text ends (as the text routines of report layouts count).
std::string_view Columns(std::string_view text, int first, int count);
// Columns with the blanks around them removed, as UTF-8.
std::string TrimmedText(std::string_view bytes);
// A real number in a report's field (blanks around it passed over), "." as
// decimal separator whatever the user's locale; raises EConvertError naming
// the field.
double FieldToFloat(std::string_view field);
int FieldToInt(std::string_view field);
// The leading blank-separated items of a line that the reader takes as
// numbers: raises EConvertError when the line has fewer than count items.
std::vector<std::string_view> LeadingItems(std::string_view line, int count);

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

// Where a table's two numbers stand in its rows: 1-based first columns and widths.
struct TRowFields {
    int First1, Width1, First2, Width2;
};

// Reads a table's rows up to a line of length zero, appending the two
// numbers of each; a line of blanks holds no row and does not end the table.
// Raises EReportPartMissing with `cut` when the file ends first.
void ReadNumberRows(TReportLines& lines, const TRowFields& fields, std::vector<double>& first,
                   std::vector<double>& second, const char* cut);
