/*
 * Holds the fixed table that describes the editor's numeric fields, giving each its name, caption
 * and units strings. Small constexpr helpers build the rows by kind of quantity, and a
 * compile-time check ties the row order to the enumeration. That order is what lets a lookup use
 * the enumerator directly as an index.
 */
#include "section/NonlinearSectionEntries.h"

namespace {

using E = TSectionEntry;

constexpr const char* kLength = "L1";
constexpr const char* kArea = "L1^2";
constexpr const char* kInertia = "L1^4";
constexpr const char* kStress = "F/L^2";
// The F1 strings differ from the F strings just in the force symbol, and fill the column used when
// forces are shown in kips. Lengths, areas and inertias contain no force and have one string for
// both.
constexpr const char* kStressKips = "F1/L^2";
constexpr const char* kForce = "F";
constexpr const char* kForceKips = "F1";
constexpr const char* kMoment = "F-L";
constexpr const char* kMomentKips = "F1-L";
constexpr const char* kStiffness = "F-L^2";
constexpr const char* kStiffnessKips = "F1-L^2";

// The helpers for lengths and areas pass the same string twice, so a change of force unit leaves
// these fields with the same units string.
constexpr TSectionEntryDef Length(E e, const char* name, const char* caption) {
    return {e, name, caption, kLength, kLength, false};
}
constexpr TSectionEntryDef Area(E e, const char* name, const char* caption) {
    return {e, name, caption, kArea, kArea, false};
}
constexpr TSectionEntryDef Stress(E e, const char* name, const char* caption) {
    return {e, name, caption, kStress, kStressKips, false};
}
constexpr TSectionEntryDef Force(E e, const char* name, const char* caption) {
    return {e, name, caption, kForce, kForceKips, false};
}
// Two empty units strings mark a number without units, such as a strain or a ratio, which keeps
// its fraction because the count flag is false.
constexpr TSectionEntryDef Plain(E e, const char* name, const char* caption) {
    return {e, name, caption, "", "", false};
}
// Also without units, but flagged as a count. The index set fields use it too, since they hold
// whole numbers.
constexpr TSectionEntryDef Count(E e, const char* name, const char* caption) {
    return {e, name, caption, "", "", true};
}

// Rows must follow TSectionEntry one for one, so a new enumerator needs its row at the same
// position. A missing last row would be zero-filled, and its Entry of 0 would fail the order
// check. The rows for stiffness, moments and inertias are written out because no helper carries
// their units. Names ending in X and Y carry captions for Y and Z: NumberReinfXEdt is captioned
// "Number Bars Y", matching the axes of the drawing, so neither should be changed to agree with
// the other.
constexpr std::array<TSectionEntryDef, kSectionEntryCount> kEntries = {{
    Length(E::WidthRectEdt, "WidthRectEdt", "Width"),
    Length(E::HeightRectEdt, "HeightRectEdt", "Height"),
    Stress(E::StressfcRectEdt, "StressfcRectEdt", "f'c"),
    Length(E::DiameterEdt, "DiameterEdt", "Diameter"),
    Stress(E::StressfcRoundEdt, "StressfcRoundEdt", "f'c"),
    Length(E::DiameterCircleEdt, "DiameterCircleEdt", "Diameter"),
    Length(E::VoidDiameterCircleEdt, "VoidDiameterCircleEdt", "Void Diam."),
    Stress(E::StressfcEdt, "StressfcEdt", "f'c"),
    Length(E::WidthSquareEdt, "WidthSquareEdt", "Width"),
    Length(E::VoidDiameterSquareEdt, "VoidDiameterSquareEdt", "Void Diam."),
    Stress(E::StressfcSquareEdt, "StressfcSquareEdt", "f'c"),
    Length(E::CornerChamferEdt, "CornerChamferEdt", "Corner Chamf."),
    Length(E::WidthOctogonEdt, "WidthOctogonEdt", "Width"),
    Length(E::VoidDiameterOctogonEdt, "VoidDiameterOctogonEdt", "Void Diam."),
    Stress(E::StressfcOctogonEdt, "StressfcOctogonEdt", "f'c"),
    Length(E::DiameterCasingEdt, "DiameterCasingEdt", "Diameter"),
    Length(E::ThicknessCasingEdt, "ThicknessCasingEdt", "Thickness"),
    Stress(E::StressfyCasingEdt, "StressfyCasingEdt", "fy"),
    Stress(E::EsCasingEdt, "EsCasingEdt", "Es"),
    Length(E::DiameterPipeEdt, "DiameterPipeEdt", "Diameter"),
    Length(E::ThicknessPipeEdt, "ThicknessPipeEdt", "Thickness"),
    Stress(E::StressfyPipeEdt, "StressfyPipeEdt", "fy"),
    Stress(E::EsPipeEdt, "EsPipeEdt", "Es"),
    Length(E::WidthEdt, "WidthEdt", "Width"),
    Length(E::HeightEdt, "HeightEdt", "Height"),
    Length(E::WebThickEdt, "WebThickEdt", "Web Thick."),
    Length(E::FlangeThickEdt, "FlangeThickEdt", "Flange Thick."),
    Stress(E::StressfysEdt, "StressfysEdt", "fy"),
    Stress(E::EsEdt, "EsEdt", "Es"),
    Stress(E::StressfyAISCEdt, "StressfyAISCEdt", "fy"),
    Stress(E::EsAISCEdt, "EsAISCEdt", "Es"),
    Area(E::AreaReinfEdt, "AreaReinfEdt", "Area"),
    Stress(E::StressfyReinfEdt, "StressfyReinfEdt", "fy"),
    Stress(E::EsReinfEdt, "EsReinfEdt", "Es"),
    Count(E::NumberReinfXEdt, "NumberReinfXEdt", "Number Bars Y"),
    Count(E::NumberReinfEdt, "NumberReinfEdt", "Number Bars"),
    Count(E::NumberReinfYEdt, "NumberReinfYEdt", "Number Bars Z"),
    Length(E::CoverReinfEdt, "CoverReinfEdt", "Cover"),
    Area(E::AreaTransEdt, "AreaTransEdt", "As"),
    Count(E::NumberTransEdt, "NumberTransEdt", "Number Bars"),
    Count(E::NumberTransXEdt, "NumberTransXEdt", "Number Legs Y"),
    Count(E::NumberTransYEdt, "NumberTransYEdt", "Number Legs Z"),
    Length(E::SpacingTransEdt, "SpacingTransEdt", "Spacing"),
    Stress(E::StressfysTransEdt, "StressfysTransEdt", "fys"),
    Plain(E::fufyEdt, "fufyEdt", "fu/fy"),
    Plain(E::EshEdt, "EshEdt", "esh"),
    Plain(E::EsuEdt, "EsuEdt", "esu"),
    Stress(E::StressfuStrandEdt, "StressfuStrandEdt", "fu"),
    Area(E::AreaStrandEdt, "AreaStrandEdt", "Area"),
    Stress(E::EsStrandEdt, "EsStrandEdt", "Es"),
    Count(E::NumberStrandEdt, "NumberStrandEdt", "Number Bars"),
    Count(E::NumberStrandSideEdt, "NumberStrandSideEdt", "N. Bars Side"),
    Length(E::CoverStrandEdt, "CoverStrandEdt", "Cover"),
    Force(E::InitForceEdt, "InitForceEdt", "Init. Force"),
    Plain(E::FracLossEdt, "FracLossEdt", "Fract. of Press. Loss"),
    Length(E::EqDiamEdt, "EqDiamEdt", "Eq. Diameter"),
    Length(E::EqPerimEdt, "EqPerimEdt", "Perimeter"),
    Area(E::EqAreaEdt, "EqAreaEdt", "Area"),
    {E::GJEdt, "GJEdt", "GJ", kStiffness, kStiffnessKips, false},
    Stress(E::YoungEdt, "YoungEdt", "E eq."),
    {E::BendingMoment, "BendingMoment", "Mom. Cap. zz", kMoment, kMomentKips, false},
    {E::BendingMomentyy, "BendingMomentyy", "Mom. Cap. yy", kMoment, kMomentKips, false},
    Force(E::ShearCapacity, "ShearCapacity", "Shear Cap. y"),
    Force(E::ShearCapacityz, "ShearCapacityz", "Shear Cap. z"),
    Count(E::EIzzIndexEdt, "EIzzIndexEdt", "EIzz Index Set"),
    {E::IzzEdt, "IzzEdt", "Inertia zz", kInertia, kInertia, false},
    Count(E::EIyyIndexEdt, "EIyyIndexEdt", "EIyy Index Set"),
    {E::IyyEdt, "IyyEdt", "Inertia yy", kInertia, kInertia, false},
    Count(E::NumberThrustEdt, "NumberThrustEdt", "Number Forces"),
    Force(E::CompressionEdt, "CompressionEdt", "Compression"),
    Force(E::TensionEdt, "TensionEdt", "Tension"),
}};

// Compares each row's own Entry with its position. If the first two rows were swapped, row 0 would
// hold the value 1 and the check would fail at once.
constexpr bool InEnumOrder() {
    for (int i = 0; i < kSectionEntryCount; ++i)
        if (static_cast<int>(kEntries[i].Entry) != i)
            return false;
    return true;
}
// Evaluated by the compiler, so a misplaced or forgotten row stops the build instead of giving a
// field another field's caption and units.
static_assert(InEnumOrder(), "the entry table follows TSectionEntry");

} // namespace

// The table has static storage, so the reference stays valid for the whole run, and element i
// describes the enumerator of value i.
const std::array<TSectionEntryDef, kSectionEntryCount>& SectionEntries() {
    return kEntries;
}

// A direct index without a range check, so entry must be one of the enumerators. HeightRectEdt has
// the value 1 and gets the second row.
const TSectionEntryDef& SectionEntryDef(TSectionEntry entry) {
    return kEntries[static_cast<int>(entry)];
}
