#pragma once

class TGroupData;
class TMainTables;

// The moment-curvature step before a run: the curves of every nonlinear
// section (all kinds but the user-EI kind) computed afresh into the run's
// bending report ("k"), which is started empty. False when a section's data
// fails its check (the check has said which) or the report cannot be
// written: the run then stops. Numerical errors in a curve are reported and
// the run goes on, as the curves are still computed.
bool ComputeRunMomentCurvature(const TGroupData& model, const TMainTables& tables,
                               bool showerror);
