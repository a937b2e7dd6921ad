// Units of the nonlinear section editor: moving the working copy between the
// English and the SI system, and the grid headings of each system.
#include "section/NonlinearSection.h"

#include "section/NonlinearSectionUnits.h"
#include "section/SteelShapeLists.h"

#include <algorithm>
#include <cmath>
#include <string_view>

using E = TSectionEntry;

TUnitsFactors UnitsFactors(int from, int to, bool englishInKips) {
    if (from == to)
        return {1, 1, 1};
    // The English force of a model shown in kips is the kip.
    const double kips = englishInKips ? 1000.0 : 1.0;
    if (to == 2)
        return {0.004448222468060651 * kips, 0.0254, 25.4};
    // 224.8089 is the program's factor from kN to pounds, which stored
    // sections and users rely on; it is not the exact inverse of the factor
    // above, so a section taken to SI and back can differ in the last digits.
    return {224.8089 / kips, 39.37007874015748, 0.03937007874015748};
}

double UnitsFactor(std::string_view unitsString, const TUnitsFactors& f) {
    if (unitsString == "L1")
        return f.Length1;
    if (unitsString == "L1^2")
        return f.Length1 * f.Length1;
    if (unitsString == "L1^4")
        return f.Length1 * f.Length1 * f.Length1 * f.Length1;
    if (unitsString == "F")
        return f.Force;
    if (unitsString == "F/L^2")
        return f.Force / (f.Length * f.Length);
    if (unitsString == "F-L")
        return f.Force * f.Length;
    if (unitsString == "F-L^2")
        return f.Force * f.Length * f.Length;
    return 1; // a plain number
}

double KipsFromPounds(double pounds) {
    return pounds / 1000;
}

// Of the pound values whose division by 1000 gives the kips, the one nearest
// kips x 1000. Division by 1000 keeps all but about one in forty doubles
// apart, so that a value shown in kips and stored back is the value loaded.
double PoundsFromKips(double kips) {
    const double pounds = kips * 1000;
    if (!std::isfinite(pounds))
        return pounds;
    double best = pounds;
    double bestError = HUGE_VAL;
    double candidate = pounds;
    for (int step = 0; step < 3; ++step)
        candidate = std::nextafter(candidate, -HUGE_VAL);
    for (int step = 0; step < 7; ++step) {
        if (candidate / 1000 == kips) {
            const double error = std::fabs(std::fma(kips, 1000, -candidate));
            if (error < bestError) {
                best = candidate;
                bestError = error;
            }
        }
        candidate = std::nextafter(candidate, HUGE_VAL);
    }
    return best;
}

namespace {

void Scale(double factor, std::vector<double>& values) {
    for (double& v : values)
        v *= factor;
}

template <typename... TValues> void ScaleAll(double factor, TValues&... values) {
    ((values *= factor), ...);
}

} // namespace

void TNonlinearSection::ConvertWorkingCopy(double length, double area, double stress,
                                           double force) {
    ScaleAll(length, widthm, heightm, xc, yc, xxmin, xxmax, yymin, yymax);
    ScaleAll(length, widthd, heightd, webthick, flangethick, diameter, voiddiameter, cornerchamfer,
             diametercasing, thicknesscasing, diametersteel, thicknesssteel, spacereinftrans,
             diamreinf, coverreinf, diamreinftrans, diamstrand, coverstrand, EqDiam, EqPerim,
             AISCPerim, AISCDiam);
    ScaleAll(area, areastrand, areareinf, areareinftrans, EqArea, AISCArea);
    ScaleAll(area * area, IzzValue, IyyValue, AISCIxx, AISCIyy);
    ScaleAll(stress, fcconc, fyreinf, fystrans, fysteel, fycasing, fustrand, Esreinf, Essteel,
             Escasing, Esstrand, EValue);
    ScaleAll(force, initforce, pressforce, maxforce, minforce, ShearCap, ShearCapz);
    for (std::vector<double>* positions : {&coordx, &coordy, &coordxreinf, &coordyreinf,
                                           &coordxstrand, &coordystrand, &diambreinf, &diambstrand})
        Scale(length, *positions);
    Scale(area, areabreinf);
    Scale(area, areabstrand);
    Scale(force, thrusts);
}

void TNonlinearSection::SetUnits(int value) {
    value = std::clamp(value, 1, 2);
    if (value == kodeunits)
        return;
    const bool kips = KipsLoad();
    const TUnitsFactors f = UnitsFactors(kodeunits, value, kips);
    const double moment = UnitsFactor("F-L", f);
    const double stiffness = UnitsFactor("F-L^2", f);
    ConvertWorkingCopy(f.Length1, UnitsFactor("L1^2", f), UnitsFactor("F/L^2", f), f.Force);
    BendingCap *= moment;
    BendingCapyy *= moment;
    GJValue *= stiffness;

    // Plain numbers and counts stay as they are.
    for (const TSectionEntryDef& def : SectionEntries())
        if (*def.UnitsString)
            WriteEntry(def.Entry, Entries[def.Entry] * UnitsFactor(def.UnitsString, f));

    kodeunits = value;
    WritePositionRows(ReinfGrid, coordxreinf, coordyreinf);
    WritePositionRows(StrandGrid, coordxstrand, coordystrand);
    WriteThrustRows();
    SetHeadings(value == 2 ? "Axial Thrust (kN)" : "Axial Thrust (lb)", value == 2 ? "mm" : "in");
    // The property grid shows the database values of the new system.
    FillPropTable(SteelShapeTypeFamily(Choices.TypeComboBox), Choices.NameComboBox,
                  Choices.CheckBox7);
}

void TNonlinearSection::SetHeadings(const std::string& thrust, const std::string& lengthUnit) {
    ThrustGrid.SetCell(1, 0, thrust);
    for (TTextGrid* grid : {&ReinfGrid, &StrandGrid}) {
        grid->SetCell(1, 0, " YC (" + lengthUnit + ")");
        grid->SetCell(2, 0, " ZC (" + lengthUnit + ")");
    }
}

void TNonlinearSection::SetActivationHeadings() {
    SetHeadings(KipsLoad() ? "Axial Thrust (kips)" : "Axial Thrust (lbs)", "in");
}
