/*
 * Keeps a list of load factors as editable text and converts between that text and numbers with
 * the user's decimal separator. Numbers enter through ShowValues or through a generated series,
 * which is scaled to the factor now in the last point, and leave through Values. The two free
 * functions compute the series without touching the list, so a last text that fails to convert
 * raises before a text is overwritten.
 */
#include "loading/FactorList.h"

#include "platform/Numbers.h"
#include "tables/Misc.h"

#include <algorithm>
#include <cmath>

namespace {

// A double carries 15 significant decimal digits reliably; more would show rounding noise such as
// 0.10000000000000001.
constexpr int kShownDigits = 15;
constexpr int kSeriesDigits = 8;
// Up to this many points the first logarithmic factor follows the curve;
// beyond, log10(10 / n) would come too close to 0 and a tenth is taken.
constexpr int kLogarithmicFirstPoints = 7;

char UserDecimal() {
    return UserNumberFormat().DecimalSeparator;
}

} // namespace

// Holds at least one point, even for a maximum of 0 or less. fPoints is set from the size of
// fTexts, so fTexts must stay declared before it.
TFactorList::TFactorList(int maxPoints)
    : fTexts(static_cast<size_t>(std::max(maxPoints, 1)), "0"), fPoints(MaxPoints()) {}

bool TFactorList::SetPoints(int points) {
    if (!IntInRange(points, 1, MaxPoints()))
        return false;
    fPoints = points;
    return true;
}

void TFactorList::StepPoints(int delta) {
    fPoints = std::clamp(fPoints + delta, 1, MaxPoints());
}

const std::string& TFactorList::Text(int i) const {
    CheckListIndex(i - 1, MaxPoints());
    return fTexts[static_cast<size_t>(i - 1)];
}

void TFactorList::SetText(int i, std::string text) {
    CheckListIndex(i - 1, MaxPoints());
    fTexts[static_cast<size_t>(i - 1)] = std::move(text);
}

void TFactorList::ZeroValues() {
    std::fill_n(fTexts.begin(), fPoints, "0");
}

void TFactorList::ShowValues(const std::vector<double>& values) {
    // A size outside 1 to MaxPoints leaves the number of points as it was; ShowSeries then writes
    // as many values as there are texts.
    SetPoints(static_cast<int>(values.size()));
    ShowSeries(values, kShownDigits);
}

void TFactorList::ShowSeries(const std::vector<double>& values, int digits) {
    const size_t n = std::min(values.size(), fTexts.size());
    for (size_t i = 0; i < n; ++i)
        fTexts[i] = FloatToTextGeneral(values[i], digits, UserDecimal());
}

double TFactorList::LastValue() const {
    const std::string& text = Text(fPoints);
    if (TrimBlanks(text).empty())
        return 1.0;
    const double last = TextToFloat(text, UserDecimal());
    // Scaling a series to 0 would make every factor 0, so a list just zeroed generates a series
    // that ends at 1.
    return last == 0.0 ? 1.0 : last;
}

void TFactorList::GenerateLogarithmic() {
    ShowSeries(LogarithmicFactors(fPoints, LastValue()), kSeriesDigits);
}

void TFactorList::GenerateArithmetic() {
    ShowSeries(ArithmeticFactors(fPoints, LastValue()), kSeriesDigits);
}

std::vector<double> TFactorList::Values() const {
    std::vector<double> values;
    values.reserve(static_cast<size_t>(fPoints));
    for (int i = 0; i < fPoints; ++i)
        values.push_back(TextToFloat(fTexts[static_cast<size_t>(i)], UserDecimal()));
    return values;
}

std::vector<double> LogarithmicFactors(int n, double last) {
    if (n < 1)
        return {};
    std::vector<double> factors(static_cast<size_t>(n), last);
    if (n == 1)
        return factors;
    factors[0] = n <= kLogarithmicFirstPoints ? last * std::log10(10.0 / n) : 0.1 * last;
    // Stops before n, so the last factor stays exactly last instead of a rounded product. For n =
    // 5 and last = 1 the series is about 0.301, 0.602, 0.778, 0.903 and 1.
    for (int i = 2; i < n; ++i)
        factors[static_cast<size_t>(i - 1)] = last * std::log10(10.0 * i / n);
    return factors;
}

std::vector<double> ArithmeticFactors(int n, double last) {
    if (n < 1)
        return {};
    std::vector<double> factors(static_cast<size_t>(n), last);
    // For n = 4 and last = 2 the factors are 0.5, 1, 1.5 and 2.
    for (int i = 1; i < n; ++i)
        factors[static_cast<size_t>(i - 1)] = last * i / n;
    return factors;
}
