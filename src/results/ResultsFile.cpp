/*
 * Finds one block of a results file by its heading and parses it line by line into TResultData.
 * Read checks the file and its format, has TBlockParser compare the header with the model, goes to
 * the heading by a remembered offset or by walking the file, and then leaves the rest to
 * TBlockParser::Block. TLineSource can take one line back, which lets a parsing method return a
 * line that belongs to its caller. The reader's fKey and fBlocks outlast a call and carry the
 * heading offsets from one selection to the next.
 */
#include "results/ResultsFile.h"

#include "model/InputFileReading.h"
#include "platform/Numbers.h"
#include "results/ResultWords.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>

namespace {

std::string BlockKind(const TResultBlock& block) {
    // Any CaseComb other than 1 means a combination. The kind serves both the heading and the end
    // line of a block: "LOAD COMB. ENV : 2" closes with "END LOAD COMB. ENV 2", without the colon.
    std::string kind = block.CaseComb == 1 ? "LOAD CASE" : "LOAD COMB.";
    return block.Envelope ? kind + " ENV" : kind;
}

// Lines of the file, CR LF ends taken off, with one line of look-ahead. It
// counts the bytes it reads, so that the offset of a line costs no call of
// the system (a file is walked line by line for its block headings).
class TLineSource {
public:
    explicit TLineSource(std::istream& in) : fIn(in) {}

    bool Next(std::string& line) {
        // A line put back comes out again with its own offsets, so that fEnd points past it once
        // more and the next line read from the stream starts at the right place.
        if (fHeld) {
            fHeld = false;
            line = fLine;
            ++fNumber;
            fStart = fHeldStart;
            fEnd = fHeldEnd;
            return true;
        }
        fStart = fEnd;
        if (!std::getline(fIn, line))
            return false;
        // The line's bytes and its end of line, which the last line may lack.
        fEnd += static_cast<std::streamoff>(line.size()) + (fIn.eof() ? 0 : 1);
        // The CR is taken off only after the bytes are counted: "ab" with CR LF moves fEnd by 4
        // although the caller gets 2 characters. Counting afterwards would shift every later
        // offset by one.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        ++fNumber;
        return true;
    }
    // There is room for one line only; a second call before Next would overwrite the first. The
    // line must be the one read last, because its offsets are taken from fStart and fEnd.
    void PutBack(const std::string& line) {
        fLine = line;
        fHeld = true;
        fHeldStart = fStart;
        fHeldEnd = fEnd;
        fEnd = fStart;
        --fNumber;
    }
    // The offset in the file of the line that Next reads next.
    std::streamoff Offset() const { return fHeld ? fHeldStart : fEnd; }
    // Reading goes on at the offset.
    void Seek(std::streamoff offset) {
        // A stream that has run into its end refuses to seek until its error state is cleared.
        fIn.clear();
        fIn.seekg(offset);
        fHeld = false;
        fStart = fEnd = offset;
    }
    // The 1-based number of the line read last, counted from the start of
    // the reading (the file's first line, until the reading seeks).
    int Number() const { return fNumber; }

private:
    std::istream& fIn;
    std::string fLine;
    bool fHeld = false;
    int fNumber = 0;
    // The offsets of the line read last, from its start to past its end.
    std::streamoff fStart = 0, fEnd = 0;
    std::streamoff fHeldStart = 0, fHeldEnd = 0;
};

// The numbers of a line into values, at most count; the number read.
int ParseNumbers(std::string_view line, double* values, int count) {
    // Gives -1 when a word is not a number or when text is left after count numbers, so that
    // callers comparing with the exact count refuse short, long and garbled lines alike. With
    // count 3, "1 2 3" gives 3, "1 2" gives 2 and "1 2 3 4" gives -1.
    const char* p = line.data();
    const char* end = p + line.size();
    int n = 0;
    while (n < count) {
        while (p < end && (*p == ' ' || *p == '\t'))
            ++p;
        if (p == end)
            break;
        // std::from_chars does not accept a leading plus sign.
        if (*p == '+')
            ++p;
        const auto [next, ec] = std::from_chars(p, end, values[n]);
        // The number must reach to a blank or the end of the line: in "1.5x" the conversion stops
        // after 1.5 and the x makes the line fail.
        if (ec != std::errc() || (next < end && *next != ' ' && *next != '\t'))
            return -1;
        p = next;
        ++n;
    }
    while (p < end && (*p == ' ' || *p == '\t'))
        ++p;
    return p == end ? n : -1;
}

// Finds the key wherever it stands and reads the word after it: INCREMENTS in "PILE 1 COUNT 2
// INCREMENTS 20" gives 20. The first match decides, and a key that is the last word counts as
// missing.
bool IntAfterKey(const std::vector<std::string_view>& words, std::string_view key, int& value) {
    for (size_t i = 0; i + 1 < words.size(); ++i)
        if (words[i] == key)
            return TryTextToInt(words[i + 1], value);
    return false;
}

// Parses the header and one block from a shared line source. Heads, Factors, Along, PushOver and
// Stiffness are entered with their heading line already read and split, and consume the lines
// below it. The source, the expectation and the data are held by reference and must outlive the
// parser.
class TBlockParser {
public:
    TBlockParser(TLineSource& lines, const TResultExpectation& expect, TResultData& data,
                 int alongPile = TResultBlock::kEveryPile)
        : fLines(lines), fExpect(expect), fData(data), fAlongPile(alongPile) {}

    bool Header(std::string& error);
    bool Block(const std::string& end, std::string& error);

private:
    bool Response(TResponseData& response, std::string& error);
    bool CapLine(std::string_view key, std::array<double, 6>& values, std::string& error);
    bool Heads(const std::vector<std::string_view>& words, TResponseData& r, std::string& error);
    bool Factors(const std::vector<std::string_view>& words, TResponseData& r, std::string& error);
    bool Along(const std::vector<std::string_view>& words, TResponseData& r, std::string& error);
    bool PushOver(const std::vector<std::string_view>& words, std::string& error);
    bool Stiffness(const std::vector<std::string_view>& words, std::string& error);
    bool Matrix(std::vector<TCapMatrix>& matrices, int factor, std::string& error);
    bool Fail(std::string& error, const std::string& why) {
        error = why;
        return false;
    }

    TLineSource& fLines;
    const TResultExpectation& fExpect;
    TResultData& fData;
    // A 0-based pile index, or one of the constants for every pile and for none.
    int fAlongPile;
    // The line read last, shared by all methods. Words split from it are views into it, so they
    // must be used up before the next line is read.
    std::string fLine;
};

bool TBlockParser::Header(std::string& error) {
    TResultHeader& h = fData.Header;
    // Stays -1 when the header has no PILES line; no number of pile lines equals that, so such a
    // header is refused below.
    int piles = -1;
    while (fLines.Next(fLine)) {
        if (fLine == "** COMPUTATION RESULTS **")
            break;
        const std::vector<std::string_view> words = SplitWords(fLine);
        if (words.size() < 2)
            continue;
        int value = 0;
        if (words[0] == "UNITS" && TryTextToInt(words[1], value))
            h.Units = value;
        else if (words[0] == "DIMENSION" && TryTextToInt(words[1], value))
            h.Dimension = value;
        else if (words[0] == "NDOF" && TryTextToInt(words[1], value))
            h.Ndof = value;
        else if (words[0] == "PILES" && TryTextToInt(words[1], value))
            piles = value;
        else if (words[0] == "PILE") {
            int count = 0, increments = 0;
            if (!IntAfterKey(words, "COUNT", count) || !IntAfterKey(words, "INCREMENTS", increments))
                return Fail(error, "a pile line of the results file cannot be read");
            // The values along the piles are sized by the increments.
            if (increments < 0 || increments > LargestPileIncrements())
                return Fail(error, "line " + std::to_string(fLines.Number()) + ": the increments " +
                                       std::to_string(increments) + " of a pile lie outside 0 to " +
                                       std::to_string(LargestPileIncrements()));
            // The order of the pile lines gives the 0-based index by which Along later looks up
            // the increments.
            h.Counts.push_back(count);
            h.Increments.push_back(increments);
        }
    }
    // The loop ends at the marker or at the end of the file, and the line still held tells which.
    if (fLine != "** COMPUTATION RESULTS **")
        return Fail(error, "the results file is cut off");
    // An empty list of expected increments accepts those of the file. The equal pile counts matter
    // beyond the match with the model: Along indexes the increments by pile without a further
    // check.
    if (h.Units != fExpect.Units || h.Ndof != fExpect.Ndof || piles != fExpect.Piles ||
        static_cast<int>(h.Increments.size()) != piles ||
        (!fExpect.Increments.empty() && h.Increments != fExpect.Increments))
        return Fail(error, "the results file does not belong to this model");
    return true;
}

bool TBlockParser::CapLine(std::string_view key, std::array<double, 6>& values,
                           std::string& error) {
    if (!fLines.Next(fLine) || !StartsWithKey(fLine, key))
        return Fail(error, "the cap values are missing");
    // A 2-D model gives three numbers, and elements 3 to 5 then stay 0.
    values.fill(0.0);
    const int ndof = fExpect.Ndof;
    if (ParseNumbers(std::string_view(fLine).substr(key.size()), values.data(), ndof) != ndof)
        return Fail(error, "the cap values cannot be read");
    return true;
}

bool TBlockParser::Heads(const std::vector<std::string_view>& words, TResponseData& r,
                         std::string& error) {
    int piles = 0, count = 0;
    // The count follows from the degrees of freedom: 28 with ndof 6, which fills a TPileHeadRow
    // exactly, and 16 with ndof 3, which leaves its end at 0.
    if (words.size() < 5 || !TryTextToInt(words[2], piles) || !IntAfterKey(words, "VALUES", count) ||
        piles != fExpect.Piles || count != 4 * fExpect.Ndof + 4)
        return Fail(error, "the pile heads do not fit the model");
    r.HasHeads = true;
    r.Heads.assign(piles, TPileHeadRow{});
    std::array<double, kPileHeadValues + 1> values{};
    for (int p = 0; p < piles; ++p) {
        // Each row starts with its 1-based pile number, hence count + 1 numbers. Comparing that
        // number with p + 1 catches a row that is missing or out of order.
        if (!fLines.Next(fLine) || ParseNumbers(fLine, values.data(), count + 1) != count + 1 ||
            values[0] != p + 1)
            return Fail(error, "the pile heads are cut off");
        std::copy_n(values.begin() + 1, count, r.Heads[p].begin());
    }
    return true;
}

bool TBlockParser::Factors(const std::vector<std::string_view>& words, TResponseData& r,
                           std::string& error) {
    int piles = 0;
    if (words.size() < 3 || !TryTextToInt(words[2], piles) || piles != fExpect.Piles)
        return Fail(error, "the reduction factors do not fit the model");
    r.RedFactors.assign(piles, {1.0, 1.0});
    std::array<double, 3> values{};
    for (int p = 0; p < piles; ++p) {
        if (!fLines.Next(fLine) || ParseNumbers(fLine, values.data(), 3) != 3 ||
            values[0] != p + 1)
            return Fail(error, "the reduction factors are cut off");
        r.RedFactors[p] = {values[1], values[2]};
    }
    return true;
}

bool TBlockParser::Along(const std::vector<std::string_view>& words, TResponseData& r,
                         std::string& error) {
    int piles = 0;
    if (words.size() < 3 || !TryTextToInt(words[2], piles) || piles != fExpect.Piles)
        return Fail(error, "the piles along do not fit the model");
    const std::vector<int>& increments = fData.Header.Increments;
    // Every kept pile gets the same number of rows, set by the pile with the most increments: with
    // 10 and 20 increments both get 22, and the shorter one uses rows 0 to 10.
    const int largest = increments.empty() ? 0 : *std::ranges::max_element(increments);
    r.HasAlong = true;
    const auto kept = [this](int p) {
        return fAlongPile == TResultBlock::kEveryPile || fAlongPile == p;
    };
    r.Along.assign(piles, {});
    for (int p = 0; p < piles; ++p)
        if (kept(p))
            r.Along[p].assign(largest + 2, TPileStationRow{});
    r.ColumnIndex.assign(piles, {});
    std::vector<int> columns;
    std::array<double, kPileResultColumns> values{};
    for (int p = 0; p < piles; ++p) {
        int stations = 0, count = 0;
        if (!fLines.Next(fLine))
            return Fail(error, "the values along the piles are cut off");
        const std::vector<std::string_view> head = SplitWords(fLine);
        // The line has six words before its column list: "PILE 1 STATIONS 21 COLUMNS 3 0 1 9" has
        // 6 + 3 words and fits a pile of 20 increments, whose stations include both ends.
        if (head.size() < 6 || head[0] != "PILE" || !IntAfterKey(head, "STATIONS", stations) ||
            !IntAfterKey(head, "COLUMNS", count) || stations != increments[p] + 1 ||
            count < 1 || count > kPileResultColumns || static_cast<int>(head.size()) != 6 + count)
            return Fail(error, "the values along a pile do not fit the model");
        columns.clear();
        r.ColumnIndex[p].fill(-1);
        for (int c = 0; c < count; ++c) {
            int column = -1;
            if (!TryTextToInt(head[6 + c], column) || column < 0 || column >= kPileResultColumns)
                return Fail(error, "a column along a pile is unknown");
            // The two mappings are inverse. For the column list 0 1 9, columns[2] is 9 and
            // ColumnIndex[p][9] is 2, while columns not listed stay at -1.
            columns.push_back(column);
            r.ColumnIndex[p][column] = c;
        }
        if (!kept(p)) {
            // Passed over: the pile lists its columns but holds no values.
            r.ColumnIndex[p].fill(-1);
            // The rows must still be read, or the next pile would find station values where its
            // heading line should be.
            for (int s = 0; s < stations; ++s)
                if (!fLines.Next(fLine))
                    return Fail(error, "the values along a pile are cut off");
            continue;
        }
        for (int s = 0; s < stations; ++s) {
            if (!fLines.Next(fLine) || ParseNumbers(fLine, values.data(), count) != count)
                return Fail(error, "the values along a pile are cut off");
            TPileStationRow& row = r.Along[p][s];
            for (int c = 0; c < count; ++c) {
                const int column = columns[c];
                // Forces along the piles (moments to distributed loads) in kips.
                const bool force = column >= 9 && column <= 23;
                // Each value goes to the column it is listed under, and columns not listed stay 0.
                // Under kips 25000 becomes 25 in column 9 but stays 25000 in column 8.
                row[column] = fExpect.Kips && force ? values[c] / 1000.0 : values[c];
            }
        }
    }
    return true;
}

bool TBlockParser::Response(TResponseData& r, std::string& error) {
    // These two lines are required, in this order, at the start of a response.
    if (!CapLine("CAP DISPLACEMENTS", r.CapDisplacement, error) ||
        !CapLine("CAP FORCES", r.CapForce, error))
        return false;
    // The sections that follow may come in any order or be absent. The first line that opens none
    // of them ends the response and goes back to the source, where the caller looks for its own
    // end line.
    while (fLines.Next(fLine)) {
        const std::vector<std::string_view> words = SplitWords(fLine);
        if (StartsWithKey(fLine, "PILE HEADS")) {
            if (!Heads(words, r, error))
                return false;
        } else if (StartsWithKey(fLine, "REDUCTION FACTORS")) {
            if (!Factors(words, r, error))
                return false;
        } else if (StartsWithKey(fLine, "PILES ALONG")) {
            if (!Along(words, r, error))
                return false;
        } else {
            fLines.PutBack(fLine);
            return true;
        }
    }
    // A response is always followed by the end line of its step or block, so running out of lines
    // here means an incomplete file.
    return Fail(error, "the results file is cut off");
}

bool TBlockParser::PushOver(const std::vector<std::string_view>& words, std::string& error) {
    int steps = 0;
    if (words.size() < 3 || !TryTextToInt(words[2], steps) || steps < 0 || steps > 100000)
        return Fail(error, "the push-over steps cannot be read");
    for (int s = 1; s <= steps; ++s) {
        if (!fLines.Next(fLine))
            return Fail(error, "the push-over steps are cut off");
        const std::vector<std::string_view> step = SplitWords(fLine);
        int number = 0, status = 0;
        double factor = 0.0;
        // A step line such as "PUSHOVER STEP 2 FACTOR 0.5 STATUS 1" has seven words, and the steps
        // must be numbered 1, 2, 3 without a gap.
        if (step.size() < 7 || step[0] != "PUSHOVER" || !TryTextToInt(step[2], number) ||
            number != s || step[3] != "FACTOR" || !TryTextToFloat(step[4], factor) ||
            !IntAfterKey(step, "STATUS", status))
            return Fail(error, "a push-over step cannot be read");
        // The three arrays grow together, so one index means the same step in each. A step without
        // a response still gets an entry, with HasHeads and HasAlong false.
        fData.PushFactors.push_back(factor);
        fData.PushStatus.push_back(status);
        fData.PushSteps.emplace_back();
        const std::string end = "END PUSHOVER STEP " + std::to_string(s);
        // An end line right after the step line marks a step without a response. Any other line is
        // put back, because Response reads the cap displacements line itself.
        if (fLines.Next(fLine) && fLine != end) {
            fLines.PutBack(fLine);
            if (!Response(fData.PushSteps.back(), error))
                return false;
            if (!fLines.Next(fLine) || fLine != end)
                return Fail(error, "a push-over step is cut off");
        }
    }
    return true;
}

bool TBlockParser::Matrix(std::vector<TCapMatrix>& matrices, int factor, std::string& error) {
    const int ndof = fExpect.Ndof;
    // Makes room for all factors at the first matrix; at later ones the size already fits and the
    // matrices stored before are kept.
    matrices.resize(kCapMatrixFactors, TCapMatrix{});
    for (int i = 0; i < ndof; ++i) {
        std::array<double, 6> row{};
        if (!fLines.Next(fLine) || ParseNumbers(fLine, row.data(), ndof) != ndof)
            return Fail(error, "a foundation matrix is cut off");
        // Rows of a factor beyond the tenth are read, to keep the source in step, but not stored.
        if (factor < kCapMatrixFactors)
            matrices[factor][i] = row;
    }
    return true;
}

bool TBlockParser::Stiffness(const std::vector<std::string_view>& words, std::string& error) {
    TFoundationStiffness& s = fData.Stiffness;
    int factors = 0;
    if (!IntAfterKey(words, "METHOD", s.Method) || !IntAfterKey(words, "FACTORS", factors) ||
        factors < 0)
        return Fail(error, "the foundation stiffness cannot be read");
    // nfactors counts only the factors with stored matrices, while factors still bounds the
    // numbers in the file. Of 12 factors, nfactors is 10, and FACTOR 12 is accepted: its value
    // goes to factorstiff[11] and its matrices are dropped.
    s.nfactors = std::min(factors, kCapMatrixFactors);
    // Turns into a 0-based index at the first FACTOR line; a matrix heading before that is passed
    // over.
    int factor = -1;
    while (fLines.Next(fLine)) {
        if (fLine == "END FOUNDATION STIFFNESS")
            return true;
        const std::vector<std::string_view> w = SplitWords(fLine);
        if (w.size() >= 3 && w[0] == "FACTOR") {
            if (!TryTextToInt(w[1], factor) || factor < 1 || factor > factors)
                return Fail(error, "a stiffness factor cannot be read");
            --factor;
            double value = 0.0;
            if (!TryTextToFloat(w[2], value))
                return Fail(error, "a stiffness factor cannot be read");
            if (factor < static_cast<int>(s.factorstiff.size()))
                s.factorstiff[factor] = value;
        } else if (w.size() >= 2 && (w[0] == "FLEXIBILITY" || w[0] == "STIFFNESS") && factor >= 0) {
            // Noted before Matrix reads on, since w points into fLine, which Matrix overwrites.
            const bool flexibility = w[0] == "FLEXIBILITY";
            if (!Matrix(flexibility ? s.CapFlexibility : s.CapStiffness, factor, error))
                return false;
            (flexibility ? s.itypeflexi : s.itypestiff) = 1;
        }
    }
    return Fail(error, "the foundation stiffness is cut off");
}

bool TBlockParser::Block(const std::string& end, std::string& error) {
    // Lines with an unknown first word are passed over. The heading of another block or the end of
    // the results, met before the end line, stops the loop with a failure, so that the values of
    // the next block never run into this one.
    while (fLines.Next(fLine)) {
        if (fLine == end)
            return true;
        const std::vector<std::string_view> words = SplitWords(fLine);
        if (words.empty())
            continue;
        if (words[0] == "NAME")
            fData.Name = fLine.size() > 5 ? fLine.substr(5) : std::string();
        else if (words[0] == "STATUS" && words.size() > 1)
            TryTextToInt(words[1], fData.Status);
        else if (words[0] == "PRINT" && words.size() > 1)
            TryTextToInt(words[1], fData.Print);
        else if (StartsWithKey(fLine, "CAP DISPLACEMENTS")) {
            // Response expects to read this line itself.
            fLines.PutBack(fLine);
            if (!Response(fData.Response, error))
                return false;
            fData.HasResponse = true;
        } else if (StartsWithKey(fLine, "PUSHOVER STEPS")) {
            if (!PushOver(words, error))
                return false;
        } else if (StartsWithKey(fLine, "FOUNDATION STIFFNESS")) {
            if (!Stiffness(words, error))
                return false;
        } else if (fLine.starts_with("LOAD ") || fLine == "** END OF RESULTS **")
            break;
    }
    return Fail(error, "the results file is cut off");
}

} // namespace

// The text must match the heading line in the file exactly, such as "LOAD CASE : 3", as it is both
// compared with lines and used as the key of fBlocks.
std::string BlockHeading(const TResultBlock& block) {
    return BlockKind(block) + " : " + std::to_string(block.Number);
}

// Compares the first two lines through a stream of its own, so the caller's reading position is
// not touched. A file that cannot be opened yields no lines and gives false.
bool TResultsFileReader::HasCurrentFormat(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    TLineSource lines(in);
    std::string first, second;
    return lines.Next(first) && lines.Next(second) && first == "TORVI ENGINE RESULTS" &&
           second == "FORMAT 1";
}

bool TResultsFileReader::Read(const std::string& path, const TResultExpectation& expect,
                              const TResultBlock& block, TResultData& data, std::string& error) {
    // Nothing of an earlier selection survives, even on failure. A failure part-way can leave what
    // was parsed so far, so data counts only when the result is true.
    data = TResultData{};
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) {
        error = "the results file cannot be read";
        return false;
    }
    const long long time =
        std::filesystem::last_write_time(path, ec).time_since_epoch().count();
    const TFileKey key{path, size, time};
    // The offsets hold only for the file they were found in; another path, size or write time
    // drops them all.
    if (!(key == fKey)) {
        fKey = key;
        fBlocks.clear();
    }
    if (!HasCurrentFormat(path)) {
        error = "the results file has not the format of this program";
        return false;
    }
    // Binary mode keeps the CR characters, so that the bytes TLineSource counts agree with offsets
    // in the file.
    std::ifstream in(path, std::ios::binary);
    TLineSource lines(in);
    TBlockParser parser(lines, expect, data, block.AlongPile);
    // Parsed even when the heading's offset is known, because Along needs the increments of each
    // pile from it.
    if (!parser.Header(error))
        return false;
    const std::string heading = BlockHeading(block);
    const auto known = fBlocks.find(heading);
    std::string line;
    if (known != fBlocks.end()) {
        lines.Seek(known->second);
        // The heading is compared again at the remembered offset before anything below it is
        // parsed.
        if (!lines.Next(line) || line != heading)
            return error = "the results file is cut off", false;
    } else {
        // Walk the block headings, remembering each one for the next selection.
        for (std::streamoff at = lines.Offset(); lines.Next(line); at = lines.Offset()) {
            // The offset was taken before the line was read, so it points at the heading's first
            // byte. A heading already known keeps its first offset.
            if (line.starts_with("LOAD ") && line.find(" : ") != std::string::npos)
                fBlocks.emplace(line, at);
            // Stopping here leaves the source on the line below the heading, where Block starts,
            // and the same holds after the seek above. Headings further down are remembered when a
            // later selection walks to them.
            if (line == heading)
                break;
            if (line == "** END OF RESULTS **")
                return error = "the results file holds no " + heading, false;
        }
        // The file ended without the heading and without its closing line.
        if (line != heading)
            return error = "the results file is cut off", false;
    }
    return parser.Block("END " + BlockKind(block) + " " + std::to_string(block.Number), error);
}
