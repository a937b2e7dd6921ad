/*
 * Converts between cell positions, counted from 1, and their text forms in worksheet formulas.
 * GetExcelCol supplies the column letters for both name builders, and ParseCellName turns such
 * names back into numbers. SheetReference uses that parser to find sheet names that need quotes.
 */
#include "exchange/CellReferences.h"

#include "exchange/Workbook.h"

#include <algorithm>
#include <cctype>

std::string GetExcelCol(int index) {
    if (index < 1 || index > MaxWorksheetColumns)
        throw EWorkbookError("Column " + std::to_string(index) + " lies outside a worksheet");
    // Letters count from A = 1 with no zero: 26 is "Z", 27 "AA".
    std::string letters;
    // Subtracting 1 at each step makes Z come out right: for 52, 51 % 26 = 25 gives "Z", then n =
    // 51 / 26 = 1 gives "A", so "AZ".
    for (int n = index; n > 0; n = (n - 1) / 26)
        letters.insert(letters.begin(), char('A' + (n - 1) % 26));
    return letters;
}

std::string CellName(int row, int column) {
    return GetExcelCol(column) + std::to_string(row);
}

std::string AbsoluteCellName(int row, int column) {
    return "$" + GetExcelCol(column) + "$" + std::to_string(row);
}

// Reads "AB12" or "$AB$12" as row 12 and column 1 * 26 + 2 = 28. Lower-case letters are refused,
// and row and column are written only on success.
bool ParseCellName(std::string_view name, int& row, int& column) {
    std::size_t i = 0;
    auto skipDollar = [&] {
        if (i < name.size() && name[i] == '$')
            ++i;
    };
    skipDollar();
    long long col = 0;
    const std::size_t lettersStart = i;
    for (; i < name.size() && std::isupper(static_cast<unsigned char>(name[i])) && i - lettersStart < 3;
         ++i)
        col = col * 26 + (name[i] - 'A' + 1);
    if (i == lettersStart)
        return false;
    skipDollar();
    long long r = 0;
    const std::size_t digitsStart = i;
    for (; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])) && i - digitsStart < 8;
         ++i)
        r = r * 10 + (name[i] - '0');
    // Comparing i with the size refuses trailing text, including a ninth digit.
    if (i == digitsStart || i != name.size() || r < 1 || r > MaxWorksheetRows || col < 1 ||
        col > MaxWorksheetColumns)
        return false;
    row = int(r);
    column = int(col);
    return true;
}

// Apostrophes are doubled inside a quoted name, so Pile's becomes 'Pile''s'. Emptiness is tested
// first because front() needs a character.
std::string SheetReference(const std::string& sheet) {
    const bool plain = !sheet.empty() && std::all_of(sheet.begin(), sheet.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
    }) && !std::isdigit(static_cast<unsigned char>(sheet.front()));
    // A name that reads as a cell ("AB12") would be taken for one.
    int row = 0, column = 0;
    if (plain && !ParseCellName(sheet, row, column))
        return sheet;
    std::string quoted = "'";
    for (char c : sheet) {
        quoted += c;
        if (c == '\'')
            quoted += '\'';
    }
    return quoted + "'";
}
