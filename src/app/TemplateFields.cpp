/*
 * Turns the fields of the template dialog into a plain TModelTemplate. Each field is fetched by
 * name and passes through DialogNumber, on which the flag and integer readers are built, so one
 * conversion rule covers them all. The cap's part is read separately and stored in the same
 * result.
 */
#include "app/TemplateFields.h"

#include "model/DialogFactories.h"

#include <cmath>
#include <type_traits>

// Visits whichever type the field holds: true gives 1.0, the integer 3 gives 3.0, and a text gives
// 0.0.
double DialogNumber(const IDialogWindow& dialog, const char* name) {
    return std::visit(
        [](const auto& value) -> double {
            using T = std::decay_t<decltype(value)>;
            // Has to be decided at compile time, because the cast below would not compile for a
            // string.
            if constexpr (std::is_same_v<T, std::string>)
                return 0.0;
            else
                return static_cast<double>(value);
        },
        dialog.Field(name));
}

// Any non-zero number counts as set, negative ones included; a text field reads as false.
bool DialogFlag(const IDialogWindow& dialog, const char* name) {
    return DialogNumber(dialog, name) != 0.0;
}

namespace {

// Rounds to the nearest integer, halves away from zero, so 2.9999 gives 3 where a bare cast would
// give 2.
int DialogInteger(const IDialogWindow& dialog, const char* name) {
    return static_cast<int>(std::lround(DialogNumber(dialog, name)));
}

// The digit at the end of a name tells like fields apart: no digit for the plate, 3 for the beam.
TCapTemplate ReadCapFields(const IDialogWindow& d) {
    TCapTemplate cap;
    cap.NewModel = DialogFlag(d, "newmodel");
    cap.PropertyPlateType = DialogInteger(d, "propertyplatetype");
    cap.PropertyBeamType = DialogInteger(d, "propertybeamtype");
    cap.AddPlates = DialogFlag(d, "CheckBox2");
    cap.AddBeams = DialogFlag(d, "CheckBox3");
    cap.InternalBeams = DialogFlag(d, "CheckBox5");
    cap.PlateYoung = DialogNumber(d, "DeYoungModulus");
    cap.PlatePoisson = DialogNumber(d, "DePoissonRatio");
    cap.PlateThickness = DialogNumber(d, "DeCapD");
    cap.ThinPlate = DialogFlag(d, "CheckBox4");
    cap.BeamYoung = DialogNumber(d, "DeYoungModulus3");
    cap.BeamPoisson = DialogNumber(d, "DePoissonRatio3");
    cap.CircularBeam = DialogFlag(d, "CheckBox1");
    cap.BeamWidth = DialogNumber(d, "DeWidth");
    cap.BeamDepth = DialogNumber(d, "DeDepth");
    cap.PlateAlignment = DialogNumber(d, "DeAxisPlate");
    cap.BeamAlignment = DialogNumber(d, "DeAxis");
    return cap;
}

} // namespace

TModelTemplate ReadTemplateFields(const IDialogWindow& d) {
    TModelTemplate t;
    t.SectionType = DialogInteger(d, "sectiontype");
    t.DefUnits = DialogInteger(d, "defunits");
    t.NewModel = DialogFlag(d, "newmodel");
    t.PropertyType = DialogInteger(d, "propertytype");
    t.TargetY = DialogNumber(d, "TargetY");
    t.TargetZ = DialogNumber(d, "TargetZ");
    t.ReferY = DialogNumber(d, "ReferY");
    t.ReferZ = DialogNumber(d, "ReferZ");
    t.CenterX = DialogNumber(d, "CenterX");
    t.CenterY = DialogNumber(d, "CenterY");
    t.CenterZ = DialogNumber(d, "CenterZ");
    t.CapL = DialogNumber(d, "deCapL");
    t.CapW = DialogNumber(d, "deCapW");
    t.CapT = DialogNumber(d, "DECapT");
    t.PileLength = DialogNumber(d, "PileLength2");
    t.PileDiam = DialogNumber(d, "PileDiam2");
    t.PileYoung = DialogNumber(d, "YoungMod2");
    t.PilePoisson = DialogNumber(d, "DePoissonRatio2");
    t.Flexible = DialogFlag(d, "RadioButton2");
    // Read without rounding, unlike the type codes above.
    t.PlatesBetweenY = DialogNumber(d, "deNelemYdir");
    t.PlatesBetweenZ = DialogNumber(d, "deNelemZdir");
    t.PlateEndsY = DialogNumber(d, "DataEdit6");
    t.PlateEndsZ = DialogNumber(d, "DataEdit7");
    t.BeamsBetweenY = DialogNumber(d, "DataEdit2");
    t.BeamsBetweenZ = DialogNumber(d, "DataEdit8");
    t.BeamEndsY = DialogNumber(d, "DataEdit9");
    t.BeamEndsZ = DialogNumber(d, "DataEdit10");
    t.Cap = ReadCapFields(d);
    return t;
}
