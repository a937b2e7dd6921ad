#pragma once

#include <string>
#include <vector>

class TGridTable;
class TGroupData;
struct TPileGrid;

// The beams of a cap modelled by beam elements, joining pile heads: laid out
// along the lines of piles, or typed as pairs of pile numbers
// (GridBeamConnect: start pile, end pile, section), into BeamDefinition
// (start X, Y, Z, end X, Y, Z, section). Row k of both tables is one beam.

// The most rows of either table.
constexpr int MaxCapBeamRows = 10000;

// The elastic cross sections the beam dialog lists: item k shows section
// Index[k] (1-based row of Sections); Item[r] is the item of the section in
// row r, -1 when it is not listed. Without an elastic section the list holds
// the one item "Section 0", which names no section.
struct TBeamSectionList {
    std::vector<std::string> Texts;
    std::vector<int> Index;
    std::vector<int> Item;
    int nsec() const { return static_cast<int>(Index.size()); }
    // The item shown for NBSection: the first for none or for a section the
    // list does not hold.
    int Selected(int NBSection) const;
};
TBeamSectionList BeamSectionList(const TGridTable& sections);

// The layout of GBNumber and GBAuto of the model: by a grid definition the
// tables are kept; by pile heads, automatically, one beam between each two
// neighbouring piles on every line of constant Y (Z ascending), then on every
// line of constant Z, with section NBSection; manually, BeamDefinition
// follows GridBeamConnect. heads: X, Y, Z of the piles (Pile3Dxyzt), piles
// the first rows of it. A manual pair naming no pile of the model, or more
// beams than the tables hold, is refused with a message and both tables
// are kept.
std::string ComputeBeamsLayout(const TGroupData& Model, const TPileGrid& grid,
                               const TGridTable& heads, int piles, TGridTable& BeamDefinition,
                               TGridTable& GridBeamConnect);

// The beam dialog's commit on the current model: the layout choices stored,
// the pile grid computed and the layout made. changed: a choice or a row of
// either table differs from before. A refusal keeps the tables.
std::string CommitBeamLayout(TGroupData& Model, int GBNumber, int GBAuto, int NBSection,
                             bool& changed);
