#pragma once

#include "model/GrpData.h"
#include "section/MCEngine.h"
#include "section/NonlinearSectionColumns.h"
#include "tables/MainTables.h"

#include <cmath>

// A model of `sections` nonlinear sections in Sections rows 1 to n:
// rectangular and round reinforced concrete of growing size, eight bars
// each, `thrusts` thrusts from tension to half the squash load, the curves
// about Z (and Y when bothAxes).
inline void FillMomentCurvatureSections(int sections, int thrusts, bool bothAxes) {
    GroupData = TGroupData::Create();
    GroupData->NSECTPR = sections;
    TGridTable& table = *MainTables().Sections;
    table.SetRowCount(sections);
    for (int s = 0; s < sections; ++s) {
        table.SetIntValue(SectionColumn::Nonlinear, s, 1);
        TGridTable& r = *table.GetDataValue(SectionColumn::Record, s);
        const bool round = s % 2 == 1;
        const double size = 18 + s;
        r.SetIntValue(NLCol::isection, 0, round ? nkRoundConcrete : nkRectangularConcrete);
        r.SetFloatValue(NLCol::Width, 0, size);
        r.SetFloatValue(NLCol::Height, 0, size);
        r.SetFloatValue(NLCol::Diameter, 0, size);
        r.SetFloatValue(NLCol::coverreinf, 0, 3);
        r.SetIntValue(NLCol::mzkode, 0, 1);
        r.SetIntValue(NLCol::mykode, 0, bothAxes ? 1 : 0);
        r.SetIntValue(NLCol::nreinf, 0, 8);
        TGridTable& bars = *r.GetDataValue(NLCol::CoordsReinf, 0);
        bars.SetRowCount(8);
        const double a = size / 2 - 3;
        for (int b = 0; b < 8; ++b) {
            const double angle = b * 3.141592653589793 / 4;
            bars.SetFloatValue(BarCol::Area, b, 0.79);
            bars.SetFloatValue(BarCol::YCoord, b, a * std::cos(angle));
            bars.SetFloatValue(BarCol::ZCoord, b, a * std::sin(angle));
        }
        const double squash = 0.85 * 4000 * size * size;
        r.SetIntValue(NLCol::nthrust, 0, thrusts);
        TGridTable& forces = *r.GetDataValue(NLCol::Thrusts, 0);
        forces.SetRowCount(thrusts);
        for (int t = 0; t < thrusts; ++t)
            forces.SetFloatValue(0, t, squash * (-0.05 + 0.55 * t / (thrusts - 1)));
    }
}
