/*
 * Reads a soil block into staged layers and turns file units into the model's. The count line is
 * followed by one record a layer, which ReadLayer takes as a header line and then two passes, top
 * and bottom, of property line, conversion and, for user curves, the points. Values are taken from
 * the reader in file order, so the order of the calls is the layout of the file.
 */
#include "exchange/KorvanSoilBlock.h"

#include "exchange/KorvanInputReader.h"

#include <array>
#include <span>

namespace {

// As many layers as the model holds, as many points as a p-y curve holds.
constexpr int kMostLayers = 20;
constexpr int kLeastPoints = 2, kMostPoints = 50;

// Property columns: unit weight, strength, p-y modulus, the moduli and cone
// resistance (stresses), and the test or rock type.
constexpr int kUnitWeight = 0, kStrength = 1, kModulusK = 3;
constexpr int kStresses[] = {4, 9, 13, 14};
constexpr int kUserCurves = 18;

// The property columns each code's line holds, in order.
std::span<const int> PropertyColumns(int code) {
    // Each list is in the order of the values on the line, not of the columns: code 3 stores its
    // third value in column 5 and its fourth in column 3, so sorting a list would swap values.
    static constexpr int clay[] = {0, 1, 5};
    static constexpr int clayJ[] = {0, 1, 5, 6};
    static constexpr int clayK[] = {0, 1, 5, 3};
    static constexpr int sand[] = {0, 2, 3};
    static constexpr int weight[] = {0};
    static constexpr int weakRock[] = {0, 1, 4, 6, 5};
    static constexpr int strongRock[] = {0, 1};
    static constexpr int piedmont[] = {0, 7, 8, 9, 13, 14};
    static constexpr int massiveRock[] = {0, 1, 7, 11, 12, 13, 14};
    static constexpr int loess[] = {0, 9};
    static constexpr int silt[] = {0, 1, 2, 5, 3};
    static constexpr int subgrade[] = {0, 3};
    switch (code) {
    case 1:
    case 4:
        return clay;
    case 2:
        return clayJ;
    case 3:
    case 5:
        return clayK;
    case 6:
    case 7:
    case 8:
        return sand;
    case 9:
    case 10:
    case kUserCurves:
        return weight;
    case 11:
        return weakRock;
    case 12:
        return strongRock;
    case 13:
        return piedmont;
    case 14:
        return massiveRock;
    case 15:
        return loess;
    case 16:
        return silt;
    case 17:
        return subgrade;
    default:
        return {};
    }
}

// The enumerations among the property columns, read as integers.
bool IntegerColumn(int column) {
    return column == 7;
}

// Columns not read for the code are still 0 and stay 0, so the factors can be applied whatever the
// code. With US factors into an SI model the stress factor is 0.004448 / 0.0254 squared, about
// 6.895.
void Convert(std::array<double, 15>& values, int code, const TKorvanInputFactors& f) {
    const double stress = f.Force / (f.Length * f.Length);
    values[kUnitWeight] *= f.Force / (f.Depth * f.Depth * f.Depth);
    // Codes 11 and 12 give strength per square inch or metre, the others per square foot or metre.
    values[kStrength] *= code == 11 || code == 12 ? stress : f.Force / (f.Depth * f.Depth);
    values[kModulusK] *= f.Force / (f.Length * f.Length * f.Length);
    for (int column : kStresses)
        values[static_cast<std::size_t>(column)] *= stress;
}

void ReadPYCurve(TKorvanInputReader& in, int points, double depth, const TKorvanInputFactors& f,
                 std::vector<TStagedPYCurve>& curves) {
    TStagedPYCurve curve{depth, {}};
    for (int p = 0; p < points; ++p) {
        // Named locals fix the order of the two reads; as function arguments they could be
        // evaluated in either order.
        const double y = in.Value();
        const double resistance = in.Value();
        in.EndLine();
        curve.Points.emplace_back(y * f.Length, resistance * f.Force / f.Length);
    }
    curves.push_back(std::move(curve));
}

TStagedLayer ReadLayer(TKorvanInputReader& in, const TKorvanInputFactors& f,
                       std::vector<TStagedPYCurve>& curves) {
    TStagedLayer layer;
    const int code = in.Integer();
    layer.Top = in.Value() * f.Depth;
    layer.Bottom = in.Value() * f.Depth;
    in.EndLine();
    layer.SoilType = KorvanSoilType(code);
    // Without a known code the property lines have no layout to follow, so only the header is
    // taken and the properties stay 0.
    if (code < 1 || code > kUserCurves)
        return layer;
    for (int j = 0; j < 2; ++j) {
        std::array<double, 15>& values = layer.Properties[static_cast<std::size_t>(j)];
        for (int column : PropertyColumns(code))
            values[static_cast<std::size_t>(column)] =
                IntegerColumn(column) ? in.Integer() : in.Value();
        // The point count ends the property line, so it is read before EndLine and checked before
        // it drives the loop over the points.
        const int points = code == kUserCurves ? in.Integer() : 0;
        if (code == kUserCurves)
            in.CheckCount(points, kLeastPoints, kMostPoints, "points of a p-y curve");
        in.EndLine();
        Convert(values, code, f);
        if (code == kUserCurves)
            ReadPYCurve(in, points, j == 0 ? layer.Top : layer.Bottom, f, curves);
    }
    return layer;
}

} // namespace

int KorvanSoilType(int code) {
    switch (code) {
    case 1:
        return 1;
    case 2:
        return 2;
    case 3:
        return 4;
    case 4:
        return 5;
    case 5:
        return 6;
    case 6:
        return 7;
    case 7:
    case 8:
        return 8;
    default:
        // Codes 9 to 18 keep their number; below that 3 becomes 4, and 7 and 8 share 8.
        return code >= 9 && code <= kUserCurves ? code : 1;
    }
}

std::vector<TStagedLayer> ReadKorvanSoilBlock(TKorvanInputReader& in,
                                              const TKorvanInputFactors& factors,
                                              std::vector<TStagedPYCurve>& curves) {
    const int n = in.CountLine(kMostLayers, "soil layers");
    std::vector<TStagedLayer> layers;
    for (int i = 0; i < n; ++i)
        layers.push_back(ReadLayer(in, factors, curves));
    return layers;
}
