/*
 * Turns the model's options into a list of references, each a column and the table it points into,
 * then scans them in order and returns the message for the first bad number. Pile segments come
 * last and separately, because each pile property type holds its own nested segment table.
 */
#include "model/ModelReferences.h"

#include <algorithm>
#include <optional>

namespace {

// A table shorter than its MinRows counts as having MinRows rows: with 2 rows and a MinRows of 5,
// the number 4 is still valid.
int RowsOf(const TGridTable& Table) {
    return std::max(Table.RowCount(), Table.MinRows());
}

// One kind of reference: a column of the naming table, what its rows are
// called, and the table whose rows it names.
struct TReference {
    const TGridTable& Table;
    int Col;
    const char* Row;
    const char* Names;
    const TGridTable& Target;
    bool ZeroAllowed;
};

std::optional<std::string> FirstInvalid(const TReference& Ref, const std::string& Where) {
    const int rows = RowsOf(Ref.Target);
    for (int row = 0; row < Ref.Table.RowCount(); ++row) {
        const int number = Ref.Table.GetIntValue(Ref.Col, row);
        // With 3 target rows, 1 to 3 pass while 4 and -1 fail; 0 passes only where ZeroAllowed is
        // set.
        if ((number == 0 && Ref.ZeroAllowed) || (number >= 1 && number <= rows))
            continue;
        return "The input file holds invalid data: " + Where + std::string(Ref.Row) + " " +
               std::to_string(row + 1) + " names the " + Ref.Names + " " + std::to_string(number) +
               ", which does not exist (1 to " + std::to_string(rows) + ").";
    }
    return std::nullopt;
}

} // namespace

std::string CheckTableReferences(const TGroupData& Model, const TMainTables& Tables) {
    std::vector<TReference> refs;
    const bool twoD = Model.K2D3D == 2;
    const TGridTable& piles = twoD ? *Tables.PileGroup2D : *Tables.PileGroup3D;
    const char* pile = twoD ? "pile sub-group" : "pile";
    refs.push_back({piles, 2, pile, "pile property type", *Tables.PileType, false});
    if (Model.KAX == 1)
        refs.push_back({piles, 4, pile, "load-settlement curve set", *Tables.LDSetData1, true});
    // The 2-D layout is left out because its column 5 does not depend on KTM.
    if (Model.KTM == 1 && !twoD)
        refs.push_back({piles, 5, pile, "torque-rotation curve set", *Tables.TRSetData1, true});
    if (Model.IFAD == 1) {
        for (int col : twoD ? std::vector<int>{10} : std::vector<int>{13, 14})
            refs.push_back({piles, col, pile, "set of reduction factors along depth",
                            *Tables.RedLatDepthSet, true});
    }
    if (Model.FLEXCAP > 0)
        refs.push_back(
            {*Tables.PlateConnect, 1, "plate", "plate section", *Tables.PlateSectionProps, true});
    for (const TReference& ref : refs) {
        if (auto message = FirstInvalid(ref, ""))
            return *message;
    }
    const TGridTable& types = *Tables.PileType;
    for (int type = 0; type < types.RowCount(); ++type) {
        const TReference segments = {*types.GetDataValue(0, type),
                                     2,
                                     "pile section",
                                     "cross section",
                                     *Tables.Sections,
                                     true};
        // The prefix tells which nested table the row belongs to: type index 1 and segment row 2
        // read "pile property type 2, pile section 3 names the cross section ...".
        if (auto message =
                FirstInvalid(segments, "pile property type " + std::to_string(type + 1) + ", "))
            return *message;
    }
    return "";
}
