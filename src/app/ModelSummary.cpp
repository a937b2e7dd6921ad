/*
 * Builds the summary from a constant table in which each row pairs a label with the TGroupData
 * member to read. The loop follows the table's order and leaves out counts that are not positive
 * or that the analysis mode or cap type does not use, so a further count needs only a further row.
 */
#include "app/ModelSummary.h"

#include "model/GrpData.h"

namespace {

struct TSummaryCount {
    // With its blanks before the colon, as the box aligns them.
    const char* Label;
    // A pointer to member: the table names the field, and the model is supplied only when the line
    // is written.
    int TGroupData::*Count;
    // 2 or 3: only in that analysis mode; 0 in both.
    int Mode;
    bool FlexibleCapOnly;
};

constexpr TSummaryCount Counts[] = {
    {"Number of Cross Sections           : ", &TGroupData::NSECTPR, 0, false},
    {"Number of Pile Properties           : ", &TGroupData::NPILEPR, 0, false},
    {"Number of Pile Groups               : ", &TGroupData::NPILESG, 2, false},
    {"Number of Piles                            : ", &TGroupData::NPILEST, 3, false},
    {"Number of Load Cases                : ", &TGroupData::NLCASES, 0, false},
    {"Number of Load Combinations : ", &TGroupData::NLCOMBS, 0, false},
    {"Number of Soil Layers                  : ", &TGroupData::NSOILLY, 0, false},
    {"Number of FEM Nodes               : ", &TGroupData::NNODESC, 0, true},
    {"Number of Plates                        : ", &TGroupData::NPLATES, 0, true},
    {"Number of Plate Sections          : ", &TGroupData::NPLATEPR, 0, true},
    {"Number of Beams                        : ", &TGroupData::NBEAMS, 0, true},
};

} // namespace

std::string ModelSummaryText(const TGroupData& model) {
    std::string text = "          Model  Summary \r\r";
    text += "Analysis Mode                               : ";
    text += model.K2D3D == 3 ? "3D" : "2D";
    text += "\r";
    text += "Units                                                : ";
    text += model.SIUnits() ? "SI" : "English";
    text += "\r";
    // With K2D3D at 3 and NPILEST at 12 the piles line appears, while the pile groups line is left
    // out even if NPILESG still holds a number.
    for (const TSummaryCount& line : Counts) {
        const int count = model.*line.Count;
        // The flexible-cap counts of a rigid cap are left-overs of an
        // earlier flexible cap.
        if (count <= 0 || (line.Mode != 0 && model.K2D3D != line.Mode) ||
            (line.FlexibleCapOnly && model.FLEXCAP <= 0))
            continue;
        text += line.Label + std::to_string(count) + "\r";
    }
    return text;
}
