#pragma once

#include <string>
#include <vector>

// The p-y curves that a single-pile output report prints at its specified
// depths, as printed (no origin is added).
struct TPYCurve {
    std::vector<double> Y;
    std::vector<double> P;
    int Count() const { return static_cast<int>(Y.size()); }
};

struct TPYCurveReport {
    // The number of curves, once the report has given it.
    bool CurvesCounted = false;
    int CurveCount = 0;
    // The depths read so far, one a curve.
    std::vector<double> Depths;
    // The curves read so far, in the report's order.
    std::vector<TPYCurve> Curves;
    // The unit texts of deflection, soil reaction and depth as printed.
    std::string DisUnitstr, PycUnitstr, DepUnitstr;
    // True when every curve was read.
    bool Complete = false;

    // Curve j (0-based); nullptr when the reading ended before it.
    const TPYCurve* Curve(int j) const {
        return j >= 0 && j < static_cast<int>(Curves.size()) ? &Curves[static_cast<std::size_t>(j)]
                                                             : nullptr;
    }
};

struct TPYCurveReading {
    TPYCurveReport Report;
    // The message that ended the reading; empty when the whole report was read.
    std::string Message;
};

// Reads the depths and the curves. The filter index of the browse tells the
// layout of the depth heading: reports of Korvan 2018 and later (indexes 1 to
// 3) have one line more before the depth unit than older ones.
TPYCurveReading ReadingPY(const std::string& fileName, int filterIndex);
TPYCurveReading ReadPYCurveReport(std::string bytes, int filterIndex);
