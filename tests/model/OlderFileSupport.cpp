/*
 * Puts the given lines into a file and runs one body reader on it, so a test sees what that reader
 * alone leaves in the model and the shared tables. The free functions adapt the model's member
 * readers to TReader; the last two call the same member and differ in its flag.
 */
#include "OlderFileSupport.h"

#include "model/ModelTables.h"
#include "platform/TextFile.h"
#include "tables/WordRead.h"

std::unique_ptr<TGroupData> TOlderFileTest::Read(const TLines& Lines, const TReader& Reader) {
    const std::string path = Path("older.tvd");
    WriteFileLines(path, Lines);
    auto model = TGroupData::Create();
    model->InitValues();
    model->FileName = path;
    ClearTables();
    Messages.Clear();
    TWordReader reader(path);
    model->Title = reader.ReadLine();
    model->Version = reader.ReadWord();
    Reader(*model, reader);
    return model;
}

std::string TOlderFileTest::SavedAsCurrent(const std::string& Fixture, int TorviPrev) {
    Messages.Clear();
    auto model = TGroupData::CreateFromFile(FixturePath(Fixture), TorviPrev);
    model->FileName = Path("saved.tv12d");
    model->Save();
    return ReadFileBytes(model->FileName);
}

int NewRowValue(const TGridTable& Table, int Col) {
    return TGridTable::CreateCopy(nullptr, Table, 0)->GetIntValue(Col, 0);
}

void ReadVersion8Body(TGroupData& Model, TWordReader& Reader) {
    Model.ReadVersion8(Reader);
}

void ReadVersion7Body(TGroupData& Model, TWordReader& Reader) {
    Model.ReadVersion7(Reader);
}

void ReadPreviousVersion7Body(TGroupData& Model, TWordReader& Reader) {
    Model.ReadPreviousVersion7(Reader, true);
}

void ReadVersion4ShortBody(TGroupData& Model, TWordReader& Reader) {
    Model.ReadPreviousVersion7(Reader, false);
}
