/*
 * Reads moment-curvature tables from a text report in one forward pass. The report format comes
 * first, because its field width decides where the table columns are cut; then come the section
 * count, the thrust list of the first section, and for each section one table per thrust. Each
 * step starts where the one before left the lines, so the steps cannot be reordered. Results go
 * straight into the report object, which keeps what was read before a failure.
 */
#include "exchange/KorvanMomentCurvatureReport.h"

#include "exchange/ReportFields.h"
#include "platform/Exception.h"

#include <functional>

namespace {

const char* const kNoFormat =
    "There is no Print Report Code in the assigned file\rPlease check and try again";
const char* const kNoData =
    "There is no moment curvature data in the assigned file\rPlease check and try again";
const char* const kNoSection = "There is an error while reading Korvan output file, looking for "
                               "section\rPlease check and try again";
const char* const kNoThrusts = "There is an error while reading Korvan output file, looking for "
                               "Thrust Forces\rPlease check and try again";
const char* const kNoTable = "There is an error while reading Korvan output file, looking for "
                             "moment curvature data\rPlease check and try again";
const char* const kTableCut = "There is an error while reading Korvan output file, reading "
                              "moment curvature data\rPlease check and try again";

// The text after the first "=" of the line (all of it without one).
std::string_view AfterEquals(std::string_view line) {
    // Only the first "=" splits the line: "Count = 3" gives " 3", with the blank kept.
    const std::size_t at = line.find('=');
    return at == std::string_view::npos ? line : line.substr(at + 1);
}

// The first line that names either format decides the width, and the lines up to it are used up.
// Running out of lines means that the report has no usable format.
void ReadFormat(TReportLines& lines, TMomentCurvatureReport& report) {
    std::string_view line;
    while (lines.Next(line)) {
        if (line.find(" - Print using narrow report formats") != std::string_view::npos) {
            report.FieldWidth = 18;
            return;
        }
        if (line.find(" - Print using wide report formats") != std::string_view::npos) {
            report.FieldWidth = 14;
            return;
        }
    }
    throw EReportPartMissing{kNoFormat};
}

void ReadSectionCount(TReportLines& lines, TMomentCurvatureReport& report) {
    FindLine(lines, "Computations of Nominal Moment", kNoData);
    // The count stands on the fifth line after the heading, so four are passed over.
    lines.Skip(4);
    const int count = FieldToInt(AfterEquals(lines.NextOrEmpty()));
    if (count < 0)
        throw EConvertError("The number of pile sections " + std::to_string(count) + " is below 0");
    // Each section needs a line of its own: a count beyond the file's lines
    // is a section that is missing.
    if (static_cast<std::size_t>(count) > lines.Remaining())
        throw EReportPartMissing{kNoSection};
    report.SectionCount = count;
    report.SectionsListed = true;
}

void ReadThrusts(TReportLines& lines, TMomentCurvatureReport& report) {
    const int count =
        FieldToInt(AfterEquals(FindLine(lines, "Number of Axial Thrust Force", kNoThrusts)));
    if (count < 0)
        throw EConvertError("The number of axial thrust forces " + std::to_string(count) +
                            " is below 0");
    // Set as soon as the count is accepted, before any thrust is read; it does not show that
    // AxialThrust is filled.
    report.ThrustsListed = true;
    lines.Skip(2);
    report.AxiUnitstr = TrimmedText(lines.NextOrEmpty());
    lines.Skip(1);
    // Each line: the thrust's number, then the thrust.
    for (int k = 0; k < count; ++k) {
        const std::vector<std::string_view> items = LeadingItems(lines.NextOrEmpty(), 2);
        // The thrust's printed number is converted but not stored; later code goes by the position
        // in AxialThrust.
        FieldToInt(items[0]);
        report.AxialThrust.push_back(FieldToFloat(items[1]));
    }
}

// One table: its heading lines, then its rows.
void ReadTable(TReportLines& lines, TMomentCurvatureReport& report, bool first,
               std::vector<TMomentCurvatureCurve>& section) {
    FindLine(lines, "Axial Thrust Force =", kNoTable);
    // The curve joins the section before its rows are read, so a table that is cut short still
    // leaves an entry there.
    TMomentCurvatureCurve& curve = section.emplace_back();
    const int w = report.FieldWidth;
    // Five lines stand between the thrust line and the rows. The fourth holds the units, which are
    // taken from the very first table only and serve for the whole report.
    for (int i = 1; i <= 5; ++i) {
        std::string_view line;
        if (!lines.Next(line))
            throw EReportPartMissing{kTableCut};
        if (first && i == 4) {
            // With a width of 18 the curvature takes columns 1 to 18 and the moment 19 to 36; with
            // 14 they take 1 to 14 and 15 to 28.
            report.CurUnitstr = TrimmedText(Columns(line, 1, w));
            report.MomUnitstr = TrimmedText(Columns(line, w + 1, w));
        }
    }
    // The tables of a section are as a rule of one length: room for the
    // length of the one before.
    const std::size_t expected =
        section.size() > 1 ? section[section.size() - 2].Curvature.size() : 1;
    // The current curve is already the last in the section, so the one before it is at size() - 2.
    // A section's first table reserves just one place, for the leading zero.
    curve.Curvature.reserve(expected);
    curve.Moment.reserve(expected);
    // Both lists get a zero at index 0 before the rows are read, and they must start with equal
    // lengths so that curvature and moment stay paired.
    curve.Curvature.assign(1, 0.0);
    curve.Moment.assign(1, 0.0);
    ReadNumberRows(lines, {1, w, w + 1, w}, curve.Curvature, curve.Moment, kTableCut);
}

void ReadReport(TReportLines& lines, TMomentCurvatureReport& report) {
    ReadFormat(lines, report);
    ReadSectionCount(lines, report);
    for (int j = 0; j < report.SectionCount; ++j) {
        FindLine(lines, "Pile Section No.", kNoSection);
        // Thrusts are read under the first section only; every later section is expected to have a
        // table for each of those same thrusts.
        if (j == 0)
            ReadThrusts(lines, report);
        std::vector<TMomentCurvatureCurve>& curves = report.Curves.emplace_back();
        for (int k = 0; k < report.ThrustCount(); ++k)
            ReadTable(lines, report, j == 0 && k == 0, curves);
    }
    // Reached only when no step has thrown, so an interrupted reading does not set it.
    report.Complete = true;
}

TMomentCurvatureReading Read(const std::function<TReportLines()>& open) {
    TMomentCurvatureReading reading;
    reading.Message =
        RunReportReading(open, [&](TReportLines& lines) { ReadReport(lines, reading.Report); });
    return reading;
}

} // namespace

const TMomentCurvatureCurve* TMomentCurvatureReport::Curve(int j, int k) const {
    // The bound is the number of sections actually stored, not SectionCount, which can be larger
    // when the reading stopped early. The indexes j and k start at 0.
    if (j < 0 || k < 0 || j >= static_cast<int>(Curves.size()))
        return nullptr;
    const std::vector<TMomentCurvatureCurve>& section = Curves[static_cast<std::size_t>(j)];
    return k < static_cast<int>(section.size()) ? &section[static_cast<std::size_t>(k)] : nullptr;
}

TMomentCurvatureReading ReadingMC(const std::string& fileName) {
    return Read([&] { return TReportLines::FromFile(fileName); });
}

TMomentCurvatureReading ReadMomentCurvatureReport(std::string bytes) {
    // The bytes are moved out when the function runs, so it can supply the text only once.
    return Read([&] { return TReportLines::FromBytes(std::move(bytes)); });
}
