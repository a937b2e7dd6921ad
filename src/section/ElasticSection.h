#pragma once

#include "section/ElasticSectionChecks.h"
#include "section/ElasticSectionFields.h"
#include "section/ElasticSectionLayout.h"
#include "section/SectionCopySources.h"
#include "section/SteelShapeDatabase.h"

#include <optional>
#include <string>
#include <vector>

// The working copy of the elastic section editor: one row of Sections (section
// pos is row pos - 1) as the editor's fields show it, the operations of its
// buttons and boxes, its checks, and the storing with the change detection.
// Values are held as shown: forces in kips where the model shows them so. The
// model (GroupData) gives the units, the analysis dimension and the automatic
// calculation switch KSECT.
class TElasticSection {
public:
    // The state of the editor besides its fields.
    int sectiontype = 0;    // 0 general, 1 round, 2 rectangular, 3 and 4 I sections, 5 steel shape
    int sectiontapered = 0; // 1: a bottom set of values, interpolated along the section
    int kodepoisson = 0;    // 1: the shear modulus follows from Poisson's ratio
    int kodeSMC = 0;        // 1: a section with a specified moment capacity
    // The steel-shape choice.
    int AISCitype = 0;
    int AISCiname = 0;
    std::string AISCname;
    bool AISCround = false;
    int AISCrotate = 0;

    TSectionValues& Side(TSectionSide side) { return fSides[static_cast<int>(side)]; }
    const TSectionValues& Side(TSectionSide side) const { return fSides[static_cast<int>(side)]; }
    double Value(TElasticField field, TSectionSide side = TSectionSide::Top) const {
        return Side(side)[field];
    }

    // Loads section pos; false, and nothing loaded, when Sections has no such
    // row. With automatic calculation the properties then follow the shape.
    bool ReadSection(int pos);

    // ---- What the user does ----
    // A value typed into a field, then the field's change: a dimension or the
    // shear modulus recalculates the properties when the calculation is
    // automatic; Poisson's ratio gives its side's shear modulus while the
    // shear modulus follows from it.
    void EditField(TElasticField field, TSectionSide side, double value);
    // "Calculate Section Properties": the top values from the top fields and
    // the bottom values from the bottom fields.
    void CalculateClick();
    // A shape button (types 0 to 4); with automatic calculation the properties
    // follow the new shape.
    void SetSectionType(int type);
    void SetTapered(bool tapered);
    // "Poisson's Ratio": ticking it computes both shear moduli.
    void SetPoisson(bool ticked);
    // "Calculate Section Properties Automatically": the model's KSECT, which
    // applies to every elastic section; a change marks the model changed, and
    // ticking it calculates at once.
    void SetAutomaticCalculation(bool ticked);
    bool AutomaticCalculation() const;
    // "Copy Top to Bottom": every bottom field but Thickness's takes its top
    // field's value.
    void CopyTopToBottom();
    // "Copy": the whole row of section source replaces section pos (its name,
    // its nonlinear definition and all), the model is marked changed and the
    // section is loaded again.
    void CopySection(int pos, int source);

    // ---- Steel shapes ----
    // The lists of "Select AISC Section" as the editor shows them: the item
    // chosen in the type list, the names of its type and the chosen name (-1:
    // none, as when the user typed a text that names none).
    int TypeItem = 0;
    std::vector<std::string> NameItems;
    int NameItem = -1;

    // Reads the steel-shape database supplied with the program (each
    // activation) and chooses the first type and its first name; false, with
    // the message shown, when it cannot be read: what was read before stays,
    // and a first reading leaves no shape to choose.
    bool ReadAISCProperties(const std::string& fileName = TSteelShapeDatabase::DefaultFileName());
    const TSteelShapeDatabase& SteelShapes() const { return fShapes; }
    // The steel-shape kind (0 to 3) of the shape at position iname of family
    // itype; a tube not in the database is round when AISCround says so.
    int AISCTyped(int itype, int iname) const;
    // The family of the chosen type item; -1 for none.
    int ChosenSteelFamily() const;
    // Refills the name list with the names of the chosen type; no name chosen.
    void UpdateNameComboBox();
    // Fills the top dimension and property fields from the shape at position
    // iname of family itype and sets AISCround; with automatic calculation the
    // torsional stiffness then follows. Nothing changes for no such shape (an
    // index below 0 included), and for a shape with a value that is not a
    // number, which a message names; false then.
    bool FillPropAISC(int itype, int iname);
    // The steel-shape button: a constant section of the chosen shape. The
    // stored choice (AISCitype, AISCiname, AISCname) stays as it is.
    void SpeedButtonAISCClick();
    // The user chose a type item: its first name becomes the choice.
    void TypeComboBoxChange(int item);
    // The user chose a name item.
    void NameComboBoxChange(int item);
    // "Rotate Section": rotated only in a two-dimensional model.
    void CheckBox2Click(bool ticked);

    // ---- Checking and storing ----
    // The checks of "Close" on the top values.
    std::optional<TSectionCheckFailure> CheckValues() const;
    // Marks the model changed when storing would change row pos; does nothing
    // when it is marked already. True when it marked it.
    bool CheckChanged(int pos) const;
    // Writes the section into row pos as an elastic section (the bottom values
    // only when tapered; a constant section keeps the stored ones), then brings
    // the row's nonlinear definition in step with the shape.
    void AssignSectionValues(int pos) const;

    // ---- What the editor shows ----
    // The kind of the shape chosen in the lists.
    int SteelShapeKind() const { return AISCTyped(ChosenSteelFamily(), NameItem); }
    TSectionLayout Layout() const {
        return SectionLayout(sectiontype, SteelShapeKind(), AISCrotate);
    }
    bool ThreeDimensional() const;
    bool SIUnits() const;
    // Forces are shown in kips.
    bool KipsLoad() const;

private:
    void ShearModulusChanged();
    void ShearModulusFromPoisson(TSectionSide side);
    // Chooses the stored shape in the lists, found by its name within its
    // type; AISCiname becomes the position found.
    void ChooseStoredSteelShape();
    // A steel section takes its values from its shape; a shape the database
    // does not hold leaves the stored values, and a message names it.
    void FillStoredSteelShape(int pos);
    bool SetSteelShapeFields(int itype, int iname);

    TSectionValues fSides[2];
    TSteelShapeDatabase fShapes;
    bool fShapesRead = false; // a reading of the database succeeded
};
