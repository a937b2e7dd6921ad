/*
 * Checks the input of the array dialog and runs the rectangular or the polar array operation.
 * Check shows what Faults collects and changes nothing itself. Apply does not repeat the checks,
 * so it belongs after a Check that returned true.
 */
#include "cap/PasteArrayOptions.h"

#include "cap/PileRows.h"
#include "cap/TableLimit.h"
#include "platform/Messages.h"
#include "tables/Table.h"

#include <algorithm>

void TPasteArrayOptions::Activate() {
    Polar = false;
    Spacing = {0.0, 0.0, 0.0};
    Rows = {1, 1, 1};
}

long long TPasteArrayOptions::CopiesPerPile() const {
    if (Polar)
        return std::max(NumberLines, 1) - 1LL;
    long long positions = 1;
    // The product counts the source's own position too, hence the 1 taken off below: 3 by 2 by 1
    // rows add 5 copies per pile. A row number of 0 or less makes the product 0 and the result 0.
    for (int rows : Rows)
        positions *= std::max(rows, 0);
    return std::max(positions - 1, 0LL);
}

std::vector<std::string> TPasteArrayOptions::Faults(int numberselectedpiles) const {
    std::vector<std::string> faults;
    if (!Polar) {
        if (Spacing[0] == 0.0 && Spacing[1] == 0.0 && Spacing[2] == 0.0) {
            faults.push_back("Increment must be different than zero");
        } else {
            bool direction = false;
            // Rows and spacing must meet on the same axis: spacing 2 along X with 3 rows along Y
            // only would put copies on top of each other.
            for (int k = 0; k < 3; ++k)
                direction = direction || (Rows[k] >= 2 && Spacing[k] != 0.0);
            if (!direction)
                faults.push_back("Number of lines must be greater than one");
        }
    } else {
        if (NumberLines < 2)
            faults.push_back("Number of lines must be greater than one");
        if (AngleIncrement == 0.0)
            faults.push_back("Angle Increment should be different from zero");
    }
    // The total is for the whole selection: 4 piles with 5 copies each need 20 free rows. With no
    // pile selected the limit is not tested.
    const long long added = CopiesPerPile() * std::max(numberselectedpiles, 0);
    if (added > 0 && PileRowsFree() < added)
        faults.push_back(TableLimitMessage(added, "piles", PilePropertyTable().MaxRows()));
    return faults;
}

bool TPasteArrayOptions::Check(int numberselectedpiles) const {
    const std::vector<std::string> faults = Faults(numberselectedpiles);
    for (const std::string& fault : faults)
        ShowInformation(fault);
    return faults.empty();
}

TPlacementResult TPasteArrayOptions::Apply(const TPlacementSelection& selection) const {
    if (Polar && !TwoD)
        return UpdatePastePolarArrayData(selection, Center[0], Center[1], Center[2], NumberLines,
                                         AngleIncrement);
    // In a 2-D model whatever Spacing[2] and Rows[2] hold is replaced by a flat single layer.
    const double z = TwoD ? 0.0 : Spacing[2];
    const int zRows = TwoD ? 1 : Rows[2];
    return UpdatePasteArrayData(selection, Spacing[0], Spacing[1], z, Rows[0], Rows[1], zRows);
}
