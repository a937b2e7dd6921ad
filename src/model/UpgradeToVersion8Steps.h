#pragma once

class TGroupData;
class TMainTables;

// Steps of the upgrade to version 8, each building version-8 tables from the
// older ones.

// Pile types with their sections inline become pile properties whose
// segments name shared cross sections; the modulus stays with the segments.
void BuildVersion8PileProperties(TGroupData& m, TMainTables& t);
// The printing depths of p-y curves, each for the old printing option.
void BuildVersion8PrintDepths(const TGroupData& m, TMainTables& t);
// Raises EInOutError for an old soil layer whose type names no property table.
void CheckVersion7SoilTypes(TMainTables& t);
// The soil layers with their properties from the old profiles.
void BuildVersion8SoilLayers(TGroupData& m, TMainTables& t);
