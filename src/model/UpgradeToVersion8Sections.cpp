/*
 * Turns the old pile type table into pile properties whose segments refer to cross sections by
 * number. The exported function walks the types row by row and hands each nested row to
 * BuildSegment, which copies its cells and asks the section list for a number. One list serves the
 * whole conversion, so segments of different pile types share sections too. The model's counts are
 * set last, from the finished tables.
 */
#include "model/GrpData.h"
#include "model/InputFileCells.h"
#include "model/UpgradeToVersion8Steps.h"
#include "tables/MainTables.h"

#include <string>

// Up to version 7 every pile type lists its sections with their geometry;
// from version 8 on the segments of a pile property name cross sections,
// which segments of the same geometry share.

namespace {

struct TOldSection {
    double Diameter;
    double Area;
    double InertiaZZ;
    double InertiaYY;
    double GJ;
};

// Counts its sections in fMade and fills the table from row 0, so rows the table held before are
// never matched. It keeps a reference, so the table must outlive the list.
class TSectionList {
public:
    TSectionList(const TGroupData& m, TGridTable& sections)
        : f3D(m.K2D3D == 3), fCompareYY(m.K2DFLEX != 0), fSections(sections) {}

    // The 1-based number of the section with this geometry, made when none of
    // those made so far has it.
    int NumberOf(const TOldSection& old) {
        // Segments with geometries A, B, A get the numbers 1, 2, 1: the third finds row 0 and adds
        // nothing.
        for (int k = 0; k < fMade; ++k)
            if (Matches(k, old))
                return k + 1;
        Add(old);
        return fMade;
    }

private:
    bool Matches(int k, const TOldSection& old) const {
        const TGridTable& s = fSections;
        // The comparison has no tolerance: diameters 0.5 and 0.5001 make two sections.
        if (s.GetFloatValue(3, k) != old.Diameter || s.GetFloatValue(12, k) != old.Area ||
            s.GetFloatValue(13, k) != old.InertiaZZ)
            return false;
        // In 2D, Add stores InertiaZZ in column 14 and 0 in column 16; comparing the old values
        // with those would split equal sections.
        if (!f3D)
            return true;
        return s.GetFloatValue(16, k) == old.GJ &&
               (!fCompareYY || s.GetFloatValue(14, k) == old.InertiaYY);
    }

    void Add(const TOldSection& old) {
        // k is the new row's index and fMade its 1-based number; the row must exist before its
        // cells are set.
        const int k = fMade++;
        fSections.SetRowCount(fMade);
        fSections.SetStringValue(2, k, "Section " + std::to_string(fMade));
        fSections.SetFloatValue(3, k, old.Diameter);
        fSections.SetFloatValue(12, k, old.Area);
        fSections.SetFloatValue(13, k, old.InertiaZZ);
        if (f3D) {
            fSections.SetFloatValue(14, k, fCompareYY ? old.InertiaYY : old.InertiaZZ);
            fSections.SetFloatValue(16, k, old.GJ);
        } else {
            fSections.SetFloatValue(14, k, old.InertiaZZ);
            fSections.SetFloatValue(16, k, 0.0);
        }
    }

    bool f3D;
    bool fCompareYY;
    TGridTable& fSections;
    int fMade = 0;
};

void BuildSegment(const TGroupData& m, const TGridTable& old, int q, double young,
                  TSectionList& sections, TGridTable& segments) {
    segments.SetFloatValue(0, q, old.GetFloatValue(0, q));
    segments.SetFloatValue(1, q, old.GetFloatValue(1, q));
    segments.SetFloatValue(3, q, young);
    segments.SetIntValue(4, q, old.GetIntValue(6, q));
    if (m.K2D3D == 3)
        segments.SetIntValue(5, q, m.K2DFLEX == 0 ? old.GetIntValue(6, q) : old.GetIntValue(7, q));
    else
        segments.SetIntValue(5, q, 1);
    // The braces fill the members by position, so the columns must stay in the order of
    // TOldSection: old column 8 is GJ.
    const TOldSection section{old.GetFloatValue(2, q), old.GetFloatValue(3, q),
                              old.GetFloatValue(4, q), old.GetFloatValue(5, q),
                              old.GetFloatValue(8, q)};
    segments.SetIntValue(2, q, sections.NumberOf(section));
}

} // namespace

void BuildVersion8PileProperties(TGroupData& m, TMainTables& t) {
    const TGridTable& oldTypes = *t.PileTypes;
    TGridTable& types = *t.PileType;
    TSectionList sections(m, *t.Sections);
    if (oldTypes.RowCount() > 0) {
        types.SetRowCount(oldTypes.RowCount());
        for (int r = 0; r < oldTypes.RowCount(); ++r) {
            const TGridTable& old = NestedTable(oldTypes, 0, r);
            TGridTable& segments = NestedTable(types, 0, r);
            segments.SetRowCount(old.RowCount());
            types.SetIntValue(1, r, oldTypes.GetIntValue(1, r));
            types.SetFloatValue(2, r, oldTypes.GetFloatValue(2, r));
            // Old column 4 moves to 3, because old column 3 held the modulus, which goes to every
            // segment of the type instead.
            types.SetIntValue(3, r, oldTypes.GetIntValue(4, r));
            // The modulus stays with the segments until version 10.
            const double young = oldTypes.GetFloatValue(3, r);
            for (int q = 0; q < old.RowCount(); ++q)
                BuildSegment(m, old, q, young, sections, segments);
        }
    }
    m.NSECTPR = t.Sections->RowCount();
    m.NPILEPR = types.RowCount();
}
