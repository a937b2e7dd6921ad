#pragma once

#include "SectionFileSupport.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Files of the older versions, read as opening a file starts: the model reset,
// every table emptied, the title and the tag taken, then the body read by one
// reader alone, with no upgrade and no table raised to its minimum rows.
class TOlderFileTest : public TFileTest {
public:
    using TReader = std::function<void(TGroupData&, TWordReader&)>;

    // The body of Lines (title and tag included) read by Reader.
    std::unique_ptr<TGroupData> Read(const TLines& Lines, const TReader& Reader);

    // The fixture opened as the program opens it and saved as a current file.
    std::string SavedAsCurrent(const std::string& Fixture, int TorviPrev = 1);
};

// The value of the column in a new row of the table's kind.
int NewRowValue(const TGridTable& Table, int Col);

// The readers as TReader.
void ReadVersion8Body(TGroupData& Model, TWordReader& Reader);
void ReadVersion7Body(TGroupData& Model, TWordReader& Reader);
// Versions 4 to 6 in the full layout, and in the short layout of version 4.
void ReadPreviousVersion7Body(TGroupData& Model, TWordReader& Reader);
void ReadVersion4ShortBody(TGroupData& Model, TWordReader& Reader);
