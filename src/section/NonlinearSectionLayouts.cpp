// Bar, strand and thrust layouts of the nonlinear section editor: the working
// arrays generated from the count, size and layout controls, and the grids
// and steel percentage that show them. Positions are about the centre of the
// section, x along the width, y along the height.
#include "section/NonlinearSection.h"

#include "platform/Numbers.h"
#include "section/ThrustLists.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

using E = TSectionEntry;

namespace {

constexpr double kPi = 3.141592653589793;
// Coordinates closer to 0 than this are made exactly 0.
constexpr double kTiny = 1e-14;

double Tidy(double coordinate) {
    return std::fabs(coordinate) < kTiny ? 0.0 : coordinate;
}

// The leading entries of every array stay; new entries are zero.
template <typename... TArrays> void ResizeAll(int count, TArrays&... arrays) {
    (arrays.resize(count), ...);
}

// n positions on a circle of diameter d, the first on +x, counter-clockwise.
std::vector<TOutlinePoint> CircularPositions(int n, double d) {
    std::vector<TOutlinePoint> points;
    for (int k = 0; k < n; ++k) {
        const double angle = k * 2 * kPi / n;
        points.push_back({d * std::cos(angle) / 2, d * std::sin(angle) / 2});
    }
    return points;
}

// ny rows over a height h, the first and the last with nx positions over a
// width m, the inner ones with the two outer positions only; row by row from
// the lowest, within a row from the most negative x. A single row or column
// lies at 0.
std::vector<TOutlinePoint> PerimeterPositions(int nx, int ny, double m, double h) {
    std::vector<TOutlinePoint> points;
    if (nx <= 0 || ny <= 0)
        return points;
    auto at = [](int i, int n, double extent) {
        return n == 1 ? 0.0 : -extent / 2 + i * extent / (n - 1);
    };
    for (int r = 0; r < ny; ++r) {
        const double y = at(r, ny, h);
        if (r == 0 || r == ny - 1) {
            for (int j = 0; j < nx; ++j)
                points.push_back({at(j, nx, m), y});
        } else if (nx == 1) {
            points.push_back({0.0, y});
        } else {
            points.push_back({-m / 2, y});
            points.push_back({m / 2, y});
        }
    }
    return points;
}

// The rectangular layout's count: the perimeter of an nx by ny grid.
int PerimeterCount(int nx, int ny) {
    if (nx < 2 || ny < 2)
        return nx * ny;
    return 2 * (nx + ny - 2);
}

// Places the items and gives each the chosen size.
void Place(const std::vector<TOutlinePoint>& points, int size, double area, double diam,
           std::vector<int>& index, std::vector<double>& areas, std::vector<double>& diams,
           std::vector<double>& x, std::vector<double>& y) {
    for (std::size_t i = 0; i < x.size() && i < points.size(); ++i) {
        x[i] = Tidy(points[i].X);
        y[i] = Tidy(points[i].Y);
    }
    for (std::size_t i = 0; i < x.size(); ++i) {
        index[i] = size;
        areas[i] = area;
        diams[i] = diam;
    }
}

std::string GeneralText(double value) {
    return FloatToTextGeneral(value, 15, UserNumberFormat().DecimalSeparator);
}

// Fixed notation with 2 decimals of the value taken to 5 significant digits.
std::string FixedTwoDecimals(double value) {
    char rounded[32];
    std::snprintf(rounded, sizeof rounded, "%.4e", value);
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", std::strtod(rounded, nullptr));
    return ToUserDecimal(text);
}

} // namespace

// ---- Counts ----

int TNonlinearSection::GetNReinf() const {
    if (Choices.ReinfLayout == blRectangular)
        return PerimeterCount(RoundCount(Entry(E::NumberReinfXEdt)),
                              RoundCount(Entry(E::NumberReinfYEdt)));
    return RoundCount(Entry(E::NumberReinfEdt));
}

int TNonlinearSection::GetNStrand() const {
    if (Choices.StrandLayout == blRectangular) {
        const int n = RoundCount(Entry(E::NumberStrandSideEdt));
        return n > 1 ? 4 * n - 4 : n * n;
    }
    return RoundCount(Entry(E::NumberStrandEdt));
}

void TNonlinearSection::SetNReinf() {
    if (Choices.ReinfLayout == blRectangular)
        WriteEntry(E::NumberReinfEdt, GetNReinf());
}

// ---- Grid rows ----

namespace {

void SetNumberedRows(TTextGrid& grid, int count) {
    grid.SetRowCount(count + 1);
    for (int row = 1; row <= count; ++row) {
        grid.SetCell(0, row, std::to_string(row));
        for (int col = 1; col < grid.ColCount(); ++col)
            if (grid.Cell(col, row).empty())
                grid.SetCell(col, row, "0");
    }
}

} // namespace

void TNonlinearSection::SetReinfBtnClick() {
    if (Entry(E::NumberReinfEdt) >= 0)
        SetNumberedRows(ReinfGrid, GetNReinf());
}

void TNonlinearSection::SetStrandBtnClick() {
    if (Entry(E::NumberStrandEdt) >= 0)
        SetNumberedRows(StrandGrid, GetNStrand());
}

void TNonlinearSection::SetThrustBtnClick() {
    if (Entry(E::NumberThrustEdt) >= 0)
        SetNumberedRows(ThrustGrid, RoundCount(Entry(E::NumberThrustEdt)));
}

// ---- Bars and strands ----

double TNonlinearSection::ReferenceDiameter() const {
    switch (isection) {
    case nkRectangularConcrete:
        return std::min(widthd, heightd);
    case nkRoundConcrete:
    case nkRoundCased:
    case nkRoundPrestressed:
        return diameter;
    case nkSquarePrestressed:
    case nkOctagonalPrestressed:
        return widthd;
    default:
        return 0;
    }
}

void TNonlinearSection::UpdateReinfCoords() {
    const int n = GetNReinf();
    ResizeAll(n, indexreinf, areabreinf, diambreinf, coordxreinf, coordyreinf);
    const int layout = Choices.ReinfLayout;
    if (layout == blManual)
        return;
    const int size = Choices.DiamReinfCombo;
    const double d = GetDiamReinf(size);
    const double c = Entry(E::CoverReinfEdt);
    std::vector<TOutlinePoint> points;
    if (layout == blRectangular) {
        double m, h;
        if (isection == nkRectangularConcrete) {
            m = widthd - d - 2 * c;
            h = heightd - d - 2 * c;
        } else { // the square inscribed in the bar circle
            m = h = (ReferenceDiameter() - d - 2 * c) * std::sqrt(2.0) / 2;
        }
        points = PerimeterPositions(RoundCount(Entry(E::NumberReinfXEdt)),
                                    RoundCount(Entry(E::NumberReinfYEdt)), m, h);
    } else {
        points = CircularPositions(n, ReferenceDiameter() - d - 2 * c);
    }
    Place(points, size, GetAreaReinf(size), d, indexreinf, areabreinf, diambreinf, coordxreinf,
          coordyreinf);
}

void TNonlinearSection::UpdateStrandCoords() {
    const int n = GetNStrand();
    ResizeAll(n, indexstrand, areabstrand, diambstrand, coordxstrand, coordystrand);
    const int layout = Choices.StrandLayout;
    if (layout == blManual)
        return;
    const int type = Choices.StrandTypeCombo;
    const int size = Choices.DiamStrandCombo;
    const double d = GetDiamStrand(type, size);
    const double c = Entry(E::CoverStrandEdt);
    std::vector<TOutlinePoint> points;
    if (layout == blRectangular) {
        // Round sections: the square inscribed in the strand circle.
        const double s = isection == nkRoundPrestressed
                             ? (ReferenceDiameter() - d - 2 * c) * std::sqrt(2.0) / 2
                             : widthd - d - 2 * c;
        const int side = RoundCount(Entry(E::NumberStrandSideEdt));
        points = PerimeterPositions(side, side, s, s);
    } else {
        points = CircularPositions(n, ReferenceDiameter() - d - 2 * c);
    }
    Place(points, size, GetAreaStrand(type, size), d, indexstrand, areabstrand, diambstrand,
          coordxstrand, coordystrand);
}

void TNonlinearSection::WritePositionRows(TTextGrid& grid, const std::vector<double>& x,
                                          const std::vector<double>& y) const {
    for (int i = 0; i < static_cast<int>(x.size()) && i + 1 < grid.RowCount(); ++i) {
        grid.SetCell(0, i + 1, std::to_string(i + 1));
        grid.SetCell(1, i + 1, GeneralText(x[i]));
        grid.SetCell(2, i + 1, GeneralText(y[i]));
    }
}

void TNonlinearSection::UpdateReinfGrid() {
    WritePositionRows(ReinfGrid, coordxreinf, coordyreinf);
    SteelPercentageText = PercentageOfSteel();
}

void TNonlinearSection::UpdateStrandGrid() {
    WritePositionRows(StrandGrid, coordxstrand, coordystrand);
}

std::string TNonlinearSection::PercentageOfSteel() const {
    double bars = 0;
    for (double area : areabreinf)
        bars += area;
    double concrete = 0;
    if (isection == nkRectangularConcrete)
        concrete = widthd * heightd;
    else if (isection == nkRoundConcrete || isection == nkRoundCased)
        concrete = diameter > 0 ? kPi * diameter * diameter / 4 : 0;
    const double percentage = concrete > 0 ? bars / concrete * 100 : 0;
    return "Percentage of Steel =" + FixedTwoDecimals(percentage) + " %";
}

// ---- Thrusts ----

void TNonlinearSection::UpdateThrustValues() {
    const int mode = Choices.ThrustMode;
    const bool zero = Choices.ThrustZeroValueBtn;
    int n = RoundCount(Entry(E::NumberThrustEdt));
    std::vector<double> generated;
    if (mode != tmManual) {
        generated = GenerateThrusts(n, Entry(E::CompressionEdt), Entry(E::TensionEdt),
                                    mode == tmCapacity, zero);
        if (static_cast<int>(generated.size()) != n) {
            n = static_cast<int>(generated.size());
            WriteEntry(E::NumberThrustEdt, n);
        }
    }
    ResizeAll(n, thrusts, moments, kodethrust, maxcomp);
    if (mode != tmManual)
        thrusts = generated;
}

void TNonlinearSection::WriteThrustRows() {
    const int n = RoundCount(Entry(E::NumberThrustEdt));
    for (int i = 0; i < n && i < static_cast<int>(thrusts.size()) && i + 1 < ThrustGrid.RowCount();
         ++i) {
        ThrustGrid.SetCell(0, i + 1, std::to_string(i + 1));
        ThrustGrid.SetCell(1, i + 1, GeneralText(thrusts[i]));
    }
}

void TNonlinearSection::UpdateThrustGrid() {
    WriteThrustRows();
}
