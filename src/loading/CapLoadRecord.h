#pragma once

class TGridTable;

// A load case of a rigid cap loads its cap either by its concentrated loads
// (LoadCases column 19, counted in column 16) or by one specified-load record
// (column 32, in use while column 31 is 1) that gives each of the six cap
// components as a displacement or as a force at one point. Switching between
// the two keeps a statically equivalent loading. Cases are 1-based; a case
// that is not a row of LoadCases is left alone.

// The record of case nc := the resultant of its concentrated loads as six
// specified forces: a single load as it stands at its own point, none or
// several reduced to the origin (English coordinates in feet taken times 12
// into the moments, which are in pound-inches). The loads stay as they are.
void GetEquivLoadCaseValues(TGridTable& LoadCases, int nc, bool SIUnits);

// When the record of case nc specifies at least one force, the case's
// concentrated loads become one load of the record's forces (0 for the
// components given as displacements) at the record's point, and the result
// is true; otherwise nothing changes. The count column is the caller's.
bool GetLoadCaseValuesEquiv(TGridTable& LoadCases, int nc);
