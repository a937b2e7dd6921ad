#include "model/GrpData.h"
#include "model/InputFileCells.h"
#include "model/SectionParams.h"
#include "model/UpgradeTables.h"
#include "tables/MainTables.h"
#include "tables/WordRead.h"

#include <algorithm>
#include <string>

// Up to version 9 the segments of a pile property carry the Young's modulus
// and the nonlinear-EI sets; from version 10 on the cross section does. Where
// segments sharing a section need different values, the section is copied:
// the copies made from one source section form a chain, linked through the
// bookkeeping column of Sections (0 unused; else the next copy of the chain,
// or the section's own number at the end of the chain).

namespace {

// Sections.
constexpr int SectionIndex = 0;
constexpr int SectionTapered = 20;
constexpr int SectionYoung1 = 37;
constexpr int SectionYoung = 38;
constexpr int SectionNonlinear = 44;
constexpr int SectionDefinition = 45;
constexpr int SectionChain = 47;
// The nested nonlinear definition.
constexpr int DefinitionKind = 0;
constexpr int DefinitionSetZZ = 63;
constexpr int DefinitionSetYY = 64;
constexpr int KindUserSets = 10;
// The segments of a pile property.
constexpr int SegmentSection = 2;
constexpr int SegmentYoung = 3;
constexpr int SegmentSetZZ = 4;
constexpr int SegmentSetYY = 5;

struct TSegment {
    int Section; // 1-based
    double Young;
    int SetZZ;
    int SetYY;
};

TSegment SegmentAt(const TGridTable& segments, int q) {
    return {segments.GetIntValue(SegmentSection, q), segments.GetFloatValue(SegmentYoung, q),
            segments.GetIntValue(SegmentSetZZ, q), segments.GetIntValue(SegmentSetYY, q)};
}

// The sections are named by number from the file: one that names no row is
// invalid data, refused before anything is changed.
void CheckSegmentSections(const TGridTable& types, int sectionCount) {
    for (int r = 0; r < types.RowCount(); ++r) {
        const TGridTable& segments = NestedTable(types, 0, r);
        for (int q = 0; q < segments.RowCount(); ++q) {
            const int s = segments.GetIntValue(SegmentSection, q);
            if (s < 1 || s > sectionCount)
                throw EInOutError("Segment " + std::to_string(q + 1) + " of pile property " +
                                  std::to_string(r + 1) + " refers to cross section " +
                                  std::to_string(s) + ", which does not exist (the file has " +
                                  std::to_string(sectionCount) + " cross sections).");
        }
    }
}

// Nonlinear-EI sets take part where they apply: EIzz always, EIyy only in
// three-dimensional analysis.
bool UsesSets(const TGroupData& m, int iy, int iz) {
    return m.KNLEI == 1 && (iz > 0 || (iy > 0 && m.K2D3D == 3));
}

void GiveSegmentValues(const TGroupData& m, TGridTable& sections, int section,
                       const TSegment& segment) {
    const int row = section - 1;
    sections.SetFloatValue(SectionYoung, row, segment.Young);
    if (sections.GetIntValue(SectionTapered, row) == 1)
        sections.SetFloatValue(SectionYoung1, row, segment.Young);
    if (!UsesSets(m, segment.SetYY, segment.SetZZ))
        return;
    sections.SetIntValue(SectionNonlinear, row, 1);
    TGridTable& definition = NestedTable(sections, SectionDefinition, row);
    definition.SetIntValue(DefinitionKind, 0, KindUserSets);
    if (segment.SetZZ > 0)
        definition.SetIntValue(DefinitionSetZZ, 0, segment.SetZZ);
    if (segment.SetYY > 0 && m.K2D3D == 3)
        definition.SetIntValue(DefinitionSetYY, 0, segment.SetYY);
}

// A copy of section source, linked after last, the end of source's chain.
int CopySection(TGroupData& m, TGridTable& sections, int source, int last) {
    const int row = sections.RowCount();
    sections.SetRowCount(row + 1);
    m.NSECTPR = sections.RowCount();
    CopySections(row, source - 1);
    sections.SetIntValue(SectionIndex, row, row);
    sections.SetIntValue(SectionChain, last - 1, row + 1);
    sections.SetIntValue(SectionChain, row, row + 1);
    return row + 1;
}

// The section the segment refers to from now on; 0 when it is one that
// already holds the segment's values.
int TargetSection(TGroupData& m, TGridTable& sections, TGridTable& segments, int q) {
    const TSegment segment = SegmentAt(segments, q);
    const int s = segment.Section;
    if (sections.GetIntValue(SectionChain, s - 1) < 1) {
        sections.SetIntValue(SectionChain, s - 1, s);
        return s;
    }
    for (int r = s;;) {
        const int next = m.CheckCurSection(r, segment.SetYY, segment.SetZZ, segment.Young);
        if (next == 0) {
            segments.SetIntValue(SegmentSection, q, r);
            return 0;
        }
        if (next < 0) {
            const int copy = CopySection(m, sections, s, r);
            segments.SetIntValue(SegmentSection, q, copy);
            return copy;
        }
        r = next;
    }
}

void MoveSegmentValuesToSections(TGroupData& m, TMainTables& t) {
    TGridTable& sections = *t.Sections;
    TGridTable& types = *t.PileType;
    for (int r = 0; r < types.RowCount(); ++r) {
        TGridTable& segments = NestedTable(types, 0, r);
        for (int q = 0; q < segments.RowCount(); ++q)
            if (const int target = TargetSection(m, sections, segments, q))
                GiveSegmentValues(m, sections, target, SegmentAt(segments, q));
    }
}

void BuildPileHeadsWithRotation(const TGroupData& m, TMainTables& t) {
    const TGridTable& old = *t.Pile3Dxyz;
    TGridTable& heads = *t.Pile3Dxyzt;
    heads.SetRowCount(std::max(m.NPILEST, 0));
    for (int row = 0; row < std::min(heads.RowCount(), old.RowCount()); ++row) {
        for (int col = 0; col <= 4; ++col)
            heads.SetFloatValue(col, row, old.GetFloatValue(col, row));
        heads.SetFloatValue(5, row, 0.0);
        heads.SetFloatValue(6, row, old.GetFloatValue(5, row));
    }
}

} // namespace

void TGroupData::ConvertToVersion10() {
    TMainTables& t = MainTables();
    TGridTable& sections = *t.Sections;
    t.PileType->SetRowCount(std::max(NPILEPR, 0));
    CheckSegmentSections(*t.PileType, sections.RowCount());

    IEXTEND = IBATT = IGENLD = IFADIAM = 0;
    for (int row = 0; row < sections.RowCount(); ++row)
        sections.SetIntValue(SectionChain, row, 0);
    for (int section = 1; section <= sections.RowCount(); ++section)
        AdjustSectionParams(section);
    MoveSegmentValuesToSections(*this, t);
    t.NonLinearEI2->SetRowCount(std::max(NSECTPR, 0));
    KNLEI = 1;
    if (K2D3D == 3)
        BuildPileHeadsWithRotation(*this, t);
}

int TGroupData::CheckCurSection(int isection, int iy, int iz, double young) const {
    const TGridTable& sections = *MainTables().Sections;
    const int row = isection - 1;
    // A modulus that is not a number differs from every other.
    bool suits = young == sections.GetFloatValue(SectionYoung, row);
    if (suits && UsesSets(*this, iy, iz)) {
        const TGridTable& definition = NestedTable(sections, SectionDefinition, row);
        if ((iz >= 1 && iz != definition.GetIntValue(DefinitionSetZZ, 0)) ||
            (iy > 0 && K2D3D == 3 && iy != definition.GetIntValue(DefinitionSetYY, 0)))
            suits = false;
    }
    if (suits)
        return 0;
    const int next = sections.GetIntValue(SectionChain, row);
    return next < 1 || next == isection ? -1 : next;
}
