/*
 * Finds the program's folder, from an override guarded by a mutex when one is set, otherwise from
 * the /proc/self/exe link, read anew at each call.
 */
#include "platform/ProgramFolder.h"

#include <filesystem>
#include <mutex>
#include <system_error>

namespace {

std::mutex folderMutex;
std::string folderOverride;

// The executable's folder; the current folder when the system does not say.
std::string ExecutableFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return std::filesystem::current_path(error).string();
    return executable.parent_path().string();
}

} // namespace

std::string ProgramFolder() {
    {
        std::lock_guard lock(folderMutex);
        if (!folderOverride.empty())
            return folderOverride;
    }
    return ExecutableFolder();
}

void SetProgramFolder(const std::string& folder) {
    std::lock_guard lock(folderMutex);
    folderOverride = folder;
}

std::string ProgramFile(const std::string& name) {
    // An absolute name replaces the folder, as the path operator defines.
    return (std::filesystem::path(ProgramFolder()) / name).string();
}
