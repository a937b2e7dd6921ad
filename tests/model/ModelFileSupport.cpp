#include "ModelFileSupport.h"

#include "platform/TextFile.h"

void TTableMainServices::ClearTables() {
    TRecordingMainServices::ClearTables();
    for (TGridTable* table : MainTables().AllTables())
        table->SetRowCount(0);
}

void TTableMainServices::RaiseTablesToMinRows() {
    TRecordingMainServices::RaiseTablesToMinRows();
    for (TGridTable* table : MainTables().AllTables())
        if (table->RowCount() < table->MinRows())
            table->SetRowCount(table->MinRows());
}

void TTableMainServices::ResetCenterGroupTable() {
    TRecordingMainServices::ResetCenterGroupTable();
    MainTables().CenterGroupTable->SetRowCount(1);
}

void TTableMainServices::ResetSetTables() {
    TRecordingMainServices::ResetSetTables();
    TMainTables& t = MainTables();
    const std::initializer_list<TGridTable*> setTables = {t.PileSets,  t.NOdeSets,  t.ElemSets,
                                                          t.BeamSets,  t.PIleSets2, t.NOdeSets2,
                                                          t.ElemSets2, t.BeamSets2};
    for (TGridTable* sets : setTables) {
        sets->SetRowCount(1);
        sets->SetStringValue(0, 0, "ALL");
    }
}

TSectionFixture::TSectionFixture() {
    fServices.ClearTables();
    fModel = TGroupData::Create();
}

void TSectionFixture::ResetTables() {
    fServices.ClearTables();
    fServices.RaiseTablesToMinRows();
    fServices.ResetSetTables();
}

std::vector<std::string> TSectionFixture::Written(TSectionWriter Write) {
    const std::string path = fDir.File("section.txt");
    TInputFileWriter out(path);
    TModelFile file = File();
    Write(out, file);
    out.Commit();
    return FileLines(path);
}

std::vector<std::string> TSectionFixture::Read(TSectionReader Read,
                                               const std::vector<std::string>& Lines) {
    const std::string path = fDir.File("section.txt");
    WriteLines(path, Lines);
    TWordReader in(path);
    TModelFile file = File();
    Read(in, file);
    std::vector<std::string> rest;
    while (!in.Eof())
        rest.push_back(in.ReadLine());
    return rest;
}

std::vector<std::string> FileLines(const std::string& path) {
    return SplitLines(ReadTextFile(path));
}

void WriteLines(const std::string& path, const std::vector<std::string>& lines) {
    TTextFileWriter out(path);
    for (const std::string& line : lines)
        out.WriteLine(line);
    out.Commit();
}
