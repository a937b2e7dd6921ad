/*
 * Parses the engine's status file line by line into a TEngineStatus, rejecting the whole file at
 * the first line that does not fit. ReadStatusFile checks the two heading lines and then feeds the
 * rest to TStatusParser, which writes straight into the caller's structure and remembers the
 * announced counts and whether END was met. Order matters: the count lines must precede the cases
 * and combinations they bound, and push-over lines must follow the line of their own case. Keys
 * are found by word, so most values are looked up by name and not by position.
 */
#include "results/StatusFile.h"

#include "model/InputFileReading.h"
#include "platform/Numbers.h"
#include "platform/TextFile.h"
#include "results/ResultWords.h"
#include "tables/MainTables.h"

#include <filesystem>

namespace {

// The value after the key among the words; false when absent or not an integer.
bool IntAfter(const std::vector<std::string_view>& words, std::string_view key, int& value) {
    // The loop stops one word early so that a key always has a word after it. The first match
    // decides, even if its value is not an integer.
    for (size_t i = 0; i + 1 < words.size(); ++i)
        if (words[i] == key)
            return TryTextToInt(words[i + 1], value);
    return false;
}

// "CASE n STATUS s PRINT p [STEPS k] [STIFFNESS t]" or the envelope lines.
bool ReadCaseLine(const std::vector<std::string_view>& words, TCaseStatus& status) {
    // STATUS and PRINT are required on every such line. STIFFNESS is optional, and when it is
    // absent or not an integer the field keeps its default of -1.
    if (!IntAfter(words, "STATUS", status.Status) || !IntAfter(words, "PRINT", status.Print))
        return false;
    int stiffness = 0;
    if (IntAfter(words, "STIFFNESS", stiffness))
        status.Stiffness = stiffness;
    return true;
}

// A count of cases or combinations, bounded by the rows of their table.
bool Count(std::string_view word, const char* what, int largest, int& count, std::string& error) {
    // The upper bound is the row limit of the table that the statuses are later stored in; zero is
    // a valid count.
    if (TryTextToInt(word, count) && count >= 0 && count <= largest)
        return true;
    error = "the count " + std::string(word) + " of " + what + " lies outside 0 to " +
            std::to_string(largest);
    return false;
}

class TStatusParser {
public:
    explicit TStatusParser(TEngineStatus& status) : fStatus(status) {}

    // One line; false with the reason when it does not fit.
    bool Line(std::string_view line, std::string& error);
    bool Ended() const { return fEnded; }

private:
    bool CaseLine(const std::vector<std::string_view>& words, std::vector<TCaseStatus>& list,
                  int count, std::string& error);
    bool PushLine(const std::vector<std::string_view>& words, std::string& error);

    TEngineStatus& fStatus;
    // Both counts start at -1, below every case number, so a CASE or COMB line that comes before
    // its count line is refused.
    int fCases = -1;
    int fCombs = -1;
    bool fEnded = false;
};

bool TStatusParser::CaseLine(const std::vector<std::string_view>& words,
                             std::vector<TCaseStatus>& list, int count, std::string& error) {
    int number = 0;
    TCaseStatus status;
    if (words.size() < 2 || !TryTextToInt(words[1], number) || !ReadCaseLine(words, status)) {
        error = "a case line cannot be read";
        return false;
    }
    // Numbers must run 1, 2, 3 without gaps or repeats, because the position in the list is all
    // that identifies a case afterwards. With two cases read and a count of 3, only number 3 is
    // accepted next.
    if (number != static_cast<int>(list.size()) + 1 || number > count) {
        error = "the cases are out of order";
        return false;
    }
    list.push_back(status);
    return true;
}

// The case number must equal the count of cases read so far, which ties the step to the last case
// in the list. The eight words are the fixed layout below, where FACTOR is word 4 and its value
// word 5.
bool TStatusParser::PushLine(const std::vector<std::string_view>& words, std::string& error) {
    // PUSHOVER case STEP k FACTOR f STATUS s
    int number = 0, step = 0;
    TPushStepStatus push;
    if (words.size() < 8 || !TryTextToInt(words[1], number) || !IntAfter(words, "STEP", step) ||
        !IntAfter(words, "STATUS", push.Status) || words[4] != "FACTOR" ||
        !TryTextToFloat(words[5], push.Factor) || number != static_cast<int>(fStatus.Cases.size())) {
        error = "a push-over line cannot be read";
        return false;
    }
    std::vector<TPushStepStatus>& steps = fStatus.Cases.back().Steps;
    // Steps are numbered from 1 within their case, so after two stored steps only step 3 fits.
    if (step != static_cast<int>(steps.size()) + 1) {
        error = "the push-over steps are out of order";
        return false;
    }
    steps.push_back(push);
    return true;
}

// Blank lines and lines with an unknown first word are accepted and ignored, as is a known heading
// with too few words. False is returned only when a recognised line has bad values.
bool TStatusParser::Line(std::string_view line, std::string& error) {
    const std::vector<std::string_view> words = SplitWords(line);
    if (words.empty())
        return true;
    if (words[0] == "RUN" && words.size() > 1)
        fStatus.Run = std::string(words[1]);
    else if (words[0] == "DIMENSION" && words.size() > 1)
        return TryTextToInt(words[1], fStatus.Dimension) || (error = "bad dimension", false);
    else if (StartsWithKey(line, "LOAD CASES") && words.size() > 2)
        return Count(words[2], "load cases", RowLimit(*MainTables().LoadCases), fCases, error);
    else if (StartsWithKey(line, "LOAD COMBINATIONS") && words.size() > 2)
        return Count(words[2], "load combinations", RowLimit(*MainTables().LoadComb), fCombs,
                     error);
    else if (words[0] == "CASE")
        return CaseLine(words, fStatus.Cases, fCases, error);
    else if (words[0] == "COMB")
        return CaseLine(words, fStatus.Combs, fCombs, error);
    else if (words[0] == "PUSHOVER")
        return PushLine(words, error);
    else if (words[0] == "ENVELOPE" && words.size() > 1) {
        TCaseStatus status;
        // An envelope line carries no number, so a repeated one replaces the earlier. Any second
        // word other than CASES counts as the combinations.
        if (!ReadCaseLine(words, status)) {
            error = "an envelope line cannot be read";
            return false;
        }
        (words[1] == "CASES" ? fStatus.CaseEnvelopes : fStatus.CombEnvelopes) = status;
    } else if (words[0] == "END")
        fEnded = true;
    return true;
}

} // namespace

std::optional<TEngineStatus> ReadStatusFile(const std::string& path, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "the status file does not exist";
        return std::nullopt;
    }
    std::vector<std::string> lines;
    try {
        lines = SplitLines(ReadTextFile(path));
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
    // Both lines must match exactly, which also rejects files of another format number.
    if (lines.size() < 2 || lines[0] != "TORVI ENGINE STATUS" || lines[1] != "FORMAT 1") {
        error = "it is not a status file of this program";
        return std::nullopt;
    }
    TEngineStatus status;
    TStatusParser parser(status);
    for (size_t i = 2; i < lines.size() && !parser.Ended(); ++i)
        if (!parser.Line(lines[i], error)) {
            error = "line " + std::to_string(i + 1) + ": " + error;
            return std::nullopt;
        }
    // The END line is the proof that the file was written to its end, so without it the statuses
    // read so far are discarded.
    if (!parser.Ended()) {
        error = "the status file is cut off";
        return std::nullopt;
    }
    return status;
}
