#include "loading/LoadFactorFiles.h"

#include "model/GrpData.h"
#include "model/LoadTableColumns.h"
#include "platform/Exception.h"
#include "platform/Numbers.h"
#include "tables/Table.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

constexpr int kLoadTypes = 13;
constexpr const char* kLRFDHeading =
    " DL  LL  EQ  IM  WN  WT  IC Hsl  Lr  Rn  Sn  Tm  Sp  Rfs  Rff Load Comb Name";
// The longest number the reader takes.
constexpr size_t kFactorLength = 64;
constexpr size_t kCountLength = 32;

// Four decimals, as other programs write these files, when they give the
// factor back in a number the reader takes; otherwise the shortest form that
// does, so that a small factor never becomes 0 and a large one never
// outgrows the reader.
std::string Factor(double value) {
    const std::string fixed = FloatToTextFixed(value, 4);
    double back = 0.0;
    if (!std::isfinite(value) ||
        (fixed.size() <= kFactorLength && TryTextToFloat(fixed, back) && back == value))
        return fixed + " ";
    return FloatToTextGeneral(value, 17) + " ";
}

int CaseCount(const TGridTable& LoadCases, const TGroupData& Model) {
    return std::clamp(Model.NLCASES, 0, LoadCases.RowCount());
}

int CombCount(const TGridTable& LoadComb, const TGroupData& Model) {
    return std::clamp(Model.NLCOMBS, 0, LoadComb.RowCount());
}

// The entries of combination row m that name a case of the model.
std::vector<TCombFactorRow> Entries(const TGridTable& LoadComb, int m, int cases) {
    std::vector<TCombFactorRow> entries;
    const TGridTable* table = LoadComb.GetDataValue(CombCol::Cases, m);
    if (!table)
        return entries;
    const int count = std::clamp(LoadComb.GetIntValue(CombCol::CaseNumber, m), 0, table->RowCount());
    for (int r = 0; r < count; ++r) {
        const TCombFactorRow entry{table->GetIntValue(CombCaseCol::Case, r),
                                   table->GetFloatValue(CombCaseCol::Factor, r)};
        if (entry.Case >= 1 && entry.Case <= cases)
            entries.push_back(entry);
    }
    return entries;
}

// The factors of one LRFD line: by load type the largest, starting from 0.
std::vector<double> TypeFactors(const std::vector<TCombFactorRow>& entries,
                                const TGridTable& LoadCases, bool& approximated) {
    std::vector<double> factors(kLoadTypes, 0.0);
    std::map<int, double> given;
    approximated = false;
    for (const TCombFactorRow& entry : entries) {
        const int type = LoadCases.GetIntValue(CaseCol::LoadType, entry.Case - 1);
        if (type < 0 || type >= kLoadTypes)
            continue;
        factors[type] = std::max(factors[type], entry.Factor);
        const auto [place, first] = given.emplace(type, entry.Factor);
        if (entry.Factor < 0.0 || (!first && place->second != entry.Factor))
            approximated = true;
    }
    return factors;
}

std::vector<double> CaseFactors(const std::vector<TCombFactorRow>& entries, int cases) {
    std::vector<double> factors(cases, 0.0);
    for (const TCombFactorRow& entry : entries)
        factors[entry.Case - 1] += entry.Factor;
    return factors;
}

std::string CombLine(const std::vector<double>& factors, const TGridTable& LoadComb, int m) {
    std::string line;
    for (double value : factors)
        line += Factor(value);
    line += Factor(LoadComb.GetFloatValue(CombCol::MomentFactor, m));
    line += Factor(LoadComb.GetFloatValue(CombCol::ShearFactor, m));
    return line + LoadComb.GetStringValue(CombCol::Name, m);
}

std::string CombHeading(int cases) {
    std::string heading;
    for (int i = 1; i <= cases; ++i)
        heading += " LC" + std::to_string(i) + " ";
    return heading + " Rfs  Rff  Load Comb Name";
}

// Reads the numbers and names of a load-factor file: numbers are separated
// by any character at or below the blank, so they may run over lines; the
// rest of the line after a combination's last factor is its name.
class TFactorReader {
public:
    explicit TFactorReader(std::string_view text) : fText(text) {}

    bool AtEnd() {
        SkipSeparators();
        return fPos >= fText.size();
    }
    void SkipLine() {
        while (fPos < fText.size() && !IsLineEnd(fText[fPos]))
            ++fPos;
        SkipLineEnd();
    }
    double ReadFactor() {
        const std::string_view word = Word(kFactorLength);
        double value = 0.0;
        if (!word.empty() && !TryTextToFloat(word, value))
            Fail("'" + std::string(word) + "' is not a valid floating point value");
        return value;
    }
    int ReadCount() {
        const std::string_view word = Word(kCountLength);
        int value = 0;
        if (!word.empty() && !TryTextToInt(word, value))
            Fail("'" + std::string(word) + "' is not a valid integer value");
        return std::max(value, 0);
    }
    // The rest of the line, without the blank that ends the last factor.
    std::string ReadName() {
        if (fPos < fText.size() && (fText[fPos] == ' ' || fText[fPos] == '\t'))
            ++fPos;
        const size_t start = fPos;
        while (fPos < fText.size() && !IsLineEnd(fText[fPos]))
            ++fPos;
        std::string name(fText.substr(start, fPos - start));
        SkipLineEnd();
        return name;
    }
    int Line() const { return fLine; }
    // The line of the next number.
    int NextLine() {
        SkipSeparators();
        return fLine;
    }

private:
    static bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
    static bool IsSeparator(char c) { return static_cast<unsigned char>(c) <= ' '; }

    void SkipLineEnd() {
        if (fPos < fText.size() && fText[fPos] == '\r')
            ++fPos;
        if (fPos < fText.size() && fText[fPos] == '\n')
            ++fPos;
        ++fLine;
    }
    void SkipSeparators() {
        while (fPos < fText.size() && IsSeparator(fText[fPos])) {
            if (IsLineEnd(fText[fPos]))
                SkipLineEnd();
            else
                ++fPos;
        }
    }
    // Empty at the end of the text, where a number reads as 0.
    std::string_view Word(size_t longest) {
        SkipSeparators();
        const size_t start = fPos;
        while (fPos < fText.size() && !IsSeparator(fText[fPos]))
            ++fPos;
        const std::string_view word = fText.substr(start, fPos - start);
        if (word.size() > longest)
            Fail("'" + std::string(word.substr(0, longest)) + "...' is too long for a number");
        return word;
    }
    [[noreturn]] void Fail(const std::string& what) const {
        throw EConvertError("Line " + std::to_string(fLine) + " of the file: " + what);
    }

    std::string_view fText;
    size_t fPos = 0;
    int fLine = 1;
};

// The entries of the cases 1 to cases whose factor among the first columns
// ones is positive, in case order: the factor of a case's load type when
// LoadCases is given, else the factor of its number.
std::vector<TCombFactorRow> PositiveEntries(const std::vector<double>& factors, int columns,
                                            int cases, const TGridTable* LoadCases) {
    std::vector<TCombFactorRow> entries;
    for (int l = 1; l <= cases; ++l) {
        const int column = LoadCases ? LoadCases->GetIntValue(CaseCol::LoadType, l - 1) : l - 1;
        if (column >= 0 && column < columns && factors[column] > 0.0)
            entries.push_back({l, factors[column]});
    }
    return entries;
}

// The factors of one combination: the first kept of the file's columns,
// then Rfs and Rff. Factors missing at the end of the text read as 0.
std::vector<double> ReadCombFactors(TFactorReader& in, int columns, int kept) {
    std::vector<double> values(static_cast<size_t>(kept) + 2, 0.0);
    for (long long k = 0; k < columns + 2LL && !in.AtEnd(); ++k) {
        const double value = in.ReadFactor();
        if (k < kept)
            values[k] = value;
        else if (k >= columns)
            values[kept + (k - columns)] = value;
    }
    return values;
}

} // namespace

std::vector<std::string> LoadFactorFileLines(TLoadFactorFileKind Kind, const TGridTable& LoadCases,
                                             const TGridTable& LoadComb, const TGroupData& Model,
                                             const std::string& Comment,
                                             std::vector<std::string>* Approximated) {
    const int cases = CaseCount(LoadCases, Model);
    const int combs = CombCount(LoadComb, Model);
    const bool lrfd = Kind == TLoadFactorFileKind::LRFD;
    std::vector<std::string> lines{Comment, lrfd ? kLRFDHeading : CombHeading(cases)};
    lines.push_back(lrfd ? std::to_string(combs)
                         : std::to_string(combs) + "  " + std::to_string(cases));
    for (int m = 0; m < combs; ++m) {
        const std::vector<TCombFactorRow> entries = Entries(LoadComb, m, cases);
        bool approximated = false;
        const std::vector<double> factors =
            lrfd ? TypeFactors(entries, LoadCases, approximated) : CaseFactors(entries, cases);
        if (approximated && Approximated)
            Approximated->push_back(LoadComb.GetStringValue(CombCol::Name, m));
        lines.push_back(CombLine(factors, LoadComb, m));
    }
    return lines;
}

std::vector<TFileCombination> ParseLoadFactorFile(TLoadFactorFileKind Kind, std::string_view Text,
                                                  const TGridTable& LoadCases,
                                                  const TGridTable& LoadComb,
                                                  const TGroupData& Model) {
    const bool lrfd = Kind == TLoadFactorFileKind::LRFD;
    const int cases = CaseCount(LoadCases, Model);
    TFactorReader in(Text);
    in.SkipLine();
    in.SkipLine();
    const int count = in.ReadCount();
    const int columns = lrfd ? kLoadTypes : in.ReadCount();
    in.SkipLine();

    // Factors of file columns beyond the model's cases are read and not used.
    const int kept = lrfd ? kLoadTypes : std::min(cases, columns);
    std::vector<TFileCombination> taken;
    // Once the text has ended, the combinations left read as all zero and
    // none of them is made.
    for (int k = 0; k < count && !in.AtEnd(); ++k) {
        const int line = in.NextLine();
        const std::vector<double> factors = ReadCombFactors(in, columns, kept);
        TFileCombination comb;
        comb.Name = in.ReadName();
        comb.MomentFactor = factors[kept];
        comb.ShearFactor = factors[kept + 1];
        comb.Entries = PositiveEntries(factors, kept, lrfd ? cases : kept,
                                       lrfd ? &LoadCases : nullptr);
        if (comb.Entries.empty())
            continue;
        if (LoadComb.MaxRows() > 0 && static_cast<int>(taken.size()) >= LoadComb.MaxRows())
            throw ERangeError("Line " + std::to_string(line) + " of the file: more than " +
                              std::to_string(LoadComb.MaxRows()) +
                              " load combinations cannot be defined");
        taken.push_back(std::move(comb));
    }
    return taken;
}

void ReplaceLoadCombinations(TGridTable& LoadComb, TGroupData& Model,
                             const std::vector<TFileCombination>& Combinations) {
    // Every row starts again from the column defaults.
    LoadComb.SetRowCount(0);
    const int n = static_cast<int>(Combinations.size());
    LoadComb.SetRowCount(n);
    for (int m = 0; m < n; ++m) {
        const TFileCombination& comb = Combinations[m];
        LoadComb.SetStringValue(CombCol::Name, m, comb.Name);
        LoadComb.SetFloatValue(CombCol::MomentFactor, m, comb.MomentFactor);
        LoadComb.SetFloatValue(CombCol::ShearFactor, m, comb.ShearFactor);
        TGridTable& entries = *LoadComb.GetDataValue(CombCol::Cases, m);
        const int count = static_cast<int>(comb.Entries.size());
        entries.SetRowCount(count);
        for (int r = 0; r < count; ++r) {
            entries.SetIntValue(CombCaseCol::Case, r, comb.Entries[r].Case);
            entries.SetFloatValue(CombCaseCol::Factor, r, comb.Entries[r].Factor);
        }
        LoadComb.SetIntValue(CombCol::CaseNumber, m, count);
    }
    Model.NLCOMBS = n;
}
