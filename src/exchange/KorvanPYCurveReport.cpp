#include "exchange/KorvanPYCurveReport.h"

#include "exchange/ReportFields.h"
#include "platform/Exception.h"

#include <functional>

namespace {

const char* const kNoDepths =
    "There is no p-y curves data in the assigned file\rPlease check and try again";
const char* const kNoCurves =
    "There is an error while reading Korvan output file\rLooking for p-y curves reported";
const char* const kNoCurve = "There is an error while reading Korvan output file, looking for "
                             "p-y \rPlease check and try again";
const char* const kCurveCut = "There is an error while reading Korvan output file, reading p-y "
                              "curves data\rPlease check and try again";

// The deflection ends in column 16 and the reaction takes the columns after
// it, so no character belongs to both numbers.
constexpr TRowFields kPointFields{1, 16, 17, 18};

// "... output at  5 depths": the count starts ten characters after "output
// at" begins and ends before "depths".
int CurveCount(std::string_view line) {
    const std::size_t at = line.find("output at");
    const std::size_t end = line.find("depths");
    const std::size_t from = at == std::string_view::npos ? 9 : at + 10;
    std::string_view count;
    if (end != std::string_view::npos && end > from)
        count = line.substr(from, end - from);
    return FieldToInt(count);
}

// The ten characters after the first occurrence of the marker, trimmed.
std::string UnitAfter(std::string_view line, std::string_view marker) {
    const std::size_t at = line.find(marker);
    if (at == std::string_view::npos)
        return TrimmedText(Columns(line, 1, 10));
    return TrimmedText(line.substr(at + marker.size()).substr(0, 10));
}

void ReadDepths(TReportLines& lines, TPYCurveReport& report, int filterIndex) {
    FindLine(lines, "Specified Depths for Output of p-y Curves", kNoDepths);
    lines.Skip(2);
    const int count = CurveCount(lines.NextOrEmpty());
    // Each curve has a depth line: a count beyond the file's lines is
    // refused as the depth lines would be.
    if (count < 0 || static_cast<std::size_t>(count) > lines.Remaining())
        throw EConvertError("The number of p-y curves " + std::to_string(count) +
                            " does not fit the file");
    report.CurveCount = count;
    report.CurvesCounted = true;
    lines.Skip(filterIndex <= 3 ? 5 : 4);
    report.DepUnitstr = TrimmedText(Columns(lines.NextOrEmpty(), 15, 15));
    lines.Skip(1);
    // Each line: the curve's number, a depth not used, then the depth.
    for (int j = 0; j < count; ++j) {
        const std::vector<std::string_view> items = LeadingItems(lines.NextOrEmpty(), 3);
        FieldToInt(items[0]);
        FieldToFloat(items[1]);
        report.Depths.push_back(FieldToFloat(items[2]));
    }
}

void ReadReport(TReportLines& lines, TPYCurveReport& report, int filterIndex) {
    ReadDepths(lines, report, filterIndex);
    FindLine(lines, " p-y Curves Reported", kNoCurves);
    for (int j = 0; j < report.CurveCount; ++j) {
        const std::string_view heading = FindLine(lines, " y,", kNoCurve);
        if (j == 0) {
            report.DisUnitstr = UnitAfter(heading, "y,");
            report.PycUnitstr = UnitAfter(heading, "p,");
        }
        lines.Skip(1);
        TPYCurve& curve = report.Curves.emplace_back();
        ReadNumberRows(lines, kPointFields, curve.Y, curve.P, kCurveCut);
    }
    report.Complete = true;
}

TPYCurveReading Read(const std::function<TReportLines()>& open, int filterIndex) {
    TPYCurveReading reading;
    reading.Message = RunReportReading(
        open, [&](TReportLines& lines) { ReadReport(lines, reading.Report, filterIndex); });
    return reading;
}

} // namespace

TPYCurveReading ReadingPY(const std::string& fileName, int filterIndex) {
    return Read([&] { return TReportLines::FromFile(fileName); }, filterIndex);
}

TPYCurveReading ReadPYCurveReport(std::string bytes, int filterIndex) {
    return Read([&] { return TReportLines::FromBytes(std::move(bytes)); }, filterIndex);
}
