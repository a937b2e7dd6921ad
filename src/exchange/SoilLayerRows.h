#pragma once

class TGridTable;

// Columns of a NewerSoilLayer row: soil type, top and bottom depth, and the
// nested property table.
namespace SoilLayerColumn {
inline constexpr int SoilType = 0;
inline constexpr int TopDepth = 1;
inline constexpr int BottomDepth = 2;
inline constexpr int Properties = 3;
} // namespace SoilLayerColumn

// Gives the layer row the soil type and a property table of the type's two
// rows of defaults, which it returns (nullptr when the type has none).
// Writing the type first gives the row the property table of its type; the
// table is then emptied and raised again, since a type that stays the same
// keeps the table it had, and no value of the layer replaced may survive.
TGridTable* FreshSoilLayerProperties(TGridTable& layers, int row, int soilType);
