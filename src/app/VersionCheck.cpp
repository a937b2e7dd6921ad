#include "app/VersionCheck.h"

#include "app/ModelFileNames.h"
#include "model/VersionTags.h"
#include "platform/Exception.h"
#include "platform/LetterCase.h"
#include "platform/PrintableText.h"
#include "platform/TextFile.h"

#include <optional>
#include <vector>

namespace {

struct TGeneration {
    std::string_view Part;
    bool (*Check)(std::string_view tag);
};

// Order matters: the first part the tag line contains chooses the check.
constexpr TGeneration Generations[] = {
    {"TORVI5", CheckPreviousVersion7}, {"TORVI6", CheckPreviousVersion7},
    {"TORVI7", CheckVersion7},         {"TORVI8", CheckVersion8},
    {"TORVI2012", CheckVersion8},      {"TORVI2013", CheckVersion8},
    {"TORVI2014", CheckVersion9},      {"TORVI2015", CheckVersion10},
    {"TORVI2016", CheckVersion10},     {"TORVI2018", CheckVersion11},
    {"TORVI2019", CheckVersion11},     {"TORVI2020", CheckVersion12},
    {"TORVI2022", CheckVersion12},
};

bool IsKnownTag(std::string_view tag) {
    for (const TGeneration& generation : Generations)
        if (tag.find(generation.Part) != std::string_view::npos)
            return generation.Check(tag);
    return IsInteger(tag);
}

// Line 2 of the file; nothing when the file has fewer lines.
std::optional<std::string> TagLine(const std::string& FName) {
    const std::vector<std::string> lines = SplitLines(ReadTextFile(FName));
    if (lines.size() < 2)
        return std::nullopt;
    return lines[1];
}

} // namespace

bool IsInteger(std::string_view St) {
    for (char c : St)
        if (c < '0' || c > '9')
            return false;
    return true;
}

bool CheckVersioninFile(const std::string& FName, std::string& msg) {
    msg.clear();
    std::optional<std::string> line;
    try {
        line = TagLine(FName);
    } catch (const EFileError& error) {
        msg = error.Message();
        return false;
    }
    // Every format has a title line and more below it: a shorter file would
    // read as a model of nothing in place of the open one.
    if (!line) {
        msg = "Input file :" + PrintableText(FName) + " holds no model. Please check";
        return false;
    }
    const std::string& tag = *line;
    if (IsKnownTag(tag) || LowerCase(ExtractFileExt(FName)) == ".tvd")
        return true;
    // A binary file's line 2 is not shown as it stands.
    msg = "Version (" + PrintableText(tag) + ") in input file is not recognized";
    return false;
}
