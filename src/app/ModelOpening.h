#pragma once

#include <memory>
#include <string>

class TGroupData;

// The file type of the open dialog that reads the short layout of version-4
// ".tvd" files ("Torvi v4 (*.tvd)").
inline constexpr int Version4FileType = 7;

// A model as the file commands read it from its input file.
struct TReadModel {
    // nullptr when reading raised an error or the file could not be brought
    // to the current version (the message was shown).
    std::unique_ptr<TGroupData> Model;
    // The read stopped before the end of the file, or something was reported
    // while reading (references to rows that do not exist): the file must not
    // be replaced unasked.
    bool ReadWithErrors = false;
};

// Reads the model of an input file; TorviPrev is the kind of file, as
// TGroupData::CreateFromFile takes it. A ".tvd" file of the oldest formats
// that stops early when read as versions 5 to 7 (any kind but
// Version4FileType) is read as version 4 instead when it reads completely so;
// otherwise the message adds which file type reads version 4. Every message
// of the read is shown with the file's name, quoted text in printable
// characters only.
TReadModel ReadModelFile(const std::string& FileName, int TorviPrev);
