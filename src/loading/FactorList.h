#pragma once

#include <string>
#include <vector>

// The list of loading factors of the foundation-stiffness and push-over
// options of a load case: a number of points (1 to MaxPoints) and the factor
// of each point as the text the user sees and types (in the user's number
// format). Texts of the points beyond the number in use are kept, so that a
// list shortened and lengthened again shows them again.
class TFactorList {
public:
    explicit TFactorList(int maxPoints);

    int MaxPoints() const { return static_cast<int>(fTexts.size()); }
    int Points() const { return fPoints; }
    // A number from 1 to MaxPoints is taken; any other leaves the list as it
    // is and returns false.
    bool SetPoints(int points);
    // The spin buttons: one up or down, kept within 1 to MaxPoints.
    void StepPoints(int delta);

    // Point i, counted from 1 (1 to MaxPoints).
    const std::string& Text(int i) const;
    void SetText(int i, std::string text);

    // Points 1 to Points() read "0".
    void ZeroValues();
    // The number of points := values' size (when 1 to MaxPoints) and each
    // point shows its value with 15 significant digits.
    void ShowValues(const std::vector<double>& values);

    // The value the series are generated from: the factor of the last
    // point; an empty text or 0 gives 1. Raises EConvertError "'%s' is not a
    // valid floating point value" for a text that is not a number.
    double LastValue() const;
    // The series of Points() factors from LastValue(), written with 8
    // significant digits. A bad last text raises as LastValue and changes
    // nothing.
    void GenerateLogarithmic();
    void GenerateArithmetic();

    // The factors of points 1 to Points(); the first text that is not a
    // number raises EConvertError, as LastValue.
    std::vector<double> Values() const;

private:
    void ShowSeries(const std::vector<double>& values, int digits);

    std::vector<std::string> fTexts;
    int fPoints;
};

// The series of n factors ending at last. Logarithmic: factor i is
// last * log10(10 i / n), the first one last * log10(10 / n) while n <= 7 and
// last / 10 for more points; arithmetic: factor i is last * i / n. One point
// is last in both.
std::vector<double> LogarithmicFactors(int n, double last);
std::vector<double> ArithmeticFactors(int n, double last);
