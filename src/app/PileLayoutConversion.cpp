/*
 * Turns the 2-D sub-group layout into a 3-D pile layout and back, each layout being a properties
 * table and a heads table matched by row. Towards 3-D, the sub-group pile counts are summed and
 * checked, both 3-D tables are sized, and each sub-group is spread out along Z. Towards 2-D, piles
 * with nearly the same Y are gathered under the first of them. The row writers work directly on
 * the main tables, which must be sized before they are called. A completed conversion stores the
 * new row count in the model.
 */
#include "app/PileLayoutConversion.h"

#include "model/GrpData.h"
#include "tables/MainTables.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

// PileGroup2D.
namespace Sub {
// These numbers must follow the column order of the table, since cells are reached by index alone.
constexpr int Connection = 0;
constexpr int Piles = 1;
constexpr int Property = 2;
constexpr int PyCurves = 3;
constexpr int AxialCurves = 4;
constexpr int RotationalSpring = 5;
constexpr int Spacing = 6;
constexpr int PMultiplier = 7;
constexpr int YMultiplier = 8;
constexpr int AxialReduction = 9;
constexpr int ReductionSet = 10;
} // namespace Sub

// PileGroup3D.
namespace Pile {
constexpr int ConnectionZ = 0;
constexpr int ConnectionY = 1;
constexpr int Property = 2;
constexpr int PyCurves = 3;
constexpr int AxialCurves = 4;
constexpr int TorqueCurves = 5;
constexpr int RotationalSpringZ = 6;
constexpr int RotationalSpringY = 7;
constexpr int PMultiplierY = 8;
constexpr int YMultiplierY = 9;
constexpr int PMultiplierZ = 10;
constexpr int YMultiplierZ = 11;
constexpr int AxialReduction = 12;
constexpr int ReductionSet = 13;
constexpr int ReductionSetZ = 14;
constexpr int Status = 15;
} // namespace Pile

// Pile2DXY.
namespace Head2D {
constexpr int X = 0;
constexpr int Y = 1;
constexpr int Batter = 2;
constexpr int Ground = 3;
} // namespace Head2D

// Pile3Dxyzt.
namespace Head3D {
constexpr int X = 0;
constexpr int Y = 1;
constexpr int Z = 2;
constexpr int Alpha = 3;
constexpr int Beta = 4;
constexpr int Theta = 5;
constexpr int Ground = 6;
} // namespace Head3D

// PileType, PileSect and Sections.
constexpr int kPropertySegments = 0;
constexpr int kSegmentSection = 2;
constexpr int kSegmentModulus = 3;
constexpr int kDiameter = 3;
constexpr int kInertiaZZ = 13;
constexpr int kPolarXX = 15;
constexpr int kGJ = 16;
constexpr int kTapered = 20;
constexpr int kInertiaZZ1 = 31;
constexpr int kPolarXX1 = 33;
constexpr int kGJ1 = 34;

// A vertical pile has Beta 90; the 2-D batter angle is measured from it.
constexpr double kVerticalBeta = 90.0;
// For a round section GJ is E I / (1 + v), so 0.8 corresponds to a Poisson ratio of 0.25.
constexpr double kTorsionFactor = 0.8;
// The polar moment of a round section is the sum of its two equal bending inertias.
constexpr double kPolarFactor = 2.0;
// The spacing of a sub-group without one, in diameters.
constexpr double kDefaultSpacingDiameters = 2.0;

bool IsRow(const TGridTable& table, int row) {
    // The lower bound matters for 1-based references: a reference of 0 arrives here as -1 and is
    // refused.
    return row >= 0 && row < table.RowCount();
}

double FloatOrZero(const TGridTable& table, int column, int row) {
    // Lets the head table be shorter than the layout; a missing head reads as zeros.
    return IsRow(table, row) ? table.GetFloatValue(column, row) : 0.0;
}

// A value derived only where none was entered: the round-pile formulas
// below are wrong for other shapes, whose entered values must stay.
void SetIfZero(TGridTable& sections, int column, int row, double value) {
    if (sections.GetFloatValue(column, row) == 0.0)
        sections.SetFloatValue(column, row, value);
}

// The torsion properties of a section from its bending ones, with the
// segment's Young modulus.
void SetTorsionFromBending(TGridTable& sections, int row, double young) {
    const double inertia = sections.GetFloatValue(kInertiaZZ, row);
    SetIfZero(sections, kPolarXX, row, kPolarFactor * inertia);
    // Once set to a non-zero value GJ stays, so a section shared by several segments keeps the
    // value from the first modulus that gave one.
    SetIfZero(sections, kGJ, row, kTorsionFactor * young * inertia);
    // A tapered section has a second set of properties, filled from its own inertia.
    if (sections.GetIntValue(kTapered, row) > 0) {
        const double inertia1 = sections.GetFloatValue(kInertiaZZ1, row);
        SetIfZero(sections, kPolarXX1, row, kPolarFactor * inertia1);
        SetIfZero(sections, kGJ1, row, kTorsionFactor * young * inertia1);
    }
}

// Sets the torsion properties of the sections of the 1-based pile property
// and returns the largest diameter among them (as stored, an L1 length).
double PrepareSections(int property) {
    TMainTables& t = MainTables();
    // The segments of a property are a table nested in its cell. With no such property the pointer
    // is null, the loop does not run and the diameter returned is 0.
    const TGridTable* segments = IsRow(*t.PileType, property - 1)
                                     ? t.PileType->GetDataValue(kPropertySegments, property - 1)
                                     : nullptr;
    double largest = 0.0;
    for (int segment = 0; segments && segment < segments->RowCount(); ++segment) {
        // Segments store 1-based section numbers; a number without a row in Sections is skipped.
        const int section = segments->GetIntValue(kSegmentSection, segment) - 1;
        if (!IsRow(*t.Sections, section))
            continue;
        largest = std::max(largest, t.Sections->GetFloatValue(kDiameter, section));
        SetTorsionFromBending(*t.Sections, section,
                              segments->GetFloatValue(kSegmentModulus, segment));
    }
    return largest;
}

// Twice the largest diameter, from the sections' L1 length (in or mm) to the
// coordinates' L2 length (ft or m).
double DefaultSpacing(const TGroupData& model, double largestDiameter) {
    // A largest diameter of 24 in is 2 ft, which gives a spacing of 4 ft.
    return kDefaultSpacingDiameters * model.ReAdjustDepth(model.AdjustDim(largestDiameter));
}

// Fills row pile of both 3-D tables from sub-group row sub, with the head at the given z. The 2-D
// layout has one value where the 3-D one has a Y and a Z value, so connection, spring, multipliers
// and reduction set are written to both.
void WritePile(int sub, int pile, double z) {
    TMainTables& t = MainTables();
    const TGridTable& subs = *t.PileGroup2D;
    const TGridTable& heads2D = *t.Pile2DXY;
    TGridTable& piles = *t.PileGroup3D;
    TGridTable& heads = *t.Pile3Dxyzt;
    const int connection = subs.GetIntValue(Sub::Connection, sub);
    piles.SetIntValue(Pile::ConnectionZ, pile, connection);
    piles.SetIntValue(Pile::ConnectionY, pile, connection);
    piles.SetIntValue(Pile::Property, pile, subs.GetIntValue(Sub::Property, sub));
    piles.SetIntValue(Pile::PyCurves, pile, subs.GetIntValue(Sub::PyCurves, sub));
    piles.SetIntValue(Pile::AxialCurves, pile, subs.GetIntValue(Sub::AxialCurves, sub));
    // The 2-D layout has no torque curves, so any number left in a reused row is cleared.
    piles.SetIntValue(Pile::TorqueCurves, pile, 0);
    piles.SetIntValue(Pile::ReductionSet, pile, subs.GetIntValue(Sub::ReductionSet, sub));
    piles.SetIntValue(Pile::ReductionSetZ, pile, subs.GetIntValue(Sub::ReductionSet, sub));
    const double spring = subs.GetFloatValue(Sub::RotationalSpring, sub);
    piles.SetFloatValue(Pile::RotationalSpringZ, pile, spring);
    piles.SetFloatValue(Pile::RotationalSpringY, pile, spring);
    piles.SetFloatValue(Pile::PMultiplierY, pile, subs.GetFloatValue(Sub::PMultiplier, sub));
    piles.SetFloatValue(Pile::PMultiplierZ, pile, subs.GetFloatValue(Sub::PMultiplier, sub));
    piles.SetFloatValue(Pile::YMultiplierY, pile, subs.GetFloatValue(Sub::YMultiplier, sub));
    piles.SetFloatValue(Pile::YMultiplierZ, pile, subs.GetFloatValue(Sub::YMultiplier, sub));
    piles.SetFloatValue(Pile::AxialReduction, pile, subs.GetFloatValue(Sub::AxialReduction, sub));
    piles.SetIntValue(Pile::Status, pile, 0);

    heads.SetFloatValue(Head3D::X, pile, FloatOrZero(heads2D, Head2D::X, sub));
    heads.SetFloatValue(Head3D::Y, pile, FloatOrZero(heads2D, Head2D::Y, sub));
    heads.SetFloatValue(Head3D::Z, pile, z);
    heads.SetFloatValue(Head3D::Alpha, pile, 0.0);
    // A batter of 10 becomes Beta 80; WriteSubGroup applies the same subtraction to get 10 back.
    heads.SetFloatValue(Head3D::Beta, pile,
                        kVerticalBeta - FloatOrZero(heads2D, Head2D::Batter, sub));
    heads.SetFloatValue(Head3D::Theta, pile, 0.0);
    heads.SetFloatValue(Head3D::Ground, pile, FloatOrZero(heads2D, Head2D::Ground, sub));
}

// Sub-group row sub of the 2-D layout from the 3-D pile pile.
void WriteSubGroup(int sub, int pile) {
    // Only one direction fits in a sub-group: connection and spring come from the Z columns, the
    // multipliers from the Y columns. The other direction's values, the torque curves, Alpha and
    // Theta are not carried over. The pile count and spacing are left to Convert3Dto2D, which
    // knows them once the group is complete.
    TMainTables& t = MainTables();
    const TGridTable& piles = *t.PileGroup3D;
    const TGridTable& heads = *t.Pile3Dxyzt;
    TGridTable& subs = *t.PileGroup2D;
    TGridTable& heads2D = *t.Pile2DXY;
    subs.SetIntValue(Sub::Connection, sub, piles.GetIntValue(Pile::ConnectionZ, pile));
    subs.SetIntValue(Sub::Property, sub, piles.GetIntValue(Pile::Property, pile));
    subs.SetIntValue(Sub::PyCurves, sub, piles.GetIntValue(Pile::PyCurves, pile));
    subs.SetIntValue(Sub::AxialCurves, sub, piles.GetIntValue(Pile::AxialCurves, pile));
    subs.SetIntValue(Sub::ReductionSet, sub, piles.GetIntValue(Pile::ReductionSet, pile));
    subs.SetFloatValue(Sub::RotationalSpring, sub,
                       piles.GetFloatValue(Pile::RotationalSpringZ, pile));
    subs.SetFloatValue(Sub::PMultiplier, sub, piles.GetFloatValue(Pile::PMultiplierY, pile));
    subs.SetFloatValue(Sub::YMultiplier, sub, piles.GetFloatValue(Pile::YMultiplierY, pile));
    subs.SetFloatValue(Sub::AxialReduction, sub, piles.GetFloatValue(Pile::AxialReduction, pile));

    heads2D.SetFloatValue(Head2D::X, sub, heads.GetFloatValue(Head3D::X, pile));
    heads2D.SetFloatValue(Head2D::Y, sub, heads.GetFloatValue(Head3D::Y, pile));
    heads2D.SetFloatValue(Head2D::Batter, sub,
                          kVerticalBeta - heads.GetFloatValue(Head3D::Beta, pile));
    heads2D.SetFloatValue(Head2D::Ground, sub, heads.GetFloatValue(Head3D::Ground, pile));
}

} // namespace

void Convert2Dto3D() {
    if (!GroupData)
        return;
    TMainTables& t = MainTables();
    const TGridTable& subs = *t.PileGroup2D;
    // Without sub-groups the 3-D tables stay as they are.
    if (subs.RowCount() == 0)
        return;
    // Summed in a wider type so that large counts cannot overflow before the limit is tested;
    // negative counts add nothing.
    long long total = 0;
    for (int sub = 0; sub < subs.RowCount(); ++sub)
        total += std::max(subs.GetIntValue(Sub::Piles, sub), 0);
    // Tested before either table is resized, so the exception leaves both layouts unchanged. A
    // limit of 0 or less means no limit.
    const int most = t.PileGroup3D->MaxRows();
    if (most > 0 && total > most)
        throw ELayoutConversionError("The 3-D layout holds at most " + std::to_string(most) +
                                     " piles; the sub-groups have " + std::to_string(total) + ".");
    t.PileGroup3D->SetRowCount(static_cast<int>(total));
    t.Pile3Dxyzt->SetRowCount(static_cast<int>(total));
    int pile = 0;
    for (int sub = 0; sub < subs.RowCount(); ++sub) {
        // Called even when a spacing is given, because it also fills the torsion properties that
        // the 3-D model uses.
        const double largestDiameter = PrepareSections(subs.GetIntValue(Sub::Property, sub));
        const double given = subs.GetFloatValue(Sub::Spacing, sub);
        // Exactly 0 stands for no spacing entered.
        const double spacing = given != 0.0 ? given : DefaultSpacing(*GroupData, largestDiameter);
        const int count = std::max(subs.GetIntValue(Sub::Piles, sub), 0);
        // Centres the sub-group on Z = 0: three piles at spacing 4 start at -4 and stand at -4, 0
        // and 4, and a single pile stands at 0.
        const double first = -spacing * (count - 1) / 2.0;
        for (int k = 0; k < count; ++k)
            WritePile(sub, pile++, first + k * spacing);
    }
    GroupData->NPILEST = static_cast<int>(total);
}

void Convert3Dto2D() {
    if (!GroupData)
        return;
    TMainTables& t = MainTables();
    const TGridTable& heads = *t.Pile3Dxyzt;
    // Only piles with a head can be placed in a sub-group.
    const int piles = std::min(t.PileGroup3D->RowCount(), heads.RowCount());
    if (piles == 0)
        return;
    // The comparison below is strict, so a tolerance of 0 puts each pile in a sub-group of its
    // own.
    const double tolerance = GroupData->TOLFD;
    std::vector<bool> grouped(piles, false);
    int subs = 0;
    for (int first = 0; first < piles; ++first) {
        if (grouped[first])
            continue;
        grouped[first] = true;
        // The tables grow by one row per sub-group. The first pass sets them to one row, which
        // drops further rows of an earlier layout.
        t.PileGroup2D->SetRowCount(subs + 1);
        t.Pile2DXY->SetRowCount(subs + 1);
        WriteSubGroup(subs, first);
        // Piles are compared with the first pile of the group, not with their neighbour: with
        // tolerance 0.5, Y values 0, 0.4 and 0.8 give one group of the first two and another for
        // 0.8.
        const double y = heads.GetFloatValue(Head3D::Y, first);
        double lowest = heads.GetFloatValue(Head3D::Z, first);
        double highest = lowest;
        int count = 1;
        // A pile already in an earlier sub-group stays there.
        for (int other = first + 1; other < piles; ++other) {
            if (grouped[other] || std::fabs(heads.GetFloatValue(Head3D::Y, other) - y) >= tolerance)
                continue;
            grouped[other] = true;
            ++count;
            lowest = std::min(lowest, heads.GetFloatValue(Head3D::Z, other));
            highest = std::max(highest, heads.GetFloatValue(Head3D::Z, other));
        }
        t.PileGroup2D->SetIntValue(Sub::Piles, subs, count);
        // The mean spacing, whatever the order of the rows: Z values 0, 3 and 8 give 8 / 2 = 4, so
        // uneven gaps are evened out. A single pile stores 0, which avoids dividing by zero and
        // which Convert2Dto3D reads as no spacing entered.
        t.PileGroup2D->SetFloatValue(Sub::Spacing, subs,
                                     count == 1 ? 0.0 : (highest - lowest) / (count - 1));
        ++subs;
    }
    GroupData->NPILESG = subs;
}
