#pragma once

#include <string>
#include <vector>

// The moment-curvature tables of a single-pile output report: one curve per
// pile section and axial thrust, each starting at the origin (0, 0) that the
// report does not print, followed by the report's rows.
struct TMomentCurvatureCurve {
    std::vector<double> Curvature;
    std::vector<double> Moment;
    int Count() const { return static_cast<int>(Curvature.size()); }
};

struct TMomentCurvatureReport {
    // 18 for the narrow report format, 14 for the wide one.
    int FieldWidth = 0;
    // The number of sections, once the report has given it.
    bool SectionsListed = false;
    int SectionCount = 0;
    // Whether the report has given the number of thrusts.
    bool ThrustsListed = false;
    // The thrusts as the first section prints them (those read so far);
    // every section is read at the same thrusts.
    std::vector<double> AxialThrust;
    // [section][thrust], both 0-based: a section's curves from its first
    // table on.
    std::vector<std::vector<TMomentCurvatureCurve>> Curves;
    // The unit texts of thrust, curvature and moment as printed.
    std::string AxiUnitstr, CurUnitstr, MomUnitstr;
    // True when every table was read.
    bool Complete = false;

    int ThrustCount() const { return static_cast<int>(AxialThrust.size()); }
    // The curve of section j at thrust k (0-based); nullptr when the reading
    // ended before its table.
    const TMomentCurvatureCurve* Curve(int j, int k) const;
};

// What a reading gives: the report as far as it was read, and the message
// that ended it (empty when the whole report was read).
struct TMomentCurvatureReading {
    TMomentCurvatureReport Report;
    std::string Message;
};

// Finds the report format, the sections, the thrusts and every table of the
// report. A report that cannot be opened, lacks a part or holds a field that
// is not a number ends the reading with its message.
TMomentCurvatureReading ReadingMC(const std::string& fileName);
TMomentCurvatureReading ReadMomentCurvatureReport(std::string bytes);
