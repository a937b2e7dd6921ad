#pragma once

#include "loading/Designators.h"
#include "model/SelectedCases.h"

#include <optional>
#include <vector>

class TMainTables;
class TGridTable;

// The length stations of one pile: n increments give n + 1 stations from the
// head (depth 0) to the tip (depth Length), in the units of the pile length.
struct TPileStations {
    int Nincr = 0;
    double Length = 0.0;
};

// The piles of the model: Npiles (GetNpiles) bounds the pile numbers that
// loads reach; Piles holds one entry per row of the pile-layout table.
struct TPileLayout {
    int Npiles = 0;
    std::vector<TPileStations> Piles;
};

// The distributed loads along piles of the current load case or combination,
// station by station, in DistLoadCasesDataSet: row p - 1 for pile p, its
// nested table one row per station (depth; loads per unit depth in local y,
// local z, global Y, global Z) and its flags of local and global loads. The
// loads of a case are rows of sets of distributed loads (DistLoadDataSet),
// each named by its 1-based number, applied with a factor to the piles its
// designator names (pile sets in PIleSets2).
class TEquivalentPileLoads {
public:
    // K2D3D 3 takes the z loads; a two-dimensional model has none.
    TEquivalentPileLoads(TMainTables& Tables, int K2D3D, TPileLayout Layout);

    // Resets the stations and adds the loads of the selection. A combination
    // entry of case 0 is skipped; one of a case that does not exist stops the
    // sum with a message, the entries before it staying added.
    void EquivDistLoadCaseComb2(const TLoadSelection& Selection);
    // One row per layout row, its stations at depths j * L / n and no loads.
    void InitEquivDistLoadCaseComb2();
    // Adds the distributed loads of the 1-based case, times factor.
    void EquivDistLoadCase2(int loadcase, double factor);
    // Adds set setly times facty (and in 3-D set setlz times factz) to the
    // stations of the 1-based pile l, in global axes when laxes is not 0.
    void UpdateEquivDistLoadCase(int l, int laxes, int setly, int setlz, double facty,
                                 double factz);
    // The load per unit length of the 1-based set at distance xp from the
    // head, interpolated between its points; 0 outside its depths, for a set
    // that does not exist or has fewer than two points.
    double InterpolateDistLoadCaseSet(int setl, double xp) const;

private:
    // The piles that loads reach: bounded by the model's count, the layout
    // and the rows of the result table.
    int LoadablePiles() const;
    // The designators of the piles, read once the stations are reset.
    const TDesignatorResolver& Piles();
    void AddCase(int loadcase, double factor);

    TMainTables& fTables;
    int fK2D3D;
    TPileLayout fLayout;
    std::optional<TDesignatorResolver> fPiles;
    TBadDesignatorReport fBadDesignators;
};
