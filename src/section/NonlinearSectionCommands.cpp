// The nonlinear section editor's commands and the refreshes its controls
// share: the bar and strand refreshes, the thrust modes, the catalogue lists,
// the diagrams and stress-strain curves, copying another section.
#include "section/NonlinearSection.h"

#include "model/DialogFactories.h"
#include "model/GrpData.h"
#include "model/ReportFolder.h"
#include "model/SectionColumns.h"
#include "model/SectionParams.h"
#include "section/SteelShapeLists.h"
#include "tables/MainTables.h"
#include "tables/Table.h"

using E = TSectionEntry;

// ---- Refreshes ----

void TNonlinearSection::UpdateReinfVals() {
    // The layout comes first, then the coordinates, then the grid, and AddBtnClick closes the
    // refresh. No count is tested here: ReinfLayoutClick and EntryChanged call
    // RefuseOversizedCounts before they come here, and a new caller must do the same.
    SetReinfBtnClick();
    UpdateReinfCoords();
    UpdateReinfGrid();
    AddBtnClick();
}

// Unlike the bar refresh, this one tests the counts itself. Pass false for update to refresh
// coordinates and grid without the closing AddBtnClick.
void TNonlinearSection::UpdateStrandVals(bool update) {
    if (RefuseOversizedCounts())
        return;
    SetStrandBtnClick();
    UpdateStrandCoords();
    UpdateStrandGrid();
    if (update)
        AddBtnClick();
}

void TNonlinearSection::ReinfLayoutClick() {
    if (RefuseOversizedCounts())
        return;
    // Runs after the count test and before the refresh, so that the bars are laid out from the new
    // number.
    SetNReinf();
    UpdateReinfVals();
}

void TNonlinearSection::NumberThrustChange() {
    SetThrustBtnClick();
    UpdateThrustValues();
    UpdateThrustGrid();
    AddBtnClick();
}

void TNonlinearSection::ValuesCapacityBtnClick() {
    AddBtnClick();
    // Compression pairs with maxforce and tension with minforce, the same pairing
    // ThrustLimitCaption uses for its labels. Both are read before the mode branch below, which
    // may replace what the entries show.
    maxforce = Entry(E::CompressionEdt);
    minforce = Entry(E::TensionEdt);
    Choices.ThrustMode = kodeforces;
    if (kodeforces == tmCapacity) {
        SetCapacityEntries();
    } else {
        WriteEntry(E::CompressionEdt, maxforce);
        WriteEntry(E::TensionEdt, minforce);
    }
    UpdateThrustValues();
    UpdateThrustGrid();
}

const char* TNonlinearSection::ThrustLimitCaption(bool compression) const {
    if (Choices.ThrustMode == tmCapacity)
        return compression ? "Compression" : "Tension";
    return compression ? "Maximum" : "Minimum";
}

// ---- Catalogue lists ----

void TNonlinearSection::DiamReinfComboChange() {
    // Item 0 leaves the area to the user: EntryChanged takes a typed AreaReinfEdt only while this
    // index is 0. A higher item writes its catalogue area first, because the refreshes follow from
    // it.
    if (Choices.DiamReinfCombo > 0) {
        WriteEntry(E::AreaReinfEdt, GetAreaReinf(Choices.DiamReinfCombo));
        UpdateReinfCoords();
        UpdateReinfGrid();
    }
    AddBtnClick();
}

void TNonlinearSection::DiamTransComboChange() {
    if (Choices.DiamTransCombo > 0)
        WriteEntry(E::AreaTransEdt, GetAreaReinf(Choices.DiamTransCombo));
    AddBtnClick();
}

void TNonlinearSection::StrandTypeComboChange() {
    SetStrandCombo();
    // Read after SetStrandCombo, so that the lookups use the choices as that call leaves them.
    const int type = Choices.StrandTypeCombo;
    if (type > 0) {
        WriteEntry(E::StressfuStrandEdt, GetFuStrand(type, Choices.DiamStrandCombo));
        WriteEntry(E::EsStrandEdt, GetEsStrand(type, Choices.DiamStrandCombo));
    }
    AddBtnClick();
}

void TNonlinearSection::DiamStrandComboChange() {
    const int type = Choices.StrandTypeCombo;
    const int size = Choices.DiamStrandCombo;
    // The area and both strengths depend on type and size together, but only the size decides
    // whether they are looked up; the type is passed on even when it is 0.
    if (size > 0) {
        WriteEntry(E::AreaStrandEdt, GetAreaStrand(type, size));
        WriteEntry(E::StressfuStrandEdt, GetFuStrand(type, size));
        WriteEntry(E::EsStrandEdt, GetEsStrand(type, size));
        UpdateStrandCoords();
        UpdateStrandGrid();
    }
    AddBtnClick();
}

void TNonlinearSection::TypeComboBoxChange() {
    // The old index belongs to the previous family's list, so it is cleared before the list is
    // refilled. CheckBox7Click keeps the index, since the family stays the same there.
    Choices.NameComboBox = 0;
    FillPropTable(SteelShapeTypeFamily(Choices.TypeComboBox), 0, Choices.CheckBox7);
    AddBtnClick();
}

void TNonlinearSection::CheckBox7Click() {
    FillPropTable(SteelShapeTypeFamily(Choices.TypeComboBox), Choices.NameComboBox,
                  Choices.CheckBox7);
    AddBtnClick();
}

void TNonlinearSection::HBtnClick() {
    ihsection = Choices.HBtn ? 1 : 0;
    SetCoordsIHsection();
}

void TNonlinearSection::SetLegsBtnClick() {
    // Switching the button on copies the bar counts into the transverse entries, and AddBtnClick
    // then runs on the copied numbers. Switching it off leaves the entries as they are.
    if (Choices.SetLegsBtn) {
        WriteEntry(E::NumberTransXEdt, nreinfx);
        WriteEntry(E::NumberTransYEdt, nreinfy);
    }
    AddBtnClick();
}

// ---- Diagrams and stress-strain curves ----

int TNonlinearSection::StressCurveType() const {
    // Used only by the rectangular and round concrete kinds. In a cased section item 3 is the
    // casing, so that case tests iview itself.
    const bool concreteItem = iview == 1 || iview == 3;
    // The result is the code that ShowStressCurve switches on, and 0 means the item has no curve.
    // For example, a rectangular section with iview 3 gives 2 when kodeconfined is 1 and otherwise
    // 1, while a cased one with iview 4 gives 5 only if isteel is above 0.
    switch (isection) {
    case nkRectangularConcrete:
    case nkRoundConcrete:
        if (concreteItem)
            return kodeconfined == 1 ? 2 : 1;
        return iview == 2 ? 3 : 0;
    case nkRoundCased:
        if (iview == 1)
            return 1; // the concrete inside the casing is never confined here
        if (iview == 2)
            return 3;
        if (iview == 3)
            return 6;
        return iview == 4 && isteel > 0 ? 5 : 0;
    case nkRoundPrestressed:
    case nkSquarePrestressed:
    case nkOctagonalPrestressed:
        return iview == 1 ? 1 : iview == 2 ? 4 : 0;
    case nkSteelPipe:
    case nkSteelIH:
    case nkSteelShape:
        return 5;
    default:
        return 0;
    }
}

TMCEng& TNonlinearSection::StoreForEngine() const {
    // Must come before RenewMCEng, which is handed only units, number and name, not the values of
    // the working copy. The method is const, yet it stores the section, so even a preview of a
    // diagram has that effect.
    AssignSectionValues(sectionnumber);
    return RenewMCEng(kodeunits, sectionnumber, sectionname);
}

bool TNonlinearSection::ShowDiagrams() const {
    TMCEng& engine = StoreForEngine();
    // The engine and the diagram window find the reports in the same place.
    const std::string reports = ModelReportPath(GroupData.get(), filename);
    // A result of 0 counts as failure, and no window is then created.
    if (engine.ComputeMomentCurvature(true, 0, 0, reports) == 0)
        return false;
    std::unique_ptr<IDialogWindow> window = CreateDialog("TPlotMCDlg");
    if (!window)
        return false;
    window->SetField("filename", reports);
    window->SetField("kodeunits", kodeunits);
    window->SetField("mzkode", mzkode);
    window->SetField("mykode", mykode);
    window->SetField("plotgener", false);
    window->SetField("plotStressStrain", false);
    window->ShowModal();
    return true;
}

bool TNonlinearSection::ShowStressCurve() const {
    TMCEng& engine = StoreForEngine();
    const int type = StressCurveType();
    bool generated = false;
    switch (type) {
    case 1:
        generated = engine.GenerateStressStrainConc();
        break;
    case 2:
        // The confined curve is generated only if the unconfined one succeeded, and the window
        // opens only when both did.
        generated = engine.GenerateStressStrainConc() && engine.GenerateStressStrainConcConf();
        break;
    case 3:
        generated = engine.GenerateStressStrainReinf();
        break;
    case 4:
        generated = engine.GenerateStressStrainStrand();
        break;
    case 5:
        generated = engine.GenerateStressStrainSteelSect();
        break;
    case 6:
        generated = engine.GenerateStressStrainCasing();
        break;
    default:
        return false;
    }
    if (!generated)
        return false;
    std::unique_ptr<IDialogWindow> window = CreateDialog("TPlotMCDlg");
    if (!window)
        return false;
    window->SetField("kodeunits", kodeunits);
    window->SetField("plotgener", false);
    window->SetField("typestress", type);
    window->SetField("plotStressStrain", true);
    window->ShowModal();
    return true;
}

// ---- Copy ----

void TNonlinearSection::CopySection(int source) {
    // Section numbers count from 1 and table rows from 0, hence the - 1 below: copying section 3
    // into section 5 copies row 2 to row 4. A section is not copied onto itself.
    if (source < 1 || source > MainTables().Sections->RowCount() || source == sectionnumber)
        return;
    CopySections(sectionnumber - 1, source - 1);
    // The working copy still holds the values from before the copy, so name and values are
    // reloaded from the target row before the editor is shown again.
    sectionname = MainTables().Sections->GetStringValue(SectionColumn::Name, sectionnumber - 1);
    GetSectionValues(sectionnumber);
    ShowLoadedSection();
}

// ---- Entry fields ----

bool TNonlinearSection::EntryChanged(TSectionEntry entry) {
    if (RefuseOversizedCounts())
        return false;
    const double number = Entry(entry);
    // Zero passes as well, so a count can be set to none; only negative numbers fail.
    const bool positive = number >= 0;
    switch (entry) {
    case E::NumberReinfEdt:
        // The count entries return directly because their refresh already ends in AddBtnClick;
        // breaking out of the switch would run it a second time.
        if (positive)
            UpdateReinfVals();
        return positive;
    case E::NumberReinfXEdt:
    case E::NumberReinfYEdt:
        if (positive)
            ReinfLayoutClick();
        return positive;
    case E::NumberStrandEdt:
    case E::NumberStrandSideEdt:
        if (positive)
            UpdateStrandVals(true);
        return positive;
    case E::NumberThrustEdt:
        if (positive)
            NumberThrustChange();
        return positive;
    case E::CoverReinfEdt:
    case E::AreaReinfEdt:
        // Two rules share this line: a typed area counts only while no catalogue bar is chosen,
        // and a cover must not be negative. The strand case below works the same way.
        if (entry == E::AreaReinfEdt ? Choices.DiamReinfCombo != 0 : !positive)
            return false;
        UpdateReinfCoords();
        UpdateReinfGrid();
        break;
    case E::CoverStrandEdt:
    case E::AreaStrandEdt:
        if (entry == E::AreaStrandEdt ? Choices.DiamStrandCombo != 0 : !positive)
            return false;
        UpdateStrandCoords();
        UpdateStrandGrid();
        break;
    case E::StressfuStrandEdt:
    case E::EsStrandEdt:
        if (Choices.StrandTypeCombo != 0)
            return false;
        break;
    case E::TensionEdt:
    case E::CompressionEdt:
        // Forces may be negative, so the sign is not tested. AddBtnClick runs before the thrust
        // refresh here, whereas the coordinate refreshes above run before it.
        AddBtnClick();
        UpdateThrustValues();
        UpdateThrustGrid();
        return true;
    case E::fufyEdt:
    case E::EshEdt:
    case E::EsuEdt:
    case E::SpacingTransEdt:
    case E::StressfysTransEdt:
    case E::AreaTransEdt:
        break;
    default:
        // The common change rule: a negative number runs no Update.
        if (!positive)
            return false;
        break;
    }
    AddBtnClick();
    return true;
}
