#include "app/ModelFileNames.h"

#include "model/GrpData.h"
#include "platform/LetterCase.h"
#include "platform/TextFile.h"

#include <filesystem>

namespace {

constexpr char Separator = std::filesystem::path::preferred_separator;
constexpr std::string_view CurrentExtension = ".tv12d";

std::size_t FileNameStart(std::string_view name) {
    const std::size_t separator = name.rfind(Separator);
    return separator == std::string_view::npos ? 0 : separator + 1;
}

// Where the extension starts, npos when the file name has none.
std::size_t ExtensionStart(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos || dot < FileNameStart(name) ? std::string_view::npos
                                                                      : dot;
}

} // namespace

std::string ExtractFileName(std::string_view name) {
    return std::string(name.substr(FileNameStart(name)));
}

std::string ExtractFileDir(std::string_view name) {
    const std::size_t start = FileNameStart(name);
    return std::string(name.substr(0, start == 0 ? 0 : start - 1));
}

std::string ExtractFileExt(std::string_view name) {
    const std::size_t start = ExtensionStart(name);
    return start == std::string_view::npos ? std::string() : std::string(name.substr(start));
}

std::string ChangeFileExt(std::string_view name, std::string_view ext) {
    return std::string(name.substr(0, ExtensionStart(name))) + std::string(ext);
}

std::string GetDisplayName(std::string_view FileName) {
    std::string name = ExtractFileName(FileName);
    if (ExtractFileExt(name) == CurrentExtension)
        name.resize(name.find(CurrentExtension));
    if (name.size() > 1 && name[0] >= 'a' && name[0] <= 'z')
        name[0] = static_cast<char>(name[0] - 'a' + 'A');
    return name;
}

int TorviPrevOfFileName(std::string_view FileName) {
    const std::string ext = LowerCase(ExtractFileExt(FileName));
    if (ext == ".tvd")
        return 6;
    if (ext == ".tv8d")
        return 5;
    if (ext == ".tv9d")
        return 4;
    if (ext == ".tv10d")
        return 3;
    if (ext == ".tv11d")
        return 2;
    return 1;
}

bool SavesInPlace(std::string_view FileName) {
    return FileName != NewModelFileName && LowerCase(ExtractFileExt(FileName)) == CurrentExtension;
}

std::string SaveAsProposal(std::string_view FileName) {
    const std::string ext = LowerCase(ExtractFileExt(FileName));
    for (std::string_view older : {".tvd", ".tv8d", ".tv9d", ".tv10d", ".tv11d"})
        if (ext == older)
            return ChangeFileExt(FileName, CurrentExtension);
    return std::string(FileName);
}

std::string CommandLineFileName(std::string_view argument) {
    std::string name(argument);
    if (name.find('.') == std::string::npos)
        name += ".tv8d";
    return name;
}

std::string DroppedModelFileName(std::string_view name) {
    if (name.empty())
        return std::string();
    std::string model = std::string(DropLastCharacters(name, 1)) + "d";
    if (ExtractFileExt(model) == ".px12d")
        model = ChangeFileExt(model, CurrentExtension);
    return model;
}
