#pragma once

#include <string>
#include <vector>

// The size catalogues of reinforcing bars and prestressing strands that the
// nonlinear section editor offers. Positions are stored in section records and
// section files, so entries are never reordered or removed. Position 0 of
// every list is "User-Defined": its values come from the editor's entries, and
// the lookups here give 0 for it.
//
// kodeunits 1 gives English values (in, in^2, psi), 2 SI values (mm, mm^2,
// kN/m^2); kips divides English stresses by 1000 (ksi).

inline constexpr int BarSizeCount = 149;
inline constexpr int StrandTypeCount = 10;
inline constexpr int CFCCStrandType = 9;

// kN/m^2 per psi, the factor of the strand strengths and moduli.
inline constexpr double KPaPerPsi = 6.89475861501124;
// The modulus of every strand type but CFCC.
inline constexpr double StrandModulusPsi = 28500000.0;

// The name shown in the bar-size lists and the one of the bar position
// table's "Bar" column; empty outside the catalogue.
const std::string& BarComboName(int index);
const std::string& BarEditorName(int index);
// The nominal diameter and area; 0 for "User-Defined" and outside the catalogue.
double CatalogueBarDiameter(int index, int kodeunits);
double CatalogueBarArea(int index, int kodeunits);

const std::string& StrandTypeName(int type);
// The sizes of a strand type, "User-Defined" (size 0) included; 1 for type 0
// and for types outside the catalogue.
int StrandSizeCount(int type);
const std::string& StrandSizeName(int type, int size);
// "User-Defined" followed by the size names of the type.
std::vector<std::string> StrandSizeNames(int type);
// 0 for type or size 0 and for sizes beyond the type's list.
double CatalogueStrandDiameter(int type, int size, int kodeunits);
double CatalogueStrandArea(int type, int size, int kodeunits);
// The ultimate strength: types 1 to 8 whatever the size, CFCC (type 9) by
// size; 0 for type 0 and for CFCC sizes outside the list.
double CatalogueStrandFu(int type, int size, int kodeunits, bool kips);
// The modulus: 28,500,000 psi for types 1 to 8, CFCC by size (its size 0
// takes the modulus of size 1); 0 for type 0.
double CatalogueStrandModulus(int type, int size, int kodeunits, bool kips);

// Moduli of CFCC strands by size, psi and kN/m^2.
struct TCFCCModulus {
    double English;
    double SI;
};
TCFCCModulus CFCCModulus(int size);

// The diameter of the circle of that area.
double GetDiamFromArea(double area);
