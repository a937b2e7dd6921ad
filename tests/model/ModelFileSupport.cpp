/*
 * Supports tests that save a model, change lines of its file and read it again. ReadModelFile
 * loads a file into a new TGroupData and the shared MainTables; other functions turn a file into a
 * list of lines, find a section or a line in it and write it back. MainTableCells lists the
 * contents of the tables as texts, so that two states can be compared.
 */
#include "ModelFileSupport.h"

#include "model/MainServices.h"
#include "platform/Messages.h"
#include "platform/TextFile.h"
#include "support/RecordingMessageSink.h"
#include "tables/MainTables.h"
#include "tables/Table.h"
#include "tables/TableColumn.h"
#include "tables/WordRead.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <sstream>

namespace {

// Goes down into nested tables, extending the name by row and column. With T as the name, column
// 25 of row 0 in the table at row 0, column 30 becomes T/0/30/0/25. The row count is added first,
// so an empty table leaves a trace too.
void AddTableCells(const TGridTable& table, const std::string& name,
                   std::vector<std::string>& cells) {
    cells.push_back(name + " rows = " + std::to_string(table.RowCount()));
    for (int row = 0; row < table.RowCount(); ++row)
        for (int column = 0; column < table.ColCount(); ++column) {
            const std::string cell = name + "/" + std::to_string(row) + "/" + std::to_string(column);
            const bool isTable = dynamic_cast<const TTableColumn*>(&table.Columns(column));
            if (const TGridTable* nested = isTable ? table.GetDataValue(column, row) : nullptr)
                AddTableCells(*nested, cell, cells);
            else
                cells.push_back(cell + " = " + table.GetStringValue(column, row));
        }
}

} // namespace

std::vector<std::string> MainTableCells() {
    std::vector<std::string> cells;
    const std::vector<TGridTable*> tables = MainTables().AllTables();
    for (size_t t = 0; t < tables.size(); ++t)
        AddTableCells(*tables[t], "table " + std::to_string(t) + " " + tables[t]->Caption(), cells);
    return cells;
}

std::unique_ptr<TGroupData> ReadModelFile(const std::string& path) {
    auto model = TGroupData::Create();
    model->InitValues();
    model->FileName = path;
    // The tables are shared and may still hold the model used before, so they are emptied ahead of
    // the read.
    EmptyTablesForTest();
    try {
        TWordReader reader(path);
        model->Title = reader.ReadLine();
        model->Version = reader.ReadWord();
        model->ReadVersion12(reader);
    } catch (const EInOutError& error) {
        // A read error becomes a message, and what was read up to there is kept; the steps below
        // run in both cases. Exceptions of other types pass through.
        ShowInformation(error.Message());
    }
    RaiseTablesToMinRowsForTest();
    MainServices().SetDataChanged(false);
    return model;
}

std::vector<std::string> FileLines(const std::string& path) {
    return SplitLines(ReadTextFile(path));
}

void WriteFileLines(const std::string& path, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines)
        bytes += line + "\r\n";
    WriteFileBytesAtomically(path, bytes);
}

// Returns the index after the first line equal to the header. Without one, a failure is recorded
// and the size is returned, which gives SectionLines an empty section.
size_t LineAfterHeader(const std::vector<std::string>& lines, const std::string& header) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == header)
            return i + 1;
    ADD_FAILURE() << "no header " << header;
    return lines.size();
}

// Finds the line at and then, starting with that line itself, the first one equal to text. Whole
// lines are compared, trailing blanks included; a miss records a failure and returns end.
std::vector<std::string>::iterator LineAfter(std::vector<std::string>& lines,
                                             const std::string& at, const std::string& text) {
    auto from = std::find(lines.begin(), lines.end(), at);
    EXPECT_NE(from, lines.end()) << at;
    auto line = std::find(from, lines.end(), text);
    EXPECT_NE(line, lines.end()) << text;
    return line;
}

std::vector<std::string> SectionLines(const std::vector<std::string>& lines,
                                      const std::string& header) {
    std::vector<std::string> section;
    for (size_t i = LineAfterHeader(lines, header); i < lines.size(); ++i) {
        if (lines[i].rfind("* ", 0) == 0)
            break;
        section.push_back(lines[i]);
    }
    return section;
}

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

std::vector<std::string> ReadWithLine(TGroupData& model, const std::string& header, size_t offset,
                                      const std::string& line, std::unique_ptr<TGroupData>& read) {
    model.Save();
    auto lines = FileLines(model.FileName);
    lines[LineAfterHeader(lines, header) + offset] = line;
    WriteFileLines(model.FileName, lines);
    // The sink is made after Save, so the messages returned are those of the read alone.
    TRecordingMessageSink messages;
    read = ReadModelFile(model.FileName);
    return messages.Texts();
}

std::string JoinWords(const std::vector<std::string>& words) {
    std::string line;
    for (const std::string& word : words)
        line += (line.empty() ? "" : " ") + word;
    return line;
}
