// The nonlinear section editor's lookups in the bar and strand catalogues:
// catalogue values in the editor's units, or for "User-Defined" the entries.
#include "section/NonlinearSection.h"

#include "section/BarStrandCatalogues.h"

using E = TSectionEntry;

// Index 0 is the user-defined bar: only its area is entered, so the diameter is worked out from
// that area. Another index goes to the catalogue in kodeunits.
double TNonlinearSection::GetDiamReinf(int index) const {
    if (index == 0)
        return GetDiamFromArea(Entry(E::AreaReinfEdt));
    return CatalogueBarDiameter(index, kodeunits);
}

double TNonlinearSection::GetAreaReinf(int index) const {
    if (index == 0)
        return Entry(E::AreaReinfEdt);
    return CatalogueBarArea(index, kodeunits);
}

// Differs from GetDiamReinf only at index 0, which reads the transverse area entry; the delegated
// call therefore never falls back on AreaReinfEdt.
double TNonlinearSection::GetDiamReinfTrans(int index) const {
    if (index == 0)
        return GetDiamFromArea(Entry(E::AreaTransEdt));
    return GetDiamReinf(index);
}

double TNonlinearSection::GetAreaReinfTrans(int index) const {
    if (index == 0)
        return Entry(E::AreaTransEdt);
    return GetAreaReinf(index);
}

// Zero in either the type or the size selects the entered area; the catalogue is asked only when
// both are set.
double TNonlinearSection::GetDiamStrand(int index, int indx) const {
    if (index == 0 || indx == 0)
        return GetDiamFromArea(Entry(E::AreaStrandEdt));
    return CatalogueStrandDiameter(index, indx, kodeunits);
}

double TNonlinearSection::GetAreaStrand(int index, int indx) const {
    if (index == 0 || indx == 0)
        return Entry(E::AreaStrandEdt);
    return CatalogueStrandArea(index, indx, kodeunits);
}

// The type alone decides here, the same test by which StrandRules enables StressfuStrandEdt and
// EsStrandEdt.
double TNonlinearSection::GetFuStrand(int index, int indx) const {
    if (index == 0)
        return Entry(E::StressfuStrandEdt);
    return CatalogueStrandFu(index, indx, kodeunits, KipsLoad());
}

double TNonlinearSection::GetEsStrand(int index, int indx) const {
    if (index == 0)
        return Entry(E::EsStrandEdt);
    return CatalogueStrandModulus(index, indx, kodeunits, KipsLoad());
}

// Keeps the size in step with the type: type 0 forces size 0, a catalogue type starts at its size
// 1.
void TNonlinearSection::SetStrandCombo() {
    Choices.DiamStrandCombo = Choices.StrandTypeCombo > 0 ? 1 : 0;
}
