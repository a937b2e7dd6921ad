#pragma once

#include <array>

// The numeric entry fields of the nonlinear section editor, each with the
// caption and units string its label is made of. The editor's working copy
// holds what every field shows (TSectionEntries), so that a panel keeps its
// values while another section kind is shown, and the unit switch converts
// them by their units strings.

enum class TSectionEntry {
    // Concrete sections
    WidthRectEdt,
    HeightRectEdt,
    StressfcRectEdt,
    DiameterEdt,
    StressfcRoundEdt,
    DiameterCircleEdt,
    VoidDiameterCircleEdt,
    StressfcEdt,
    WidthSquareEdt,
    VoidDiameterSquareEdt,
    StressfcSquareEdt,
    CornerChamferEdt,
    WidthOctogonEdt,
    VoidDiameterOctogonEdt,
    StressfcOctogonEdt,
    // Casing and steel
    DiameterCasingEdt,
    ThicknessCasingEdt,
    StressfyCasingEdt,
    EsCasingEdt,
    DiameterPipeEdt,
    ThicknessPipeEdt,
    StressfyPipeEdt,
    EsPipeEdt,
    WidthEdt,
    HeightEdt,
    WebThickEdt,
    FlangeThickEdt,
    StressfysEdt,
    EsEdt,
    StressfyAISCEdt,
    EsAISCEdt,
    // Longitudinal bars
    AreaReinfEdt,
    StressfyReinfEdt,
    EsReinfEdt,
    NumberReinfXEdt,
    NumberReinfEdt,
    NumberReinfYEdt,
    CoverReinfEdt,
    // Transverse steel
    AreaTransEdt,
    NumberTransEdt,
    NumberTransXEdt,
    NumberTransYEdt,
    SpacingTransEdt,
    StressfysTransEdt,
    fufyEdt,
    EshEdt,
    EsuEdt,
    // Strands
    StressfuStrandEdt,
    AreaStrandEdt,
    EsStrandEdt,
    NumberStrandEdt,
    NumberStrandSideEdt,
    CoverStrandEdt,
    InitForceEdt,
    FracLossEdt,
    // Additional properties
    EqDiamEdt,
    EqPerimEdt,
    EqAreaEdt,
    GJEdt,
    YoungEdt,
    BendingMoment,
    BendingMomentyy,
    ShearCapacity,
    ShearCapacityz,
    // User-defined bending stiffness
    EIzzIndexEdt,
    IzzEdt,
    EIyyIndexEdt,
    IyyEdt,
    // Thrusts
    NumberThrustEdt,
    CompressionEdt,
    TensionEdt,
};
inline constexpr int kSectionEntryCount = static_cast<int>(TSectionEntry::TensionEdt) + 1;

struct TSectionEntryDef {
    TSectionEntry Entry;
    const char* Name;
    const char* Caption;
    const char* UnitsString;     // "" for a plain number
    const char* KipsUnitsString; // with forces shown in kips
    bool Count;                  // a count, rounded where it is read
};

const std::array<TSectionEntryDef, kSectionEntryCount>& SectionEntries();
const TSectionEntryDef& SectionEntryDef(TSectionEntry entry);

// The numbers the entry fields hold.
class TSectionEntries {
public:
    double operator[](TSectionEntry entry) const { return fValues[Index(entry)]; }
    double& operator[](TSectionEntry entry) { return fValues[Index(entry)]; }

private:
    static int Index(TSectionEntry entry) { return static_cast<int>(entry); }
    std::array<double, kSectionEntryCount> fValues{};
};
