/*
 * Converts load-grid rows to clipboard text and back. Copying joins the values of each row with a
 * separator chosen from the decimal separator; pasting cuts the text into lines, cuts each line
 * into values by the kinds of the grid's columns, and keeps a line only when its values fit those
 * columns. Both directions must be given the same decimal separator for copied text to read back.
 * The grid is only read here: pasting returns the accepted rows and leaves the grid as it was.
 */
#include "tables/GridClipboard.h"

#include "platform/Numbers.h"

#include <algorithm>

namespace {

// The 1-based position of c in t, 0 when t does not hold it.
int Pos(char c, std::string_view t) {
    const size_t p = t.find(c);
    return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

// Zero means "not found" and must not win: 0 and 5 give 5, 3 and 5 give 3, and two zeros stay 0.
int SmallerNonZero(int a, int b) {
    const int smaller = std::min(a, b);
    return smaller == 0 ? std::max(a, b) : smaller;
}

// The value as stored: a number rewritten in the general number format, or
// the text; false for a number that does not read.
bool StoreValue(std::string_view value, char kind, char decimalSeparator, std::string& stored) {
    if (kind != 'F') {
        stored = value;
        return true;
    }
    double number = 0;
    if (!TryTextToFloat(value, number, decimalSeparator))
        return false;
    stored = FloatToTextGeneral(number, 17, decimalSeparator);
    return true;
}

// A whole number that fits a cell of integers; for a drop-down list one of
// its items' codes.
bool AcceptedInteger(const std::string& value, const TLoadGridColumn& column) {
    int number = 0;
    if (!TryTextToInt(value, number))
        return false;
    // The number is an index into the items, so a list of three accepts 0 to 2.
    if (column.Editor == TCellEditor::Choice)
        return number >= 0 && number < static_cast<int>(column.Items.size());
    if (column.Editor == TCellEditor::Check)
        return number == 0 || number == 1;
    return true;
}

// The index advances only on clipboard columns, which keeps values and columns in step. Too few
// values fail inside the loop, surplus ones at the final comparison.
bool AcceptedLine(const TLoadGrid& grid, const std::vector<std::string>& values) {
    size_t index = 0;
    for (const TLoadGridColumn& column : grid.Columns()) {
        if (!OnClipboard(column))
            continue;
        if (index >= values.size())
            return false;
        if (HoldsInteger(column.Editor) && !AcceptedInteger(values[index], column))
            return false;
        ++index;
    }
    return index == values.size();
}

} // namespace

char ClipboardSeparator(char decimalSeparator) {
    return decimalSeparator == ',' ? ';' : ',';
}

int MinZero(int i, int j, int k, int l) {
    return SmallerNonZero(SmallerNonZero(i, j), SmallerNonZero(k, l));
}

std::vector<std::string> Get2Values(std::string_view ss, std::string_view skodes, char separator,
                                    char decimalSeparator, int maxValues) {
    std::vector<std::string> s1;
    std::string_view t = ss;
    while (static_cast<int>(s1.size()) < maxValues) {
        while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
            t.remove_prefix(1);
        const int p = MinZero(Pos(' ', t), Pos('\t', t), Pos(separator, t), Pos('\r', t));
        const std::string_view value = p == 0 ? t : t.substr(0, p - 1);
        // Nothing is left after the last terminator, so no extra value arises. An empty value in
        // front of a terminator is still stored for a text column: "a,,b" gives three values.
        if (p == 0 && t.empty())
            break;
        const size_t i = s1.size();
        const char kind = i < skodes.size() ? skodes[i] : 'S';
        std::string stored;
        if (!StoreValue(value, kind, decimalSeparator, stored))
            break;
        s1.push_back(std::move(stored));
        if (p == 0)
            break;
        // The position is 1-based, so this removes the value and its terminator together: for
        // "12;7" it is 3 and "7" remains.
        t.remove_prefix(p);
    }
    return s1;
}

std::vector<std::string> ClipboardLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        const size_t end = text.find_first_of("\r\n");
        // The added CR lets Get2Values see an empty last value: "a," would otherwise yield one
        // value instead of two.
        if (end == std::string_view::npos) {
            lines.push_back(std::string(text) + '\r');
            break;
        }
        lines.push_back(std::string(text.substr(0, end)) + '\r');
        // CR LF counts as one break; taken singly, the LF would produce an additional empty line.
        const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
        text.remove_prefix(end + (crlf ? 2 : 1));
    }
    return lines;
}

// Walks the columns with the same filter as AcceptedLine, so kind i, value i and the i-th
// clipboard column belong together.
std::string PasteValueKinds(const TLoadGrid& grid) {
    std::string kinds;
    for (const TLoadGridColumn& column : grid.Columns())
        if (OnClipboard(column))
            kinds += HoldsNumber(column.Editor) ? 'F' : 'S';
    return kinds;
}

std::string GridClipboardText(const TLoadGrid& grid, char decimalSeparator) {
    const char separator = ClipboardSeparator(decimalSeparator);
    std::string text;
    for (int row = 1; row <= grid.Rows(); ++row) {
        const std::vector<std::string> values = grid.RowValues(row);
        for (size_t i = 0; i < values.size(); ++i) {
            if (i > 0)
                text += separator;
            text += values[i];
        }
        text += "\r\n";
    }
    return text;
}

std::vector<std::vector<std::string>> PastedRows(const TLoadGrid& grid, std::string_view text,
                                                 char decimalSeparator) {
    const std::string kinds = PasteValueKinds(grid);
    const char separator = ClipboardSeparator(decimalSeparator);
    std::vector<std::vector<std::string>> rows;
    for (const std::string& line : ClipboardLines(text)) {
        // The limit counts accepted rows, so skipped lines do not use it up; zero or less means no
        // limit.
        if (grid.PasteLimit() > 0 && static_cast<int>(rows.size()) >= grid.PasteLimit())
            break;
        // A bad number cuts the list short, and the count test then rejects the line. A line-value
        // limit below the number of clipboard columns would reject every line.
        std::vector<std::string> values =
            Get2Values(line, kinds, separator, decimalSeparator, grid.LineValueLimit());
        if (AcceptedLine(grid, values))
            rows.push_back(std::move(values));
    }
    return rows;
}
