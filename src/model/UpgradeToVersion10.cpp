#include "model/GrpData.h"
#include "model/InputFileCells.h"
#include "model/InputFileReading.h"
#include "model/SectionParams.h"
#include "model/UpgradeTables.h"
#include "tables/MainTables.h"
#include "tables/WordRead.h"

#include <algorithm>
#include <string>
#include <vector>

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

// What decides whether a section suits a segment.
struct TSectionKey {
    double Young;
    int SetZZ;
    int SetYY;
};

TSectionKey KeyOf(const TGridTable& sections, int row) {
    TSectionKey key{sections.GetFloatValue(SectionYoung, row), 0, 0};
    const TGridTable& definition = NestedTable(sections, SectionDefinition, row);
    if (definition.RowCount() > 0) {
        key.SetZZ = definition.GetIntValue(DefinitionSetZZ, 0);
        key.SetYY = definition.GetIntValue(DefinitionSetYY, 0);
    }
    return key;
}

bool Suits(const TGroupData& m, const TSectionKey& key, const TSegment& segment) {
    // A modulus that is not a number differs from every other.
    if (segment.Young != key.Young)
        return false;
    if (!UsesSets(m, segment.SetYY, segment.SetZZ))
        return true;
    return !(segment.SetZZ >= 1 && segment.SetZZ != key.SetZZ) &&
           !(segment.SetYY > 0 && m.K2D3D == 3 && segment.SetYY != key.SetYY);
}

// The key of a section that has taken the segment's values.
TSectionKey WithSegmentValues(const TGroupData& m, TSectionKey key, const TSegment& segment) {
    key.Young = segment.Young;
    if (UsesSets(m, segment.SetYY, segment.SetZZ)) {
        if (segment.SetZZ > 0)
            key.SetZZ = segment.SetZZ;
        if (segment.SetYY > 0 && m.K2D3D == 3)
            key.SetYY = segment.SetYY;
    }
    return key;
}

// The section test's result for a section that does not suit: -1 at the end
// of its chain, else the next section of the chain.
int NextInChain(int chain, int section) {
    return chain < 1 || chain == section ? -1 : chain;
}

void GiveSegmentValues(const TGroupData& m, TGridTable& sections, int section,
                       const TSegment& segment) {
    const int row = section - 1;
    const TSectionKey key = WithSegmentValues(m, KeyOf(sections, row), segment);
    sections.SetFloatValue(SectionYoung, row, key.Young);
    if (sections.GetIntValue(SectionTapered, row) == 1)
        sections.SetFloatValue(SectionYoung1, row, key.Young);
    if (!UsesSets(m, segment.SetYY, segment.SetZZ))
        return;
    sections.SetIntValue(SectionNonlinear, row, 1);
    TGridTable& definition = NestedTable(sections, SectionDefinition, row);
    definition.SetIntValue(DefinitionKind, 0, KindUserSets);
    definition.SetIntValue(DefinitionSetZZ, 0, key.SetZZ);
    definition.SetIntValue(DefinitionSetYY, 0, key.SetYY);
}

// What the upgrade does with one segment: the section it refers to from now
// on, made as a copy of section CopyOf when that is not 0, and whether that
// section takes the segment's values.
struct TSegmentStep {
    int Section;
    int CopyOf;
    bool GiveValues;
};

// The steps of every segment in order, worked out on the keys and chains of
// the sections alone, so that the number of sections the upgrade makes is
// known before the tables change. Chains holds the final bookkeeping column
// of every section, the copies included.
struct TSectionPlan {
    std::vector<TSegmentStep> Steps;
    std::vector<int> Chains;
    int Sections = 0;
};

TSegmentStep PlanSegment(const TGroupData& m, std::vector<TSectionKey>& keys,
                         std::vector<int>& chains, const TSegment& segment) {
    const int s = segment.Section;
    if (chains[s - 1] < 1) {
        chains[s - 1] = s;
        keys[s - 1] = WithSegmentValues(m, keys[s - 1], segment);
        return {s, 0, true};
    }
    for (int r = s;;) {
        if (Suits(m, keys[r - 1], segment))
            return {r, 0, false};
        const int next = NextInChain(chains[r - 1], r);
        if (next < 0) {
            keys.push_back(WithSegmentValues(m, keys[s - 1], segment));
            const int copy = static_cast<int>(keys.size());
            chains[r - 1] = copy;
            chains.push_back(copy);
            return {copy, s, true};
        }
        r = next;
    }
}

TSectionPlan PlanSections(const TGroupData& m, const TGridTable& sections,
                          const TGridTable& types) {
    std::vector<TSectionKey> keys;
    for (int row = 0; row < sections.RowCount(); ++row)
        keys.push_back(KeyOf(sections, row));
    TSectionPlan plan;
    plan.Chains.assign(keys.size(), 0);
    for (int r = 0; r < types.RowCount(); ++r) {
        const TGridTable& segments = NestedTable(types, 0, r);
        for (int q = 0; q < segments.RowCount(); ++q)
            plan.Steps.push_back(PlanSegment(m, keys, plan.Chains, SegmentAt(segments, q)));
    }
    plan.Sections = static_cast<int>(keys.size());
    return plan;
}

// The current reader takes no more sections than the table holds: a model
// that needs more could be saved but not opened again.
void CheckSectionCount(const TGridTable& sections, const TSectionPlan& plan) {
    const int limit = RowLimit(sections);
    if (plan.Sections > limit)
        throw EInOutError("The segments of the pile properties need " +
                          std::to_string(plan.Sections) + " cross sections, more than the " +
                          std::to_string(limit) +
                          " a model can hold:\ra cross section is copied for each other "
                          "modulus or nonlinear-EI set that its segments give it.");
}

// A copy of section source as the new last section.
void CopySection(TGroupData& m, TGridTable& sections, int source) {
    const int row = sections.RowCount();
    sections.SetRowCount(row + 1);
    m.NSECTPR = sections.RowCount();
    CopySections(row, source - 1);
    sections.SetIntValue(SectionIndex, row, row);
}

void ApplySections(TGroupData& m, TMainTables& t, const TSectionPlan& plan) {
    TGridTable& sections = *t.Sections;
    TGridTable& types = *t.PileType;
    auto step = plan.Steps.begin();
    for (int r = 0; r < types.RowCount(); ++r) {
        TGridTable& segments = NestedTable(types, 0, r);
        for (int q = 0; q < segments.RowCount(); ++q, ++step) {
            const TSegment segment = SegmentAt(segments, q);
            if (step->CopyOf > 0)
                CopySection(m, sections, step->CopyOf);
            segments.SetIntValue(SegmentSection, q, step->Section);
            if (step->GiveValues)
                GiveSegmentValues(m, sections, step->Section, segment);
        }
    }
    for (int row = 0; row < sections.RowCount(); ++row)
        sections.SetIntValue(SectionChain, row, plan.Chains[row]);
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
    // The sections agree with their definitions, as the reader left them,
    // before the plan reads their moduli; nothing else changes before the
    // plan has been checked.
    for (int section = 1; section <= sections.RowCount(); ++section)
        AdjustSectionParams(section);
    const TSectionPlan plan = PlanSections(*this, sections, *t.PileType);
    CheckSectionCount(sections, plan);

    IEXTEND = IBATT = IGENLD = IFADIAM = 0;
    ApplySections(*this, t, plan);
    t.NonLinearEI2->SetRowCount(std::max(NSECTPR, 0));
    KNLEI = 1;
    if (K2D3D == 3)
        BuildPileHeadsWithRotation(*this, t);
}

int TGroupData::CheckCurSection(int isection, int iy, int iz, double young) const {
    const TGridTable& sections = *MainTables().Sections;
    const int row = isection - 1;
    if (Suits(*this, KeyOf(sections, row), {isection, young, iz, iy}))
        return 0;
    return NextInChain(sections.GetIntValue(SectionChain, row), isection);
}
