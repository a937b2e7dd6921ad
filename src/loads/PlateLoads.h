#pragma once

#include "loads/LoadGridEditor.h"

#include <string>
#include <vector>

// The loads and springs on the mesh of a flexible cap, by loadtype:
// 0 distributed loads on plates, 1 distributed springs on plates,
// 2 concentrated loads at nodes, 3 concentrated springs at nodes,
// 4 distributed loads on beams, 5 distributed springs on beams,
// 6 concentrated loads on beams. The records of a load case are nested in
// LoadCases column 50 + 2 loadtype and counted in column 49 + 2 loadtype;
// with springstype the spring modes 1, 3 and 5 edit the model-wide tables
// DistSpringPlates, NodalConcSprings and DistSpringBeams, counted in
// NSPRPLATE, NSPRNODE and NSPRBEAM. The six values (table columns 3 to 8) are
// stored in pounds where the model loads in kips and shown in kips.
constexpr int kPlateLoadTypes = 7;

// The grid's columns: the row number, in the beam modes (4 to 6) the
// direction ("Local" 0, "Global" 1), the designator, End, Incr, in mode 6 the
// position along the beam, then the six values.
std::vector<TLoadGridColumn> PlateLoadColumns(int loadtype, bool SIUnits, bool kips);

class TPlateLoadsEditor : public TLoadGridEditor {
public:
    static constexpr int RowLimit = 1000;
    static constexpr int PasteLimit = 100;

    // A loadtype outside 0 .. 6 is taken as 0.
    explicit TPlateLoadsEditor(int loadtype, bool springstype = false);

    int loadtype() const { return fLoadType; }
    // True only where the mode has a model-wide table (1, 3, 5).
    bool springstype() const { return fSpringsType; }

    std::string WindowCaption(int casenumber, const std::string& casename) const;
    std::string GroupCaption() const;
    // "Plate Sets", "Node Sets" or "Beam Sets".
    std::string SetsCaption() const;
    // The named-sets kind of the designators: 1 plates, 2 nodes, 3 beams.
    int SetKind() const;
    // The note of the spring modes; empty in the load modes.
    std::string Note() const;

    // The records of case casenumber (1-based) or the model-wide springs;
    // none for a case that does not exist.
    void ShowValues(int casenumber);
    // The rows into the same table and its count; marks the model changed
    // when the table then holds other records than before.
    void AssignValues(int casenumber);

private:
    int fLoadType;
    bool fSpringsType;
};
