/*
 * Fills the model's tables from a template: pile rows and heads, a pile section and property, and
 * for a flexible cap its grid lines, properties and mesh. NewFromTemplate first works out the rows
 * needed and leaves the model unchanged when a table cannot hold them; then it sets the units,
 * lays out the piles, builds the cap and adds the pile's section last. NewPileCapFromTemplate does
 * the cap's part alone. Section and property numbers stored in cells count from 1, so each is its
 * table row plus one.
 */
#include "app/ModelTemplate.h"

#include "app/ModelQueries.h"
#include "cap/CapModel.h"
#include "model/GrpData.h"
#include "model/MainServices.h"
#include "model/SectionParams.h"
#include "platform/Messages.h"
#include "tables/MainTables.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

// Sections.
namespace sec {
constexpr int Index = 0, Type = 1, Name = 2, Diameter = 3, Width = 5, Depth = 6, Shear = 11,
              Area = 12, Izz = 13, Iyy = 14, Polar = 15, GJ = 16, Young = 38, Perimeter = 49,
              PoissonIndex = 56, Poisson = 57;
}
// PileType and its segments (PileSect).
constexpr int kSegments = 0, kTotalLength = 2, kInstallation = 3;
constexpr int kSegTop = 0, kSegBottom = 1, kSegSection = 2, kSegYoung = 3;
// PlateSectionProps.
constexpr int kPlateYoung = 0, kPlatePoisson = 1, kPlateThickness = 2, kPlateThin = 3;
// Pile layouts.
constexpr int kFixed = 2;
constexpr int kDrivenPiles = 1;

// The nearest whole number, halves away from zero: 2.9999 gives 3, where a plain cast would give
// 2.
int Rounded(double value) {
    return static_cast<int>(std::lround(value));
}

// An L1 length (inches, millimetres) in L2 (feet, metres).
double ToL2(double lengthL1) {
    // 30 inches give 2.5 feet; 1500 millimetres give 1.5 metres.
    return lengthL1 / (GroupData->SIUnits() ? 1000.0 : 12.0);
}

// G x J in the units of the table: J from mm^4 to m^4 against G in kN/m^2.
double TorsionalStiffness(double G, double J) {
    // One m^4 is 10^12 mm^4, hence the divisor; English values are multiplied as they are.
    return GroupData->SIUnits() ? G * J / 1.0e12 : G * J;
}

void SetElasticProperties(TGridTable& s, int row, double E, double v, double area, double izz,
                          double iyy, double polar, double perimeter) {
    // The isotropic relation G = E / (2 (1 + v)): E = 3600 and v = 0.2 give 1500.
    const double G = E / 2.0 / (v + 1.0);
    s.SetFloatValue(sec::Poisson, row, v);
    s.SetFloatValue(sec::Shear, row, G);
    s.SetFloatValue(sec::Area, row, area);
    s.SetFloatValue(sec::Izz, row, izz);
    s.SetFloatValue(sec::Iyy, row, iyy);
    s.SetFloatValue(sec::Polar, row, polar);
    s.SetFloatValue(sec::GJ, row, TorsionalStiffness(G, polar));
    s.SetFloatValue(sec::Perimeter, row, perimeter);
}

// What a template adds to the tables of sections, pile properties and plate
// properties: the rows each must then hold.
struct TNewRows {
    // Totals after the template is applied, not increments: a model with 4 pile properties that
    // gets one more needs 5. 0 means that no rows are asked for.
    int Sections = 0;
    int PileProperties = 0;
    int PlateProperties = 0;
    int Piles = 0;
};

bool Fits(const TGridTable& table, int rows) {
    if (rows <= table.MaxRows())
        return true;
    ShowError("The template needs " + std::to_string(rows) + " rows of the table \"" +
              table.Caption() + "\", which holds at most " + std::to_string(table.MaxRows()) +
              ".");
    return false;
}

bool RowsFit(const TNewRows& rows, bool twoD) {
    const TMainTables& t = MainTables();
    // The chain stops at the first table that is too small, so the user sees one message even when
    // several would overflow.
    return Fits(*t.Sections, rows.Sections) && Fits(*t.PileType, rows.PileProperties) &&
           Fits(*t.PlateSectionProps, rows.PlateProperties) &&
           Fits(twoD ? *t.PileGroup2D : *t.PileGroup3D, rows.Piles);
}

// The rows of a cap template: a new plate property, a new beam section.
void CapRows(const TCapTemplate& cap, TNewRows& rows) {
    // With NPLATEPR at 3 and no property chosen, 4 rows are needed; a new model starts over with
    // 1. CapProperties makes the same choice when it adds the row, and the two must agree or rows
    // would be added unchecked.
    if (cap.AddPlates && (cap.NewModel || cap.PropertyPlateType == 0))
        rows.PlateProperties = cap.NewModel ? 1 : GroupData->NPLATEPR + 1;
    if (cap.AddBeams && (cap.NewModel || cap.PropertyBeamType == 0))
        rows.Sections = cap.NewModel ? 1 : GroupData->NSECTPR + 1;
}

// What the cap's properties give the mesh: plate material, beam section,
// plate thickness and beam depth (L2).
struct TCapProperties {
    // Both numbers stay 1 when the cap has no plates or no beams, as GenerFEM is passed them in
    // either case.
    int PlateMaterial = 1;
    int BeamSection = 1;
    double PlateThickness = 0.0;
    double BeamDepth = 0.0;
};

int NewPlateProperty(const TCapTemplate& cap) {
    TGroupData& m = *GroupData;
    m.NPLATEPR = cap.NewModel ? 1 : m.NPLATEPR + 1;
    TGridTable& plates = *MainTables().PlateSectionProps;
    // The table must have the new row before its cells are written.
    plates.SetRowCount(m.NPLATEPR);
    const int row = m.NPLATEPR - 1;
    plates.SetFloatValue(kPlateYoung, row, cap.PlateYoung);
    plates.SetFloatValue(kPlatePoisson, row, cap.PlatePoisson);
    plates.SetFloatValue(kPlateThickness, row, cap.PlateThickness);
    plates.SetIntValue(kPlateThin, row, cap.ThinPlate ? 2 : 1);
    return m.NPLATEPR;
}

// The new beam section's row and its depth (L1).
int NewBeamSection(const TCapTemplate& cap, double& depth) {
    TGroupData& m = *GroupData;
    m.NSECTPR = cap.NewModel ? 1 : m.NSECTPR + 1;
    TGridTable& s = *MainTables().Sections;
    s.SetRowCount(m.NSECTPR);
    const int row = m.NSECTPR - 1;
    s.SetIntValue(sec::Index, row, 1);
    s.SetFloatValue(sec::Young, row, cap.BeamYoung);
    s.SetIntValue(sec::PoissonIndex, row, 1);
    if (cap.CircularBeam) {
        s.SetIntValue(sec::Type, row, 1);
        s.SetStringValue(sec::Name, row, "CIRC");
        SetCircularSection(row, cap.BeamWidth, cap.BeamYoung, cap.BeamPoisson);
        // A circular beam has its diameter in BeamWidth, and that is also its depth.
        depth = cap.BeamWidth;
    } else {
        s.SetIntValue(sec::Type, row, 2);
        s.SetStringValue(sec::Name, row, "RECT");
        SetRectangularSection(row, cap.BeamWidth, cap.BeamDepth, cap.BeamYoung, cap.BeamPoisson);
        depth = cap.BeamDepth;
    }
    // Takes the section's number, counted from 1, whereas the two setters above take the row,
    // counted from 0.
    AdjustSectionParams(m.NSECTPR);
    return m.NSECTPR;
}

// The depth (L1) of an existing section: its depth when it is rectangular
// or an I shape, else its diameter.
double SectionDepth(int section) {
    const TGridTable& s = *MainTables().Sections;
    // Section 0 gives row -1; a number outside the table yields a depth of 0.0 instead of a read
    // beyond its rows.
    const int row = section - 1;
    if (row < 0 || row >= s.RowCount())
        return 0.0;
    return s.GetIntValue(sec::Type, row) > 1 ? s.GetFloatValue(sec::Depth, row)
                                             : s.GetFloatValue(sec::Diameter, row);
}

// The plate property and beam section of the cap, made or chosen; the
// thickness is taken from an existing plate property.
TCapProperties CapProperties(const TCapTemplate& cap) {
    TCapProperties p;
    if (cap.AddPlates) {
        // A chosen property counts only in an existing model. In a new one the table starts over
        // with a single row, so the old number would point to nothing useful.
        if (!cap.NewModel && cap.PropertyPlateType > 0) {
            p.PlateMaterial = cap.PropertyPlateType;
            const TGridTable& plates = *MainTables().PlateSectionProps;
            // A number past the table's end leaves the thickness at 0.0.
            if (p.PlateMaterial <= plates.RowCount())
                p.PlateThickness = plates.GetFloatValue(kPlateThickness, p.PlateMaterial - 1);
        } else {
            p.PlateMaterial = NewPlateProperty(cap);
            p.PlateThickness = cap.PlateThickness;
        }
    }
    if (cap.AddBeams) {
        double depth = 0.0;
        if (!cap.NewModel && cap.PropertyBeamType > 0) {
            p.BeamSection = cap.PropertyBeamType;
            depth = SectionDepth(p.BeamSection);
        } else {
            p.BeamSection = NewBeamSection(cap, depth);
        }
        p.BeamDepth = ToL2(depth);
    }
    GroupData->KodeNpltpr = true;
    return p;
}

// The cap's mesh generated and the working mesh rebuilt; a mesh the cap
// tables cannot hold is reported.
void GenerateCap(const TCapTemplate& cap, const TCapProperties& p, int shapetype, double xcoord,
                 double thickness, double offsetplate, double offsetbeam) {
    if (!CapModel().GenerFEM(shapetype, cap.AddPlates ? 1 : 0, cap.AddBeams ? 1 : 0,
                             cap.AddBeams && cap.InternalBeams ? 1 : 0, p.PlateMaterial,
                             p.BeamSection, xcoord, thickness, offsetplate, offsetbeam))
        ShowError("The mesh of the pile cap has more nodes, plates or beams than the cap tables "
                  "can hold: the pile cap was not generated.");
    // Runs after a failed generation too, so the working mesh is rebuilt in both cases.
    CapModel().AutoFEM();
}

// The flexible cap of the template dialog.
void FlexibleCap(const TModelTemplate& layout) {
    const TCapTemplate& cap = layout.Cap;
    GroupData->FLEXCAP = 1;
    ComputeGridsYZ(layout);
    const TCapProperties p = CapProperties(cap);
    // The cap is as thick as its thickest part: a plate of 1.5 with beams 2.0 deep gives 2.0.
    // Without plates the beam depth alone counts.
    double thickness = p.PlateThickness;
    if (cap.AddBeams)
        thickness = cap.AddPlates ? std::max(thickness, p.BeamDepth) : p.BeamDepth;
    double beamOffset = cap.BeamAlignment;
    if (cap.AddPlates && cap.AddBeams)
        beamOffset += cap.PlateAlignment;
    // The alignments are converted from L1 here; the thickness is already in L2.
    GenerateCap(cap, p, layout.SectionType, layout.CenterX, thickness, ToL2(cap.PlateAlignment),
                ToL2(beamOffset));
}

void Layout2D(const TModelTemplate& t, int nY, int nZ, int property) {
    TMainTables& tables = MainTables();
    GroupData->NPILESG = nY;
    TGridTable& groups = *tables.PileGroup2D;
    TGridTable& heads = *tables.Pile2DXY;
    groups.SetRowCount(nY);
    heads.SetRowCount(nY);
    for (int r = 0; r < nY; ++r) {
        groups.SetIntValue(0, r, kFixed);
        // The nZ piles of a group are one cell of its row, not rows of their own, which is why the
        // row check counts only nY in 2-D.
        groups.SetIntValue(1, r, nZ);
        groups.SetIntValue(2, r, property);
        groups.SetFloatValue(6, r, t.ReferZ);
        heads.SetFloatValue(0, r, t.CenterX);
        // Centres the groups on CenterY: 3 groups at a spacing of 10 get the offsets -10, 0 and
        // 10.
        heads.SetFloatValue(1, r, t.CenterY - (nY - 1) * t.ReferY / 2.0 + r * t.ReferY);
    }
}

void Layout3D(const TModelTemplate& t, int nY, int nZ, int property) {
    TMainTables& tables = MainTables();
    GroupData->NPILEST = nY * nZ;
    TGridTable& piles = *tables.PileGroup3D;
    TGridTable& heads = *tables.Pile3Dxyzt;
    piles.SetRowCount(nY * nZ);
    heads.SetRowCount(nY * nZ);
    const bool circular = t.SectionType == 2;
    for (int i = 0; i < nY; ++i)
        for (int j = 0; j < nZ; ++j) {
            // Rows run along j first: with nZ = 4, i = 1 and j = 2 give row 6.
            const int k = i * nZ + j;
            piles.SetIntValue(0, k, kFixed);
            piles.SetIntValue(1, k, kFixed);
            piles.SetIntValue(2, k, property);
            piles.SetIntValue(13, k, 0);
            double y, z;
            if (circular) {
                // Ring i at radius (i + 1) sY; the angles turn toward -Z.
                const double theta = -2.0 * kPi * j / nZ;
                // With nZ = 4 and j = 1 theta is a quarter turn backwards, so the pile lies at
                // CenterY and one ring radius below CenterZ.
                y = t.CenterY + t.ReferY * (i + 1) * std::cos(theta);
                z = t.CenterZ + t.ReferY * (i + 1) * std::sin(theta);
            } else {
                y = t.CenterY - (nY - 1) * t.ReferY / 2.0 + i * t.ReferY;
                z = t.CenterZ - (nZ - 1) * t.ReferZ / 2.0 + j * t.ReferZ;
            }
            heads.SetFloatValue(0, k, t.CenterX);
            heads.SetFloatValue(1, k, y);
            heads.SetFloatValue(2, k, z);
            heads.SetFloatValue(3, k, 0.0);
            heads.SetFloatValue(4, k, 90.0);
            heads.SetFloatValue(5, k, 0.0);
            heads.SetFloatValue(6, k, 0.0);
        }
    if (circular) {
        GroupData->KCAPRECT = 0;
        // Relies on NewFromTemplate having stored the template's CapL before the layout; earlier,
        // this would copy the former model's length.
        GroupData->CapW = GroupData->CapL;
    }
}

// The pile's section and property: one segment over the pile's length.
void NewPileProperty(const TModelTemplate& t, int section) {
    TGroupData& m = *GroupData;
    TMainTables& tables = MainTables();
    m.NSECTPR = section;
    TGridTable& s = *tables.Sections;
    // The section number is also the new row count, so earlier sections stay and one row is added.
    // For section 1 of a new model the table is cut to that one row.
    s.SetRowCount(section);
    const int row = section - 1;
    s.SetIntValue(sec::Index, row, 1);
    s.SetIntValue(sec::Type, row, 1);
    s.SetStringValue(sec::Name, row, "CIRCULAR");
    s.SetFloatValue(sec::Young, row, t.PileYoung);
    SetCircularSection(row, t.PileDiam, t.PileYoung, t.PilePoisson);
    AdjustSectionParams(section);

    // Must arrive at the number NewFromTemplate has already written into the pile rows, or the
    // piles would refer to another property.
    m.NPILEPR = t.NewModel ? 1 : m.NPILEPR + 1;
    TGridTable& properties = *tables.PileType;
    properties.SetRowCount(m.NPILEPR);
    const int q = m.NPILEPR - 1;
    // The segments are in a table nested in the property's cell. If there is none, only the length
    // and installation are set.
    if (TGridTable* segments = properties.GetDataValue(kSegments, q)) {
        segments->SetRowCount(1);
        segments->SetFloatValue(kSegTop, 0, 0.0);
        segments->SetFloatValue(kSegBottom, 0, t.PileLength);
        segments->SetIntValue(kSegSection, 0, section);
        segments->SetFloatValue(kSegYoung, 0, t.PileYoung);
    }
    properties.SetFloatValue(kTotalLength, q, t.PileLength);
    properties.SetIntValue(kInstallation, q, kDrivenPiles);
}

// The pile section a new property gets: after the sections the model has,
// or the first in a new model without beams.
int PileSection(const TModelTemplate& t, int sectionsBefore) {
    // Beams take up a section only when a flexible 3-D cap is really built. In a new model that
    // beam section is number 1 and the pile's becomes 2; without beams the pile's is 1, however
    // many sections there were before.
    const bool beams = t.Cap.AddBeams && t.Flexible && t.SectionType != 0;
    if (t.NewModel && !beams)
        return 1;
    return sectionsBefore + 1;
}

// One direction of the grid lines of a rectangular layout: piles lines with
// sub lines between them and extra lines at both edges.
void RectangularLines(TGridTable& lines, int piles, int between, int ends, double spacing,
                      double centre) {
    // Pile lines, the lines between them and those at both edges: 3 piles with 2 divisions per gap
    // and 2 end lines give 3 + 2 + 4 = 9.
    const int n = piles + (between - 1) * (piles - 1) + 2 * ends;
    const double step = spacing / between;
    // No piles with 3 divisions would give n = -2, which must not reach the table as a row count.
    lines.SetRowCount(std::max(n, 0));
    // One flag per line: 0 on pile lines and the outermost edge lines, 1 on those between. The 9
    // lines of 3 piles, 2 divisions and 2 end lines get 0 1 0 1 0 1 0 1 0.
    std::vector<int> internal;
    for (int e = 0; e < ends; ++e)
        internal.push_back(e == 0 ? 0 : 1);
    internal.push_back(0);
    for (int gap = 0; gap + 1 < piles; ++gap)
        for (int g = 1; g <= between; ++g)
            internal.push_back(g == between ? 0 : 1);
    for (int e = 1; e <= ends; ++e)
        internal.push_back(e == ends ? 0 : 1);
    // With a spacing of 10 and a step of 5, those 9 lines run from centre - 20 to centre + 20. The
    // pile lines then fall at -10, 0 and 10, where Layout3D puts the piles.
    const double first = centre - (n - 1) * step / 2.0;
    for (int r = 0; r < n && r < static_cast<int>(internal.size()); ++r) {
        lines.SetFloatValue(0, r, first + r * step);
        lines.SetIntValue(1, r, internal[r]);
    }
}

void CircularLines(TGridTable& radii, TGridTable& angles, const TModelTemplate& t, int nY,
                   int nZ, int gY, int gZ, int eY) {
    const double step = t.ReferY / gY;
    // Three leading rows hold the centre's Y, its Z and the radius 0; the other radii follow. With
    // nY = 2, gY = 2, eY = 1 and a spacing of 10 there are 8 rows, the last five being 5, 10, 15,
    // 20 and 25.
    radii.SetRowCount(gY * nY + eY + 3);
    radii.SetFloatValue(0, 0, t.CenterY);
    radii.SetFloatValue(0, 1, t.CenterZ);
    radii.SetFloatValue(0, 2, 0.0);
    for (int r = 0; r < 3; ++r)
        radii.SetIntValue(1, r, 0);
    int row = 3;
    for (int k = 1; k <= gY * nY; ++k, ++row) {
        radii.SetFloatValue(0, row, k * step);
        radii.SetIntValue(1, row, (k - 1) % gY == 0 ? 0 : 1);
    }
    for (int e = 1; e <= eY; ++e, ++row) {
        radii.SetFloatValue(0, row, (gY * nY + e) * step);
        radii.SetIntValue(1, row, e == eY ? 0 : 1);
    }
    const int n = 2 * nZ * gZ;
    angles.SetRowCount(n);
    for (int k = 0; k < n; ++k)
        angles.SetFloatValue(0, k, k * 2.0 * kPi / n);
}

} // namespace

void SetCircularSection(int row, double D, double E, double v) {
    TGridTable& s = *MainTables().Sections;
    s.SetFloatValue(sec::Diameter, row, D);
    // Both axes have the same inertia, so the polar moment passed below is twice this value.
    const double inertia = kPi * std::pow(D, 4) / 64.0;
    SetElasticProperties(s, row, E, v, kPi * D * D / 4.0, inertia, inertia,
                         kPi * std::pow(D, 4) / 32.0, kPi * D);
}

void SetRectangularSection(int row, double w, double h, double E, double v) {
    TGridTable& s = *MainTables().Sections;
    s.SetFloatValue(sec::Width, row, w);
    s.SetFloatValue(sec::Depth, row, h);
    // The width is cubed for Izz and the depth for Iyy: w = 2 and h = 3 give 2.0 and 4.5, and a
    // polar sum of 6.5.
    const double izz = h * w * w * w / 12.0;
    const double iyy = w * h * h * h / 12.0;
    SetElasticProperties(s, row, E, v, w * h, izz, iyy, izz + iyy, 2.0 * (w + h));
}

void ComputeGridsYZ(const TModelTemplate& t) {
    const int nY = Rounded(t.TargetY), nZ = Rounded(t.TargetZ);
    int gY = 1, gZ = 1, eY = 0, eZ = 0;
    // When the cap has both plates and beams, the plate subdivisions set the grid; those of the
    // beams count only without plates.
    if (t.Cap.AddPlates) {
        gY = Rounded(t.PlatesBetweenY), gZ = Rounded(t.PlatesBetweenZ);
        eY = Rounded(t.PlateEndsY), eZ = Rounded(t.PlateEndsZ);
    } else if (t.Cap.AddBeams) {
        gY = Rounded(t.BeamsBetweenY), gZ = Rounded(t.BeamsBetweenZ);
        eY = Rounded(t.BeamEndsY), eZ = Rounded(t.BeamEndsZ);
    }
    // A subdivision below one would divide the spacing by zero.
    gY = std::max(gY, 1), gZ = std::max(gZ, 1), eY = std::max(eY, 0), eZ = std::max(eZ, 0);
    TMainTables& tables = MainTables();
    if (t.SectionType == 2) {
        // eZ is not passed on, because angles that go all the way round have no edge to extend.
        CircularLines(*tables.GridCoordinatesY, *tables.GridCoordinatesZ, t, nY, nZ, gY, gZ, eY);
        return;
    }
    RectangularLines(*tables.GridCoordinatesY, nY, gY, eY, t.ReferY, t.CenterY);
    RectangularLines(*tables.GridCoordinatesZ, nZ, gZ, eZ, t.ReferZ, t.CenterZ);
}

bool NewFromTemplate(const TModelTemplate& t) {
    if (!GroupData)
        return false;
    TGroupData& m = *GroupData;
    // A target of 0 still gives one pile in that direction, so the layout tables are never left
    // empty.
    const int nY = std::max(Rounded(t.TargetY), 1), nZ = std::max(Rounded(t.TargetZ), 1);
    const bool twoD = t.SectionType == 0;
    const bool flexible = !twoD && t.Flexible;
    TCapTemplate cap = t.Cap;
    // The template's flag replaces the cap's own, so the pile and cap steps agree on whether the
    // property tables start over.
    cap.NewModel = t.NewModel;

    TNewRows rows;
    if (flexible)
        CapRows(cap, rows);
    // Nothing has been added yet, so the count after the cap's step is worked out ahead: NSECTPR
    // of 3 and a new beam section give 4, and the pile's section is then the fifth.
    const int sectionsAfterCap = rows.Sections > 0 ? rows.Sections : m.NSECTPR;
    if (t.PropertyType == 0) {
        rows.Sections = PileSection(t, sectionsAfterCap);
        rows.PileProperties = t.NewModel ? 1 : m.NPILEPR + 1;
    }
    rows.Piles = twoD ? nY : nY * nZ;
    if (!RowsFit(rows, twoD))
        return false;

    // The model is changed from here on; the checks that return false are all above.
    m.K2D3D = twoD ? 2 : 3;

    // The units are switched once, and only when they differ: the switch
    // converts the model.
    if (m.SIUnits() != (t.DefUnits == 2))
        m.SetSIUnits(t.DefUnits == 2);
    // Stored after the unit switch: the template's values are already in the target units, and a
    // conversion of the model must not touch them.
    m.CapL = t.CapL;
    m.CapW = t.CapW;
    m.CapD = t.CapT;
    TGridTable& centre = *MainTables().CenterGroupTable;
    if (centre.RowCount() < 1)
        centre.SetRowCount(1);
    centre.SetFloatValue(0, 0, t.CenterX);
    centre.SetFloatValue(1, 0, t.CenterY);
    centre.SetFloatValue(2, 0, t.CenterZ);

    int property = 1;
    // The property itself is made further down by NewPileProperty, so its number is foretold here
    // from the count before it is raised.
    if (!t.NewModel)
        property = t.PropertyType == 0 ? m.NPILEPR + 1 : t.PropertyType;
    if (twoD)
        Layout2D(t, nY, nZ, property);
    else
        Layout3D(t, nY, nZ, property);
    m.KCAPAUTODRAW = 0;
    // Cleared for a rigid cap; FlexibleCap sets it to 1 again.
    m.FLEXCAP = 0;
    if (flexible) {
        TModelTemplate withCap = t;
        withCap.Cap = cap;
        FlexibleCap(withCap);
    }
    // Follows the cap because a new beam section raises NSECTPR, and the pile's section must come
    // after it. Done earlier, both would claim other numbers than the row check assumed.
    if (t.PropertyType == 0)
        NewPileProperty(t, PileSection(t, m.NSECTPR));
    m.KodeNpile = true;
    m.KodeNprop = true;
    MainServices().SetDataChanged(true);
    return true;
}

bool NewPileCapFromTemplate(const TCapTemplate& cap) {
    if (!GroupData)
        return false;
    TNewRows rows;
    CapRows(cap, rows);
    // Piles stays 0 in the row count, as the pile layout is left alone.
    if (!RowsFit(rows, GroupData->K2D3D == 2))
        return false;
    GroupData->FLEXCAP = 1;
    const TCapProperties p = CapProperties(cap);
    double thickness = p.PlateThickness;
    if (cap.AddBeams && (!cap.AddPlates || thickness < p.BeamDepth))
        thickness = p.BeamDepth;
    const double beamOffset =
        cap.AddPlates && cap.AddBeams ? cap.PlateAlignment - cap.BeamAlignment : cap.BeamAlignment;
    // ComputeGridsYZ is not called on this path, so the grid-line tables keep the contents they
    // have.
    GenerateCap(cap, p, 1, GetCapBottom(), thickness, ToL2(cap.PlateAlignment), ToL2(beamOffset));
    MainServices().SetDataChanged(true);
    return true;
}
