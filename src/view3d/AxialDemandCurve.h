#pragma once

#include <string>
#include <utility>
#include <vector>

class TGroupData;
class TMainTables;
struct TResultState;

// A pile's axial load-displacement curve as the axial demand chart draws
// it: (axial load, pile-top displacement) points.
struct TAxialDemandCurve {
    std::vector<std::pair<double, double>> Points;
    // The pile has a curve: a user curve set within the rows of LDSetData1,
    // or a generated set within the generated curves read.
    bool Exists = false;
};

// The curve of the pile in row `row`: its user set of LDSetData1 when the
// model uses user curves (KAX 1) and the pile names one, else its generated
// set of GeneratedLD; the loads scaled by the pile's reduction factor of the
// axial load when RFAL is 1.
TAxialDemandCurve AxialDemandCurve(const TGroupData& model, const TMainTables& tables,
                                   const TResultState& r, int row);

// "No axial load-displacement curve for pile N".
std::string NoAxialDemandText(int pile);

// The bottom (load) and left (displacement) axis titles.
std::pair<std::string, std::string> AxialDemandTitles(const TGroupData& model);
