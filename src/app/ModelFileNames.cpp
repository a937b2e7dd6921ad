/*
 * Splits and rebuilds input file names as text, and decides from the extension which kind of file
 * is read and whether Save may write it back. The extension tests rest on ExtensionStart, which
 * accepts a dot only after the last separator. Checks that ask the disk use the error_code
 * overloads, so a failed query gives an ordinary answer rather than a filesystem exception.
 */
#include "app/ModelFileNames.h"

#include "model/GrpData.h"
#include "platform/LetterCase.h"
#include "platform/PrintableText.h"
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
    // A dot in a folder name starts no extension: in "v1.2/pier" the last dot is at 2, before the
    // file name's start at 5, so the result is npos.
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos || dot < FileNameStart(name) ? std::string_view::npos
                                                                      : dot;
}

bool IsOlderFormat(std::string_view FileName) {
    const std::string ext = LowerCase(ExtractFileExt(FileName));
    for (std::string_view older : {".tvd", ".tv8d", ".tv9d", ".tv10d", ".tv11d"})
        if (ext == older)
            return true;
    return false;
}

// A query that fails counts as not existing, since this overload returns false on an error.
bool Exists(const std::string& name) {
    std::error_code error;
    return std::filesystem::exists(name, error);
}

// The name with "-1", "-2", ... before its extension, the first that names no
// file; the name itself when it names none.
std::string UnusedFileName(const std::string& name) {
    constexpr int MaxTries = 1000;
    if (!Exists(name))
        return name;
    const std::string ext = ExtractFileExt(name);
    const std::string stem = ChangeFileExt(name, "");
    for (int n = 1; n <= MaxTries; ++n) {
        // The extension keeps its dot, so "pier.tv12d" is tried as "pier-1.tv12d", then
        // "pier-2.tv12d".
        const std::string candidate = stem + "-" + std::to_string(n) + ext;
        if (!Exists(candidate))
            return candidate;
    }
    return name;
}

} // namespace

std::string ExtractFileName(std::string_view name) {
    return std::string(name.substr(FileNameStart(name)));
}

std::string ExtractFileDir(std::string_view name) {
    const std::size_t start = FileNameStart(name);
    // Taking one off drops the separator: "models/pier.tvd" starts its file name at 7 and gives
    // the first 6 characters. At start 0 the unsigned subtraction would wrap and return the whole
    // name.
    return std::string(name.substr(0, start == 0 ? 0 : start - 1));
}

std::string ExtractFileExt(std::string_view name) {
    const std::size_t start = ExtensionStart(name);
    return start == std::string_view::npos ? std::string() : std::string(name.substr(start));
}

std::string ChangeFileExt(std::string_view name, std::string_view ext) {
    // Without an extension ExtensionStart gives npos, and substr then keeps the whole name, so ext
    // is appended.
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

std::string DialogStartFolder(const std::string& WorkingFolder, const std::string& HomeFolder) {
    std::error_code error;
    if (!WorkingFolder.empty() && std::filesystem::is_directory(WorkingFolder, error))
        return WorkingFolder;
    return HomeFolder;
}

int TorviPrevOfChoice(int FileTypeIndex, std::string_view FileName) {
    return FileTypeIndex == AllInputFilesType ? TorviPrevOfFileName(FileName) : FileTypeIndex;
}

bool SavesInPlace(std::string_view FileName, bool ReadWithErrors) {
    return !ReadWithErrors && FileName != NewModelFileName &&
           LowerCase(ExtractFileExt(FileName)) == CurrentExtension &&
           !TGroupData::IsOwnCompanionName(std::string(FileName));
}

std::string SaveAsProposal(std::string_view FileName, bool ReadWithErrors) {
    const std::string name(FileName);
    // The extension is settled before a free name is sought: "pier.tvd" read with errors is tested
    // on disk as "pier.tv12d", the name the save would use.
    const std::string proposal = IsOlderFormat(name) || TGroupData::IsOwnCompanionName(name)
                                     ? ChangeFileExt(name, CurrentExtension)
                                     : name;
    return ReadWithErrors ? UnusedFileName(proposal) : proposal;
}

std::string InputFileProblem(const std::string& name) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(name, error);
    const std::string start = "Input file :" + PrintableText(name);
    if (std::filesystem::is_regular_file(status)) {
        // An empty file would read as a model of nothing in place of the open one.
        if (std::filesystem::file_size(name, error) == 0 && !error)
            return start + " is empty. Please check";
        return std::string();
    }
    if (std::filesystem::is_directory(status))
        return start + " is a folder, not a file. Please check";
    // exists also accepts a status of unknown type, so a file that is there but cannot be examined
    // is not reported as missing.
    if (std::filesystem::exists(status))
        return start + " is not a file that can be read. Please check";
    return start + " does not exist. Please check";
}

std::string RefusedSaveName(std::string_view name) {
    const std::string chosen(name);
    if (chosen.empty() || !TGroupData::IsOwnCompanionName(chosen))
        return std::string();
    return "The model cannot be saved as " + chosen +
           ": an analysis writes its results under that name.\rPlease choose another name, "
           "such as " +
           ExtractFileName(ChangeFileExt(chosen, CurrentExtension)) + ".";
}

std::string AbsoluteFileName(std::string_view name) {
    if (name.empty())
        return std::string();
    std::error_code error;
    // This can fail when the current folder cannot be determined; the name is then returned as it
    // was given.
    std::filesystem::path full = std::filesystem::absolute(std::filesystem::path(name), error);
    if (error)
        return std::string(name);
    full = full.lexically_normal();
    // A folder named with a separator at its end ("models/.") is named without.
    if (!full.has_filename() && full != full.root_path())
        full = full.parent_path();
    return full.string();
}

std::string CommandLineFileName(std::string_view argument) {
    std::string name(argument);
    std::error_code error;
    if (name.find('.') == std::string::npos && !std::filesystem::is_directory(name, error))
        name += ".tv8d";
    return name;
}

std::string DroppedModelFileName(std::string_view name) {
    if (name.empty())
        return std::string();
    // The last character is replaced before the slab test, so "pier.px12o" becomes "pier.px12d"
    // and then "pier.tv12d".
    std::string model = std::string(DropLastCharacters(name, 1)) + "d";
    if (ExtractFileExt(model) == ".px12d")
        model = ChangeFileExt(model, CurrentExtension);
    return model;
}
