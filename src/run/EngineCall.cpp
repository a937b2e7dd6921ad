/*
 * Runs the engine through files and one function call. Load has to succeed before Call, because it
 * fills the entry pointer that Call tests, and the library object is kept as a member so that this
 * pointer stays valid. RequestStop rewrites the control file that Call wrote, while the call is
 * still running. DeleteTemporaryFiles belongs after the call has returned.
 */
#include "run/EngineCall.h"

#include "platform/Exception.h"
#include "platform/ProgramFolder.h"

#include <filesystem>

namespace fs = std::filesystem;

TCurrentFolder::TCurrentFolder(const std::string& folder) {
    fPrevious = fs::current_path().string();
    std::error_code error;
    fs::current_path(folder, error);
    // The destructor does not run when a constructor throws, and none is needed, as the folder has
    // not changed.
    if (error)
        throw EFileError("The folder " + folder + " could not be made the working folder.");
}

TCurrentFolder::~TCurrentFolder() {
    std::error_code error;
    fs::current_path(fPrevious, error);
}

std::string TEngineCall::DefaultLibraryPath() {
    return ProgramFile(EngineLibraryFileName);
}

TEngineCall::TEngineCall(std::string libraryPath, TEngineFileNames names)
    : fLibraryPath(std::move(libraryPath)), fNames(std::move(names)) {}

bool TEngineCall::Load() {
    fError.clear();
    // Held locally until the entry point is found too; if that lookup fails, leaving the function
    // unloads the library again.
    auto library = std::make_unique<TDynamicLibrary>(fLibraryPath);
    try {
        library->Open();
        fEntry = library->FindFunction<TEngineEntryPoint>(EngineEntryPointName);
    } catch (const EFileNotFoundError&) {
        // This handler has to stand before the EDLLError one, its base class, which would
        // otherwise take the exception.
        fError = "The analysis engine " + fLibraryPath + " was not found.";
    } catch (const EDLLError& error) {
        fError = "The analysis engine " + fLibraryPath + " could not be loaded:\r" + error.what();
    }
    if (!fError.empty()) {
        fEntry = nullptr;
        return false;
    }
    fLibrary = std::move(library);
    return true;
}

std::string TEngineCall::Folder() const {
    // Made absolute first, since a bare "Model.txt" has an empty parent path. A relative name
    // resolves against the current directory, so Call asks for the folder before changing it.
    const fs::path folder = fs::absolute(fNames.Input).parent_path();
    return folder.string();
}

int TEngineCall::Call(int kodein, int kodeout) {
    if (!fEntry)
        throw EDLLNotOpenError("The analysis engine is not loaded.");
    const fs::path folder = Folder();
    WriteEngineNamesFile((folder / EngineNamesFileName).string(), fNames);
    // Resets the control file, so that a stop request left by an earlier run does not reach this
    // one.
    WriteEngineControl(fNames.Companion('y'), false);
    std::error_code ignored;
    fs::remove(fNames.Companion('c'), ignored);
    // The engine finds Names.dat in the current directory; the program itself
    // uses absolute names, so only the call sees the changed folder.
    TCurrentFolder current(folder.string());
    return fEntry(kodein, kodeout);
}

void TEngineCall::RequestStop() const {
    try {
        WriteEngineControl(fNames.Companion('y'), true);
    } catch (const Exception&) {
        // The run goes on; the user may ask again.
    }
}

void TEngineCall::DeleteTemporaryFiles() const {
    std::error_code ignored;
    fs::remove(fs::path(Folder()) / EngineNamesFileName, ignored);
    fs::remove(fNames.Companion('y'), ignored);
    fs::remove(fNames.Companion('c'), ignored);
}
