/*
 * Writes the text of two Korvan reports, moment-curvature tables and p-y curves, from a spec that
 * gives units, counts and layout variants. Both gather their lines in a TReportText, which ends
 * each with the spec's line end, and return the whole text. The numbers in the tables come from
 * the spec's Row and Point, which are called with section, table, curve and row numbers counted
 * from 1. Fixed-width formats keep the columns in place.
 */
#include "support/KorvanReports.h"

#include <cstdio>

namespace {

// Both values are always passed; a format with a single conversion ignores the second, so callers
// give 0 there. Results over 127 characters are cut.
std::string Formatted(const char* format, double a, double b) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, a, b);
    return buffer;
}

// Lines gathered with the report's line end.
class TReportText {
public:
    explicit TReportText(std::string lineEnd) : fLineEnd(std::move(lineEnd)) {}
    // Takes one line without its end. As + binds tighter than <<, pieces joined by + in a chain
    // make one line, and an empty string makes a blank one.
    TReportText& operator<<(const std::string& line) {
        fText += line + fLineEnd;
        return *this;
    }
    const std::string& Text() const { return fText; }

private:
    std::string fLineEnd;
    std::string fText;
};

// Sets text to the right: "Moment" in 14 columns gets 8 spaces before it. Text wider than the
// column is returned whole; without the test the unsigned difference would wrap to a huge count.
std::string Padded(const std::string& text, std::size_t width) {
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

void ThrustList(TReportText& out, const TMCReportSpec& spec) {
    out << " Number of Axial Thrust Force Values Determined from Pile-head Loadings = " +
               std::to_string(spec.Thrusts.size())
        << ""
        << " Number         Axial Thrust Force" << Padded(spec.ThrustUnit, 30)
        << " ------         ------------------";
    // The counter is printed as a double with no decimals because Formatted takes only doubles.
    for (std::size_t k = 0; k < spec.Thrusts.size(); ++k)
        out << Formatted("%7.0f %22.3f", double(k + 1), spec.Thrusts[k]);
    out << "";
}

// The number k counts from 1 and picks the thrust at k - 1, while j matters only to spec.Row.
void Table(TReportText& out, const TMCReportSpec& spec, int j, int k) {
    // The width must match the one in the row format, so that headings end above their numbers;
    // the rule is then 28 or 36 dashes, under the two headed columns.
    const int w = spec.Wide ? 14 : 18;
    const char* row = spec.Wide ? "%14.6E%14.6E      1.0000" : "%18.8E%18.8E          1.0000";
    out << Formatted(" Axial Thrust Force = %14.3f", spec.Thrusts[std::size_t(k - 1)], 0) + " " +
               spec.ThrustUnit
        << "" << Padded("Bending", std::size_t(w)) + Padded("Bending", std::size_t(w))
        << Padded("Curvature", std::size_t(w)) + Padded("Moment", std::size_t(w))
        << Padded(spec.CurvatureUnit, std::size_t(w)) + Padded(spec.MomentUnit, std::size_t(w))
        << std::string(std::size_t(2 * w), '-');
    for (int r = 1; r <= spec.Rows; ++r) {
        const auto [curvature, moment] = spec.Row(j, k, r);
        out << Formatted(row, curvature, moment);
        // This line holds spaces, unlike the empty line that closes the table.
        if (r == 1 && spec.BlankLineInTables)
            out << "        ";
    }
    out << "";
}

} // namespace

std::string MomentCurvatureReport(const TMCReportSpec& spec) {
    TReportText out(spec.LineEnd);
    out << " Korvan for Windows, Version 2022.12"
        << ""
        << " Report Options:"
        << (spec.Wide ? " - Print using wide report formats"
                      : " - Print using narrow report formats")
        << " - Compute and print moment-curvature tables"
        << "";
    out << " ---------------------------------------------------------------------"
        << " Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness"
        << " ---------------------------------------------------------------------"
        << ""
        << " Axial thrust is assumed to be acting axially for bending."
        << ""
        << " Number of Pile Sections Analyzed = " + std::to_string(spec.Sections) << "";
    const int thrusts = static_cast<int>(spec.Thrusts.size());
    for (int j = 1; j <= spec.Sections; ++j) {
        out << " Pile Section No. " + std::to_string(j) << " ==================="
            << "";
        ThrustList(out, spec);
        // Only the last section can be cut short, and a negative LastSectionTables leaves it
        // whole. With 3 thrusts, 2 sections and a value of 1, the first section gets 3 tables and
        // the second gets 1, though its thrust list still names all 3. A value above the number of
        // thrusts would index past them.
        const int tables =
            j == spec.Sections && spec.LastSectionTables >= 0 ? spec.LastSectionTables : thrusts;
        for (int k = 1; k <= tables; ++k)
            Table(out, spec, j, k);
    }
    out << " Summary of Results for Nominal Moment Capacity"
        << "";
    return out.Text();
}

std::string PYCurveReport(const TPYReportSpec& spec) {
    TReportText out(spec.LineEnd);
    const std::size_t n = spec.Depths.size();
    out << " Korvan for Windows, Version 2022.12"
        << ""
        << " Specified Depths for Output of p-y Curves"
        << " -----------------------------------------"
        << ""
        << " Computed values of p-y curves are output at " + std::to_string(n) + " depths."
        << ""
        << " Output      Depth of     Depth Below"
        << " Curve       Output       Pile Head";
    out << " No.         Point";
    // The depth unit stands in columns 15 to 29.
    const std::string indent(16, ' ');
    // Reports from before 2018 go straight from the "No." heading to the units; later ones have
    // one more line between, at the same indent.
    if (!spec.Before2018)
        out << indent + spec.LineBeforeUnit;
    out << indent + spec.DepthUnit + "            in."
        << " ------      --------     ---------";
    for (std::size_t j = 0; j < n; ++j)
        out << Formatted("%5.0f %14.3f", double(j + 1), spec.Depths[j] * 12) +
                   Formatted("%14.3f", spec.Depths[j], 0);
    out << ""
        << " Computed p-y Curves Reported at Specified Depths"
        << " ------------------------------------------------"
        << "";
    for (std::size_t j = 1; j <= n; ++j) {
        out << Formatted(" Depth below pile head = %10.3f", spec.Depths[j - 1], 0) + " " +
                   spec.DepthUnit
            << ""
            << "          y, " + spec.YUnit + "             p, " + spec.PUnit
            << " -----------------  ----------------";
        for (int p = 1; p <= spec.Points; ++p) {
            // OwnRow replaces one point of the first curve, counted from 1, so an OwnRowAt of 0
            // replaces none. The row still counts towards Points, and Point is not called for it.
            if (j == 1 && p == spec.OwnRowAt) {
                out << spec.OwnRow;
            } else {
                const auto [y, reaction] = spec.Point(int(j), p);
                out << Formatted("%16.6E%18.6E", y, reaction);
            }
            // Spaces again, so that this line differs from the empty one after the last point.
            if (p == 1 && spec.BlankLineInCurves)
                out << "     ";
        }
        out << "";
    }
    // Gives the last curve a following heading, so the curves do not run to the end of the text.
    out << " Summary of Pile-head Responses";
    return out.Text();
}
