/*
 * Reads the engine's plot data from text into TPlotData, all or nothing. ReadPlotDataFile loads
 * the text and hands it to a TPlotParser, which goes through it line by line in a fixed order: two
 * header lines, the axial curves, the torque curves, "END". A line that does not fit stops the
 * reading with a reason in error.
 */
#include "results/PlotDataFile.h"

#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "results/ResultWords.h"

#include <sstream>

namespace {

// Curves of one kind are at most the sets' table rows, stations the
// increments of a pile plus its tip.
constexpr int kMostCurves = 2500;
constexpr int kMostPoints = 1000;
constexpr int kMostStations = 1000;

class TPlotParser {
public:
    explicit TPlotParser(const std::string& text) : fIn(text) {}

    bool Parse(TPlotData& data, std::string& error) {
        std::string line;
        if (!Next(line) || line != "TORVI ENGINE PLOT DATA" || !Next(line) || line != "FORMAT 1")
            return Fail(error, "it is not a plot-data file of this engine");
        if (!Curves("AXIAL", true, data.Axial, error) ||
            !Curves("TORQUE", false, data.Torque, error))
            return false;
        // Without "END" a file cut just after its last curve would pass as complete; lines after
        // it are not read.
        if (!Next(line) || line != "END")
            return Fail(error, "the plot-data file is cut off");
        return true;
    }

private:
    bool Next(std::string& line) {
        if (!std::getline(fIn, line))
            return false;
        // Lines may end in CR LF; a CR left on would make the exact comparisons, such as the one
        // with "END", fail.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return true;
    }
    static bool Fail(std::string& error, const char* reason) {
        error = reason;
        return false;
    }
    static bool IntAt(const std::vector<std::string_view>& words, std::size_t i, int& value,
                      int most) {
        return i < words.size() && TryTextToInt(words[i], value) && value >= 0 && value <= most;
    }

    bool Curves(const char* kind, bool stations, std::vector<TPlotCurve>& curves,
                std::string& error) {
        std::string line;
        int count = 0;
        const std::string key = std::string(kind) + " CURVES";
        if (!Next(line) || !StartsWithKey(line, key) ||
            !IntAt(SplitWords(std::string_view(line)), 2, count, kMostCurves))
            return Fail(error, "the curves of the plot-data file cannot be read");
        // For example "CURVE 1 PILE 2 POINTS 3 STATIONS 4" is followed by 3 blocks, each a line of
        // two numbers and 4 lines of three, 15 lines in all.
        for (int k = 1; k <= count; ++k) {
            TPlotCurve curve;
            int number = 0, points = 0, rows = 0;
            if (!Next(line))
                return Fail(error, "the plot-data file is cut off");
            // The words are views into line, so they are good only until the next Next(line).
            const std::vector<std::string_view> w = SplitWords(std::string_view(line));
            // Curves must be numbered 1, 2, 3 in order, so a gap or a repeat is refused; torque
            // curves must give 0 stations.
            if (w.size() != 8 || w[0] != "CURVE" || !IntAt(w, 1, number, kMostCurves) ||
                number != k || w[2] != "PILE" || !IntAt(w, 3, curve.Pile, kMostCurves) ||
                w[4] != "POINTS" || !IntAt(w, 5, points, kMostPoints) || w[6] != "STATIONS" ||
                !IntAt(w, 7, rows, kMostStations) || (!stations && rows != 0))
                return Fail(error, "a curve of the plot-data file cannot be read");
            std::vector<double> values;
            for (int p = 0; p < points; ++p) {
                if (!Next(line) || !ReadNumbers(line, values) || values.size() != 2)
                    return Fail(error, "a curve of the plot-data file is cut off");
                curve.Points.push_back({values[0], values[1]});
                if (!stations)
                    continue;
                // Added even when rows is 0, so that Stations[i] belongs to Points[i]; torque
                // curves leave Stations empty.
                curve.Stations.emplace_back();
                for (int s = 0; s < rows; ++s) {
                    if (!Next(line) || !ReadNumbers(line, values) || values.size() != 3)
                        return Fail(error, "a curve of the plot-data file is cut off");
                    curve.Stations.back().push_back({values[0], values[1], values[2]});
                }
            }
            curves.push_back(std::move(curve));
        }
        return true;
    }

    std::istringstream fIn;
};

} // namespace

bool ReadPlotDataFile(const std::string& path, TPlotData& data, std::string& error) {
    // Cleared first and filled only after a full parse, so a failure leaves data empty, not half
    // read.
    data = TPlotData{};
    std::string text;
    try {
        text = ReadTextFile(path);
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
    TPlotData read;
    if (!TPlotParser(text).Parse(read, error))
        return false;
    data = std::move(read);
    return true;
}
