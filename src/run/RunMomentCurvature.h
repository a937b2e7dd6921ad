#pragma once

class TGroupData;
class TMainTables;

// The moment-curvature step before a run: the curves of every nonlinear
// section (all kinds but the user-EI kind) computed afresh into the run's
// bending report ("k"), which is replaced as a whole and brought to the disk
// once at the end. Every section is checked first; the curves are then
// computed on up to `workers` threads (0: one a processor), a thrust of an
// axis and direction a task, and stored and reported in the order of the
// sections, as computing one section after another would store them. False
// when a section's data fails its check (the check has said which, and
// nothing is computed) or the report cannot be written: the run then stops.
// Numerical errors in a curve are reported (showerror) and the run goes on,
// as the curves are still computed.
bool ComputeRunMomentCurvature(const TGroupData& model, const TMainTables& tables, bool showerror,
                               int workers = 0);
