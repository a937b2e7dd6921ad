// Sampled stress-strain laws of the section's materials for the diagram
// window: strain (compression positive) and stress, one row a point, in
// StressStrain (and the confined core in StressStrain2). The points of a run
// are formed by repeated addition of its step, up to its end.
#include "section/MCEngine.h"

#include "tables/MainTables.h"

namespace {

constexpr int kStrain = 0, kStress = 1;

// Fills `count` rows from `first` on with the law's stress at strains from
// `start`, adding (end - start) / (count - 1) row by row; the last row takes
// `end` itself, so that rounding never carries it past a rupture or crushing
// strain.
template <class TLaw>
void SampleRun(TGridTable& table, int first, int count, double start, double end, TLaw law) {
    const double step = count > 1 ? (end - start) / (count - 1) : 0.0;
    double strain = start;
    for (int r = first; r < first + count; ++r) {
        if (r == first + count - 1)
            strain = end;
        else if (r > first)
            strain += step;
        table.SetFloatValue(kStrain, r, strain);
        table.SetFloatValue(kStress, r, law(strain));
    }
}

} // namespace

bool TMCEng::GenerateStressStrainConc() {
    if (!GetSectionValues(sectionnumber))
        return false;
    const double fc = fcconc;
    const double e0 = GetStr0Conc(fc);
    const double eu = GetStruConc(fc);
    TGridTable& table = *MainTables().StressStrain;
    table.SetRowCount(101);
    auto law = [&](double strain) { return GetStressConc(strain, fc); };
    SampleRun(table, 0, 81, 0.0, e0, law);
    SampleRun(table, 81, 20, e0 + (eu - e0) / 20, eu, law);
    return true;
}

bool TMCEng::GenerateStressStrainConcConf() {
    if (!GetSectionValues(sectionnumber))
        return false;
    FindManderParams();
    TGridTable& table = *MainTables().StressStrain2;
    table.SetRowCount(101);
    SampleRun(table, 0, 101, 0.0, ecu,
              [&](double strain) { return GetStressConcConf(strain, fcconc); });
    return true;
}

void TMCEng::GenerateStressStrainSteel(int ist) {
    const double Es = ist == 1 ? Essteel : ist == 2 ? Escasing : Esreinf;
    const double fy = ist == 1 ? fysteel : ist == 2 ? fycasing : fyreinf;
    // A modulus of 0 gives a curve at the origin rather than infinite strains.
    const double ey = GeteyEsSteel(fy, Es);
    TGridTable& table = *MainTables().StressStrain;
    table.SetRowCount(61);
    auto law = [&](double strain) { return GetStressSteel(Es, strain, fy); };
    SampleRun(table, 0, 31, 0.0, ey, law);
    SampleRun(table, 31, 30, ey + (5 * ey - ey) / 30, 5 * ey, law);
}

void TMCEng::GenerateStressStrainSteelHard() {
    const double Es = Esreinf;
    const double fy = fyreinf;
    const double ey = GeteyEsSteel(fy, Es);
    TGridTable& table = *MainTables().StressStrain;
    table.SetRowCount(61);
    auto plastic = [&](double strain) { return GetStressSteel(Es, strain, fy); };
    auto hardening = [&](double strain) {
        return GetStressReinfHard(Es, strain, fy, fufy, esh, esu);
    };
    SampleRun(table, 0, 11, 0.0, ey, plastic);
    SampleRun(table, 11, 10, ey + (esh - ey) / 10, esh, plastic);
    SampleRun(table, 21, 40, esh + (esu - esh) / 40, esu, hardening);
}

bool TMCEng::GenerateStressStrainReinf() {
    if (!GetSectionValues(sectionnumber))
        return false;
    iconfined =
        (isection == nkRectangularConcrete || isection == nkRoundConcrete) && kodeconfined == 1;
    if (iconfined == 1 && iharden == 1)
        GenerateStressStrainSteelHard();
    else
        GenerateStressStrainSteel(0);
    return true;
}

bool TMCEng::GenerateStressStrainSteelSect() {
    if (!GetSectionValues(sectionnumber))
        return false;
    GenerateStressStrainSteel(1);
    return true;
}

bool TMCEng::GenerateStressStrainCasing() {
    if (!GetSectionValues(sectionnumber))
        return false;
    GenerateStressStrainSteel(2);
    return true;
}

// The strand alone, without the prestrain: to 0.03, or to the rupture strain
// of a CFCC strand.
bool TMCEng::GenerateStressStrainStrand() {
    if (!GetSectionValues(sectionnumber))
        return false;
    const bool cfcc = kodestrandtype == 9;
    const double Es2 = GetEsStrand2(kodestrandtype, kodestrand);
    const double end = cfcc ? (Es2 != 0 ? fustrand / Es2 : 0.0) : 0.03;
    TGridTable& table = *MainTables().StressStrain;
    table.SetRowCount(101);
    SampleRun(table, 0, 101, 0.0, end, [&](double strain) {
        return cfcc ? GetStressStrandCFCC(strain, fustrand) : GetStressStrand(strain, fustrand);
    });
    return true;
}
