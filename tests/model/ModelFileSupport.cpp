#include "ModelFileSupport.h"

#include "model/MainServices.h"
#include "platform/Messages.h"
#include "platform/TextFile.h"
#include "support/RecordingMessageSink.h"
#include "tables/MainTables.h"
#include "tables/WordRead.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

void RaiseToMinRows() {
    for (TGridTable* table : MainTables().AllTables())
        if (table->RowCount() < table->MinRows())
            table->SetRowCount(table->MinRows());
}

void EmptyTables() {
    for (TGridTable* table : MainTables().AllTables())
        table->SetRowCount(0);
}

} // namespace

std::unique_ptr<TGroupData> NewFileModel() {
    auto model = TGroupData::Create();
    EmptyTables();
    RaiseToMinRows();
    TMainTables& t = MainTables();
    for (TGridTable* sets :
         std::initializer_list<TGridTable*>{t.PileSets, t.NOdeSets, t.ElemSets, t.BeamSets,
                                            t.PIleSets2, t.NOdeSets2, t.ElemSets2, t.BeamSets2}) {
        sets->SetRowCount(1);
        sets->SetStringValue(0, 0, "ALL");
    }
    return model;
}

std::unique_ptr<TGroupData> NewFileModel(const std::string& fileName) {
    auto model = NewFileModel();
    model->FileName = fileName;
    return model;
}

std::unique_ptr<TGroupData> ReadModelFile(const std::string& path) {
    auto model = TGroupData::Create();
    model->InitValues();
    model->FileName = path;
    EmptyTables();
    try {
        TWordReader reader(path);
        model->Title = reader.ReadLine();
        model->Version = reader.ReadWord();
        model->ReadVersion12(reader);
    } catch (const EInOutError& error) {
        ShowInformation(error.Message());
    }
    RaiseToMinRows();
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

size_t LineAfterHeader(const std::vector<std::string>& lines, const std::string& header) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == header)
            return i + 1;
    ADD_FAILURE() << "no header " << header;
    return lines.size();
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
