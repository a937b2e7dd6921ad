#include "ShapeTables.h"

#include "platform/Exception.h"
#include "platform/TextFile.h"
#include "section/SteelShapeFile.h"

#include <algorithm>

namespace {

constexpr int kFurtherUsColumns = 35;

std::vector<std::string> SplitFields(const std::string& line) {
    std::vector<std::string> fields(1);
    for (char c : line) {
        if (c == ',')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return fields;
}

int ColumnOf(const TShapeTable& table, const std::string& name) {
    const auto found = std::find(table.Columns.begin(), table.Columns.end(), name);
    if (found == table.Columns.end())
        throw EFileError(table.FileName + ": no column " + name);
    return static_cast<int>(found - table.Columns.begin());
}

// The 42 columns of the name and the values that both unit systems give,
// then the 35 further US columns.
struct TLayout {
    int Type;
    std::vector<int> Shared;
    std::vector<int> Further;
};

TLayout LayoutOf(const TShapeTable& table) {
    TLayout layout;
    layout.Type = ColumnOf(table, "Type");
    const int first = ColumnOf(table, "EDI_Std_Nomenclature");
    const int last = ColumnOf(table, "Iy");
    for (int c = first; c <= last; ++c)
        if (c != layout.Type)
            layout.Shared.push_back(c);
    for (int c = last + 1; c <= last + kFurtherUsColumns; ++c)
        layout.Further.push_back(c);
    if (layout.Shared.size() != 42 || layout.Further.back() >= int(table.Columns.size()))
        throw EFileError(table.FileName + ": the columns are not those of the shape tables");
    return layout;
}

void Append(std::string& text, const std::vector<std::string>& row,
            const std::vector<int>& columns) {
    for (int c : columns)
        text += row[c] + ',';
}

} // namespace

TShapeTable ReadShapeTable(const std::string& fileName) {
    TShapeTable table;
    table.FileName = fileName;
    const std::vector<std::string> lines = SplitLines(ReadFileBytes(fileName));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find('"') != std::string::npos)
            throw EFileError(fileName + ": quoted field in line " + std::to_string(i + 1));
        std::vector<std::string> fields = SplitFields(lines[i]);
        if (i == 0) {
            table.Columns = std::move(fields);
            continue;
        }
        if (fields.size() != table.Columns.size())
            throw EFileError(fileName + ": line " + std::to_string(i + 1) + " has " +
                             std::to_string(fields.size()) + " fields, the header " +
                             std::to_string(table.Columns.size()));
        table.Rows.push_back(std::move(fields));
    }
    return table;
}

std::string BuildDatabase(const TShapeTable& us, const TShapeTable& si) {
    const TLayout usLayout = LayoutOf(us);
    const TLayout siLayout = LayoutOf(si);
    if (us.Rows.size() != si.Rows.size())
        throw EFileError("the tables list " + std::to_string(us.Rows.size()) + " and " +
                         std::to_string(si.Rows.size()) + " shapes");
    std::string bytes;
    for (std::size_t r = 0; r < us.Rows.size(); ++r) {
        const auto& usRow = us.Rows[r];
        const auto& siRow = si.Rows[r];
        if (usRow[usLayout.Type] != siRow[siLayout.Type] || usRow[usLayout.Type].empty())
            throw EFileError("shape " + std::to_string(r + 1) + " (" + usRow[0] +
                             ") has not the same family in both tables");
        std::string text = usRow[usLayout.Type] + ',';
        Append(text, usRow, usLayout.Shared);
        Append(text, usRow, usLayout.Further);
        Append(text, siRow, siLayout.Shared);
        bytes += EncodeSteelShapeRecord(text);
    }
    return bytes;
}
