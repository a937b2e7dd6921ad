#include "SectionFileSupport.h"

#include "model/ModelTables.h"
#include "platform/TextFile.h"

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
