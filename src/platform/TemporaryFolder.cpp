/*
 * Makes one folder per run at the first request and deletes it at normal exit. A function-local
 * static holds it, so its constructor runs once even when several threads ask together. A failure
 * is stored as text and raised at every request; creation is not tried again.
 */
#include "platform/TemporaryFolder.h"

#include "platform/Exception.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace {

// Made once; the destructor of the static holder removes the folder when the
// program ends normally.
class TTemporaryFolder {
public:
    TTemporaryFolder() {
        std::error_code error;
        const std::filesystem::path base = std::filesystem::temp_directory_path(error);
        const std::string pattern = ((error ? std::filesystem::path("/tmp") : base) /
                                     ("torvi-" + std::to_string(::getuid()) + "-XXXXXX"))
                                        .string();
        std::vector<char> name(pattern.begin(), pattern.end());
        // mkdtemp writes the final name over the X's, so it needs a writable buffer ending in a
        // zero.
        name.push_back('\0');
        // mkdtemp makes the folder with the permissions 0700.
        if (::mkdtemp(name.data()) == nullptr)
            fError = "Cannot create a temporary folder in " +
                     pattern.substr(0, pattern.rfind('/')) + ": " + std::strerror(errno) + ".";
        else
            fPath = name.data();
    }
    ~TTemporaryFolder() {
        if (fPath.empty())
            return;
        std::error_code ignored;
        // The form with an error code keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(fPath, ignored);
    }
    // A copy would delete the folder while the other object still names it.
    TTemporaryFolder(const TTemporaryFolder&) = delete;
    TTemporaryFolder& operator=(const TTemporaryFolder&) = delete;

    const std::string& Path() const {
        if (fPath.empty())
            throw EFileError(fError);
        return fPath;
    }

private:
    std::string fPath;
    std::string fError;
};

} // namespace

std::string ProgramTemporaryFolder() {
    static const TTemporaryFolder folder;
    return folder.Path();
}
