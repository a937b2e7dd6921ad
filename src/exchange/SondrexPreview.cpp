/*
 * Turns a soil file record into rows of text: fixed headings, a row of unit words and two rows for
 * each layer. The row builders share only the column order, so a column moved in one must be moved
 * in the others. Values stay in the file's own units, as nothing here converts them.
 */
#include "exchange/SondrexPreview.h"

#include "section/AxisLabelFormat.h"

const std::array<TSondrexPreviewRow, 2>& SondrexPreviewHeadings() {
    static const std::array<TSondrexPreviewRow, 2> headings = {{
        {"Layer", "              Soil", "    Location", "     Depth", "Effective Unit",
         "     Undrained", "     Friction"},
        {"Number", "              Type", "            ", "      ", "       Weight", "     Cohesion",
         "     Angle"},
    }};
    return headings;
}

TSondrexPreviewRow SondrexUnitRow(const TSondrexSoilFile& file) {
    return {"", "", "", "    " + file.DepthUnit, "  " + file.UnitWeightUnit,
            "   " + file.StrengthUnit, "   " + file.FrictionAngleUnit};
}

std::vector<TSondrexPreviewRow> SondrexLayerRows(const TSondrexSoilFile& file) {
    std::vector<TSondrexPreviewRow> rows;
    rows.reserve(file.Layers.size() * 2);
    int number = 0;
    for (const TSondrexLayer& layer : file.Layers) {
        ++number;
        for (int end = 0; end < 2; ++end) {
            // Each pass starts with seven empty texts, so a bottom row keeps its number and type
            // columns blank.
            TSondrexPreviewRow row;
            if (end == 0) {
                row[0] = std::to_string(number);
                // A code outside the criterion table shows as "Unknown" here.
                row[1] = SondrexCriterion(layer.Criterion).Name;
            }
            row[2] = end == 0 ? "Top" : "Bottom";
            row[3] = SondrexPreviewNumber(layer.Extent[end]);
            row[4] = SondrexPreviewNumber(layer.EffectiveUnitWeight[end]);
            row[5] = SondrexPreviewNumber(layer.UndrainedStrength[end]);
            row[6] = SondrexPreviewNumber(layer.FrictionAngle[end]);
            rows.push_back(row);
        }
    }
    return rows;
}

std::string SondrexPreviewNumber(double value) {
    return FormatAxisValue(value, "0.###");
}
