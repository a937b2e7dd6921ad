/*
 * Cuts fields out of the lines of a text report, by fixed columns or at blanks, and converts them
 * to numbers. ReadNumberRows takes lines until a table ends, cuts two fields from each with
 * Columns and passes them to FieldToFloat, which tries a quick parser before the general
 * conversion. Fields are cut from the raw Windows-1252 bytes, so a column is one byte; UTF-8 is
 * made only for TrimmedText and on the failure paths. Columns and LeadingItems return views into
 * the caller's text, which must outlive them.
 */
#include "exchange/ReportFields.h"

#include "platform/Exception.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"

#include <cstdint>

std::string_view Columns(std::string_view text, int first, int count) {
    // A start below 1 moves to 1 without shortening the count, so first 0 and count 2 on "abc"
    // give "ab". A line that ends early gives a shorter or empty field, not an error.
    if (first < 1)
        first = 1;
    const std::size_t from = static_cast<std::size_t>(first - 1);
    if (count <= 0 || from >= text.size())
        return {};
    return text.substr(from, static_cast<std::size_t>(count));
}

std::string TrimmedText(std::string_view bytes) {
    return Cp1252ToUtf8(TrimBlanks(bytes));
}

namespace {

// The powers of ten that a double holds exactly.
constexpr double kExactPowers[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool IsDigitChar(char c) {
    return c >= '0' && c <= '9';
}

// The fields of a report's tables ("  1.50000000E-06") read the quick way
// when their digits and power of ten are exact doubles: one multiplication
// or division then rounds correctly. Anything else is left to the number
// layer, which reads every form and reports what is not a number.
bool TryQuickFloat(std::string_view field, double& value) {
    // For "1.50000000E-06" the digits give mantissa 150000000 and scale -8, the exponent takes the
    // scale to -14, and 1.5E8 / 1E14 gives 1.5E-6.
    std::size_t at = 0;
    const std::size_t n = field.size();
    const bool negative = at < n && field[at] == '-';
    if (at < n && (field[at] == '-' || field[at] == '+'))
        ++at;
    std::uint64_t mantissa = 0;
    int digits = 0, scale = 0;
    const std::size_t start = at;
    for (; at < n && IsDigitChar(field[at]); ++at, ++digits)
        mantissa = mantissa * 10 + std::uint64_t(field[at] - '0');
    if (at < n && field[at] == '.')
        for (++at; at < n && IsDigitChar(field[at]); ++at, ++digits, --scale)
            mantissa = mantissa * 10 + std::uint64_t(field[at] - '0');
    // Up to 15 digits keep the mantissa below 2^53 and so exact as a double; a longer run may have
    // wrapped it, but is turned away here. Testing digits == 0 first keeps field[start] inside the
    // field. A form such as ".5" goes to the number layer.
    if (digits == 0 || digits > 15 || !IsDigitChar(field[start]))
        return false;
    if (at < n && (field[at] == 'E' || field[at] == 'e')) {
        ++at;
        const bool down = at < n && field[at] == '-';
        if (at < n && (field[at] == '-' || field[at] == '+'))
            ++at;
        int exponent = 0, exponentDigits = 0;
        // Stopping after four digits keeps the exponent from overflowing; a fifth digit stays
        // unread and fails the at != n test below.
        for (; at < n && IsDigitChar(field[at]) && exponentDigits < 4; ++at, ++exponentDigits)
            exponent = exponent * 10 + (field[at] - '0');
        if (exponentDigits == 0)
            return false;
        scale += down ? -exponent : exponent;
    }
    if (at != n || scale < -22 || scale > 22)
        return false;
    const double exact = static_cast<double>(mantissa);
    value = scale < 0 ? exact / kExactPowers[-scale] : exact * kExactPowers[scale];
    if (negative)
        value = -value;
    return true;
}

} // namespace

// The number layer's conversion error names the field in UTF-8.
double FieldToFloat(std::string_view field) {
    field = TrimBlanks(field);
    double value = 0;
    if (TryQuickFloat(field, value) || TryTextToFloat(field, value))
        return value;
    // Reached only when both attempts have failed, so good fields are never re-encoded.
    return TextToFloat(Cp1252ToUtf8(field));
}

int FieldToInt(std::string_view field) {
    field = TrimBlanks(field);
    int value = 0;
    if (!TryTextToInt(field, value))
        return TextToInt(Cp1252ToUtf8(field));
    return value;
}

std::vector<std::string_view> LeadingItems(std::string_view line, int count) {
    std::vector<std::string_view> items;
    std::size_t at = 0;
    auto blank = [](char c) { return c == ' ' || c == '\t'; };
    // Text after the last wanted item is not looked at: "3 12 x" with count 2 gives "3" and "12".
    // The items are only split here, not checked to be numbers.
    while (static_cast<int>(items.size()) < count) {
        while (at < line.size() && blank(line[at]))
            ++at;
        if (at >= line.size())
            throw EConvertError("'" + Cp1252ToUtf8(TrimBlanks(line)) + "' holds fewer than " +
                                std::to_string(count) + " numbers");
        const std::size_t start = at;
        while (at < line.size() && !blank(line[at]))
            ++at;
        items.push_back(line.substr(start, at - start));
    }
    return items;
}

void ReadNumberRows(TReportLines& lines, const TRowFields& fields, std::vector<double>& first,
                    std::vector<double>& second, const char* cut) {
    std::string_view row;
    for (;;) {
        if (!lines.Next(row))
            throw EReportPartMissing{cut};
        // Must come before the next test, because find_first_not_of gives npos for an empty line
        // too: an empty line ends the table, while one holding only blanks is skipped.
        if (row.empty())
            return;
        if (row.find_first_not_of(" \t") == std::string_view::npos)
            continue;
        // Values are appended to whatever the vectors already hold. If the second field fails to
        // convert, first is left one entry longer than second.
        first.push_back(FieldToFloat(Columns(row, fields.First1, fields.Width1)));
        second.push_back(FieldToFloat(Columns(row, fields.First2, fields.Width2)));
    }
}
