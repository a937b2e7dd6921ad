#include "app/SoilModelColumns.h"

#include "tables/MainTables.h"

#include <initializer_list>
#include <vector>

namespace {

// The columns each soil model shows beside the effective unit weight, by
// soil type.
const std::vector<int> kShownColumns[18] = {
    {1, 5, 15, 16},                 // soft clay: cohesion, E50
    {1, 5, 6, 15, 16},              // API soft clay: cohesion, E50, J
    {1, 3, 5, 6, 15, 16},           // modified soft clay: cohesion, k, E50, J
    {1, 3, 5, 15, 16},              // stiff clay with free water: cohesion, k, E50
    {1, 5, 15, 16},                 // stiff clay without free water: cohesion, E50
    {1, 3, 5, 15, 16},              // modified stiff clay: cohesion, k, E50
    {2, 3, 15, 16},                 // sand: friction angle, k
    {2, 3, 15, 16},                 // API sand: friction angle, k
    {15, 16},                       // liquefied sand
    {8, 10, 11, 15, 16},            // hybrid liquefied sand: SPT, residual strength, E50
    {1, 4, 5, 6, 15, 16},           // weak rock: qu, rock mass modulus, k_rm, RQD
    {1, 15, 16},                    // vuggy limestone: qu
    {7, 8, 9, 13, 14, 15, 16},      // Piedmont: test type, SPT, cone, dilatometer, pressuremeter
    {1, 7, 11, 12, 13, 14, 15, 16}, // massive rock: qu, mi, Poisson, GSI, moduli
    {9, 15, 16},                    // loess: cone tip resistance
    {1, 2, 3, 5, 15, 16},           // silt: cohesion, friction angle, k, E50
    {1, 3, 15, 16},                 // elastic subgrade: stress transfer, subgrade reaction
    {15, 16},                       // user p-y curves
};

} // namespace

void HideAllColumns(TGridTable& tbl) {
    for (int column = 1; column < tbl.ColCount(); ++column)
        tbl.Columns(column).SetVisible(false);
}

void ShowSoilModelColumns(TMainTables& Tables) {
    const auto tables = SoilModelTables(Tables);
    for (size_t type = 0; type < tables.size(); ++type) {
        TGridTable& table = *tables[type];
        HideAllColumns(table);
        for (int column : kShownColumns[type])
            if (column < table.ColCount())
                table.Columns(column).SetVisible(true);
    }
}
