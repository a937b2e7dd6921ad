#pragma once

#include "exchange/SondrexSoilFile.h"

#include <array>
#include <string>
#include <vector>

// The texts of the soil import's preview grid: seven columns (layer number,
// soil type, location, depth, effective unit weight, undrained cohesion,
// friction angle); rows 0 and 1 the headings, row 2 the unit words, then two
// rows for each layer, its top and its bottom.
inline constexpr int SondrexPreviewColumns = 7;
inline constexpr int SondrexPreviewFixedRows = 3;
// The rows the grid holds at least (the fixed ones and one layer).
inline constexpr int SondrexPreviewMinRows = 5;

using TSondrexPreviewRow = std::array<std::string, SondrexPreviewColumns>;

const std::array<TSondrexPreviewRow, 2>& SondrexPreviewHeadings();
TSondrexPreviewRow SondrexUnitRow(const TSondrexSoilFile& file);
std::vector<TSondrexPreviewRow> SondrexLayerRows(const TSondrexSoilFile& file);

// A value as the preview shows it: at most three decimals ("0.###"), with
// the user's decimal separator.
std::string SondrexPreviewNumber(double value);
