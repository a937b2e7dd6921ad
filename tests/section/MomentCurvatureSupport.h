#pragma once

#include "NonlinearSectionSupport.h"
#include "support/TempDir.h"

#include <string>
#include <vector>

// A nonlinear section in Sections row 1, computed by a fresh engine with its
// reports in a temporary folder; the result tables start empty.
class TMomentCurvatureTest : public TNonlinearSectionTest {
protected:
    void SetUp() override;

    void Axes(bool z, bool y);

    // ComputeMomentCurvature on a fresh engine (showerror true, kodeap 0),
    // the reports beside the base name "Pier" in the folder.
    int Compute(int kodeunits = 1);
    std::string ReportPath(const std::string& extension) const;
    std::vector<std::string> Report(const std::string& extension) const;

    // The result tables of the section and an axis (0 Z, 1 Y).
    TGridTable& OneSided(int axis);
    TGridTable& TwoSided(int axis);
    TGridTable& OneSidedEP(int axis);
    TGridTable& TwoSidedEP(int axis);
    // The curve of a thrust row (from 0) in one of those tables.
    static TGridTable& Curve(TGridTable& sets, int thrust);

    TTempDir Folder;
};

// The lines of a report that contain text.
std::vector<std::string> LinesWith(const std::vector<std::string>& lines, const std::string& text);
