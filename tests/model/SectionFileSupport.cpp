/*
 * Writes test lines to files in a temporary folder, runs the program's own reading and writing
 * code on them and hands back what came out. TFileTest works on whole model files, TSectionFixture
 * on a single section through the function it is given. Both go through the shared main tables, so
 * opening a second file replaces the cells read from the first.
 */
#include "SectionFileSupport.h"

#include "model/ModelTables.h"
#include "platform/TextFile.h"

#include <gtest/gtest.h>

std::unique_ptr<TGroupData> TFileTest::Open(const TLines& Lines, const std::string& name) {
    const std::string path = Path(name);
    WriteFileLines(path, Lines);
    Messages.Clear();
    return TGroupData::CreateFromFile(path, 1);
}

// Model's FileName changes here, and the reopening fills the shared tables anew. A failed ASSERT
// ends only this helper, so the calling test runs on.
void TFileTest::ExpectSavesAndReadsBack(TGroupData& Model) {
    Model.FileName = Path("first.tv12d");
    ASSERT_NO_THROW(Model.Save());
    Messages.Clear();
    auto again = TGroupData::CreateFromFile(Model.FileName, 1);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->FileReadCompletely)
        << (Messages.Texts().empty() ? "" : Messages.Texts().front());
    again->FileName = Path("second.tv12d");
    ASSERT_NO_THROW(again->Save());
    EXPECT_EQ(ReadFileBytes(again->FileName), ReadFileBytes(Model.FileName));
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
