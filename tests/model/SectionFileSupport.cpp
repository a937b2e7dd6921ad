#include "SectionFileSupport.h"

#include "model/ModelTables.h"
#include "platform/TextFile.h"

std::unique_ptr<TGroupData> TFileTest::Open(const TLines& Lines, const std::string& name) {
    const std::string path = Path(name);
    WriteFileLines(path, Lines);
    Messages.Clear();
    return TGroupData::CreateFromFile(path, 1);
}

TSectionFixture::TSectionFixture() : fModel(TGroupData::Create()) {}

void TSectionFixture::ResetTables() {
    ClearTables();
    RaiseTablesToMinRows();
    ResetSetTables();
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
                                               const std::vector<std::string>& Lines,
                                               int FormatVersion) {
    const std::string path = fDir.File("section.txt");
    WriteFileLines(path, Lines);
    TWordReader in(path);
    TModelFile file{*fModel, MainTables(), FormatVersion};
    Read(in, file);
    std::vector<std::string> rest;
    while (!in.Eof())
        rest.push_back(in.ReadLine());
    return rest;
}
