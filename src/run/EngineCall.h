#pragma once

#include "model/EngineProtocol.h"
#include "run/DynamicLibrary.h"

#include <memory>
#include <string>

// One call of the engine library: the library is loaded first (on the user
// interface thread, so that a library that cannot be loaded is reported
// before anything starts) and the call itself may then run on any thread.
class TEngineCall {
public:
    // The engine library beside the program.
    static std::string DefaultLibraryPath();

    TEngineCall(std::string libraryPath, TEngineFileNames names);

    // Loads the library and finds its entry point; false, with the reason in
    // Error(), when it cannot.
    bool Load();
    const std::string& Error() const { return fError; }
    const TEngineFileNames& Names() const { return fNames; }

    // Writes the names file and "START PROCESS" into the input file's folder,
    // makes that folder the current directory only for the call, and returns
    // the engine's koderel. Raises EFileError when the files cannot be
    // written (the current directory then stays as it was).
    int Call(int kodein = EngineRequestAnalysis, int kodeout = 0);

    // Asks a running call to stop (the control file).
    void RequestStop() const;

    // The files a run leaves behind that only served the call.
    void DeleteTemporaryFiles() const;

private:
    std::string Folder() const;

    std::string fLibraryPath;
    TEngineFileNames fNames;
    std::unique_ptr<TDynamicLibrary> fLibrary;
    TEngineEntryPoint* fEntry = nullptr;
    std::string fError;
};

// Makes a folder the current directory while it lives and restores the
// previous one afterwards.
class TCurrentFolder {
public:
    explicit TCurrentFolder(const std::string& folder);
    ~TCurrentFolder();
    TCurrentFolder(const TCurrentFolder&) = delete;
    TCurrentFolder& operator=(const TCurrentFolder&) = delete;

private:
    std::string fPrevious;
};
