// The moment-curvature reports of a section computed in its editor: the
// negative and positive report of an axis merged into one file, and a report
// read into the four diagrams of the diagram window. The values of a report
// are already in the units shown.
#include "section/MCDiagrams.h"

#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>

namespace {

constexpr double kOriginCurvature = TMCDiagrams::OriginCurvature;
// Point counts of a head that gives none.
constexpr int kDefaultCurvePoints = 121;
constexpr int kDefaultPointsEP = 4;
// Empty lines between the negative and the positive report of a merged file.
constexpr int kSeparatorLines = 5;

bool FileExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

// A report that is not what the reader expects.
class EReportError : public Exception {
public:
    using Exception::Exception;
};

// The lines of a report with a cursor that only moves forward.
class TReportLines {
public:
    explicit TReportLines(std::vector<std::string> lines) : fLines(std::move(lines)) {}

    bool AtEnd() const { return fNext >= fLines.size(); }
    const std::string& Peek() const { return fLines[fNext]; }
    const std::string& Next() {
        if (AtEnd())
            throw EReportError("The file ends after line " + std::to_string(fLines.size()) +
                               ", before the report does");
        return fLines[fNext++];
    }
    void Skip(int count) {
        for (int i = 0; i < count; ++i)
            Next();
    }
    std::size_t Remaining() const { return fLines.size() - fNext; }
    [[noreturn]] void Fault(const std::string& what) const {
        throw EReportError("Line " + std::to_string(fNext) + ": " + what);
    }

private:
    std::vector<std::string> fLines;
    std::size_t fNext = 0;
};

// The integer at the start of text; false when it starts with none.
bool LeadingInteger(std::string_view text, int& value) {
    text = TrimBlanks(text);
    std::size_t end = 0;
    if (end < text.size() && (text[end] == '+' || text[end] == '-'))
        ++end;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
        ++end;
    return TryTextToInt(text.substr(0, end), value);
}

// The count after the first "," of a head, or the default without one. The
// head of an elasto-plastic curve whose fit failed carries a mark after it.
int CountAfterComma(const TReportLines& in, const std::string& head, int byDefault) {
    const std::size_t comma = head.find(',');
    if (comma == std::string::npos)
        return byDefault;
    int count = 0;
    if (!LeadingInteger(std::string_view(head).substr(comma + 1), count) || count < 0)
        in.Fault("the number of points is not an integer");
    return count;
}

struct TReportPoint {
    double Curvature = 0, Moment = 0, Stiffness = 0;
};

// Curvature, moment and stiffness; at the origin the stiffness field is blank.
TReportPoint ReadPoint(TReportLines& in) {
    const std::vector<std::string> words = SplitWords(in.Next());
    TReportPoint point;
    if (words.size() < 2 || !TryTextToFloat(words[0], point.Curvature) ||
        !TryTextToFloat(words[1], point.Moment))
        in.Fault("a curve point does not begin with its curvature and moment");
    if (std::fabs(point.Curvature) > kOriginCurvature &&
        (words.size() < 3 || !TryTextToFloat(words[2], point.Stiffness)))
        in.Fault("a curve point has no bending stiffness");
    return point;
}

std::vector<TReportPoint> ReadPoints(TReportLines& in, int count) {
    std::vector<TReportPoint> points;
    for (int i = 0; i < count; ++i)
        points.push_back(ReadPoint(in));
    return points;
}

// One thrust that has a curve.
struct TReportCurve {
    int Thrust = 0; // index in the thrust list
    std::vector<TReportPoint> Points;
    bool ElastoPlastic = false;
    std::vector<TReportPoint> PointsEP;
};

struct TReportBlock {
    std::vector<double> Thrusts;
    std::vector<TReportCurve> Curves;
    std::vector<TChartPoint> Capacities; // (moment, thrust)
};

// A thrust after its head: its curve, then its elasto-plastic curve when the
// second line after the points names one (a curve without a fit has a note
// there instead, and a curve that ended early its error under the head).
TReportCurve ReadCurve(TReportLines& in, const std::string& head, int thrust) {
    TReportCurve curve;
    curve.Thrust = thrust;
    const int n = CountAfterComma(in, head, kDefaultCurvePoints);
    in.Skip(5);
    curve.Points = ReadPoints(in, n);
    in.Next();
    const std::string& second = in.Next();
    if (second.find("Elasto-Plastic") != std::string::npos) {
        curve.ElastoPlastic = true;
        const int m = CountAfterComma(in, second, kDefaultPointsEP);
        in.Skip(5);
        curve.PointsEP = ReadPoints(in, m);
        in.Skip(2);
    }
    return curve;
}

// Reads one block; false when its thrust-count line is empty or missing.
bool ReadBlock(TReportLines& in, TReportBlock& block) {
    for (int i = 0; i < 8; ++i) {
        if (in.AtEnd())
            return false;
        in.Next();
    }
    if (in.AtEnd() || TrimBlanks(in.Peek()).empty())
        return false;
    const std::string& countLine = in.Next();
    const std::size_t equals = countLine.find('=');
    int n = 0;
    if (equals == std::string::npos ||
        !TryTextToInt(TrimBlanks(std::string_view(countLine).substr(equals + 1)), n) || n < 0 ||
        std::size_t(n) > in.Remaining())
        in.Fault("the number of axial thrust forces is not an integer");
    in.Skip(4);
    for (int i = 0; i < n; ++i) {
        const std::vector<std::string> words = SplitWords(in.Next());
        double thrust = 0;
        int number = 0;
        if (words.size() < 2 || !TryTextToInt(words[0], number) ||
            !TryTextToFloat(words[1], thrust))
            in.Fault("an axial thrust force is not a number and a force");
        block.Thrusts.push_back(thrust);
    }
    in.Skip(1);
    for (int i = 0; i < n; ++i) {
        const std::string head = in.Next();
        if (head.find('*') != std::string::npos) {
            in.Skip(8); // the column heads and the error of a thrust without a curve
            continue;
        }
        block.Curves.push_back(ReadCurve(in, head, i));
    }
    in.Skip(9);
    // The summary lists the thrusts with a curve.
    for (std::size_t i = 0; i < block.Curves.size() && !in.AtEnd(); ++i) {
        const std::vector<std::string> words = SplitWords(in.Peek());
        int number = 0;
        double P = 0, M = 0;
        if (words.size() < 3 || !TryTextToInt(words[0], number) || !TryTextToFloat(words[1], P) ||
            !TryTextToFloat(words[2], M))
            break;
        in.Next();
        block.Capacities.push_back({M, P});
    }
    return true;
}

std::vector<TReportBlock> ReadBlocks(std::vector<std::string> lines, int count) {
    TReportLines in(std::move(lines));
    std::vector<TReportBlock> blocks;
    for (int j = 0; j < count; ++j) {
        if (j > 0) {
            if (in.Remaining() < std::size_t(kSeparatorLines))
                break;
            in.Skip(kSeparatorLines);
        }
        TReportBlock block;
        if (!ReadBlock(in, block))
            break;
        blocks.push_back(std::move(block));
    }
    return blocks;
}

} // namespace

std::string TMCDiagrams::ReportFileName(const std::string& extension) const {
    return std::filesystem::path(filename).replace_extension(extension).string();
}

std::string TMCDiagrams::ReportFileName(int kodeaxis, int koderange) const {
    static const char* const z[] = {".scz", ".sczp", ".sczn"};
    static const char* const y[] = {".scy", ".scyp", ".scyn"};
    const int range = std::clamp(koderange, 0, 2);
    return ReportFileName(kodeaxis == 1 ? y[range] : z[range]);
}

int TMCDiagrams::ExistsOutputPFile(int kodeaxis) const {
    return FileExists(ReportFileName(kodeaxis == 1 ? ".scyp" : ".sczp")) ? 1 : 0;
}

int TMCDiagrams::ExistsOutputFile(int kodeaxis) const {
    // A merged file without its positive report is left from another computation.
    return FileExists(ReportFileName(kodeaxis == 1 ? ".scy" : ".scz")) &&
                   ExistsOutputPFile(kodeaxis) == 1
               ? 1
               : 0;
}

void TMCDiagrams::GenerateFile(const std::string& outputfile, const std::string& file1,
                               const std::string& file2) const {
    TTextFileWriter out(outputfile);
    if (TMCDiagrams::ModelKSYMEI() == 1) {
        for (const std::string& line : SplitLines(ReadTextFile(file1)))
            out.WriteLine(line);
        for (int i = 0; i < kSeparatorLines; ++i)
            out.WriteLine("");
    }
    for (const std::string& line : SplitLines(ReadTextFile(file2)))
        out.WriteLine(line);
    out.Commit();
}

void TMCDiagrams::GenerateFiles() {
    auto merge = [&](const char* merged, const char* negative, const char* positive) {
        const std::string output = ReportFileName(merged);
        try {
            GenerateFile(output, ReportFileName(negative), ReportFileName(positive));
        } catch (const EFileError& error) {
            // A merged file of an earlier computation must not stand for this one.
            std::error_code ignored;
            std::filesystem::remove(output, ignored);
            ShowError(error.Message());
        }
    };
    if (mzkode == 1 && ExistsOutputPFile(0) == 1)
        merge(".scz", ".sczn", ".sczp");
    mykodes = mykode == 1 ? ExistsOutputPFile(1) : 0;
    if (mykodes == 1)
        merge(".scy", ".scyn", ".scyp");
}

void TMCDiagrams::CheckOutputFile() {
    mzkodes = mzkode == 1 ? ExistsOutputFile(0) : 0;
    mykodes = mykode == 1 ? ExistsOutputFile(1) : 0;
    if (mzkodes == 1)
        mzkodes = ReadOutputFile(0, 0);
    if (mykodes == 1)
        mykodes = ReadOutputFile(1, 0);
    // The charts hold the Z axis when it has results.
    if (mzkodes == 1)
        ReadOutputFile(0, 0);
}

int TMCDiagrams::ReadOutputFile(int kodeaxis, int koderange) {
    const std::string path = ReportFileName(kodeaxis, koderange);
    if (!FileExists(path))
        return 0;
    ClearDiagrams(false);
    nthrustoutput = nthrustoutputs = 0;
    thrustsoutput.clear();
    std::vector<TReportBlock> blocks;
    try {
        blocks = ReadBlocks(SplitLines(ReadTextFile(path)),
                            koderange == 0 && TMCDiagrams::ModelKSYMEI() != 0 ? 2 : 1);
    } catch (const Exception& error) {
        ClearDiagrams(false);
        ShowError("The moment curvature file\r" + path + "\rcould not be read.\r" +
                  error.Message() + "\rPlease check and try again");
        return 0;
    }
    if (blocks.empty())
        return 0;

    // Each thrust keeps its series through both blocks of a merged file, the
    // negative points first, also when it failed in one of them.
    struct TThrustSeries {
        double Thrust = 0;
        bool Curve = false, ElastoPlastic = false;
        std::vector<TReportPoint> Points, PointsEP;
    };
    std::map<int, TThrustSeries> byThrust;
    const bool mirror = koderange == 2 && ShowAsPositive;
    auto mirrored = [&](std::vector<TReportPoint> points) {
        if (mirror)
            for (TReportPoint& p : points) {
                p.Curvature = -p.Curvature;
                p.Moment = -p.Moment;
            }
        return points;
    };
    for (const TReportBlock& block : blocks)
        for (const TReportCurve& curve : block.Curves) {
            TThrustSeries& series = byThrust[curve.Thrust];
            series.Thrust = block.Thrusts[std::size_t(curve.Thrust)];
            series.Curve = true;
            const auto points = mirrored(curve.Points);
            series.Points.insert(series.Points.end(), points.begin(), points.end());
            if (curve.ElastoPlastic) {
                series.ElastoPlastic = true;
                const auto pointsEP = mirrored(curve.PointsEP);
                series.PointsEP.insert(series.PointsEP.end(), pointsEP.begin(), pointsEP.end());
            }
        }

    TMaxima maxima;
    int k = 0;
    for (const auto& [thrust, series] : byThrust) {
        const std::string title = FloatToTextGeneral(series.Thrust, 15) + ThrustSuffix();
        TitleSeries(k, title);
        for (const TReportPoint& p : series.Points) {
            ChartMomentCurv.SeriesAt(k).Points.push_back({p.Curvature, p.Moment});
            const bool away = std::fabs(p.Curvature) > kOriginCurvature;
            if (away) {
                ChartStiffCurv.SeriesAt(k).Points.push_back({p.Curvature, p.Stiffness});
                ChartStiffMoment.SeriesAt(k).Points.push_back({p.Moment, p.Stiffness});
            }
            maxima.curv = std::max(maxima.curv, p.Curvature);
            maxima.stiff = std::max(maxima.stiff, away ? p.Stiffness : 0.0);
            maxima.moment = std::max(maxima.moment, p.Moment);
        }
        thrustsoutput.push_back(series.Thrust);
        ++k;
        if (series.ElastoPlastic) {
            TitleSeries(k, title + ",  Elasto-Plastic");
            for (const TReportPoint& p : series.PointsEP) {
                ChartMomentCurv.SeriesAt(k).Points.push_back({p.Curvature, p.Moment});
                ChartStiffCurv.SeriesAt(k).Points.push_back({p.Curvature, p.Stiffness});
                ChartStiffMoment.SeriesAt(k).Points.push_back({p.Moment, p.Stiffness});
            }
            ++k;
        }
    }
    nthrustoutput = int(byThrust.size());
    nthrustoutputs = k;

    TChartSeries& interaction = ChartAxialMoment.SeriesAt(0);
    interaction.Title = "P-M";
    for (const TReportBlock& block : blocks)
        for (const TChartPoint& capacity : block.Capacities) {
            interaction.Points.push_back(capacity);
            maxima.axial = std::max(maxima.axial, capacity.Y);
            maxima.bend = std::max(maxima.bend, capacity.X);
        }
    FormatChartLabels(maxima.curv, maxima.stiff, maxima.moment, maxima.axial, maxima.bend);
    return 1;
}
