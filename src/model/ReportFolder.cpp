#include "model/ReportFolder.h"

#include "model/GrpData.h"
#include "platform/TemporaryFolder.h"

#include <filesystem>

namespace {

// Models read or saved carry the full name of their file; a new model carries
// a bare name that no file has yet.
bool HasInputFile(const TGroupData* model) {
    return model && model->FileName != NewModelFileName &&
           std::filesystem::path(model->FileName).is_absolute();
}

} // namespace

std::string ModelReportFolder(const TGroupData* model) {
    if (HasInputFile(model))
        return std::filesystem::path(model->FileName).parent_path().string();
    return ProgramTemporaryFolder();
}

std::string ModelReportPath(const TGroupData* model, const std::string& name) {
    const std::filesystem::path path(name);
    if (path.is_absolute())
        return name;
    return (std::filesystem::path(ModelReportFolder(model)) / path).string();
}
