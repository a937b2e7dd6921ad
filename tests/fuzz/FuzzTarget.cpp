/*
 * Keeps what the fuzz targets share for the life of the process: a silent message sink, the global
 * model and a folder on disk. A target prepares the model first, then writes its input and hands
 * the path to a reader. Model, sink and folder are made on first use and serve later inputs too.
 */
#include "FuzzTarget.h"

#include "model/GrpData.h"
#include "platform/Messages.h"

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace {

class TSilentSink : public IMessageSink {
public:
    void Show(TMessageKind, const std::string&) override {}
    TMessageAnswer Ask(const std::string&, TMessageButtons buttons) override {
        return buttons == TMessageButtons::Ok ? TMessageAnswer::Ok : TMessageAnswer::No;
    }
};

// The folder of this process's files; it goes with the process however it
// ends but a crash, which leaves the input behind for a look.
class TFuzzFolder {
public:
    TFuzzFolder()
        : fPath(std::filesystem::temp_directory_path() /
                ("torvi-fuzz-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(fPath);
    }
    ~TFuzzFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(fPath, ignored);
    }
    TFuzzFolder(const TFuzzFolder&) = delete;
    TFuzzFolder& operator=(const TFuzzFolder&) = delete;

    const std::filesystem::path& Path() const { return fPath; }

private:
    std::filesystem::path fPath;
};

const std::filesystem::path& FuzzFolder() {
    static const TFuzzFolder folder;
    return folder.Path();
}

} // namespace

void PrepareFuzzModel() {
    static TSilentSink sink;
    // Later calls return here, so what one input changes in the model is still there for the next.
    if (GroupData)
        return;
    SetMessageSink(&sink);
    GroupData = TGroupData::Create();
}

std::string WriteFuzzFile(const std::string& name, std::string_view bytes) {
    const std::string path = (FuzzFolder() / name).string();
    // Truncating drops the tail of a longer earlier input; the temporary stream closes with this
    // statement, before the path is returned.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(),
                                                                   static_cast<std::streamsize>(bytes.size()));
    return path;
}
