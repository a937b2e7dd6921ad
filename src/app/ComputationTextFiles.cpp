/*
 * Maps a menu item to the path of the text file it opens. TextFileOfItem searches a table of the
 * model's file name members first, then a table of extensions from which CaseFileName builds the
 * name for the current load case. The path is returned without a check that the file exists.
 */
#include "app/ComputationTextFiles.h"

#include "app/ModelFileNames.h"
#include "model/GrpData.h"

#include <array>

namespace {

// The pointer to member lets one constant table serve whichever model is passed in.
struct TModelFile {
    std::string_view Item;
    std::string TGroupData::*File;
};

constexpr TModelFile ModelFiles[] = {
    {"CompInput", &TGroupData::FileName},
    {"CompEchoPrint", &TGroupData::FileNamePrnt},
    {"CompKernel", &TGroupData::FileNameNote},
    {"EditProcessorRunNotes1", &TGroupData::FileNameStat},
    {"CompOutput", &TGroupData::FileNameOutp},
    {"CompSummary", &TGroupData::FileNameSumm},
    {"CompMCFile", &TGroupData::FileNameBend},
    {"EditSlabEchoFile", &TGroupData::FileSlabEcho},
    {"EditSlabOutputResultsFile", &TGroupData::FileSlabOupt},
    {"EditSlabSummaryResultsFile", &TGroupData::FileSlabSumm},
};

struct TCaseFile {
    std::string_view Item;
    std::string_view Ext;
};

constexpr TCaseFile CaseFiles[] = {
    {"CompKernel1", ".tvr"},
    {"CompOutput1", ".tv12o"},
    {"CompSummary1", ".tvt"},
};

// The size comes from the two tables above, so a name too many doesn't compile, but a name too few
// leaves an empty entry at the end. A new row there needs its name here.
constexpr std::array<std::string_view, std::size(ModelFiles) + std::size(CaseFiles)> Items = {
    "CompInput",        "CompEchoPrint",
    "CompKernel",       "EditProcessorRunNotes1",
    "CompOutput",       "CompSummary",
    "CompMCFile",       "EditSlabEchoFile",
    "EditSlabOutputResultsFile", "EditSlabSummaryResultsFile",
    "CompKernel1",      "CompOutput1",
    "CompSummary1"};

} // namespace

std::string TextFileOfItem(std::string_view item, const TGroupData& model, int CurrentLoadCase) {
    for (const TModelFile& file : ModelFiles)
        if (file.Item == item)
            return model.*file.File;
    for (const TCaseFile& file : CaseFiles)
        if (file.Item == item)
            return CaseFileName(model.FileName, CurrentLoadCase, file.Ext);
    return {};
}

std::span<const std::string_view> TextFileItems() {
    return Items;
}

std::string CaseFileName(std::string_view FileName, int loadCase, std::string_view ext) {
    return ChangeFileExt(FileName, "_" + std::to_string(loadCase) + std::string(ext));
}
