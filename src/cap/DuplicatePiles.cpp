/*
 * Finds piles that repeat an earlier one and, after a question, deletes them. CheckDuplicatePiles
 * drives it: DuplicatePileMarks compares the rows, PlanDuplicateDeletion turns the marks into a
 * list of rows, and only the user's OK carries the list out. The model's kind, K2D3D, decides
 * which layout table, scratch column and pile count are used throughout.
 */
#include "cap/DuplicatePiles.h"

#include "cap/CapDeletion.h"
#include "cap/PileDialog.h"
#include "cap/PileEditing.h"
#include "cap/ViewSelection.h"
#include "model/GrpData.h"
#include "model/MainServices.h"
#include "platform/Messages.h"
#include "tables/MainTables.h"
#include "tables/Table.h"

#include <string>

namespace {

// The least row count of the pile tables, which the check keeps.
constexpr int kLeastPiles = 2;
// The scratch column "duplicate" of PileGroup3D and PileGroup2D.
constexpr int kScratch3D = 16;
constexpr int kScratch2D = 11;

bool TwoD() {
    return GroupData->K2D3D == 2;
}

TGridTable& Layout() {
    return TwoD() ? *MainTables().PileGroup2D : *MainTables().PileGroup3D;
}

bool Compared(int field, bool twoD) {
    // A negative column means that this kind of model does not store the field, so a difference
    // there is ignored.
    return field != PileField::RedFactDepthY && field != PileField::RedFactDepthZ &&
           PileColumn(field, twoD).Column >= 0;
}

bool SamePile(const TPileValues& a, const TPileValues& b, bool twoD) {
    for (int field = 0; field < PileValueCount; ++field)
        if (Compared(field, twoD) && PileValue(a, field) != PileValue(b, field))
            return false;
    return true;
}

void ClearScratch() {
    TGridTable& layout = Layout();
    const int column = TwoD() ? kScratch2D : kScratch3D;
    // A table without the scratch column is left as it is.
    if (column >= layout.ColCount())
        return;
    for (int row = 0; row < layout.RowCount(); ++row)
        layout.SetIntValue(column, row, 0);
}

void CountPiles() {
    (TwoD() ? GroupData->NPILESG : GroupData->NPILEST) = Layout().RowCount();
}

void ShowTwoPiles() {
    ShowInformation("The two piles defined are duplicate to each other\rPlease check");
}

} // namespace

std::vector<int> DuplicatePileMarks() {
    if (!GroupData)
        return {};
    const bool twoD = TwoD();
    const int rows = Layout().RowCount();
    std::vector<TPileValues> piles;
    for (int row = 0; row < rows; ++row)
        piles.push_back(ReadPileRow(row));
    std::vector<int> marks(piles.size(), 0);
    for (std::size_t a = 0; a < piles.size(); ++a) {
        // A marked pile equals an earlier one, which has already marked all its equals. Piles A,
        // B, A, A, B therefore get 0, 0, 1, 1, 2.
        if (marks[a] != 0)
            continue;
        for (std::size_t b = a + 1; b < piles.size(); ++b)
            if (marks[b] == 0 && SamePile(piles[a], piles[b], twoD))
                marks[b] = static_cast<int>(a) + 1;
    }
    return marks;
}

TDuplicateDeletion PlanDuplicateDeletion(const std::vector<int>& marks) {
    TDuplicateDeletion plan;
    for (const int mark : marks)
        plan.Count += mark > 0 ? 1 : 0;
    int rows = static_cast<int>(marks.size());
    // Going from the last row down keeps the planned row numbers valid, as a deletion moves only
    // the rows after it. Marks 0, 1, 1 give Count 2 and Rows {2}: after row 2 just two rows
    // remain, so row 1 stays and StopsAtMinimum is set.
    for (int row = rows - 1; row >= 0; --row) {
        if (marks[row] <= 0)
            continue;
        if (rows <= kLeastPiles) {
            plan.StopsAtMinimum = true;
            break;
        }
        plan.Rows.push_back(row);
        --rows;
    }
    return plan;
}

void CheckDuplicatePiles() {
    if (!GroupData)
        return;
    CountPiles();
    ClearScratch();
    const TDuplicateDeletion plan = PlanDuplicateDeletion(DuplicatePileMarks());
    if (plan.Count == 0) {
        ShowInformation("No duplicate pile(s) were found");
    } else if (Layout().RowCount() == kLeastPiles) {
        // Two piles are already the least count, so nothing is offered for deletion.
        ShowTwoPiles();
    } else {
        std::string question = "There are " + std::to_string(plan.Count) +
                               " duplicate pile(s)\rClick OK if you want to delete duplicate "
                               "pile(s)";
        // The rows descend, so the last entry is the lowest row deleted; plus 1 makes it a pile
        // number.
        if (!plan.Rows.empty())
            question += RenumberedPilesNote(plan.Rows.back() + 1);
        if (AskUser(question, TMessageButtons::OkCancel) == TMessageAnswer::Ok) {
            for (const int row : plan.Rows)
                DeleteDataPile(row);
            // The count is taken again from the shortened table before the view is redrawn.
            CountPiles();
            if (TViewSelection* selection = ViewSelection())
                RedrawAfterDeletion(*selection);
            MainServices().SetDataChanged(true);
            if (plan.StopsAtMinimum)
                ShowTwoPiles();
        }
    }
    ClearScratch();
}
