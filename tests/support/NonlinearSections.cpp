/*
 * Appends a nonlinear section to the shared Sections table and fills its one-row record with
 * dimensions, bars and thrusts. GroupData->NSECTPR gives the new row and is raised with the table,
 * so repeated calls add sections one after another.
 */
#include "support/NonlinearSections.h"

#include "model/GrpData.h"
#include "model/SectionColumns.h"
#include "section/MCEngine.h"
#include "section/NonlinearSectionColumns.h"
#include "tables/MainTables.h"
#include "tables/Table.h"

#include <algorithm>
#include <cmath>

void AddNonlinearSection(int kind, int thrusts) {
    TGridTable& sections = *MainTables().Sections;
    const int row = GroupData->NSECTPR;
    sections.SetRowCount(row + 1);
    GroupData->NSECTPR = row + 1;
    sections.SetIntValue(SectionColumn::Nonlinear, row, 1);
    sections.SetStringValue(SectionColumn::Name, row, "Pier" + std::to_string(row + 1));
    TGridTable& r = *sections.GetDataValue(SectionColumn::Record, row);
    r.SetRowCount(1);
    // Sizes grow with the row (20, 22, 24), so sections of the same kind differ.
    const double size = 20 + 2 * row;
    r.SetIntValue(NLCol::isection, 0, kind);
    r.SetFloatValue(NLCol::Width, 0, kind == nkSteelIH ? 8 : size);
    r.SetFloatValue(NLCol::Height, 0, kind == nkSteelIH ? 12 : size);
    r.SetFloatValue(NLCol::Diameter, 0, size);
    r.SetFloatValue(NLCol::WebThick, 0, 0.4);
    r.SetFloatValue(NLCol::FlangeThick, 0, 0.6);
    r.SetFloatValue(NLCol::DiameterSteel, 0, 16);
    r.SetFloatValue(NLCol::ThicknessSteel, 0, 0.5);
    r.SetIntValue(NLCol::mzkode, 0, 1);
    r.SetIntValue(NLCol::mykode, 0, 1);
    const int bars = KindHasBars(kind) ? 8 : 0;
    r.SetIntValue(NLCol::nreinf, 0, bars);
    TGridTable& positions = *r.GetDataValue(NLCol::CoordsReinf, 0);
    positions.SetRowCount(bars);
    for (int b = 0; b < bars; ++b) {
        // Eight bars stand 45 degrees apart on a circle 3 inside the edge; size 20 gives radius 7.
        const double angle = b * 3.141592653589793 / 4;
        positions.SetFloatValue(BarCol::Area, b, 0.79);
        positions.SetFloatValue(BarCol::YCoord, b, (size / 2 - 3) * std::cos(angle));
        positions.SetFloatValue(BarCol::ZCoord, b, (size / 2 - 3) * std::sin(angle));
    }
    const double squash = kind == nkSteelPipe || kind == nkSteelIH ? 500000 : 4000 * size * size;
    r.SetIntValue(NLCol::nthrust, 0, thrusts);
    TGridTable& forces = *r.GetDataValue(NLCol::Thrusts, 0);
    forces.SetRowCount(thrusts);
    // Thrusts run evenly from -0.1 to 0.4 of `squash`: three give -0.1, 0.15 and 0.4. The max
    // avoids dividing zero by zero for a single thrust, which gets -0.1.
    for (int t = 0; t < thrusts; ++t)
        forces.SetFloatValue(0, t, squash * (-0.1 + 0.5 * t / std::max(thrusts - 1, 1)));
}
