/*
 * Looks up strand diameters, areas and strengths in fixed tables held in inch units. The getters
 * resolve their indices through Type or Size, which return null for an index out of range, and
 * each getter turns that into 0. Conversion to metric happens only on the way out, so the tables
 * need one set of numbers.
 */
#include "exchange/KorvanStrandCatalogue.h"

#include <array>
#include <span>

namespace {

struct TStrandSize {
    double Diameter; // in
    double Area;     // in^2
};

struct TStrandType {
    double Fu; // psi
    std::span<const TStrandSize> Sizes;
};

constexpr TStrandSize kGrade250[] = {{0.34, 0.058},   {0.25, 0.036}, {0.3125, 0.058}, {0.375, 0.08},
                                     {0.4375, 0.108}, {0.5, 0.144},  {0.6, 0.216}};
// The position in the list is the size index, so the order must stay: the two 0.5 in entries,
// indexes 4 and 5, differ only in area (0.153 and 0.167).
constexpr TStrandSize kGrade270[] = {{0.34, 0.058}, {0.375, 0.085},  {0.4375, 0.115}, {0.5, 0.153},
                                     {0.5, 0.167},  {0.5625, 0.192}, {0.6, 0.217},    {0.7, 0.294}};
constexpr TStrandSize kGrade300[] = {
    {0.375, 0.085}, {0.438, 0.115}, {0.5, 0.153}, {0.5, 0.167}, {0.6, 0.217}};
constexpr TStrandSize kSmoothBars[] = {{0.75, 0.442},  {0.875, 0.601}, {1.0, 0.785},
                                       {1.125, 0.994}, {1.25, 1.227},  {1.375, 1.485}};
constexpr TStrandSize kDeformed150[] = {{1.0, 0.85}, {1.25, 1.25}};
constexpr TStrandSize kDeformed157[] = {{0.625, 0.28}};
constexpr TStrandSize kDeformed160[] = {{1.0, 0.85}, {1.25, 1.25}, {1.375, 1.58}};

// Gr. 250, 270 and 300 low relaxation strands; smooth bars of 145 and 160
// ksi; deformed bars of 150, 157 and 160 ksi.
constexpr std::array<TStrandType, 8> kTypes = {{{250000, kGrade250},
                                                {270000, kGrade270},
                                                {300000, kGrade300},
                                                {145000, kSmoothBars},
                                                {160000, kSmoothBars},
                                                {150000, kDeformed150},
                                                {157000, kDeformed157},
                                                {160000, kDeformed160}}};

constexpr double kMillimetresPerInch = 25.4;
constexpr double kKilopascalsPerPsi = 6.89475861501124;

const TStrandType* Type(int index) {
    if (index < 1 || index > static_cast<int>(kTypes.size()))
        return nullptr;
    return &kTypes[static_cast<std::size_t>(index - 1)];
}

const TStrandSize* Size(int index, int indx) {
    const TStrandType* type = Type(index);
    // The null test must come first, since the size limit is read through type.
    if (!type || indx < 1 || indx > static_cast<int>(type->Sizes.size()))
        return nullptr;
    // Type 1, size 3 reaches entry 2 of kGrade250: 0.3125 in, or 7.9375 mm.
    return &type->Sizes[static_cast<std::size_t>(indx - 1)];
}

bool Metric(const std::string& ss2) {
    return ss2 == "SI";
}

} // namespace

double GetDiamStrand(int index, int indx, const std::string& ss2) {
    const TStrandSize* size = Size(index, indx);
    if (!size)
        return 0;
    return Metric(ss2) ? size->Diameter * kMillimetresPerInch : size->Diameter;
}

double GetAreaStrand(int index, int indx, const std::string& ss2) {
    const TStrandSize* size = Size(index, indx);
    if (!size)
        return 0;
    // An area takes the length factor twice: 0.153 in^2 becomes about 98.7 mm^2.
    return Metric(ss2) ? size->Area * kMillimetresPerInch * kMillimetresPerInch : size->Area;
}

double GetFuStrand(int index, const std::string& ss2) {
    const TStrandType* type = Type(index);
    if (!type)
        return 0;
    // The type alone decides fu: type 2 gives 270000 psi, or about 1861585 kPa.
    return Metric(ss2) ? type->Fu * kKilopascalsPerPsi : type->Fu;
}
