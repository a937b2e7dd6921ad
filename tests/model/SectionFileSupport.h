#pragma once

#include "ModelFileSupport.h"
#include "model/InputFileSections.h"
#include "support/RecordingMainServices.h"
#include "support/RecordingMessageSink.h"
#include "support/TempDir.h"

#include <memory>
#include <string>
#include <vector>

// Main-window services that also record the calls on the flexible-cap model.
class TTableMainServices : public TRecordingMainServices {
public:
    void ResetFEM() override { Calls.push_back("ResetFEM"); }
    void InitFEM(const TGroupData&) override { Calls.push_back("InitFEM"); }
};

// Files of a test in a folder of their own, opened with the main-window
// services and the messages recorded.
class TFileTest {
public:
    using TLines = std::vector<std::string>;

    // Opens the lines as the file `name` of the folder, as the program opens
    // a file; the messages recorded before are dropped.
    std::unique_ptr<TGroupData> Open(const TLines& Lines, const std::string& name = "model.tv12d");

    std::string Path(const std::string& name) const { return fDir.File(name); }

    // Saves the model, opens the saved file and saves it again: the file
    // reopens completely and both saves give the same bytes. The messages of
    // the reopening stay in Messages.
    void ExpectSavesAndReadsBack(TGroupData& Model);

    TTempDir fDir;
    TTableMainServices Services;
    TRecordingMessageSink Messages;
};

using TSectionWriter = void (*)(TInputFileWriter&, TModelFile&);
using TSectionReader = void (*)(TWordReader&, TModelFile&);

// A new model on freshly reset tables, and files of single sections.
class TSectionFixture {
public:
    TSectionFixture();

    TGroupData& Model() { return *fModel; }
    TMainTables& Tables() { return MainTables(); }
    TModelFile File() { return {*fModel, MainTables()}; }
    TTableMainServices& Services() { return fServices; }

    // The lines Write writes.
    std::vector<std::string> Written(TSectionWriter Write);
    // Reads Lines with Read as a file of FormatVersion holds them; the word
    // reader is left where Read left it and what remains of the file is
    // returned, line by line.
    std::vector<std::string> Read(TSectionReader Read, const std::vector<std::string>& Lines,
                                  int FormatVersion = kCurrentFormatVersion);
    // The tables reset as for a new model, the model's fields kept.
    void ResetTables();

    std::string Path(const std::string& name) const { return fDir.File(name); }

private:
    TTempDir fDir;
    TTableMainServices fServices;
    std::unique_ptr<TGroupData> fModel;
};
