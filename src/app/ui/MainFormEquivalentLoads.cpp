/*
 * Gives the rest of the program the equivalent load calculations as methods of the main window,
 * which only supply the input and pass the call on. Pile loads go through WithPileLoads and cap
 * loads through WithCapLoads; both build a calculator for a single call and discard it afterwards.
 * Most cap methods come in pairs: the one without arguments works on the current selection, and
 * its partner takes a load case and a factor from the caller. The concentrated pile loads use free
 * functions instead of a calculator.
 */
#include "app/ui/MainForm.h"

#include "app/ModelQueries.h"
#include "loading/EquivalentCapLoads.h"
#include "loading/EquivalentPileLoads.h"
#include "model/GrpData.h"
#include "model/ResultantLoads.h"
#include "tables/MainTables.h"

// The equivalent loads of the current selection, computed by the loading
// core from the window's selection, model, pile queries and mesh. Without a
// model nothing is computed.

namespace {

// Filled by position, so the order here must follow the order of the fields in TLoadSelection.
TLoadSelection SelectionOf(const TMainForm& form) {
    return {form.CurrentCaseComb, form.CurrentLoadCase, form.CurrentLoadComb};
}

// Pile p of the layout at row p - 1, with its increments and length.
TPileLayout PileLayout() {
    TPileLayout layout;
    // Npiles and the number of rows come from two different queries, so neither should be taken
    // for the other.
    layout.Npiles = GetNpiles();
    // Piles are counted from 1 and appended in rising order, which is what puts them in the right
    // rows: with three piles, p runs from 1 to 3 and fills rows 0 to 2. With no piles the list
    // stays empty.
    for (int p = 1; p <= GetNumberPiles(); ++p)
        layout.Piles.push_back({GetPileNincr(p), GetPileLength(p)});
    return layout;
}

// The calculator lives only until operation returns, so operation must not keep a reference to it.
// Building it anew for each call means that the pile layout is read again each time and cannot be
// stale.
template <class Operation> void WithPileLoads(TMainForm& form, Operation operation) {
    if (!GroupData)
        return;
    TEquivalentPileLoads loads(form.Tables(), GroupData->K2D3D, PileLayout());
    operation(loads);
}

template <class Operation> void WithCapLoads(TMainForm& form, Operation operation) {
    if (!GroupData)
        return;
    // GroupData is dereferenced here, so the test above has to come first.
    TEquivalentCapLoads loads(form.CapLoads, form.CapMesh, form.Tables(), *GroupData);
    operation(loads);
}

using TCapRebuild = void (TEquivalentCapLoads::*)(const TLoadSelection&);
using TCapAddCase = void (TEquivalentCapLoads::*)(int, double);

void RebuildCapLoads(TMainForm& form, TCapRebuild rebuild) {
    // The selection is read once, before the calculator is built, and handed to whichever member
    // the pointer names. A member with other parameters than TCapRebuild does not compile here.
    const TLoadSelection selection = SelectionOf(form);
    WithCapLoads(form, [&](TEquivalentCapLoads& l) { (l.*rebuild)(selection); });
}

void AddCapLoads(TMainForm& form, TCapAddCase add, int lc, double lfact) {
    // The window's selection plays no part on this route: lc and lfact come from the caller alone.
    WithCapLoads(form, [&](TEquivalentCapLoads& l) { (l.*add)(lc, lfact); });
}

} // namespace

void TMainForm::EquivDistLoadCaseComb2() {
    const TLoadSelection selection = SelectionOf(*this);
    WithPileLoads(*this, [&](auto& l) { l.EquivDistLoadCaseComb2(selection); });
}
void TMainForm::InitEquivDistLoadCaseComb2() {
    WithPileLoads(*this, [](auto& l) { l.InitEquivDistLoadCaseComb2(); });
}
void TMainForm::EquivDistLoadCase2(int loadcase, double factor) {
    WithPileLoads(*this, [&](auto& l) { l.EquivDistLoadCase2(loadcase, factor); });
}
void TMainForm::UpdateEquivDistLoadCase(int l, int laxes, int setly, int setlz, double facty,
                                        double factz) {
    // The lambda parameter is called p because l is already the first argument of the method.
    WithPileLoads(
        *this, [&](auto& p) { p.UpdateEquivDistLoadCase(l, laxes, setly, setlz, facty, factz); });
}
double TMainForm::InterpolateDistLoadCaseSet(int setl, double xp) const {
    // Runs without a model: 0 and an empty layout stand in for the dimension code and the piles,
    // so the interpolation must not come to depend on either of them.
    return TEquivalentPileLoads(Tables(), 0, {}).InterpolateDistLoadCaseSet(setl, xp);
}

void TMainForm::EquivConcLoadCaseComb() {
    // The leading :: is needed. Without it the name would find this member function, which takes
    // no arguments, and the call would not compile.
    if (GroupData)
        ::EquivConcLoadCaseComb(SelectionOf(*this), *Tables().LoadCases, *Tables().LoadComb,
                                *GroupData);
}
// Unlike its neighbours this does not stop without a model; the unit flag is then simply false.
// The six FFV references go straight through, so whatever the free function writes lands in the
// caller's variables.
void TMainForm::EquivConcLoadCase(int loadcase, double& FFV1, double& FFV2, double& FFV3,
                                  double& FFV4, double& FFV5, double& FFV6, double factor) const {
    ::EquivConcLoadCase(*Tables().LoadCases, GroupData && GroupData->SIUnits(), loadcase, FFV1,
                        FFV2, FFV3, FFV4, FFV5, FFV6, factor);
}

void TMainForm::EquivDistLoadPlatesCaseComb() {
    RebuildCapLoads(*this, &TEquivalentCapLoads::EquivDistLoadPlatesCaseComb);
}
void TMainForm::EquivDistLoadPlatesCaseComb2(int lc, double lfact) {
    // For a caller that goes through load cases itself: one call handles the case lc with the
    // factor lfact, whatever case is selected in the window.
    AddCapLoads(*this, &TEquivalentCapLoads::EquivDistLoadPlatesCaseComb2, lc, lfact);
}
void TMainForm::EquivDistSpringsPlatesCase() {
    RebuildCapLoads(*this, &TEquivalentCapLoads::EquivDistSpringsPlatesCase);
}
void TMainForm::EquivDistSpringsPlatesCase2(int lc, double lfact) {
    AddCapLoads(*this, &TEquivalentCapLoads::EquivDistSpringsPlatesCase2, lc, lfact);
}
void TMainForm::EquivDistLoadBeamsCaseComb() {
    RebuildCapLoads(*this, &TEquivalentCapLoads::EquivDistLoadBeamsCaseComb);
}
void TMainForm::EquivDistLoadBeamsCaseComb2(int lc, double lfact) {
    AddCapLoads(*this, &TEquivalentCapLoads::EquivDistLoadBeamsCaseComb2, lc, lfact);
}
void TMainForm::EquivDistSpringsBeamsCase() {
    RebuildCapLoads(*this, &TEquivalentCapLoads::EquivDistSpringsBeamsCase);
}
void TMainForm::EquivDistSpringsBeamsCase2(int lc, double lfact) {
    AddCapLoads(*this, &TEquivalentCapLoads::EquivDistSpringsBeamsCase2, lc, lfact);
}
void TMainForm::EquivConcLoadBeamsCaseComb() {
    RebuildCapLoads(*this, &TEquivalentCapLoads::EquivConcLoadBeamsCaseComb);
}
void TMainForm::EquivConcLoadBeamsCaseComb2(int lc, double lfact) {
    AddCapLoads(*this, &TEquivalentCapLoads::EquivConcLoadBeamsCaseComb2, lc, lfact);
}
void TMainForm::EquivSpecDispCase() {
    RebuildCapLoads(*this, &TEquivalentCapLoads::EquivSpecDispCase);
}
void TMainForm::EquivSpecDispCase2(int lc, double lfact) {
    AddCapLoads(*this, &TEquivalentCapLoads::EquivSpecDispCase2, lc, lfact);
}
void TMainForm::EquivLoadNodesCaseComb() {
    RebuildCapLoads(*this, &TEquivalentCapLoads::EquivLoadNodesCaseComb);
}
void TMainForm::EquivLoadNodesCaseComb2(int lc, double lfact) {
    AddCapLoads(*this, &TEquivalentCapLoads::EquivLoadNodesCaseComb2, lc, lfact);
}
void TMainForm::EquivSpringNodesCase() {
    RebuildCapLoads(*this, &TEquivalentCapLoads::EquivSpringNodesCase);
}
void TMainForm::EquivSpringNodesCase2(int lc, double lfact) {
    AddCapLoads(*this, &TEquivalentCapLoads::EquivSpringNodesCase2, lc, lfact);
}

void TMainForm::AddConcLoadCase(const TCapComponents& ConcLoads, double xpos, int jj, int ilocal) {
    // The argument list fits neither TCapRebuild nor TCapAddCase, so this calls WithCapLoads
    // directly.
    WithCapLoads(*this, [&](auto& l) { l.AddConcLoadCase(ConcLoads, xpos, jj, ilocal); });
}
