/*
 * Keeps one dlopen handle and derives the open or closed state from whether it is null. Open sets
 * the handle, Close and the destructor clear it, and renaming and lookups test it first. Failures
 * leave as exceptions of the EDLLError family whose text quotes the file name.
 */
#include "run/DynamicLibrary.h"

#include <dlfcn.h>
#include <filesystem>
#include <system_error>

namespace {

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

} // namespace

TDynamicLibrary::TDynamicLibrary(std::string fileName) : fFileName(std::move(fileName)) {}

TDynamicLibrary::~TDynamicLibrary() {
    Close();
}

void TDynamicLibrary::SetFileName(const std::string& fileName) {
    if (IsOpen())
        throw EDLLError("The library " + Quoted(fFileName) + " is open; its name cannot change.");
    fFileName = fileName;
}

void TDynamicLibrary::Open() {
    if (IsOpen())
        throw EDLLError("The library " + Quoted(fFileName) + " is already open.");
    std::error_code error;
    // With the error code, is_regular_file returns false instead of throwing, so a folder or an
    // unreachable path also ends as not found.
    if (fFileName.empty() || !std::filesystem::is_regular_file(fFileName, error))
        throw EFileNotFoundError("The library " + Quoted(fFileName) + " was not found.");
    // Local symbols: the library's own copies of what it links never meet
    // those of the program or of another library.
    dlerror();
    fHandle = dlopen(fFileName.c_str(), RTLD_NOW | RTLD_LOCAL);
    // After a failure the handle is still null, so the object counts as closed and Open may be
    // tried again.
    if (!fHandle) {
        const char* reason = dlerror();
        throw EInitError("The library " + Quoted(fFileName) + " could not be loaded." +
                         (reason ? std::string("\r") + reason : std::string()));
    }
}

void TDynamicLibrary::Close() {
    if (!fHandle)
        return;
    dlclose(fHandle);
    // Makes a second Close, such as the destructor's after an explicit one, do nothing.
    fHandle = nullptr;
}

void* TDynamicLibrary::FindProcedure(const std::string& name) const {
    if (!fHandle)
        throw EDLLNotOpenError("The library " + Quoted(fFileName) + " is not open.");
    // Drops any older error, so that the check after dlsym speaks of this lookup alone.
    dlerror();
    void* address = dlsym(fHandle, name.c_str());
    if (dlerror() != nullptr || !address)
        throw EDLLError("The library " + Quoted(fFileName) + " has no procedure " + Quoted(name) +
                        ".");
    return address;
}
