#include "exchange/KorvanSoilBlock.h"

#include "exchange/KorvanInputReader.h"

#include <array>

namespace {

// As many layers as the model holds, as many points as a p-y curve holds.
constexpr int kMostLayers = 20;
constexpr int kLeastPoints = 2, kMostPoints = 50;

// Property columns: unit weight, strength, p-y modulus, residual strength,
// the moduli and cone resistance (stresses), and the test or rock type.
constexpr int kUnitWeight = 0, kStrength = 1, kModulusK = 3, kResidualStrength = 10;
constexpr int kStresses[] = {4, 9, 13, 14};
// Weak rock and vuggy limestone give their strength as a stress in every
// version; every other strength is a soil strength.
constexpr int kWeakRock = 11, kVuggyLimestone = 12;

// The enumerations among the property columns, read as integers.
bool IntegerColumn(int column) {
    return column == 7;
}

void Convert(std::array<double, 15>& values, int soilType, const TKorvanInputFactors& f) {
    const double stress = f.Force / (f.Length * f.Length);
    const double soilStrength = f.Force / (f.Depth * f.Depth);
    const bool rock = soilType == kWeakRock || soilType == kVuggyLimestone;
    values[kUnitWeight] *= f.Force / (f.Depth * f.Depth * f.Depth);
    values[kStrength] *= rock ? stress : soilStrength;
    values[kModulusK] *= f.Force / (f.Length * f.Length * f.Length);
    values[kResidualStrength] *= soilStrength;
    for (int column : kStresses)
        values[static_cast<std::size_t>(column)] *= stress;
}

void ReadPYCurve(TKorvanInputReader& in, int points, double depth, const TKorvanInputFactors& f,
                 std::vector<TStagedPYCurve>& curves) {
    TStagedPYCurve curve{depth, {}};
    for (int p = 0; p < points; ++p) {
        const double y = in.Value();
        const double resistance = in.Value();
        in.EndLine();
        curve.Points.emplace_back(y * f.Length, resistance * f.Force / f.Length);
    }
    curves.push_back(std::move(curve));
}

TStagedLayer ReadLayer(TKorvanInputReader& in, const TKorvanInputFactors& f,
                       const TKorvanInputVersion& version, std::vector<TStagedPYCurve>& curves) {
    TStagedLayer layer;
    const int fileCode = in.Integer();
    layer.Top = in.Value() * f.Depth;
    layer.Bottom = in.Value() * f.Depth;
    in.EndLine();
    const TKorvanSoilCode* code = FindSoilCode(version, fileCode);
    if (!code)
        return layer;
    layer.SoilType = code->SoilType;
    const bool userCurves = code->SoilType == kUserPYSoilType;
    for (int j = 0; j < 2; ++j) {
        // Every value the line does not give stays 0.
        std::array<double, 15>& values = layer.Properties[static_cast<std::size_t>(j)];
        for (int column : code->Columns)
            values[static_cast<std::size_t>(column)] =
                IntegerColumn(column) ? in.Integer() : in.Value();
        const int points = userCurves ? in.Integer() : 0;
        if (userCurves)
            in.CheckCount(points, kLeastPoints, kMostPoints, "points of a p-y curve");
        in.EndLine();
        Convert(values, code->SoilType, f);
        if (userCurves)
            ReadPYCurve(in, points, j == 0 ? layer.Top : layer.Bottom, f, curves);
    }
    return layer;
}

} // namespace

std::vector<TStagedLayer> ReadKorvanSoilBlock(TKorvanInputReader& in,
                                              const TKorvanInputFactors& factors,
                                              const TKorvanInputVersion& version,
                                              std::vector<TStagedPYCurve>& curves) {
    const int n = in.CountLine(kMostLayers, "soil layers");
    std::vector<TStagedLayer> layers;
    for (int i = 0; i < n; ++i)
        layers.push_back(ReadLayer(in, factors, version, curves));
    return layers;
}
