/*
 * Derives the largest number of thrusts, bars and strands from the row limits of the tables that
 * store them, and words the messages for a count above it. The limit is looked up anew on each
 * call, and the test and both messages go through the same function, so they cannot disagree. The
 * caller tests a count first, since the message functions do not check it themselves.
 */
#include "section/SectionCountLimits.h"

#include "tables/MainTables.h"
#include "tables/Table.h"

#include <algorithm>
#include <climits>
#include <initializer_list>

namespace {

// The fewest rows any of the tables holds (MaxRows 0 holds any number).
int FewestRows(std::initializer_list<const TGridTable*> tables) {
    // Stays INT_MAX when no table sets a limit, so any count then fits. Limits of 0, 40 and 25
    // give 25.
    int limit = INT_MAX;
    for (const TGridTable* table : tables)
        if (table->MaxRows() > 0)
            limit = std::min(limit, table->MaxRows());
    return limit;
}

struct TCountName {
    const char* Plural;
    const char* Holder; // what holds one row per item
    const char* Rows;
};

TCountName NameOf(TSectionCount kind) {
    switch (kind) {
    case TSectionCount::Thrusts:
        return {"Thrust Values", "the moment-curvature results of a section hold", "sets"};
    case TSectionCount::Bars:
        return {"Reinforcement Bars", "the bar table of a section holds", "rows"};
    default:
        return {"Strands", "the strand table of a section holds", "rows"};
    }
}

// Yields, for a limit of 25 thrusts, "the moment-curvature results of a section hold 25 sets". The
// closing full stop is left to the caller.
std::string Reason(TSectionCount kind) {
    const TCountName name = NameOf(kind);
    return std::string(name.Holder) + " " + std::to_string(SectionCountLimit(kind)) + " " +
           name.Rows;
}

} // namespace

int SectionCountLimit(TSectionCount kind) {
    const TMainTables& t = MainTables();
    switch (kind) {
    case TSectionCount::Thrusts:
        return FewestRows({t.Thrust, t.ThrustChart, t.SetMomentCurvature2, t.SetMomentCurvature3,
                           t.SetMomentCurvature2_EP, t.SetMomentCurvature3_EP});
    default:
        // Bars and strands share the position table and its editing view.
        return FewestRows({t.BarAreaCoords, t.BarAreaCoordsChart});
    }
}

// Only the upper bound is tested, so zero and negative counts fit.
bool SectionCountFits(TSectionCount kind, int count) {
    return count <= SectionCountLimit(kind);
}

std::string SectionCountRefusal(TSectionCount kind) {
    return "Please define at most " + std::to_string(SectionCountLimit(kind)) + " " +
           NameOf(kind).Plural + ": " + Reason(kind);
}

std::string SectionCountFileRefusal(TSectionCount kind, int count) {
    return "The count " + std::to_string(count) + " of " + NameOf(kind).Plural + " lies above " +
           std::to_string(SectionCountLimit(kind)) + ": " + Reason(kind) + ".";
}
